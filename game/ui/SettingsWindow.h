#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

/// The settings window. This one only opens and closes its canvas; the switches, links and credits come
/// with the settings screen and replace it.
class SettingsWindow : public engine::Component {
public:
    engine::GameObject* settingsCanvas = nullptr;

    /// Binds the switches and applies the saved settings.
    void Load() {}
    void OpenSettings();
    void CloseSettings();
    bool IsOpen() const;
};
