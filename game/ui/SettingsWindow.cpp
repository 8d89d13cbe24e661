#include "game/ui/SettingsWindow.h"

#include "engine/scene/GameObject.h"

void SettingsWindow::OpenSettings() {
    if (settingsCanvas) settingsCanvas->SetActive(true);
}

void SettingsWindow::CloseSettings() {
    if (settingsCanvas) settingsCanvas->SetActive(false);
}

bool SettingsWindow::IsOpen() const {
    return settingsCanvas && settingsCanvas->activeInHierarchy();
}
