#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Transform;
}

class People;

/// The dance floor of the x-ray night inside the club: where the queue's pairs stand and the clients
/// dancing in the background. The x-ray lineup places the queue at the spawn points and sets the dancers
/// going; the regular lineup hides the dancers.
class XRayBonusLevel : public engine::Component {
public:
    std::vector<engine::Transform*> bonusLvlSpawnPoints; ///< where queue client i stands
    std::vector<People*> dancingClients;                 ///< all under one parent object
};
