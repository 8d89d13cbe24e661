#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

/// Base of the UI components. Each gets a serial number that is never reused, so code that must remember
/// a widget across frames (the pointer routing remembers what a finger pressed) can hold the serial and
/// find out later whether the widget still exists, instead of holding a pointer that may dangle.
class UIBehaviour : public Component {
public:
    UIBehaviour();
    ~UIBehaviour() override;

    uint64_t serial() const { return serial_; }
    /// The live UI component with this serial, or null once it has been destroyed (or for serial 0).
    static UIBehaviour* FromSerial(uint64_t serial);

private:
    uint64_t serial_;
};

} // namespace engine
