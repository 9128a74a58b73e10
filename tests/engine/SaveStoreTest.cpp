/*
 * Checks that a save survives damage, a kill, a full disk and a second running copy, using real
 * files in a temporary folder. A test writes whole versions, in which every value repeats one
 * letter, and reads them back through VersionIn, so a mixed or partial save shows up as '?'. The
 * letter also tells which file the data came from, since the backup and the main file are often
 * given different ones. Stores are closed before the folder is opened again, because an open one
 * holds it locked.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/storage/SaveStore.h"

namespace {

class SaveStoreTest : public testing::Test {
protected:
    static constexpr int Keys = 20;

    static std::string ValueOf(int key, char version) {
        // Lengths run from 1 to 2851 characters, 28,520 in all for one version. The extra 1 keeps
        // key 0 from being empty, which VersionIn relies on when it takes the first character.
        return std::string(key * 150 + 1, version);
    }

    static bool Write(SaveStore& store, char version) {
        for (int key = 0; key < Keys; ++key) {
            store.Stage(std::to_string(key), ValueOf(key, version));
        }
        return store.Commit();
    }

    // The version that every key has, or '?' when they disagree.
    static char VersionIn(const SaveStore& store) {
        const char version = store.Load("0").value_or("?").front();
        for (int key = 0; key < Keys; ++key) {
            if (store.Load(std::to_string(key)) != ValueOf(key, version)) {
                return '?';
            }
        }
        return version;
    }

    TemporaryFolder _folder;
    std::string _path = _folder.Path() + "/save.db";
};

}  // namespace

TEST_F(SaveStoreTest, ADamagedFileIsKeptAsideAndTheBackupTakesItsPlace) {
    {
        SaveStore store(_folder.Path());
        Write(store, 'a');
        // The backup is taken between the two writes, so it holds 'a' while the main file goes on
        // to 'b'.
        store.KeepBackup();
        Write(store, 'b');
    }
    const std::string good = *ReadFile(_path);
    Dice dice(3);
    int recoveries = 0;
    for (int trial = 0; trial < 400; ++trial) {
        std::string damaged = good;
        // The header gets a flip in every byte; the rest is flipped and cut at random.
        const int place = trial < 100 ? trial : dice.Range(0, static_cast<int>(good.size()));
        if (trial >= 100 && trial % 5 == 0) {
            // Trial 100 leaves an empty file, and every fifth one after it is cut at a random
            // length.
            damaged.resize(trial == 100 ? 0 : place);
        } else {
            damaged[place] ^= static_cast<char>(1 << dice.Range(0, 8));
        }
        // The temporary stream closes at the end of this statement, so the damaged bytes are in
        // the file before the store opens it.
        std::ofstream(_path, std::ios::binary) << damaged;

        SaveStore store(_folder.Path());
        const bool isRecovered = store.RecoveryAtStart() == SaveStore::Recovery::FromBackup;
        // Damage may go unnoticed by the recovery, but then the full 'b' must still be readable.
        ASSERT_EQ(VersionIn(store), isRecovered ? 'a' : 'b') << "at byte " << place;
        ASSERT_TRUE(Write(store, 'c')) << "at byte " << place;
        if (isRecovered) {
            ASSERT_EQ(ReadFile(_path + ".damaged-" + std::to_string(++recoveries)), damaged);
        }
    }
    EXPECT_GT(recoveries, 100);
}

TEST_F(SaveStoreTest, ADamagedLogLeftByAKillLosesNothing) {
    TemporaryFolder killed;
    {
        SaveStore store(_folder.Path());
        Write(store, 'a');
        Write(store, 'b');
        // Copying while the store is open catches the files as a killed process would leave them,
        // with the log still beside the database.
        std::filesystem::copy(_path, killed.Path());
        std::string log = *ReadFile(_path + "-wal");
        log[100] ^= 1;
        std::ofstream(killed.Path() + "/save.db-wal", std::ios::binary) << log;
    }
    EXPECT_EQ(VersionIn(SaveStore(killed.Path())), 'b');
}

TEST_F(SaveStoreTest, WithoutAGoodBackupItStartsFreshAndKeepsBothFiles) {
    std::ofstream(_path) << "not a save";
    std::ofstream(_folder.Path() + "/save.backup.db") << "nor is this";
    SaveStore store(_folder.Path());
    EXPECT_EQ(store.RecoveryAtStart(), SaveStore::Recovery::StartedFresh);
    // Making a new backup must not cost the bad one, which is expected below under its own damaged
    // name.
    store.KeepBackup();
    EXPECT_EQ(ReadFile(_path + ".damaged-1"), "not a save");
    EXPECT_EQ(ReadFile(_folder.Path() + "/save.backup.db.damaged-1"), "nor is this");
}

TEST_F(SaveStoreTest, AWriteThatRunsOutOfRoomLeavesTheLastGoodSave) {
    std::optional<SaveStore> store(std::in_place, _folder.Path());
    Write(*store, 'a');
    store->KeepBackup();
    // emplace destroys the old store before it builds the new one, so the folder is free again
    // when it is reopened.
    store.emplace(_folder.Path());
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A version of 28,520 bytes cannot fit in a file of 10,000. The hard limit is left alone so
    // that the soft one can be raised again afterwards.
    const rlimit cramped{10000, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, a write beyond the limit fails
    // with an error that the store can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cramped);
    const bool isWritten = Write(*store, 'b');
    const char staged = VersionIn(*store);
    store->KeepBackup();
    store.reset();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(isWritten);
    EXPECT_EQ(staged, 'b');
    EXPECT_EQ(VersionIn(SaveStore(_folder.Path())), 'a');
    // With the main file gone the data has to come from the backup, which shows that KeepBackup
    // under the limit did not spoil it.
    std::filesystem::remove(_path);
    EXPECT_EQ(VersionIn(SaveStore(_folder.Path())), 'a');
}

TEST_F(SaveStoreTest, AFolderThatIsTakenOrCannotBeMadeIsRefused) {
    const FolderLock firstCopy(_folder.Path());
    const auto complains = [](const char* about) {
        return testing::ThrowsMessage<FatalError>(testing::HasSubstr(about));
    };
    EXPECT_THAT([&] { SaveStore second(_folder.Path()); }, complains("another copy of the game"));
    // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the test
    // runs with.
    EXPECT_THAT([] { SaveStore store("/dev/null/saves"); },
                complains("cannot write to the data folder"));
}
