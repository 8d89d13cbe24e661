#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

/// One row of the earnings page: an amount with a tick, or a cross when it costs money.
class Earnings : public engine::Component {
public:
    std::string checkmark = "results_tick", cross = "results_cross";
    engine::Color colorPositive{0.13f, 0.79f, 0.4f, 1.f};
    engine::Color colorNegative{1.f, 0.f, 0.47f, 1.f};
    engine::Image* status = nullptr;
    engine::Text* txtEarning = nullptr;
    int shown = 0; ///< the amount the row shows

    /// The amount as money; negative in the negative colour with a cross.
    void Set(int score);
    void Show();
    void Hide();
};
