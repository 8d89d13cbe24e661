#include "engine/scene/SceneManager.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
bool ValidIndex(int i, size_t count) {
    return i >= 0 && static_cast<size_t>(i) < count;
}
} // namespace

void SceneManager::SetBuildSettings(std::vector<Builder> builders) {
    Clear();
    builders_ = std::move(builders);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(builders_.size());
}

SceneManager::Loaded* SceneManager::Find(int buildIndex) {
    for (Loaded& l : loaded_)
        if (l.buildIndex == buildIndex && !l.unloading) return &l;
    return nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!ValidIndex(buildIndex, builders_.size())) {
        Log::Info("LoadScene: there is no scene " + std::to_string(buildIndex) + " in the build");
        return;
    }
    pendingSingle_ = buildIndex;
    // With nothing running there is no frame to finish first: the start-up load happens at once.
    if (loaded_.empty()) EndFrame();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAdditiveAsync(int buildIndex) {
    if (!ValidIndex(buildIndex, builders_.size())) {
        Log::Info("LoadSceneAsync: there is no scene " + std::to_string(buildIndex) + " in the build");
        return nullptr;
    }
    Loaded l;
    l.buildIndex = buildIndex;
    l.scene = std::make_unique<Scene>();
    l.load = std::make_shared<AsyncOperation>();
    auto op = l.load;
    loaded_.push_back(std::move(l));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (Loaded* l = Find(buildIndex)) {
        l->unloading = true;
        op->progress_ = 0.5f;
    } else {
        op->progress_ = 1;
        op->done_ = true;
    }
    return op;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    Loaded* l = Find(buildIndex);
    return l ? l->scene.get() : nullptr;
}

int SceneManager::BuildIndexOf(const Scene* scene) {
    for (const Loaded& l : loaded_)
        if (l.scene.get() == scene) return l.buildIndex;
    return -1;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    for (const Loaded& l : loaded_)
        if (l.scene.get() == scene && Activated(l) && !l.unloading) {
            active_ = scene;
            Scene::SetActive(scene);
            return true;
        }
    return false;
}

void SceneManager::Activate(Loaded& l) {
    auto op = std::move(l.load);
    Scene::SetActive(l.scene.get());
    // The build scope opened before the builder ran holds every Awake back until now.
    l.scene->EndBuild();
    Scene::SetActive(active_);
    op->progress_ = 1;
    op->done_ = true;
    if (!active_) SetActiveScene(l.scene.get());
}

void SceneManager::Update() {
    // Indexes, not iterators: a component may ask for another load while its scene updates.
    for (size_t i = 0; i < loaded_.size(); ++i) {
        Loaded& l = loaded_[i];
        if (l.unloading || !l.load) continue;
        if (!l.built) {
            Scene* scene = l.scene.get();
            const Builder& build = builders_[static_cast<size_t>(l.buildIndex)];
            scene->BeginBuild();
            // A builder may make its scene the active one; the running scenes stay in charge until the
            // new one is activated.
            build(*scene);
            Scene::SetActive(active_);
            // `loaded_` may have grown during the build; take the entry again.
            Loaded& again = loaded_[i];
            again.built = true;
            again.load->progress_ = 0.9f;
            continue; // activation waits for the next frame, as a background load would
        }
        if (l.load->allowSceneActivation) Activate(l);
    }
    for (size_t i = 0; i < loaded_.size(); ++i) {
        if (!Activated(loaded_[i]) || loaded_[i].unloading) continue;
        Scene* scene = loaded_[i].scene.get();
        Scene::SetActive(scene);
        scene->Update();
        Scene::SetActive(active_);
    }
}

void SceneManager::EndFrame() {
    for (size_t i = 0; i < loaded_.size(); ++i) {
        if (!Activated(loaded_[i])) continue;
        Scene* scene = loaded_[i].scene.get();
        Scene::SetActive(scene);
        scene->EndFrame();
        Scene::SetActive(active_);
    }
    const int single = pendingSingle_;
    pendingSingle_ = -1;
    if (single >= 0)
        for (Loaded& l : loaded_) l.unloading = true;
    // Unloaded scenes go once nothing of theirs runs this frame, and before a single load builds its scene,
    // so that nothing of the new scene can find the old one's objects.
    std::vector<std::unique_ptr<Scene>> doomed;
    for (Loaded& l : loaded_)
        if (l.unloading) doomed.push_back(std::move(l.scene));
    loaded_.erase(std::remove_if(loaded_.begin(), loaded_.end(), [](const Loaded& l) { return !l.scene; }),
                  loaded_.end());
    for (auto& s : doomed) {
        if (active_ == s.get()) active_ = nullptr;
        Scene::SetActive(s.get());
        s.reset();
    }
    Scene::SetActive(active_);
    if (single >= 0) {
        // A single load has nothing to wait for: the new scene is built and awake at once.
        LoadSceneAdditiveAsync(single);
        Loaded& l = loaded_.back();
        l.scene->BeginBuild();
        builders_[static_cast<size_t>(single)](*l.scene);
        l.built = true;
        active_ = nullptr;
        Scene::SetActive(nullptr);
        Activate(loaded_.back());
    }
    if (!active_) {
        for (Loaded& l : loaded_)
            if (Activated(l)) {
                SetActiveScene(l.scene.get());
                break;
            }
    }
    Scene::SetActive(active_);
}

void SceneManager::Clear() {
    // Later scenes first: they were built on top of the earlier ones.
    while (!loaded_.empty()) {
        // A scene still waiting for its activation goes without ever having woken.
        std::unique_ptr<Scene> s = std::move(loaded_.back().scene);
        loaded_.pop_back();
        s.reset();
    }
    pendingSingle_ = -1;
    active_ = nullptr;
    Scene::SetActive(nullptr);
}

} // namespace engine
