// The settings window as the player uses it: the switches saved and honoured, the credits, the privacy
// page, the publisher's pages and the language switched while playing.
#include "tests/scenes/SceneFixture.h"

#include "game/door/CameraVibration.h"
#include "game/services/ConsentQuestion.h"
#include "game/services/GDPRWindow.h"
#include "game/ui/Language.h"
#include "game/ui/PublisherPages.h"
#include "game/ui/SettingsWindow.h"
#include "game/widgets/ToggleControl.h"
#include "game/ui/UIManager.h"
#include "game/audio/ClubMusic.h"
#include "game/audio/GameSounds.h"

#include "engine/platform/DataError.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using engine::PlayerPrefs;
namespace fs = std::filesystem;

// Runs the settings window with the real English texts, since the tests read labels as the player
// sees them. The paths given to its helpers start at the window's panel.
class Settings : public SceneFixture {
protected:
    void InstallTexts() override { engine::Localization::Start(fs::path(VR_DATA_DIR) / "locale", "en"); }
    // The scene goes first, then the process-wide state that the tests change, which would
    // otherwise carry over into the next test. The launcher in particular may hold a reference to
    // a local variable of a finished test. Empty tables make texts read as their keys again.
    void TearDown() override {
        SceneFixture::TearDown();
        ConsentQuestion::SetSource(nullptr);
        CameraVibration::TurnVibrations(true);
        SettingsWindow::isSFXON = true;
        engine::SystemBrowser::SetLauncher({});
        engine::Localization::SetTables("en", {}, {});
    }

    SettingsWindow* window() { return refs().ui->settings; }
    engine::GameObject* Object(const std::string& path) {
        engine::GameObject* o = scene().Find("MainCanvas/Settings/Panel/" + path);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in
        // a function that returns a pointer.
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    void Click(const std::string& path) {
        auto* b = Object(path)->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->Click()) << path << " is not clickable";
    }
    std::string TextOf(const std::string& path) { return Object(path)->GetComponent<engine::Text>()->text; }
    void Open() {
        window()->OpenSettings();
        StepSeconds(0.5f);
    }
    static constexpr const char* kMusic = "SettingsHolder/Music/Toggle";
    static constexpr const char* kSound = "SettingsHolder/Sound/Toggle";
    static constexpr const char* kVibration = "SettingsHolder/Vibration/Toggle";
};

// Starts with all three switches saved as off, which is the value 1. PrepareSave runs before the
// scene is built, so the window finds these values when it first loads.
class SettingsSavedOff : public Settings {
protected:
    void PrepareSave() override {
        PlayerPrefs::SetInt("Music", 1);
        PlayerPrefs::SetInt("SFX", 1);
        PlayerPrefs::SetInt("Vibrations", 1);
    }
};

TEST_F(SettingsSavedOff, SwitchesSavedOffStartOffAndStaySo) {
    EXPECT_FALSE(window()->tgMusic->isOn);
    EXPECT_FALSE(window()->tgSFX->isOn);
    EXPECT_FALSE(window()->tgVibra->isOn);
    EXPECT_FALSE(CameraVibration::vibration) << "applied at once";
    EXPECT_FALSE(SettingsWindow::isSFXON);
    window()->Load(); // the screen flow loads the window again at its own start
    EXPECT_FALSE(window()->tgMusic->isOn) << "a second load does not turn a setting back on";
    Step();
    // Setting the switches from the save must not count as a press by the player: after two loads
    // and a frame the stored value is still 1.
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
    EXPECT_FALSE(ClubMusic::MusicOn());

    Open();
    Click(kMusic);
    StepSeconds(0.5f);
    EXPECT_TRUE(window()->tgMusic->isOn);
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 0);
    EXPECT_TRUE(ClubMusic::MusicOn()) << "the music is on again";
}

// The stored value is reversed, 0 for on and 1 for off. A setting that was never saved counts as
// on, which is why the first click on a fresh store turns the sound off and writes 1.
TEST_F(Settings, EachSwitchSavesZeroForOnAndOneForOffAndIsHonoured) {
    Open();
    Click(kSound);
    Click(kVibration);
    StepSeconds(0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("SFX"), 1);
    EXPECT_FALSE(GameSounds::SfxOn());
    EXPECT_EQ(PlayerPrefs::GetInt("Vibrations"), 1);
    EXPECT_FALSE(CameraVibration::vibration);

    // A double tap flips once and tells the window twice, with the same state.
    Click(kSound);
    // No frame passes between the two clicks, so the second arrives while the first flip is under
    // way. The sound was off with 1 saved: one flip ends at on and 0, while two would end at off
    // and 1 again.
    Click(kSound);
    StepSeconds(0.5f);
    EXPECT_TRUE(window()->tgSFX->isOn);
    EXPECT_EQ(PlayerPrefs::GetInt("SFX"), 0);
    EXPECT_TRUE(GameSounds::SfxOn());
}

