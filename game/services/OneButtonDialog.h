#pragma once

#include "engine/scene/Component.h"
#include "engine/signal/Subscription.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

/// The one-button dialog of the rating prompt, drawn by the game: it shows whatever dialog the installed
/// `RatingPromptService` has open, and its button answers it.
class OneButtonDialog : public engine::Component {
public:
    engine::GameObject* window = nullptr;
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::Text* buttonLabel = nullptr;

    void OnButton();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Refresh();
    engine::Subscription changed_;
};
