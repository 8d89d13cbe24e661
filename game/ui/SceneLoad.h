#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

/// Builds the main scene in the background while the logo plays, and switches to it when the logo has
/// finished (`LogoLoadScene::logoFinished`): the main scene becomes the active scene, the logo scene goes.
class SceneLoad : public engine::Component {
public:
    /// Objects of the logo scene to destroy once the main scene is active.
    std::vector<engine::GameObject*> destroyOnLoad;
    /// True while a background load runs (from the start until the switch).
    static inline bool loading = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Load();
};
