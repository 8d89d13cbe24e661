/*
 * Drives a view's show and hide animation as a state machine over a linear progress value. Show
 * and Hide choose the state, Update moves the progress by frame time, and FinishShow or FinishHide
 * settles both and then fires the signal. Scale and offset are computed on demand from the eased
 * progress, so they need no updating of their own.
 */
#include "engine/ui/UIView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/detail/UIFrame.h"

#include <algorithm>

namespace engine {

namespace {
// Progress this close to an end counts as the end, so that float steps (0.1 s of 0.3 s) finish on time.
constexpr float kEndEpsilon = 1e-4f;
} // namespace

void UIView::Show(bool instant) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true); // may run OnEnable
    // OnEnable has by now set the state to Visible, so the state can't tell a view switched on
    // this frame from one long shown. The frame number rules out a flag left from an earlier
    // frame.
    bool fresh = justEnabled_ && enabledFrame_ == Time::frameCount;
    justEnabled_ = false;
    if (instant || showDuration <= 0) {
        if (state_ != State::Visible || fresh) FinishShow();
        return;
    }
    if (fresh) {
        // Switched on a moment ago to be shown: play the whole animation.
        state_ = State::Showing;
        progress_ = 0;
    } else if (state_ == State::Hidden || state_ == State::Hiding) {
        // Progress is kept: a view caught at 0.4 while hiding climbs back from 0.4.
        state_ = State::Showing;
    }
}

void UIView::Hide(bool instant) {
    justEnabled_ = false;
    if (instant || hideDuration <= 0) {
        if (state_ != State::Hidden)
            FinishHide();
        else if (deactivateOnHide && gameObject()->activeSelf())
            gameObject()->SetActive(false);
        return;
    }
    if (state_ == State::Visible || state_ == State::Showing) {
        state_ = State::Hiding;
        // Nothing will tick the animation of an inactive view: it is hidden already.
        if (!gameObject()->activeInHierarchy()) FinishHide();
    }
}

void UIView::Toggle() {
    if (IsVisible())
        Hide();
    else
        Show();
}

void UIView::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    if (state_ == State::Showing) {
        progress_ += dt / showDuration;
        if (progress_ >= 1 - kEndEpsilon) FinishShow();
    } else if (state_ == State::Hiding) {
        // A step is a share of the full duration, so turning round at 0.5 with a hideDuration of
        // 0.3 takes 0.15 s.
        progress_ -= dt / hideDuration;
        if (progress_ <= kEndEpsilon) FinishHide();
    }
}

void UIView::OnEnable() {
    // A view switched off while showing keeps its state and progress, and resumes from there.
    if (!deactivateOnHide || state_ == State::Showing || state_ == State::Hiding) return;
    state_ = State::Visible;
    progress_ = 1;
    justEnabled_ = true;
    enabledFrame_ = Time::frameCount;
}

void UIView::OnDisable() {
    // This path ends the hide without onHide. FinishHide sets Hidden before it deactivates, so its
    // own deactivation doesn't enter here.
    if (state_ == State::Hiding) {
        state_ = State::Hidden;
        progress_ = 0;
    }
}

void UIView::FinishShow() {
    state_ = State::Visible;
    progress_ = 1;
    onShow.Invoke();
}

void UIView::FinishHide() {
    state_ = State::Hidden;
    progress_ = 0;
    if (deactivateOnHide && gameObject()->activeSelf()) gameObject()->SetActive(false);
    onHide.Invoke();
}

float UIView::visibility() const {
    float t = std::clamp(progress_, 0.f, 1.f);
    return t * t * (3 - 2 * t); // smoothstep: eases out of and into rest
}

float UIView::scale() const {
    return scaleFrom + (1 - scaleFrom) * visibility();
}

Vector2 UIView::offset() const {
    if (slideFrom == Slide::None) return {};
    float hiddenShare = 1 - visibility();
    // The frame leaves this offset out, so measuring the box doesn't feed the slide back into
    // itself. At progress 0.5 a 400 wide view sliding from the left sits at x -200.
    Rect r = detail::ComputeFrame(gameObject()).worldRect();
    bool sideways = slideFrom == Slide::FromLeft || slideFrom == Slide::FromRight;
    float d = slideDistance > 0 ? slideDistance : (sideways ? r.width : r.height);
    switch (slideFrom) {
    case Slide::FromLeft:
        return {-d * hiddenShare, 0};
    case Slide::FromRight:
        return {d * hiddenShare, 0};
    case Slide::FromTop:
        return {0, -d * hiddenShare};
    case Slide::FromBottom:
        return {0, d * hiddenShare};
    default:
        return {};
    }
}

bool UIView::AllowsRaycasts(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent())
        for (UIView* v : o->GetComponents<UIView>())
            if (v->enabled() && (v->state_ == State::Hidden || v->state_ == State::Hiding)) return false;
    return true;
}

} // namespace engine
