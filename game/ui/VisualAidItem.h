#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// One rule icon: on a rule-board entry and in the in-game rule strip.
class VisualAidItem : public engine::Component {
public:
    engine::Image* img = nullptr;
};
