#pragma once
// Finding the shipped content from a test, and a scratch copy of it that a test may break:
// the copy lives in its own temporary folder named "content", so fault lines read exactly as
// they do for the real folder ("content/levels/03.json: ...").

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace bc::content {
struct Content;
}

namespace bc::content::testing {

// The repository root: BC_TEST_SOURCE_DIR when CTest sets it, otherwise the first folder
// upwards from the current one that holds content/levels.json.
std::filesystem::path repositoryRoot();
std::filesystem::path shippedContent();
// The shipped content loaded once for the whole test program; a test program stops when it
// does not load, since every test after would only repeat that.
const Content& shippedLoaded();

class ContentCopy {
public:
    ContentCopy();  // copies the shipped content
    ~ContentCopy();
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path file(const std::string& relative) const { return dir_ / relative; }

    nlohmann::json readJson(const std::string& relative) const;
    void writeJson(const std::string& relative, const nlohmann::json& document) const;
    void writeText(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path base_;
    std::filesystem::path dir_;
};

}  // namespace bc::content::testing