TEST_F(Settings, TheCreditsPageAndTheCloseButtonFollowEachOther) {
    Open();
    EXPECT_EQ(TextOf("Title"), "SETTINGS");
    Click("SettingsHolder/BtnCredits");
    EXPECT_EQ(TextOf("Title"), "CREDITS");
    EXPECT_TRUE(Object("CreditsHolder")->activeSelf());
    EXPECT_FALSE(Object("SettingsHolder")->activeSelf());
    Click("BtnClose");
    EXPECT_EQ(TextOf("Title"), "SETTINGS") << "the close button first leaves the credits";
    EXPECT_TRUE(Object("SettingsHolder")->activeSelf());
    Click("BtnClose");
    // Gives the closing time to finish before the window is expected to be inactive.
    StepSeconds(0.6f);
    EXPECT_FALSE(scene().Find("MainCanvas/Settings")->activeSelf()) << "then closes the window";
}

TEST_F(Settings, ThePrivacyButtonShowsOnlyInConsentCountriesAndOpensTheConsentMenuPage) {
    Open();
    EXPECT_FALSE(Object("SettingsHolder/BtnPrivacy")->activeSelf()) << "no country detected";
    window()->HideSettings();
    StepSeconds(0.6f);

    // Changed between two openings, which shows that the button's visibility is worked out again
    // each time the window opens.
    ConsentQuestion::SetSource([] { return ConsentQuestion::Verdict::ask; });
    Open();
    ASSERT_TRUE(Object("SettingsHolder/BtnPrivacy")->activeSelf());
    Click("SettingsHolder/BtnPrivacy");
    // No frame is stepped before this check: the privacy button hides the settings within the
    // click itself.
    EXPECT_FALSE(scene().Find("MainCanvas/Settings")->activeSelf()) << "the consent window takes the screen";
    GDPRWindow* consent = GDPRWindow::Instance();
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->OpenPage(), "privacyFromMenu");
    EXPECT_FALSE(scene().Find("MainCanvas/Consent/Privacy")->activeSelf()) << "the menu's form only";
    engine::GameObject* close = scene().Find("MainCanvas/Consent/PrivacyFromMenu/BtnClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->GetComponent<engine::Button>()->Click());
    StepSeconds(0.5f);
    EXPECT_EQ(consent->OpenPage(), "");
}

TEST_F(Settings, ThePublishersPagesOpenInTheBrowser) {
    std::vector<std::string> opened;
    // Records each address and reports success, so no real browser is started.
    engine::SystemBrowser::SetLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Open();
    // The order matters: the address opened by button i is compared with pages[i], which puts the
    // web site at index 2.
    for (const char* b : {"BtnFacebook", "BtnTwitter", "BtnWebsite", "BtnYoutube", "BtnInstagram"})
        Click(std::string("SettingsHolder/Social/") + b);
    const PublisherPages config = PublisherPages::Load(fs::path(VR_DATA_DIR) / "build_config.json");
    ASSERT_EQ(opened.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(opened[i].empty());
        EXPECT_EQ(opened[i], config.pages[i]);
    }
    // The value 9 lies beyond the five pages and so reaches the fallback.
    window()->GoToMedia(static_cast<SettingsWindow::Social>(9));
    EXPECT_EQ(opened.back(), config.pages[2]) << "any other page is the web site";
}

