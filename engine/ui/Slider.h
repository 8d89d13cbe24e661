#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/signal/Signal.h"

namespace engine {

class RectTransform;

/// A value between `minValue()` and `maxValue()`, drawn as a fill and a handle and dragged by a finger.
/// The value is always kept within the range (whichever end is larger) and, with `wholeNumbers`, rounded.
/// Changing the range re-clamps the value. `onValueChanged` runs whenever the value actually changes.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    /// The fill's box: its anchors are set from the value (it spans from the start to the value).
    RectTransform* fillRect = nullptr;
    /// The handle's box: anchored at the value.
    RectTransform* handleRect = nullptr;
    Signal<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    bool wholeNumbers() const { return whole_; }

    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    /// Clamped (and rounded with `wholeNumbers`); not-a-number values are ignored.
    void SetValue(float v);
    /// As `SetValue`, without running `onValueChanged`.
    void SetValueWithoutNotify(float v);

    /// The value's place in the range, 0 at `minValue()` and 1 at `maxValue()` (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    /// Sets the value from where a finger is on the slider's track (the fill's or handle's parent box,
    /// else the slider's own box).
    void SetValueFromScreenPoint(Vector2 screenPoint);

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

} // namespace engine
