#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/signal/Signal.h"

namespace engine {

class GameObject;

/// The show/hide view framework: a panel that appears and disappears with an animation.
///
/// States: Hidden -> Showing -> Visible -> Hiding -> Hidden. `Show()` activates the view's object and
/// animates in over `showDuration`; `Hide()` animates out over `hideDuration` and, when it is over, the
/// view deactivates its object (set `deactivateOnHide` to false to keep it active but invisible). Asking
/// for the opposite move mid-animation turns round from where it is. `Show(true)`/`Hide(true)` jump
/// straight to the end. `onShow` runs when the view has become fully visible, `onHide` when it has become
/// fully hidden (after the deactivation, so a listener may show it again).
///
/// The view's visibility follows its object's: an object someone switches on shows its view at once
/// (without `onShow`), and a `Show()` in the same frame animates it in from nothing, so "activate the page,
/// then show its view" plays the animation. A view whose object is switched off while hiding is hidden.
/// With `deactivateOnHide` off the state is the view's alone and activation changes nothing.
///
/// The animation is a single eased value, `visibility()` from 0 (hidden) to 1 (visible), from which the
/// renderer's `alpha()`, `scale()` and `offset()` follow according to `fade`, `scaleFrom` and `slideFrom`
/// (`Graphic::GetDrawRect` and `Graphic::drawColor` apply them). Views animate in real time by default, so
/// menus move while the game is paused. A view that is hiding or hidden lets fingers pass through.
class UIView : public UIBehaviour {
public:
    enum class State { Hidden, Showing, Visible, Hiding };
    enum class Slide { None, FromLeft, FromRight, FromTop, FromBottom };

    float showDuration = 0.3f;
    float hideDuration = 0.3f;
    bool useUnscaledTime = true;
    bool deactivateOnHide = true;
    bool fade = true;    ///< alpha follows visibility
    float scaleFrom = 1; ///< scale at visibility 0 (e.g. 0.8 for a pop-in); 1 for none
    Slide slideFrom = Slide::None;
    float slideDistance = 0; ///< pixels travelled by a slide; 0 uses the view's own width or height

    Signal<> onShow;
    Signal<> onHide;

    void Show() { Show(false); }
    void Show(bool instant);
    void Hide() { Hide(false); }
    void Hide(bool instant);
    /// Show when hidden or hiding, hide otherwise.
    void Toggle();

    State state() const { return state_; }
    /// Visible, or on its way to it (Showing).
    bool IsVisible() const { return state_ == State::Visible || state_ == State::Showing; }
    bool IsHidden() const { return state_ == State::Hidden; }

    /// 0 hidden ... 1 visible, eased.
    float visibility() const;
    float alpha() const { return fade ? visibility() : (state_ == State::Hidden ? 0.f : 1.f); }
    float scale() const;
    Vector2 offset() const;

    /// Whether no view at or above `object` is hiding or hidden (fingers may reach it).
    static bool AllowsRaycasts(const GameObject* object);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void FinishShow();
    void FinishHide();

    State state_ = State::Visible;
    float progress_ = 1;       ///< linear 0..1 along the animation
    bool justEnabled_ = false; ///< switched on during frame `enabledFrame_` and not yet shown or hidden since
    int enabledFrame_ = -1;
};

} // namespace engine
