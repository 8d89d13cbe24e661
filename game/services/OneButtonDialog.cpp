/*
 * Copies the rating service's open dialog into the window, both on its change signal and every
 * late update.
 */
#include "game/services/OneButtonDialog.h"

#include "game/services/RatingPromptService.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void OneButtonDialog::Awake() {
    changed_ = RatingPromptService::Current().dialogChanged.Connect([this] { Refresh(); });
}

// The signal is connected to the service installed at Awake; polling also picks up dialogs of one
// installed later.
void OneButtonDialog::LateUpdate() {
    Refresh();
}

// Widgets are optional, and with no dialog open the old texts stay in the hidden window.
void OneButtonDialog::Refresh() {
    auto open = RatingPromptService::Current().OpenDialog();
    if (window && window->activeSelf() != open.has_value()) window->SetActive(open.has_value());
    if (!open) return;
    if (title) title->text = open->title;
    if (message) message->text = open->message;
    if (buttonLabel) buttonLabel->text = open->button;
}

void OneButtonDialog::OnButton() {
    RatingPromptService::Current().PressButton();
    Refresh();
}
