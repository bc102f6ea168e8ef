/*
 * Checks that saved preferences survive whatever may go wrong around a save: a kill, a full disk,
 * a damaged file or a second copy of the game. The tests write real files into the fixture's home
 * folder, then read them back directly or through a fresh store. A fresh store matters, because it
 * shows what reached the disk and not what the old one holds in memory.
 */
#include "platform/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/assets.h"
#include "platform/home.h"
#include "support/world_test.h"

namespace {

using PreferencesFile = WorldTest;

// Long enough to take many writes, and whole only if its two ends agree.
void SaveGeneration(Preferences& store, int generation) {
    store.SetInt("first", generation);
    store.SetText("padding", std::string(200'000, 'x'));
    store.SetInt("last", generation);
    store.Save();
}

// Makes every file refuse to grow, as on a full disk.
class FullDisk {
public:
    // Ignoring the signal turns an oversized write into an ordinary error; by default it would end
    // the process.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit);
        // Just the soft limit is lowered, since an unprivileged process could not raise the hard
        // one again afterwards.
        const rlimit full{4, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit limit{};
};

}  // namespace

TEST_F(PreferencesFile, KeepsKindsOrderAndWhatItDoesNotUnderstand) {
    WriteFile(home / "preferences.json", R"({"z":1,"list":[true,null]})");
    Preferences store;
    store.SetFloat("m", 0.1f);
    store.SetText("a", "7");
    ASSERT_TRUE(store.Save());
    // Old keys keep their places, including the list that no getter reads, new ones follow in the
    // order they were set, and the text "7" does not turn into a number.
    EXPECT_EQ(ReadFile(home / "preferences.json"), R"({"z":1,"list":[true,null],"m":0.1,"a":"7"})");
    EXPECT_EQ(ReadFile(home / "preferences.json.bak"), R"({"z":1,"list":[true,null]})");
}

TEST_F(PreferencesFile, ASecondCopyOfTheGameIsRefused) {
    // The fixture already holds this folder open, so it counts as the first copy.
    EXPECT_THAT([this] { Home::Open(home.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy")));
}

TEST_F(PreferencesFile, AKillInTheMiddleOfSavingLeavesTheOldFileOrTheNew) {
    SaveGeneration(Preferences::Instance(), 0);
    RandomGenerator random;
    for (int round = 0; round < 40; ++round) {
        const int before = Preferences().Int("first").value();
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences store;
            SaveGeneration(store, before + 1);
            // Closing the pipe tells the parent that the first save is complete. The loop after it
            // has no end but the kill, so the child never runs on into the rest of the test.
            close(saving[1]);
            for (int generation = before + 2;; ++generation) SaveGeneration(store, generation);
        }
        char none = 0;
        // The parent must drop its own writing end first, or the read below would never see the
        // end of the pipe.
        close(saving[1]);
        EXPECT_EQ(read(saving[0], &none, 1), 0);
        close(saving[0]);
        // A random delay of up to 10 ms lets the kill strike at different moments of a save.
        usleep(random.Range(0, 10'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Preferences survivor;
        ASSERT_EQ(survivor.Int("first"), survivor.Int("last"));
        // Generation before + 1 was saved ahead of the signal, so an older one here would be a
        // lost save.
        ASSERT_GT(survivor.Int("first"), before);
        ASSERT_TRUE(survivor.ReadBackup());
    }
    EXPECT_EQ(Logged("damaged"), 0);
}

TEST_F(PreferencesFile, AFullDiskLeavesTheOldFileAndSaysSo) {
    Preferences store;
    SaveGeneration(store, 1);
    {
        const FullDisk fullDisk;
        store.SetInt("first", 2);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(Logged("Could not save"), 1);
    EXPECT_EQ(Preferences().Int("first"), 1);
    // The failed save must not count as done: once there is room, the same store can save again.
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferencesFile, DamageNeverReplacesTheBackupOrEarlierDamage) {
    WriteFile(home / "preferences.json.bak", R"({"a":1})");
    // Three damaged files leave two copies, because the repeated "one" is not kept twice.
    for (const char* damage : {"one", "one", "two"}) {
        WriteFile(home / "preferences.json", damage);
        Preferences store;
        store.SetInt("a", 2);
        store.Save();
    }
    EXPECT_EQ(ReadFile(home / "preferences.json.bak"), R"({"a":1})");
    EXPECT_EQ(ReadFile(home / "preferences.json.damaged-1"), "one");
    EXPECT_EQ(ReadFile(home / "preferences.json.damaged-2"), "two");
}
