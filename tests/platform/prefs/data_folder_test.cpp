// Which data folder the game picks, and that it exists afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/engine/log.h"
#include "platform/prefs/data_folder.h"
#include "prefs_test_support.h"

namespace bc::test {
namespace {

// Sets the three variables the resolution reads for one test and puts them back afterwards.
class ScopedEnvironment {
public:
    // Unset and empty are kept apart, so an unset variable is unset again afterwards and not left
    // as "". The values are copied into strings because a later setenv may invalidate what getenv
    // returned.
    ScopedEnvironment() {
        for (const char* name : kNames) {
            const char* value = getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~ScopedEnvironment() {
        for (size_t i = 0; i < std::size(kNames); ++i) set(kNames[i], saved_[i]);
    }
    // Static and without any saving of its own: call it only while a ScopedEnvironment lives, or
    // the change outlasts the test. The 1 lets setenv replace an existing value.
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    static constexpr const char* kNames[] = {"BRINDLECOURT_DATA", "XDG_DATA_HOME", "HOME"};
    // Runs parallel to kNames: saved_[i] belongs to kNames[i], which the destructor relies on.
    std::vector<std::optional<std::string>> saved_;
};

TEST(DataFolderTest, CommandLineThenOwnVariableThenXdgThenHome) {
    TempFolder root;
    const std::string r = root.path().string();
    using Opt = std::optional<std::string>;
    // For the variables, nullopt means unset and "" means set but empty.
    struct Case {
        const char* name;
        std::optional<std::string_view> option;
        Opt own, xdg, home;
        std::string expected;  // relative to the temp root
    };
    // Each of the first four rows takes away the winner of the row before, so the next source in
    // line must be chosen. The option and the own variable name the folder itself, while the other
    // two get a subfolder: an XDG_DATA_HOME of <root>/xdg gives <root>/xdg/brindlecourt.
    const Case cases[] = {
        {"option wins", "opt/dir", r + "/own", r + "/xdg", r + "/home", "opt/dir"},
        {"own variable next", std::nullopt, r + "/own", r + "/xdg", r + "/home", "own"},
        {"xdg next", std::nullopt, std::nullopt, r + "/xdg", r + "/home", "xdg/brindlecourt"},
        {"home last", std::nullopt, std::nullopt, std::nullopt, r + "/home",
         "home/.local/share/brindlecourt"},
        {"empty variables count as unset", std::nullopt, "", "", r + "/home",
         "home/.local/share/brindlecourt"},
        {"relative xdg is ignored", std::nullopt, std::nullopt, "relative/xdg", r + "/home",
         "home/.local/share/brindlecourt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so the real environment is back before the next row starts.
        ScopedEnvironment env;
        ScopedEnvironment::set("BRINDLECOURT_DATA", c.own);
        ScopedEnvironment::set("XDG_DATA_HOME", c.xdg);
        ScopedEnvironment::set("HOME", c.home);
        // Declared outside the call because the string_view passed below points into it and must
        // not outlive it.
        std::string option;
        if (c.option) option = r + "/" + std::string(*c.option);
        DataFolder folder =
            resolveDataFolder(c.option ? std::optional<std::string_view>(option) : std::nullopt);
        ASSERT_TRUE(folder.ok()) << folder.error;
        EXPECT_EQ(folder.path, root.path() / c.expected);
        // The last three rows share one expected folder under the same root, so the first of them
        // creates it and the other two cover a folder that already exists.
        EXPECT_TRUE(std::filesystem::is_directory(folder.path));
    }
}

TEST(DataFolderTest, AFolderThatCannotBeMadeOrFoundIsAClearError) {
    TempFolder root;
    std::ofstream(root / "file") << "in the way";
    ScopedEnvironment env;
    // With all three unset, no row can be rescued by a fallback, and the last row has no source at
    // all.
    ScopedEnvironment::set("BRINDLECOURT_DATA", std::nullopt);
    ScopedEnvironment::set("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment::set("HOME", std::nullopt);

    struct Case {
        const char* name;
        std::optional<std::string> option;
        const char* says;
    };
    // An empty option is an error of its own, whereas an empty variable is passed over as if
    // unset. The first two rows fail because a regular file stands where a directory is needed.
    const Case cases[] = {
        {"under a regular file", (root / "file" / "data").string(),
         "cannot create the data folder"},
        {"a regular file itself", (root / "file").string(), "cannot create the data folder"},
        {"empty option", std::string(), "--data option needs a folder"},
        {"nothing to go by", std::nullopt, "HOME is not set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder =
            resolveDataFolder(c.option ? std::optional<std::string_view>(*c.option) : std::nullopt);
        EXPECT_FALSE(folder.ok());
        // The path stays empty on failure, so a caller cannot go on with a folder that was never
        // made.
        EXPECT_TRUE(folder.path.empty());
        EXPECT_NE(folder.error.find(c.says), std::string::npos) << folder.error;
    }

    // The form that only wants the folder puts the same error in the log, once.
    Log log;
    MemoryLogSink logged(log);
    EXPECT_FALSE(resolveDataFolder(root / "file", log));
    ASSERT_EQ(logged.lines().size(), 1u);
    EXPECT_NE(logged.lines()[0].text.find("cannot create the data folder"), std::string::npos);
    EXPECT_EQ(resolveDataFolder(root / "made", log), root / "made");
    // Still the one line from the failure: a successful resolution logs nothing.
    EXPECT_EQ(logged.lines().size(), 1u);
}

}  // namespace
}  // namespace bc::test
