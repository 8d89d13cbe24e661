#pragma once

#include <array>
#include <filesystem>
#include <string>

/// The publisher's pages that the settings window links to: a build configuration value, read from the
/// "publisher" section of `build_config.json`, each overridable by an environment variable
/// (VELVET_ROPE_PUBLISHER_FACEBOOK, _TWITTER, _WEBSITE, _YOUTUBE, _INSTAGRAM).
struct PublisherPages {
    /// In the order of `SettingsWindow::Social`: Facebook, Twitter, the web site, YouTube, Instagram.
    std::array<std::string, 5> pages;

    /// Reads the section. A missing file or section leaves the pages empty (the links then do nothing);
    /// a malformed file or a page that is not an http or https address throws `engine::DataError`.
    static PublisherPages Load(const std::filesystem::path& buildConfig);
    /// Whether `url` is an address the settings window may hand to the browser.
    static bool IsWebAddress(const std::string& url);
};
