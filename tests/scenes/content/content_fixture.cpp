/*
 * Locates the shipped content and gives tests either one shared load of it or a scratch copy they
 * may break. The folder is found through an environment variable or by climbing from the working
 * directory. A copy lives under the temp directory from construction to destruction, and its read
 * and write helpers take paths inside it.
 */
#include "scenes/content/content_fixture.h"

#include "scenes/content/content.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "scenes/content/content.h"

namespace bc::content::testing {

namespace fs = std::filesystem;

fs::path repositoryRoot() {
    if (const char* dir = std::getenv("BC_TEST_SOURCE_DIR"); dir && *dir) return dir;
    for (fs::path p = fs::current_path(); !p.empty(); p = p.parent_path()) {
        if (fs::exists(p / "content" / "levels.json")) return p;
        // The parent of the root is the root itself, so without this the loop would not end.
        if (p == p.parent_path()) break;
    }
    return fs::current_path();
}

fs::path shippedContent() {
    return repositoryRoot() / "content";
}

const Content& loadedShippedContent() {
    static const LoadResult loaded = loadContent(shippedContent());
    if (!loaded.ok()) {
        ADD_FAILURE() << "the shipped content does not load: " << loaded.faults.front();
        std::abort();
    }
    return *loaded.content;
}

ContentCopy::ContentCopy() {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // Process id, clock and counter together keep copies apart, also between test processes
    // running in parallel.
    base_ = fs::temp_directory_path() / ("bc-content-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(stamp) + "-" + std::to_string(counter++));
    dir_ = base_ / "content";
    fs::create_directories(base_);
    fs::copy(shippedContent(), dir_, fs::copy_options::recursive);
}

ContentCopy::~ContentCopy() {
    std::error_code ignored;
    // The error_code overload keeps a failed clean-up from throwing out of the destructor.
    fs::remove_all(base_, ignored);
}

nlohmann::json ContentCopy::readJson(const std::string& relative) const {
    std::ifstream in(file(relative));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, bad JSON gives a discarded value, and so does the empty text of
    // a file that did not open.
    return nlohmann::json::parse(text, nullptr, false);
}

void ContentCopy::writeJson(const std::string& relative, const nlohmann::json& document) const {
    writeText(relative, document.dump(2));
}

void ContentCopy::writeText(const std::string& relative, const std::string& text) const {
    std::ofstream out(file(relative), std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace bc::content::testing
