#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/MemoryPrefsBackend.h"

#include <map>
#include <utility>

namespace engine {
namespace {

struct State {
    std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>();
    std::map<std::string, PrefsValue> values;
    PrefsBatch pending;

    ~State() {
        // A run that ends without the app's own Flush still keeps its last frame.
        if (!pending.empty()) backend->Submit(std::move(pending));
        backend->Flush();
    }
};

State& state() {
    static State s;
    return s;
}

template <typename T> T Get(const std::string& key, T fallback) {
    auto& values = state().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}

void Set(const std::string& key, PrefsValue value) {
    auto& s = state();
    auto [it, added] = s.values.try_emplace(key, value);
    if (!added) {
        if (it->second == value) return; // nothing new to store
        it->second = value;
    }
    s.pending.changes.insert_or_assign(key, std::move(value));
}

} // namespace

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    return Get<int>(key, fallback);
}
float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    return Get<float>(key, fallback);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return Get<std::string>(key, fallback);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return state().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = state();
    if (s.values.erase(key) == 0) return;
    s.pending.changes.insert_or_assign(key, std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    auto& s = state();
    s.values.clear();
    s.pending.changes.clear();
    s.pending.deleteAll = true;
}

void PlayerPrefs::SetBackend(std::unique_ptr<PrefsBackend> backend) {
    auto& s = state();
    if (!s.pending.empty()) s.backend->Submit(std::exchange(s.pending, {}));
    s.backend->Flush();
    s.backend = backend ? std::move(backend) : std::make_unique<MemoryPrefsBackend>();
    s.values = s.backend->LoadAll();
}

void PlayerPrefs::EndFrame() {
    auto& s = state();
    if (s.pending.empty()) return;
    s.backend->Submit(std::exchange(s.pending, {}));
}

bool PlayerPrefs::Flush() {
    EndFrame();
    return state().backend->Flush();
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::Entries() {
    std::vector<Entry> entries;
    entries.reserve(state().values.size());
    for (const auto& [key, value] : state().values) entries.push_back({key, value});
    return entries;
}

bool PlayerPrefs::dirty() {
    return !state().pending.empty();
}

} // namespace engine
