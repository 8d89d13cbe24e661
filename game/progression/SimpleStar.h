#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
}

/// One small star of a results row: lit or grey.
class SimpleStar : public engine::Component {
public:
    std::string starOn = "star_on", starGray = "star_off";
    engine::Image* star = nullptr; ///< taken from its own object when created

    void Awake() override;
    void Set(bool isOn);
};
