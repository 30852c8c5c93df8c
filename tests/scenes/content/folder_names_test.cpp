// Fault lines name files from the content folder's own name on, however the folder was given:
// relative, absolute, with a trailing slash, or as "." from inside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "scenes/content/content.h"
#include "scenes/content/content_fixture.h"

namespace bc::content {
namespace {

namespace fs = std::filesystem;

// Checks how content faults name their file when the same folder is passed in different forms.
// SetUp makes a fresh scratch copy, takes store.json out of it and remembers the working
// directory; the tests then compare the whole fault list that checkContent returns. Changing the
// working directory affects the whole process, so TearDown puts it back before the fixture's
// members, the scratch copy among them, are destroyed.
class FolderNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(testing::shippedContent()))
            << "no content at " << testing::shippedContent() << "; set BC_TEST_SOURCE_DIR";
        copy_.emplace();
        fs::remove(copy_->file("store.json"));
        before_ = fs::current_path();
    }
    void TearDown() override { fs::current_path(before_); }

    std::optional<testing::ContentCopy> copy_;
    fs::path before_;
};

TEST_F(FolderNamesTest, NamesFilesFromTheFolderAsWritten) {
    const fs::path dir = copy_->dir();
    const std::string expected = "content/store.json: is missing";
    EXPECT_EQ(checkContent(dir), std::vector<std::string>{expected});
    EXPECT_EQ(checkContent(dir.string() + "/"), std::vector<std::string>{expected});
    fs::current_path(dir.parent_path());
    EXPECT_EQ(checkContent("content"), std::vector<std::string>{expected});
    // Comparing whole vectors also fails on a second fault, or on a name that keeps the leading
    // "./".
    EXPECT_EQ(checkContent("./content/"), std::vector<std::string>{expected});
    fs::current_path(dir);
    // The path "." holds no folder name, so "content" has to come from the directory it stands
    // for.
    EXPECT_EQ(checkContent("."), std::vector<std::string>{expected});
}

TEST_F(FolderNamesTest, AMissingFolderIsOneFault) {
    const fs::path missing = copy_->dir().parent_path() / "nowhere";
    EXPECT_EQ(checkContent(missing), std::vector<std::string>{"nowhere: is not a folder"});
}

}  // namespace
}  // namespace bc::content
