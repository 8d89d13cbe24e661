/*
 * Keeps the game's settings in one lazily created State and passes changes on to a backend in
 * batches. Setters and deletes update the working copy and record the change in `pending`;
 * EndFrame moves that into `inFlight` and submits it. Settle later compares the backend's count of
 * stored batches with the numbers given at submission and folds the confirmed ones into
 * `committed`, which CommittedEntries and unsavedChanges rely on.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/MemoryPrefsBackend.h"

#include <deque>
#include <map>
#include <utility>

namespace engine {
namespace {

struct State {
    std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>();
    std::map<std::string, PrefsValue> values;
    PrefsBatch pending;
    /// What the backend holds as far as we know: what it loaded plus every batch it has confirmed.
    std::map<std::string, PrefsValue> committed;
    /// Batches handed over and not yet confirmed, with their place in the order of submission.
    std::deque<std::pair<std::uint64_t, PrefsBatch>> inFlight;
    std::uint64_t submitted = 0;

    void Submit(PrefsBatch batch) {
        // Numbers start at 1, so a backend count of 1 confirms the first batch. The copy kept here
        // is what Settle replays later.
        inFlight.emplace_back(++submitted, batch);
        backend->Submit(std::move(batch));
    }

    /// Moves the batches the backend has stored into `committed`.
    void Settle() {
        const std::uint64_t done = backend->committedBatches();
        // Batches are confirmed in order, so the front is enough to test: with 1, 2 and 3 in
        // flight and done at 2, the first two are folded in and 3 stays.
        while (!inFlight.empty() && inFlight.front().first <= done) {
            PrefsBatch& b = inFlight.front().second;
            if (b.deleteAll) committed.clear();
            for (auto& [key, value] : b.changes) {
                if (value)
                    committed.insert_or_assign(key, std::move(*value));
                else
                    committed.erase(key);
            }
            inFlight.pop_front();
        }
    }

    ~State() {
        // A run that ends without the app's own Flush still keeps its last frame.
        if (!pending.empty()) Submit(std::move(pending));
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
    // No conversion between kinds: GetFloat on a key holding int 3 gives the fallback, not 3.0.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}

void Set(const std::string& key, PrefsValue value) {
    auto& s = state();
    auto [it, added] = s.values.try_emplace(key, value);
    if (!added) {
        // Variant equality compares the kind too, so int 1 replaced by float 1.0 still counts as a
        // change. Setting the same value again leaves no batch to write.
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
    // An empty optional marks a deletion and replaces a value set earlier in the same frame.
    s.pending.changes.insert_or_assign(key, std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    auto& s = state();
    s.values.clear();
    // Earlier changes of this frame are dropped because the wipe would undo them; those made
    // afterwards are applied on top of it.
    s.pending.changes.clear();
    s.pending.deleteAll = true;
}

void PlayerPrefs::SetBackend(std::unique_ptr<PrefsBackend> backend) {
    auto& s = state();
    // The old backend must receive its pending changes before it is replaced below.
    if (!s.pending.empty()) s.Submit(std::exchange(s.pending, {}));
    s.backend->Flush();
    s.backend = backend ? std::move(backend) : std::make_unique<MemoryPrefsBackend>();
    s.values = s.backend->LoadAll();
    s.committed = s.values;
    // Numbering restarts with the new backend, whose count knows nothing of batches sent to the
    // old one.
    s.inFlight.clear();
    s.submitted = 0;
}

void PlayerPrefs::EndFrame() {
    auto& s = state();
    // Settling comes before the early return so that confirmed batches leave `inFlight` even in
    // frames without changes.
    s.Settle();
    if (s.pending.empty()) return;
    // exchange leaves a fresh batch behind; a plain move would keep `deleteAll` set and wipe the
    // store again next frame.
    s.Submit(std::exchange(s.pending, {}));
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

std::vector<PlayerPrefs::Entry> PlayerPrefs::CommittedEntries() {
    auto& s = state();
    s.Settle();
    std::vector<Entry> entries;
    entries.reserve(s.committed.size());
    for (const auto& [key, value] : s.committed) entries.push_back({key, value});
    return entries;
}

std::size_t PlayerPrefs::unsavedChanges() {
    auto& s = state();
    s.Settle();
    // A wipe counts as one change, so a wipe followed by two sets gives 3. A key changed in two
    // unconfirmed batches counts twice.
    auto count = [](const PrefsBatch& b) { return b.changes.size() + (b.deleteAll ? 1 : 0); };
    std::size_t n = count(s.pending);
    for (const auto& [seq, batch] : s.inFlight) n += count(batch);
    return n;
}

bool PlayerPrefs::saveFailing() {
    return state().backend->failing();
}

bool PlayerPrefs::dirty() {
    return !state().pending.empty();
}

} // namespace engine
