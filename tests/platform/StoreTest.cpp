/*
 * Checks that what SqlitePreferences saves survives a new run, a damaged file, a full disk and a
 * kill in the middle of writing, and that FolderLock admits one holder at a time. The lifetime of
 * a SqlitePreferences stands for a run of the game, and its end saves what is pending. The kill
 * tests fork a child that writes without end, kill it from the parent and open what it left.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/desktop/store/FolderLock.h"
#include "platform/desktop/store/SqlitePreferences.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

namespace lexmoor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// While it lives, no file can be written.
class FullDisk {
public:
    // Writing past the file size limit raises SIGXFSZ, which would end the process. Ignored, it
    // lets the write fail with an error instead, as on a full disk.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to zero. A lowered hard limit could not be raised again
        // without privileges, so the destructor could not undo it.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_;
};

struct Store : testing::Test {
    void SaveCoins(int coins) { SqlitePreferences(folder.Path()).SetInt("coins", coins); }
    // Reads the file directly, so a value that a SqlitePreferences holds only in memory does not
    // count.
    Preferences::Values OnDisk() { return StoreFile(folder / "prefs.db").Read(); }

    TempFolder folder;
    CapturedLog log;
};

TEST_F(Store, KeepsEveryTypeAndDeletionAcrossRuns) {
    // These characters have a meaning in a URI, which is one way SQLite can read a file name.
    const std::string odd = folder / "a b?c#d%20";
    const Preferences::Values expected{{"int", -7}, {"float", 2.f}, {"digits", "12"}, {"text", std::string("é\0z", 4)}};
    {
        SqlitePreferences store(odd);
        // Both keys are committed first, so that the deletion of one and the change of type of the
        // other have to reach rows already in the file.
        store.SetInt("gone", 1);
        store.SetString("int", "was text");
        store.Commit();
        store.DeleteKey("gone");
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString("digits", "12");
        store.SetString("text", std::get<std::string>(expected.at("text")));
    }
    EXPECT_EQ(SqlitePreferences(odd).All(), expected);
    SqlitePreferences(odd).DeleteAll();
    EXPECT_THAT(SqlitePreferences(odd).All(), IsEmpty());
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(Store, ADamagedStoreIsSetAsideForTheLastGoodCopy) {
    SaveCoins(300);
    const std::string good = folder.Read("prefs.db");
    const std::string damages[] = {"not a database", "", good.substr(0, good.size() / 2),
                                   good.substr(0, good.size() / 2) + std::string(good.size() / 2, 'x')};
    for (const std::string& damaged : damages) {
        log.Clear();
        // Otherwise the file set aside in the round before could pass for this round's.
        std::filesystem::remove(folder / "prefs.db.damaged");
        folder.Write("prefs.db", damaged);
        EXPECT_EQ(SqlitePreferences(folder.Path()).GetInt("coins"), 300);
        EXPECT_EQ(folder.Read("prefs.db.damaged"), damaged);
        EXPECT_THAT(log.Errors(), SizeIs(1));
        EXPECT_THAT(OnDisk(), SizeIs(1));
    }

    // With both copies unreadable the store starts afresh, and saving works again.
    folder.Write("prefs.db", "damaged");
    folder.Write("prefs.db.good", "damaged too");
    SaveCoins(5);
    EXPECT_EQ(SqlitePreferences(folder.Path()).GetInt("coins"), 5);
}

TEST_F(Store, PlayGoesOnOverAFullDiskAndSavingResumes) {
    for (const bool fullFromTheStart : {false, true}) {
        SaveCoins(1);
        log.Clear();
        std::optional<FullDisk> full;
        if (fullFromTheStart) full.emplace();
        SqlitePreferences store(folder.Path());
        if (!full) full.emplace();
        for (int frame = 0; frame < 200; ++frame) {
            store.SetInt("coins", store.GetInt("coins") + 1);
            store.Commit();
        }
        full.reset();
        // Nothing changes any more, so the changes that failed to save must have been kept and be
        // written by a retry within these commits: 1 + 200 = 201. The store is still open, so its
        // destructor plays no part.
        for (int frame = 0; frame < SqlitePreferences::kCommitsBetweenRetries; ++frame) store.Commit();
        EXPECT_EQ(OnDisk(), (Preferences::Values{{"coins", 201}}));
        EXPECT_THAT(log.Errors(), SizeIs(1));
    }
}

TEST_F(Store, AKillLeavesTheStateOfAWholeFrame) {
    const std::vector<std::string> keys{"a", "b", "c", "d", "e", "f"};
    int reached = 0;
    for (int round = 0; round < 20; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The write end is closed after the first whole frame; later passes close -1, which
            // has no effect. The loop has no exit, so the child does not go on into the parent's
            // part of the test.
            for (SqlitePreferences store(folder.Path());; close(std::exchange(started[1], -1))) {
                for (const std::string& key : keys) store.SetInt(key, store.GetInt(key) + 1);
                store.Commit();
            }
        }
        // The parent's own copy has to go, or read would wait for as long as it is open. End of
        // file then comes once the child has committed its first frame.
        close(started[1]);
        char none;
        EXPECT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        // From 0 to 19 * 317 = 6023 microseconds, so that the kills land at different points of a
        // frame.
        usleep(round * 317);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const SqlitePreferences store(folder.Path());
        // The child committed at least one frame this round, so the count must exceed the one kept
        // from the round before.
        EXPECT_GT(store.GetInt("a"), std::exchange(reached, store.GetInt("a")));
        for (const std::string& key : keys) EXPECT_EQ(store.GetInt(key), reached);
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(Store, AKillWhileTheStoreIsFirstMadeLeavesANewPlayer) {
    // A child makes one new store after another, so that a kill mostly falls in the middle of making one.
    int made = 0;
    for (int round = 0; round < 10; ++round) {
        const std::string rounds = folder / std::to_string(round);
        const pid_t child = fork();
        if (child == 0) {
            for (int store = 0;; ++store) SqlitePreferences(Format("{0}/{1}", rounds, store)).SetInt("coins", 1);
        }
        // However busy the machine, the child has made a store or two before the kill falls, somewhere in the next.
        const auto stores = [&] {
            // The child may not have made the folder yet, which counts as no stores.
            std::error_code missing;
            const std::filesystem::directory_iterator entries(rounds, missing);
            return missing ? 0 : std::distance(begin(entries), end(entries));
        };
        for (int wait = 0; wait < 5000 && stores() < 2; ++wait) usleep(1000);
        usleep(round * 1733);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        for (const auto& store : std::filesystem::directory_iterator(rounds)) {
            const Preferences::Values values = SqlitePreferences(store.path()).All();
            // A kill before the save leaves an empty store, one after it the saved coin.
            EXPECT_TRUE((values.empty() || values == Preferences::Values{{"coins", 1}})) << store.path();
            EXPECT_FALSE(std::filesystem::exists(store.path() / "prefs.db.damaged")) << store.path();
            ++made;
        }
    }
    EXPECT_GT(made, 10);
    EXPECT_THAT(log.Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(Store, ASecondGameIsRefusedUntilTheFirstEnds) {
    const auto start = [&] { FolderLock second(folder / "new"); };
    {
        const FolderLock first(folder / "new");
        EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
    EXPECT_NO_THROW(start());
}

}  // namespace
}  // namespace lexmoor