TEST(PublisherPagesTest, OnlyPlainWebAddressesAreAccepted) {
    const fs::path dir = fs::path(VR_TEST_BINARY_DIR) / "test-tmp" / "publisher";
    fs::create_directories(dir);
    auto load = [&](const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Load reads it. Each call overwrites the file of the one before.
        std::ofstream(dir / "build_config.json") << text;
        return PublisherPages::Load(dir / "build_config.json");
    };
    EXPECT_EQ(load(R"({"publisher": {"website": "https://example.org/"}})").pages[2], "https://example.org/");
    EXPECT_EQ(load(R"({"country": {}})").pages[0], "") << "no section: no links";
    // A wrong scheme, a space, a number in place of a string and cut-off JSON all have to end in
    // the same DataError. The first literal needs its own delimiter because its text contains a
    // parenthesis followed by a quote, which would end a plain raw string.
    for (const char* bad : {R"j({"publisher": {"facebook": "javascript:alert(1)"}})j",
                            R"({"publisher": {"facebook": "https://a b"}})",
                            R"({"publisher": {"facebook": "file:///etc/passwd"}})",
                            R"({"publisher": {"facebook": 3}})", R"({"publisher": [)"})
        EXPECT_THROW(load(bad), engine::DataError) << bad;
    // The file holds an empty object here, so the address can come only from the environment
    // variable. It belongs to the whole process and is removed again below.
    setenv("VELVET_ROPE_PUBLISHER_YOUTUBE", "https://video.example/", 1);
    EXPECT_EQ(load("{}").pages[3], "https://video.example/");
    setenv("VELVET_ROPE_PUBLISHER_YOUTUBE", "ftp://video.example/", 1);
    EXPECT_THROW(load("{}"), engine::DataError) << "an override is checked as the file is";
    unsetenv("VELVET_ROPE_PUBLISHER_YOUTUBE");
    EXPECT_FALSE(PublisherPages::IsWebAddress("https://x.example/\n"));
}

TEST_F(Settings, TheLanguageSwitchIsSavedAndShowsEveryLabelInItAtOnce) {
    Open();
    EXPECT_EQ(TextOf("SettingsHolder/LanguageTitle/Label"), "Language");
    Click("SettingsHolder/BtnSpanish");
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "es");
    EXPECT_EQ(engine::Localization::language(), "es");
    // Read straight after the click with no frame in between, so the open window's labels must
    // change within the click.
    EXPECT_EQ(TextOf("Title"), "AJUSTES");
    EXPECT_EQ(TextOf("SettingsHolder/LanguageTitle/Label"), "Idioma");
    EXPECT_EQ(TextOf("SettingsHolder/BtnCredits/Label"), "CRÉDITOS");
    // Labels of screens that are not open follow when they open.
    scene().Find("MainCanvas/PhoneView/Screen")->SetActive(true);
    // The screen and the button are both activated, because a label becomes active only when all
    // its parents are.
    scene().Find("MainCanvas/PhoneView/Screen/Phone/BtnApplyGreen")->SetActive(true);
    EXPECT_EQ(scene()
                  .Find("MainCanvas/PhoneView/Screen/Phone/BtnApplyGreen/Label")
                  ->GetComponent<engine::Text>()
                  ->text,
              "ACEPTAR");
    StartLevel(1); // a shift opens its rules window
    EXPECT_EQ(scene().Find("MainCanvas/RulesWindow/BtnClose/Label")->GetComponent<engine::Text>()->text,
              engine::Localization::Get("GOT IT!"))
        << "the rules window's button follows";
    Click("SettingsHolder/BtnEnglish");
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "en");
    EXPECT_EQ(TextOf("Title"), "SETTINGS");
    EXPECT_EQ(TextOf("SettingsHolder/LanguageTitle/Label"), "Language");
}

TEST(LanguageLabel, EveryHashBecomesALineBreakWithTheLabelsFormatting) {
    engine::Localization::SetTables("en", {{"two", "GET#3 STARS"}, {"plain", "Hello"}}, {});
    // There is no fixture here, so the scene is made active by hand and cleared again before this
    // local object is destroyed.
    engine::Scene scene;
    engine::Scene::SetActive(&scene);
    auto* label = scene.CreateObject("Label")->AddComponent<Language>();
    struct Case {
        const char* id;
        bool size, color;
        const char* expected;
    };
    // The hash turns into a line break followed by the size tag and then the colour tag, each only
    // if its flag is set. Size 30 is the label's own default, and the colour {1, 0, 0, 1} set
    // below is written as FF0000FF. A text without a hash gets no tags even with both flags on.
    const Case cases[] = {{"two", true, false, "GET<br><size=30>3 STARS"},
                          {"two", true, true, "GET<br><size=30><color=#FF0000FF>3 STARS"},
                          {"two", false, true, "GET<br><color=#FF0000FF>3 STARS"},
                          {"two", false, false, "GET<br>3 STARS"},
                          {"plain", true, true, "Hello"}};
    label->color = {1, 0, 0, 1};
    for (const Case& c : cases) {
        label->id = c.id;
        label->sizeChange = c.size;
        label->colorChange = c.color;
        EXPECT_EQ(label->Formatted(), c.expected);
    }
    // A fractional size keeps its decimals without trailing zeros, while the whole size above is
    // written as plain 30.
    label->size = 42.5f;
    label->id = "two";
    label->sizeChange = true;
    label->colorChange = false;
    EXPECT_EQ(label->Formatted(), "GET<br><size=42.5>3 STARS");
    engine::Scene::SetActive(nullptr);
    engine::Localization::SetTables("en", {}, {});
}

} // namespace
