#pragma once

#include "engine/scene/Component.h"
#include "engine/signal/Subscription.h"

#include <vector>

/// Keeps a scene's subscriptions to the game's shared signals for as long as the scene lives: when the
/// scene goes, its subscribers are taken off, and a later scene starts with none of them.
class SubscriptionHolder : public engine::Component {
public:
    std::vector<engine::Subscription> subscriptions;
};
