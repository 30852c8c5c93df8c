// The `brindlecourt` command on input and surroundings that are not what it expects: odd keys,
// options missing their values, scripts that are folders, outputs that cannot be written, and
// stored data that cannot be written. Each either works or fails with a non-zero exit and a
// line naming the cause; none crashes and none reports a failure as success.

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "app_fixture.h"
#include "platform/prefs/prefs_test_support.h"

namespace bc::app::test {
namespace {

// Drives the command with hostile input and checks both the exit code and the cause it prints. The
// fixture's command() returns the exit code, and cmdOut and cmdErr then hold what that one run
// wrote, so they must be read before the next call. Runs share state through the data folder: what
// one call stores, a later dump or session reads back. Code 2 marks a command line that is
// refused, and 1 a run or a store that failed. Several tests change things outside the command,
// such as standard input or a database lock, and put them back before they end.
TEST_F(ScenarioTest, KeysThatAreNotUtf8DumpWithAReplacementCharacter) {
    const std::string dir = data.string();
    ASSERT_EQ(command({"prefs", "set", "caf\xe9", "int", "1", "--data", dir}), 0) << cmdErr.str();
    ASSERT_EQ(command({"prefs", "set", "Name", "string", "\xff\xfe", "--data", dir}), 0);
    ASSERT_EQ(command({"prefs", "dump", "--data", dir}), 0) << cmdErr.str();
    EXPECT_EQ(cmdOut.str(), "{\"Name\":\"\xef\xbf\xbd\xef\xbf\xbd\",\"caf\xef\xbf\xbd\":1}\n");

    Session& s = start();
    play("dump prefs\n");
    EXPECT_NE(out.str().find("\"caf\xef\xbf\xbd\":1"), std::string::npos) << out.str();
    s.engine().application().quit();
}

TEST_F(ScenarioTest, BadCommandLinesAreRefusedWithTheirCause) {
    const std::string dir = data.string();
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    // An option followed by another option counts as having no value, so --fps does not swallow
    // --data. The oversized arguments run from 100,000 to 1,048,576 characters (1 << 20).
    const Case cases[] = {
        {{"sim", "--fps", "--data", dir}, 2, "option --fps needs a value"},
        {{"sim", "--data"}, 2, "option --data needs a value"},
        {{"sim", "--seed", "1", "--seed", "2"}, 2, "option --seed is given twice"},
        {{"prefs", "set", "", "int", "1", "--data", dir}, 2, "the key is empty"},
        {{"prefs", "set", "a\nb", "int", "1", "--data", dir}, 2, "has control characters"},
        {{"prefs", "set", std::string(100'000, 'k'), "int", "1", "--data", dir}, 2, "at most 256"},
        {{"prefs", "set", "Cash", "int", std::string(1 << 20, '9'), "--data", dir},
         2,
         "bytes)' is not an int"},
        {{std::string(1 << 20, 'z')}, 2, "unknown command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(command(c.args), c.code);
        EXPECT_NE(cmdErr.str().find(c.says), std::string::npos) << cmdErr.str().substr(0, 300);
        // The limit of 2000 lies far below the smallest oversized argument, so a message that
        // quoted one whole would fail here.
        EXPECT_LT(cmdErr.str().size(), 2000u) << "a huge argument is not echoed whole";
    }
    // The refused prefs cases above share this folder, so one dump after the loop covers them
    // together.
    EXPECT_EQ(command({"prefs", "dump", "--data", dir}), 0);
    EXPECT_EQ(cmdOut.str(), "{}\n") << "no refused key was stored";
}

TEST_F(ScenarioTest, AKeyStartingWithDashesCanBeSetAfterTheEndOfOptions) {
    const std::string dir = data.string();
    // Without the bare -- the key --odd would be read as an option. Here --data stands before the
    // subcommand; the get below uses the --data=value form, so both spellings are covered.
    ASSERT_EQ(command({"prefs", "--data", dir, "set", "--", "--odd", "int", "4"}), 0)
        << cmdErr.str();
    ASSERT_EQ(command({"prefs", "get", "--data=" + dir, "--", "--odd"}), 0) << cmdErr.str();
    EXPECT_EQ(cmdOut.str(), "4\n");
}

TEST_F(ScenarioTest, AScriptThatIsAFolderIsRefusedByPathAndOnStandardInput) {
    std::filesystem::create_directories(data);
    EXPECT_EQ(command({"sim", "--data", data.string(), "--script", data.string()}), 2);
    EXPECT_NE(cmdErr.str().find("it is a folder"), std::string::npos) << cmdErr.str();

    // Descriptor 0 belongs to the whole test process, so the original is kept to be put back for
    // later tests.
    const int saved = dup(0);
    // Opening a folder for reading succeeds; it is reading from it that fails. The command
    // therefore gets a valid standard input and has to find out for itself that it is a folder.
    const int folder = open(data.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    dup2(folder, 0);
    // The code is kept and checked after standard input is restored, so a failed check cannot
    // leave the folder in its place.
    const int code = command({"sim", "--data", data.string(), "--script", "-"});
    dup2(saved, 0);
    close(saved);
    close(folder);
    EXPECT_EQ(code, 2);
    EXPECT_NE(cmdErr.str().find("it is a folder"), std::string::npos) << cmdErr.str();
}

TEST_F(ScenarioTest, OutputThatCannotBeWrittenFailsTheRun) {
    // Opening /dev/full works but writes to it fail with "no space left on device", so this tests
    // errors at writing or flushing, not at opening. Systems without the device skip the test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const auto script = data.string() + ".script";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the command reads it.
    std::ofstream(script) << "wait 1\ndump events\n";
    // The bad value is stored again on every pass, so the second run does not depend on what the
    // first one left behind.
    for (const char* option : {"--events", "--log"}) {
        SCOPED_TRACE(option);
        // A damaged stored value makes sure the log has a line to write: its repair is logged.
        ASSERT_EQ(command({"prefs", "set", "Cash", "int", "-5", "--data", data.string()}), 0);
        EXPECT_EQ(
            command({"sim", "--data", data.string(), "--script", script, option, "/dev/full"}), 1);
        EXPECT_NE(cmdErr.str().find("could not write the"), std::string::npos) << cmdErr.str();
        EXPECT_NE(cmdErr.str().find("No space left"), std::string::npos) << cmdErr.str();
    }
    std::filesystem::remove(script);
}

TEST_F(ScenarioTest, ProgressThatCannotBeSavedFailsTheRunButThePlayGoesOn) {
    const std::string dir = data.string();
    ASSERT_EQ(command({"prefs", "set", "Cash", "int", "5", "--data", dir}), 0);
    const auto script = data.string() + ".script";
    std::ifstream win(sourceDir() / "tests" / "app" / "scripts" / "level_one_delivery_win.script");
    std::ofstream(script) << win.rdbuf() << "dump prefs\n";

    // Another program holds the write lock through the whole run.
    bc::test::RawDatabase other(data / "prefs.sqlite3");
    // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write. Others can
    // still read, so the run can load Cash as 5 but cannot store the new amount.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_EQ(command({"sim", "--data", dir, "--script", script}), 1);
    // The comma keeps 5 from matching the start of a larger amount such as 50. The next check
    // proves that Cash was dumped at all, so this one cannot pass on empty output.
    EXPECT_EQ(cmdOut.str().find("\"Cash\":5,"), std::string::npos) << "the win was paid in play";
    EXPECT_NE(cmdOut.str().find("\"Cash\":"), std::string::npos) << cmdOut.str();
    EXPECT_NE(cmdErr.str().find("progress not saved"), std::string::npos) << cmdErr.str();
    EXPECT_NE(cmdErr.str().find("database is locked"), std::string::npos) << cmdErr.str();
    EXPECT_EQ(command({"prefs", "set", "Cash", "int", "6", "--data", dir}), 1);
    EXPECT_NE(cmdErr.str().find("database is locked"), std::string::npos) << cmdErr.str();
    // The lock has to last through the prefs set above, which must fail for the same reason as the
    // run.
    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);

    // A folder where the file belongs: the game still plays (once the player has read the
    // dialog that says so), and the run fails.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "prefs.sqlite3");
    // The first stream was read to its end when the script was copied, so the file is opened
    // afresh.
    std::ifstream again(sourceDir() / "tests" / "app" / "scripts" /
                        "level_one_delivery_win.script");
    std::ofstream(script) << "wait-until GetDialogBox 20\npress OnButtonCall\nwait 1\n"
                          << again.rdbuf() << "dump prefs\n";
    EXPECT_EQ(command({"sim", "--data", dir, "--script", script}), 1) << cmdErr.str();
    EXPECT_NE(cmdErr.str().find("is a folder, not a file; progress will not be saved"),
              std::string::npos)
        << cmdErr.str();
    EXPECT_NE(cmdOut.str().find("\"Cash\":"), std::string::npos) << cmdOut.str();
    EXPECT_EQ(command({"prefs", "dump", "--data", dir}), 0) << "reading still works";
    std::filesystem::remove(script);
}

}  // namespace
}  // namespace bc::app::test
