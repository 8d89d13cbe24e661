#pragma once

namespace engine {

/// A scene load or unload that runs over frames. The loader fills `progress()` and `isDone()`; the game
/// polls them from a routine. A load with `allowSceneActivation` false stops at progress 0.9, built but
/// asleep (no `Awake` yet), and finishes in the first frame after the flag is set, as common engines do.
class AsyncOperation {
public:
    bool allowSceneActivation = true;

    /// 0 when asked for, 0.9 once the scene is built and waits for its activation, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

} // namespace engine
