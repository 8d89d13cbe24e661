#pragma once

#include "engine/render/Renderer.h"

/// One drawable piece of a client body: the body itself, a nose or hair variant, a garment, a prop. Which
/// piece and which style it is are fixed by the client template; whether it shows (`enabled`) and its
/// colours (the property block: "_MainColor", "_SelectedChannel", the face values on the body) are set by
/// the face and garment blocks. The drawing code reads everything it needs from here.
class ClientPartRenderer : public engine::Renderer {
public:
    enum class Part {
        body,
        nose,
        hair,
        blazer,
        shirt,
        sweater,
        trousers,
        shorts,
        shoes,
        accessory,
        dress,
        hat,
        homeless, ///< the whole homeless body
        idCard,   ///< the card in the client's hand
        drunkFumes,
        fightDust
    };
    /// Which body of the client the piece belongs to.
    enum class Body { female, male, edgy, hobo, client };

    Part part = Part::body;
    Body body = Body::male;
    int variant = 0; ///< the style index this piece stands for: its place in its list

    /// A piece never draws on its own: the client's figure renderer draws every shown piece of a body in
    /// one go, so the pieces of one client stay together and in order.
    bool IsVisibleFrom(const engine::Camera&) const override { return false; }
};
