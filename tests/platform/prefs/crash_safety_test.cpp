// Killing the game at random moments while it saves: a child process writes frame after frame
// and reports each committed counter through a pipe; the parent kills it with SIGKILL and then
// checks that the file is intact, that nothing reported as committed is missing, and that each
// frame's writes landed together.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cstring>
#include <random>

#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_preference_backend.h"
#include "prefs_test_support.h"

namespace bc::test {
namespace {

// Runs in the child; never returns.
[[noreturn]] void writeFramesUntilKilled(const std::filesystem::path& folder, int reportFd) {
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that died
#endif
    Log log;
    SqliteOpenResult opened = SqlitePreferenceBackend::openInFolder(folder, log);
    if (!opened.backend || !opened.damagedCopy.empty()) _exit(2);
    PreferenceStore store(std::move(opened.backend), log);
    int counter = store.getInt("counter");
    for (int frame = 0; frame < 1'000'000; ++frame) {
        ++counter;
        store.setInt("counter", counter);
        store.setString("mirror", std::to_string(counter));
        store.setFloat("half", static_cast<float>(counter) * 0.5f);
        // Values of changing size keep the journal and the pages moving.
        store.setString("filler" + std::to_string(counter % 16),
                        std::string(static_cast<size_t>(200 + counter % 700), 'a' + counter % 26));
        if (counter % 5 == 0) store.deleteKey("filler" + std::to_string((counter + 3) % 16));
        store.endOfFrame();
        if (store.hasUnsavedChanges()) _exit(3);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(4);
    }
    _exit(0);
}

// Reads one report; false at end of file.
bool readReport(int fd, int& value) {
    char bytes[sizeof(int)];
    size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = read(fd, bytes + got, sizeof bytes - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    std::memcpy(&value, bytes, sizeof value);
    return true;
}

TEST(CrashSafetyTest, AKilledWriterLeavesAnIntactFileWithEveryReportedFrame) {
    TempFolder folder;
    std::mt19937 random(20240611);
    int lastCommitted = 0;
    int killedMidRun = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeFramesUntilKilled(folder.path(), fds[1]);
        }
        close(fds[1]);

        // Kill after a random number of reported frames (sometimes none, so the kill may land
        // while the child is still opening and recovering), plus a random few microseconds.
        const int reportsBeforeKill = std::uniform_int_distribution<int>(0, 60)(random);
        int value = 0;
        for (int i = 0; i < reportsBeforeKill && readReport(fds[0], value); ++i) {
            lastCommitted = value;
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 400)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        while (readReport(fds[0], value)) lastCommitted = value;  // sent before it died
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer stopped by itself with code " << WEXITSTATUS(status);
        if (reportsBeforeKill > 0) ++killedMidRun;

        EXPECT_EQ(RawDatabase(folder / "prefs.sqlite3").quickCheck(), "ok");
        Log log;
        MemoryLogSink logged(log);
        SqliteOpenResult opened = SqlitePreferenceBackend::openInFolder(folder.path(), log);
        ASSERT_TRUE(opened.backend) << opened.error;
        EXPECT_TRUE(opened.damagedCopy.empty());
        EXPECT_TRUE(logged.lines().empty()) << logged.lines()[0].text;
        PreferenceStore store(std::move(opened.backend), log);
        const int counter = store.getInt("counter");
        EXPECT_GE(counter, lastCommitted);
        EXPECT_EQ(store.getString("mirror", "0"), std::to_string(counter));
        EXPECT_EQ(store.getFloat("half"), static_cast<float>(counter) * 0.5f);
        lastCommitted = counter;
    }
    EXPECT_GT(killedMidRun, 10);
    EXPECT_GT(lastCommitted, 100);
}

}  // namespace
}  // namespace bc::test
