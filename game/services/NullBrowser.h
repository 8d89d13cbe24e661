#pragma once

#include "game/services/BrowserService.h"

/// No browser: headless runs and tests open no window of any kind.
class NullBrowser final : public BrowserService {
public:
    bool OpenURL(const std::string& url) override;
};
