/*
 * Tries the store, the settings file and the keyring on real files and real processes. Each test
 * on Files works in a folder named after the process, which is removed afterwards. What one object
 * writes is read back through another or after the writer has been killed, so that mostly what
 * reached the disk counts.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/engine.h"
#include "platform/keyring.h"
#include "platform/settings_file.h"
#include "platform/store_file.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    Files() { fs::create_directories(folder); }
    ~Files() override { fs::remove_all(folder); }

    // The stream is a temporary, so the file is closed and complete when the statement ends.
    void write(std::string_view text) const { std::ofstream(path) << text; }

    const fs::path folder = fs::temp_directory_path() / ("vantorel-" + std::to_string(getpid()));
    const fs::path path = folder / "file.toml";
};

TEST_F(Files, StoredValuesLastFromRunToRun) {
    // The folder "new" does not exist yet, so the first write has to create it.
    StoreFile file(folder / "new/store.toml");
    Store first(file);
    first.setReal("music volume", 0.8f);
    first.setReal("whole", 1);
    first.setInteger("ai", 3);
    first.setText("NickName", "Zoë \"Z\"\n");
    first.flush();

    const Store second(file);
    EXPECT_EQ(second.real("music volume"), 0.8f);
    EXPECT_EQ(second.real("whole"), 1);
    EXPECT_EQ(second.integer("ai"), 3);
    EXPECT_EQ(second.text("NickName"), "Zoë \"Z\"\n");
}

TEST_F(Files, ValuesOfTheWrongTypeOrNotFiniteAreAbsent) {
    // One reason for each key: a text, two values that are not finite, a real too large for a
    // float, a list, which reading skips, and a number beyond 32 bits.
    write("a = 'text'\nb = nan\nc = -inf\nd = 1e300\ne = [1]\nf = 99999999999\n");
    StoreFile file(path);
    const Store store(file);
    for (const char* key : {"a", "b", "c", "d", "e", "f"}) {
        EXPECT_FALSE(store.real(key) || store.integer(key)) << key;
    }
}

TEST_F(Files, ADamagedStoreIsSetAsideWithoutLosingAnEarlierOne) {
    // The second round finds the name of the first taken, and must move on to the next number.
    for (const char* aside : {"file.toml.damaged", "file.toml.damaged2"}) {
        write("effect = = \xff");
        testing::internal::CaptureStderr();
        EXPECT_TRUE(StoreFile(path).read().empty());
        EXPECT_NE(testing::internal::GetCapturedStderr().find(aside), std::string::npos);
        EXPECT_TRUE(fs::exists(folder / aside) && !fs::exists(path));
    }
}

TEST_F(Files, AStoreThatCannotBeWrittenIsReportedOnce) {
    write("");
    // The parent of this path is a plain file, so no folder can be made there and both writes
    // fail.
    StoreFile file(path / "store.toml");
    testing::internal::CaptureStderr();
    for (const std::int64_t value : {1, 2}) file.write({{"ai", value}});
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

TEST_F(Files, AKilledWriterLeavesAWholeStore) {
    const auto version = [](char letter) {
        // One letter throughout, so a file that is cut short or mixed equals neither version.
        return StoredValues{{"text", std::string(50000, letter)}};
    };
    StoreFile file(path);
    file.write(version('a'));
    for (int round = 0; round < 10; ++round) {
        const pid_t writer = fork();
        // Only the child has a `writer` of 0, and it loops here until it is killed. The parent
        // passes straight on.
        for (int i = 0; writer == 0; ++i) file.write(version(i % 2 == 0 ? 'b' : 'a'));
        // The wait grows from 3 to 18.3 milliseconds over the rounds, so that the kill falls at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 1700 * round));
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so that nothing writes during the read.
        waitpid(writer, nullptr, 0);
        const StoredValues found = file.read();
        ASSERT_TRUE(found == version('a') || found == version('b'));
    }
}

// Nothing is lost to a crash but the last moment: a change reaches the disk by itself, soon, and at
// once when a scene is loaded.
TEST_F(Files, ChangesReachTheDiskWithoutAnExitSoonAndAtOnceOnALoad) {
    StoreFile file(path);
    const pid_t game = fork();
    if (game == 0) {
        Engine engine({.disk = &file});
        clock().frameRate = 60;
        scene().define("Next", [](Scene&) {});
        store().setReal("music volume", 0.3f);
        // Half a second of frames, in which the first change must be written without being asked
        // for. The second has only the load and a single frame.
        for (int frame = 0; frame < 30; ++frame) engine.frame();
        store().setReal("effects volume", 0.7f);
        scene().load("Next");
        engine.frame();
        // No frame runs again, and the process is killed here.
        for (;;) ::pause();
    }
    StoredValues found;
    // Looks every 10 milliseconds, for about 3 seconds at most, and stops as soon as both values
    // are there.
    for (int tries = 0; tries < 300 && found.size() < 2; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        found = file.read();
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    const Store store(file);
    EXPECT_EQ(store.real("music volume"), 0.3f);
    EXPECT_EQ(store.real("effects volume"), 0.7f);
}

TEST_F(Files, SettingsOverrideTheBuiltInOnesThatTheExampleShows) {
    // Keeps the example file and the built-in values in step: a change to one alone fails here.
    EXPECT_EQ(readSettings(VANTOREL_SOURCE_DIR "/settings.example.toml"), Settings{});
    write("# mine\nbanner_unit_id = ''\nconsent_required = true\ntest_devices = ['x']\n");
    EXPECT_EQ(readSettings(path),
              (Settings{.bannerUnitId = "", .testDevices = {"x"}, .consentRequired = true}));
}

TEST_F(Files, ABadSettingIsNamedWithItsLine) {
    for (const std::string line :
         {"colour = 1", "store_link = 'file:///etc/passwd'", "key_text = '12a4'",
          "test_devices = [1]", "consent_required = 'yes'", "terms_link"}) {
        write("\n" + line + "\n");
        try {
            readSettings(path);
            ADD_FAILURE() << line;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(path.string() + ":2: "))
                << error.what();
        }
    }
}

// with_keyring.sh runs this again beside a real keyring.
TEST(Keyring, ASecretOutlastsTheRunOnlyInARealKeyring) {
    const bool real = std::getenv("VANTOREL_TEST_KEYRING") != nullptr;
    // Without a real keyring the bus address leads nowhere, so the test cannot touch the one of
    // whoever runs it.
    if (!real) setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    Keyring thisRun;
    thisRun.set("test", "4711");
    EXPECT_EQ(thisRun.get("test"), "4711");
    // A new Keyring shares nothing with `thisRun` but a real keyring, so without one it must find
    // nothing.
    EXPECT_EQ(Keyring().get("test"), real ? std::optional<std::string>("4711") : std::nullopt);
    thisRun.erase("test");
    EXPECT_FALSE(thisRun.get("test") || Keyring().get("test"));
}

} // namespace
} // namespace vantorel
