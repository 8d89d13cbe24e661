#pragma once

#include "game/services/BrowserService.h"

/// The player's own browser. Only http and https addresses are opened, never through a shell.
class LocalBrowser final : public BrowserService {
public:
    bool OpenURL(const std::string& url) override;
};
