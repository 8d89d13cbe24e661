#pragma once

#include "game/ui/PublisherPages.h"
#include "game/save/SaveKeys.h"

#include "engine/scene/Component.h"

#include <filesystem>
#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class UIView;
} // namespace engine

class GDPRWindow;
class ToggleControl;

/// The settings window: music, sound and vibration switches, the language, the credits, the privacy
/// settings of the consent window and the publisher's pages. Switches save 0 for on and 1 for off.
class SettingsWindow : public engine::Component {
public:
    enum class Social { Facebook = 0, Twitter = 1, Kavo = 2, Youtube = 3, Instagram = 4 };

    engine::GameObject* settingsCanvas = nullptr;
    engine::GameObject* privacyPolicy = nullptr; ///< hidden outside the consent countries
    /// The credits button beside it, centred in the row when the privacy button is hidden.
    engine::RectTransform* creditsButton = nullptr;
    float creditsButtonX = 0;
    engine::UIView* view = nullptr;
    engine::Button* btnClose = nullptr; ///< its action follows the page shown
    engine::Text* title = nullptr;
    engine::GameObject* settingsHolder = nullptr;
    engine::GameObject* creditsHolder = nullptr;
    engine::ScrollRect* creditsScroll = nullptr;
    ToggleControl* tgMusic = nullptr;
    ToggleControl* tgSFX = nullptr;
    ToggleControl* tgVibra = nullptr;
    /// The language buttons; the one of the language in use is shown selected.
    engine::Button* btnEnglish = nullptr;
    engine::Button* btnSpanish = nullptr;
    /// Where the text tables are, for switching language while playing.
    std::filesystem::path localeFolder;
    PublisherPages publisher;
    /// The consent window whose menu page the privacy button opens.
    GDPRWindow* consentWindow = nullptr;

    static inline const std::string& keyMusic = SaveKeys::music;
    static inline const std::string& keySFX = SaveKeys::sfx;
    static inline const std::string& keyvibra = SaveKeys::vibrations;
    /// The player's language choice ("en" or "es"); missing until the player chooses.
    static inline const std::string& keyLanguage = SaveKeys::language;
    static inline bool isSFXON = true;

    /// Binds the switches and applies the saved settings; safe to run more than once.
    void Load();
    void OpenSettings();
    /// Hides the view (animated); its end closes the window.
    void HideSettings();
    void CloseSettings();
    void OpenCredits();
    void CloseCredits();
    /// Closes the settings and opens the consent window's privacy page as the menu's form.
    void PrivacyPolicy(bool turnOn);
    void GoToMedia(Social social);
    void OnMusic();
    void OnSFX();
    void OnVibra();
    /// Saves the language and shows every text in it at once. Only "en" and "es" are offered.
    void SetLanguage(const std::string& code);

protected:
    void Awake() override;

private:
    void SetClose(void (SettingsWindow::*action)());
    void ShowLanguage();
    bool bound_ = false;
};
