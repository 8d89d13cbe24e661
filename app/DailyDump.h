#pragma once

#include <nlohmann/json.hpp>

/// Adds the dump members of the economy and the daily features: `money`, `stars` and `daily`
/// (`challenges`, `completed`, `askingForDaily`, `rewardDay`, `canClaim`, `randomGift`, `giftBar`), and
/// makes `screen` "gift" while the gift screen is up.
void AddDailyToDump(nlohmann::json& dump);
