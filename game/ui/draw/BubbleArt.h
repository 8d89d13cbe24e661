#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// Keeps the message bubble out of sight while it has nothing to say: an empty white bubble over the queue
/// at the start of a shift reads as a glitch. It shows again with the first message (and its "Boing").
class BubbleArt : public engine::Component {
public:
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;

    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }
};
