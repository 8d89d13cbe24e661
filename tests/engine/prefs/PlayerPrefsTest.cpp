/*
 * Checks the static PlayerPrefs interface against in-memory stores. Writes change the values in
 * memory at once and are gathered until EndFrame hands them to the backend as one batch; a
 * separate committed view follows the number of batches the backend reports as stored. PlayerPrefs
 * is shared by the whole process, so the fixture installs an empty store before each test and
 * removes it afterwards. Two further backends make closing and confirmation visible.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/MemoryPrefsBackend.h"

#include <gtest/gtest.h>

#include <climits>

using engine::MemoryPrefsBackend;
using engine::PlayerPrefs;
using engine::PrefsKind;
using engine::PrefsValue;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Install({}); }
    // Removing the backend keeps values and pending changes of one test from reaching the next.
    void TearDown() override { PlayerPrefs::SetBackend(nullptr); }

    /// Installs an in-memory store holding `initial` and keeps a view of it.
    void Install(std::map<std::string, PrefsValue> initial) {
        auto backend = std::make_unique<MemoryPrefsBackend>(std::move(initial));
        // PlayerPrefs takes ownership in the next call, so the plain pointer is taken before the
        // move. It is valid only until another backend is installed.
        store = backend.get();
        PlayerPrefs::SetBackend(std::move(backend));
    }

    MemoryPrefsBackend* store = nullptr;
};

TEST_F(PlayerPrefsTest, MissingKeysReadAsTheFallback) {
    EXPECT_EQ(PlayerPrefs::GetInt("nothing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("nothing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("nothing"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("nothing", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("nothing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("nothing", "x"), "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("nothing"));
}

TEST_F(PlayerPrefsTest, ReadingAKeyOfAnotherKindGivesTheFallback) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "12");
    // There is no conversion between kinds: the int 5 is not read as 5.0, and the fallback comes
    // back as if the key were missing.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "fb"), "fb");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f", "fb"), "fb");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1) << "a string that looks like a number is still a string";
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.f), -1.f);

    // A write may change a key's kind. The old int must then be gone and not remain readable
    // beside the text.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, WritesAreReadBackAtOnceAndReachTheStoreAtTheEndOfTheFrame) {
    PlayerPrefs::SetInt("Money", 250);
    PlayerPrefs::SetInt("Money", 300);
    PlayerPrefs::SetString("CountryCode", "FR");
    PlayerPrefs::SetFloat("Volume", 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 300);
    EXPECT_TRUE(PlayerPrefs::dirty());
    // The store has seen nothing so far. The value 300 just read came from memory.
    EXPECT_EQ(store->batchCount(), 0);
    EXPECT_TRUE(store->values().empty());

    PlayerPrefs::EndFrame();
    EXPECT_FALSE(PlayerPrefs::dirty());
    EXPECT_EQ(store->batchCount(), 1) << "one frame, one batch";
    // Only the last value of Money is in the batch's result; the 250 written earlier in the frame
    // was overwritten before the hand-over.
    EXPECT_EQ(store->values(), (std::map<std::string, PrefsValue>{
                                   {"CountryCode", std::string("FR")}, {"Money", 300}, {"Volume", 0.25f}}));

    PlayerPrefs::EndFrame();
    EXPECT_EQ(store->batchCount(), 1) << "a frame without changes hands nothing over";

    // Dirtiness comes from comparing with the current value, not from the call itself. Without
    // that, code that rewrites its settings each frame would cause a batch each frame.
    PlayerPrefs::SetInt("Money", 300);
    PlayerPrefs::SetString("CountryCode", "FR");
    EXPECT_FALSE(PlayerPrefs::dirty()) << "rewriting the stored value changes nothing";
}

TEST_F(PlayerPrefsTest, DeletesFollowTheOrderOfTheFrame) {
    Install({{"old", 1}, {"keep", 2}, {"Level1locked", 1}});
    EXPECT_EQ(PlayerPrefs::GetInt("keep"), 2) << "installing a store loads what it holds";

    PlayerPrefs::DeleteKey("Level1locked");
    // Deleting a key that does not exist is allowed and leaves the other keys alone.
    PlayerPrefs::DeleteKey("never there");
    PlayerPrefs::EndFrame();
    EXPECT_FALSE(PlayerPrefs::HasKey("Level1locked"));
    EXPECT_EQ(store->values(), (std::map<std::string, PrefsValue>{{"keep", 2}, {"old", 1}}));

    // Written before the wipe: gone. Written after it: kept.
    PlayerPrefs::SetInt("before", 1);
    // The wipe must cover stored keys ("keep", "old") as well as the write still pending in this
    // frame ("before"). Since "after" follows in the same batch, the batch has to tell the store
    // to wipe first and write second.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("before"));
    PlayerPrefs::EndFrame();
    EXPECT_EQ(store->values(), (std::map<std::string, PrefsValue>{{"after", 2}}));

    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::DeleteKey("x");
    PlayerPrefs::EndFrame();
    EXPECT_FALSE(store->values().contains("x")) << "set then deleted in one frame leaves nothing";
}

TEST_F(PlayerPrefsTest, EntriesListEveryKeySortedWithItsKind) {
    PlayerPrefs::SetString("b", "text");
    PlayerPrefs::SetInt("c", INT_MIN);
    PlayerPrefs::SetFloat("a", -0.5f);
    // The keys were written as b, c, a, so the expected a, b, c shows sorting by key and not by
    // time of writing.
    auto entries = PlayerPrefs::Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].kind(), PrefsKind::Float);
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].kind(), PrefsKind::String);
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(entries[2].value, PrefsValue(INT_MIN));
}

/// Tells what it held when it is closed.
struct ReportsOnClose : MemoryPrefsBackend {
    explicit ReportsOnClose(std::map<std::string, PrefsValue>* out) : out(out) {}
    // The body of this destructor runs before the base class is destroyed, so values() can still
    // be read. The map behind the pointer must outlive the backend.
    ~ReportsOnClose() override { *out = values(); }
    std::map<std::string, PrefsValue>* out;
};

TEST_F(PlayerPrefsTest, InstallingAnotherStoreFirstHandsPendingChangesToTheOldOne) {
    std::map<std::string, PrefsValue> keptByOld;
    // This destroys the fixture's store and leaves its pointer stale until Install sets it again.
    PlayerPrefs::SetBackend(std::make_unique<ReportsOnClose>(&keptByOld));
    PlayerPrefs::SetInt("pending", 3);
    // Replacing the backend must first hand over "pending" and then destroy the old store, whose
    // destructor fills keptByOld. The next line reads it at once, so both have to happen inside
    // this call.
    Install({{"other", 9}});
    EXPECT_EQ(keptByOld, (std::map<std::string, PrefsValue>{{"pending", 3}}));
    EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 9);
    EXPECT_FALSE(PlayerPrefs::dirty());
}

/// A store whose writer the test drives: batches are confirmed only when the test says so.
class GatedBackend : public engine::PrefsBackend {
public:
    // The test raises confirmed by hand, while submitted counts the batches handed over. Flush
    // only compares the two and never moves them.
    std::uint64_t submitted = 0, confirmed = 0;
    bool broken = false;

    std::map<std::string, PrefsValue> LoadAll() override { return {{"old", 1}}; }
    // The batch itself is dropped. PlayerPrefs must therefore remember what each batch held to
    // build its committed view from a mere count.
    void Submit(engine::PrefsBatch) override { ++submitted; }
    bool Flush() override { return confirmed == submitted; }
    std::uint64_t committedBatches() const override { return confirmed; }
    bool failing() const override { return broken; }
};

TEST_F(PlayerPrefsTest, TheCommittedViewShowsOnlyWhatTheStoreHasConfirmed) {
    auto owned = std::make_unique<GatedBackend>();
    GatedBackend* gate = owned.get();
    PlayerPrefs::SetBackend(std::move(owned));
    auto keys = [] {
        std::string out;
        for (const auto& e : PlayerPrefs::CommittedEntries()) out += e.key + ",";
        return out;
    };
    // Batch 1 will hold a and b, and batch 2 the removal of "old". The committed keys go from
    // "old" to "a, b, old" when one batch is confirmed, and to "a, b" when both are.
    EXPECT_EQ(keys(), "old,") << "what was loaded is on disk";
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    EXPECT_EQ(PlayerPrefs::unsavedChanges(), 2u) << "changes of the frame not handed over yet";
    PlayerPrefs::EndFrame();
    PlayerPrefs::DeleteKey("old");
    PlayerPrefs::EndFrame();
    EXPECT_EQ(keys(), "old,") << "handed over is not stored";
    // Changes count as unsaved until they are confirmed: two from the first batch plus one from
    // the second.
    EXPECT_EQ(PlayerPrefs::unsavedChanges(), 3u);

    gate->confirmed = 1;
    EXPECT_EQ(keys(), "a,b,old,");
    EXPECT_EQ(PlayerPrefs::unsavedChanges(), 1u);
    gate->confirmed = 2;
    EXPECT_EQ(keys(), "a,b,");
    EXPECT_EQ(PlayerPrefs::unsavedChanges(), 0u);

    EXPECT_FALSE(PlayerPrefs::saveFailing());
    // The flag shows at once, with no write or frame in between, so PlayerPrefs asks the backend
    // each time.
    gate->broken = true;
    EXPECT_TRUE(PlayerPrefs::saveFailing());
    gate->broken = false;
}

} // namespace
