#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
} // namespace engine

/// The animated on/off switch of the settings and consent windows: a coloured track, a knob that slides
/// to the track's end of the state, and an icon for each state. A tap calls `Switch()`, which flips the
/// state, tells the owner through `OnToggle` and plays the change; the owner reads `isOn` in its handler.
class ToggleControl : public engine::Component {
public:
    using OnToggleFunc = std::function<void()>;

    bool isOn = true;
    engine::Color onColor = engine::Color::Hex(0x22c965);
    engine::Color offColor = engine::Color::Hex(0x5a5170);
    engine::Image* backgound = nullptr;               ///< the track's image, tinted by the state's colour
    engine::RectTransform* toggleTransform = nullptr; ///< the track
    engine::GameObject* handle = nullptr;             ///< the knob
    engine::RectTransform* handleTransform = nullptr;
    float handleSize = 0; ///< the knob's width, measured when created
    float onPosX = 0;     ///< the knob's x when on (right end of the track)
    float offPosX = 0;    ///< the knob's x when off (left end)
    float handleOffset = 0;
    engine::GameObject* onIcon = nullptr;  ///< carries a `CanvasGroup`
    engine::GameObject* offIcon = nullptr; ///< carries a `CanvasGroup`
    /// Animation speed: progress grows by four times this per second, so 1.5 takes about a sixth of one.
    float speed = 1.5f;
    float t = 0;
    bool switching = false;
    OnToggleFunc OnToggle;

    void Assign(OnToggleFunc on) { OnToggle = std::move(on); }
    /// Flips the state unless a change is already playing, then calls `OnToggle` either way, so a double
    /// tap flips once and tells the owner twice.
    void Switch();
    /// Sets the state without a callback or an animation (one page copying another's answer). The switch
    /// shows the new state at once, unless a change is playing, which then ends on it.
    void SetIsOn(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowState();
    void SetAlpha(engine::GameObject* icon, float alpha);
    void SetKnobX(float x);
};
