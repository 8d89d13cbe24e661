#pragma once

#include "engine/math/Color.h"

#include <vector>

/// The bouncer at home, sitting on the bed facing the player, in layers that share one box: the body
/// ("bouncer_body_m" / "_f"), the shirt ("shirt_m_<i>" / "shirt_f_<i>"), the face and hands per hair colour
/// ("face_m_<i>" / "face_f_<i>"), and the beards ("beard_<i>"), hairstyles ("hair_m_<i>" / "hair_f_<i>",
/// drawn white to be tinted with the hair colour) and glasses ("glasses_<i>"). The look screen's item
/// buttons are "look_<category>_<m|f>_<i>" (the item close up on a plate) and "look_swatch" (tinted).
class BouncerArt {
public:
    static constexpr int kItems = 6; ///< items per category
    static void Register();
    /// The hair colours ([0] the main hair, [1] the short hair and beard are a shade darker).
    static std::vector<engine::Color> HairColors();
    static std::vector<engine::Color> ShortHairColors();
    /// The sleeve colour of each shirt, for the hands at the door.
    static std::vector<engine::Color> SleeveColors();
};
