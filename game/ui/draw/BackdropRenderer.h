#pragma once

#include "game/ui/draw/NightLook.h"

#include "engine/render/Renderer.h"

namespace engine {
class SpriteRenderer;
}

class WorldProjector;

/// The street around the queue, drawn in perspective through the camera so it moves with every shake and
/// camera stop: the pavement with its slabs, the kerb and the road, the club's brick wall with its posters,
/// wall lamps, upper windows and the blade sign in neon, the facades across the road, the street lamps and
/// their pools of light, the wet shine and drizzle of 3 am and the mist down the street. On the inside
/// night it is the club itself instead: the lit dance floor running colour waves, the neon-lined walls and
/// the spotlights sweeping the floor.
///
/// It follows the far backdrop: the time of night is read from the backdrop sprite's name each frame, so
/// `GameController::SetLandscape` switches both at once. It draws before the clients (a low
/// `sortingOrder`), so they always stand on it.
class BackdropRenderer : public engine::Renderer {
public:
    /// The far backdrop whose sprite names the time of night; none draws 9 pm.
    const engine::SpriteRenderer* backdrop = nullptr;

    static constexpr float kWallX = -4.5f;  ///< the club's wall, to the screen's right
    static constexpr float kKerbX = 2.1f;   ///< the pavement's edge, to the screen's left
    static constexpr float kFacadeX = 6.8f; ///< the buildings across the road
    static constexpr float kNearZ = 9.5f;   ///< the street's near end, just behind the door camera
    static constexpr float kFarZ = -30.f;   ///< its far end, where the backdrop stands

    NightLook::Time time() const;
    /// Drawn by every camera that sees its layer, wherever its object is (the set surrounds the camera).
    bool IsVisibleFrom(const engine::Camera& camera) const override;
    void Draw(engine::Painter& painter, const engine::Camera& camera) override;

private:
    void DrawStreet(engine::Painter& p, const WorldProjector& w, const NightLook& l) const;
    void DrawClubWall(engine::Painter& p, const WorldProjector& w, const NightLook& l) const;
    void DrawFacades(engine::Painter& p, const WorldProjector& w, const NightLook& l) const;
    void DrawLamps(engine::Painter& p, const WorldProjector& w, const NightLook& l) const;
    void DrawSign(engine::Painter& p, const WorldProjector& w, const NightLook& l, float flicker) const;
    void DrawWeather(engine::Painter& p, const WorldProjector& w, const NightLook& l) const;
    void DrawInside(engine::Painter& p, const WorldProjector& w, const NightLook& l) const;
};
