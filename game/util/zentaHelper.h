#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
class Text;
class Slider;
} // namespace engine

/// Small operations shared by the whole game: vector builders, timed moves, turns and fades, money text
/// and a random draw that avoids repeating itself. Timed operations return a routine for the caller to
/// start on one of its components; they advance by game time.
class zentaHelper {
public:
    static engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 SetXY(engine::Vector3 v, float x, float y) { return {x, y, v.z}; }
    static engine::Vector3 SetXZ(engine::Vector3 v, float x, float z) { return {x, v.y, z}; }
    static engine::Vector3 SetYZ(engine::Vector3 v, float y, float z) { return {v.x, y, z}; }
    static engine::Vector3 SetXYZ(engine::Vector3, float x, float y, float z) { return {x, y, z}; }
    static engine::Vector3 AddX(engine::Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static engine::Vector3 AddXY(engine::Vector3 v, float x, float y) { return {v.x + x, v.y + y, v.z}; }
    static engine::Vector3 AddZ(engine::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }

    static engine::Color SetAlpha(engine::Color c, float alphaValue) { return {c.r, c.g, c.b, alphaValue}; }
    /// Red, green and blue each within `errorMargin`; alpha is not compared.
    static bool AlmostEqual(engine::Color c, engine::Color other, float errorMargin);

    static engine::Routine MoveToPosition(engine::Transform* transform, engine::Vector3 position,
                                          float timeToMove);
    static engine::Routine MoveToLocalPosition(engine::Transform* transform, engine::Vector3 position,
                                               float timeToMove);
    /// Turns about the vertical axis the shorter way round (350 to 10 degrees passes through 0).
    static engine::Routine LerpYRotation(engine::Transform* transform, float angle, float timeToMove);
    static engine::Routine FadeColor(engine::Text* a, engine::Color b, float timeToMove);
    static engine::Routine IESetActive(engine::GameObject* _go, float _delay, bool _state);
    static engine::Routine IEAnimateSlider(engine::Slider* _slider, float _to, float _timeToAnimate);
    /// As above, and `_text` shows the value times 10 as a whole percentage ("0%" to "100%" for 0 to 10).
    static engine::Routine IEAnimateSlider(engine::Slider* _slider, engine::Text* _text, float _to,
                                           float _timeToAnimate);

    /// Activates the parent's object and then `obj` when `obj` is not active in the scene.
    static void ActivateInHierarchy(engine::GameObject* obj);

    /// Grouped in threes with the culture's separator, no decimals ("n0").
    static std::string NumberToString(long long value);
    /// "$" and the grouped number: "$1,234,567", "$-500".
    static std::string NumberAsMoney(long long value) { return "$" + NumberToString(value); }
    /// "Fem" for the female bouncer, "" for the male one: the suffix of her saved look keys.
    static std::string GenderSaveText(int _gender) { return _gender != 0 ? "Fem" : ""; }
    /// A uniform draw from `_min` to `_max` - 1 that differs from `_repeat`, or `_repeat` when nothing else
    /// is possible.
    static int AvoidRepeat(int _min, int _max, int _repeat);
};
