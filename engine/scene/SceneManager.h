#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// The scenes of the game by build index, and which of them are loaded.
///
/// A frame runs `Update()` (pending loads are built or activated, then every activated scene updates, in
/// load order) and `EndFrame()` (every scene's end of frame, then the unloads and single loads asked for
/// during the frame). While a scene updates it is `Scene::active()`, so its components find their own
/// single instances; outside that, the active scene is the one `SetActiveScene` chose. Main thread only.
class SceneManager {
public:
    /// Fills a new, empty scene with the objects of one build index.
    using Builder = std::function<void(Scene&)>;

    /// The scenes of the build: index i is built by `builders[i]`. Unloads every loaded scene.
    static void SetBuildSettings(std::vector<Builder> builders);
    static int sceneCountInBuildSettings();

    /// Replaces every loaded scene by the scene of `buildIndex`, at the end of this frame (the frame that
    /// asked for it finishes in the old scenes); at once when no scene is loaded. A missing index is
    /// ignored with a log line.
    static void LoadScene(int buildIndex);
    /// Loads the scene of `buildIndex` beside the loaded ones: it is built in the next `Update`, without
    /// becoming active, and activated (its components awake) in the first `Update` in which the
    /// operation's `allowSceneActivation` is true. Null for a missing index.
    static std::shared_ptr<AsyncOperation> LoadSceneAdditiveAsync(int buildIndex);
    /// Unloads the scene of `buildIndex` at the end of this frame; its objects and their routines go.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    /// The loaded scene of `buildIndex` (activated or not), or null.
    static Scene* GetSceneByBuildIndex(int buildIndex);
    /// The build index of a loaded scene, or -1.
    static int BuildIndexOf(const Scene* scene);
    /// Makes a loaded, activated scene the active one; false for any other.
    static bool SetActiveScene(Scene* scene);
    static Scene* GetActiveScene() { return active_; }

    static void Update();
    static void EndFrame();
    /// Unloads everything at once (the app's stop, tests).
    static void Clear();

private:
    struct Loaded {
        int buildIndex = -1;
        std::unique_ptr<Scene> scene;
        std::shared_ptr<AsyncOperation> load; ///< null once activated
        bool built = false;
        bool unloading = false;
    };

    static Loaded* Find(int buildIndex);
    static bool Activated(const Loaded& l) { return l.built && !l.load; }
    static void Activate(Loaded& l);

    static inline std::vector<Builder> builders_;
    static inline std::vector<Loaded> loaded_;
    static inline Scene* active_ = nullptr;
    static inline int pendingSingle_ = -1;
};

} // namespace engine
