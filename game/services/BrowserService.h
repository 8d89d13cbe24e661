#pragma once

#include <string>

/// Opens the publisher's pages and similar links for the player: the system browser in a player's run
/// (`LocalBrowser`), nothing in a headless one (`NullBrowser`).
class BrowserService {
public:
    virtual ~BrowserService() = default;
    /// Whether the page was opened; a refused address or a missing browser is false.
    virtual bool OpenURL(const std::string& url) = 0;
};
