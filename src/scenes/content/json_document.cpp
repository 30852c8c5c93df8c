/*
 * Turns a file into a JSON document, or into one fault line and an empty result. `readJsonFile`
 * checks that the path exists, is a regular file and is small enough before it reads the bytes,
 * then hands the text to `parseJsonText`. That parses once, and only a failure costs a second
 * pass, in which `ParseErrorCatcher` picks up the position and reason.
 */
#include "scenes/content/json_document.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

namespace bc::content {

using nlohmann::json;

namespace {

// Listens to a second, event-only pass over text that failed to parse, only to learn where and
// why it failed: the plain parse with exceptions off says that it failed, not where.
class ParseErrorCatcher : public nlohmann::json_sax<json> {
public:
    // Stands as the fault text if the second pass reports no error of its own.
    std::string message = "not valid JSON";

    // The value callbacks ignore what they get and return true, because false would end the pass
    // before it reaches the error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        message = error.what();
        // "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ..."
        const auto tag = message.find("] ");
        if (tag != std::string::npos) message.erase(0, tag + 2);
        const std::string lead = "parse error at ";
        if (message.rfind(lead, 0) == 0) message.erase(0, lead.size());
        message = "invalid JSON at " + message;
        return false;
    }
};

}  // namespace

std::optional<json> parseJsonText(const std::string& text, std::string_view displayName,
                                  FaultList& faults) {
    json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a failed parse gives a discarded value; a file holding just `null` is
    // valid and is returned as a document.
    if (!document.is_discarded()) return document;
    ParseErrorCatcher catcher;
    json::sax_parse(text, &catcher);
    faults.addForFile(displayName, catcher.message);
    return std::nullopt;
}

std::optional<json> readJsonFile(const std::filesystem::path& path, std::string_view displayName,
                                 FaultList& faults) {
    // The overloads taking an error code are used because the others report failure by throwing.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        faults.addForFile(displayName, "is missing");
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        faults.addForFile(displayName, "is not a file");
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        faults.addForFile(displayName, "cannot be read: " + error.message());
        return std::nullopt;
    }
    // Checked before any content is read, so an oversized file never reaches memory. Exactly 4 MiB
    // (4194304 bytes) still passes.
    if (size > kMaxContentFileBytes) {
        faults.addForFile(displayName, "is larger than 4 MiB; content files are small");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        faults.addForFile(displayName, "cannot be read");
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        faults.addForFile(displayName, "cannot be read");
        return std::nullopt;
    }
    return parseJsonText(text, displayName, faults);
}

}  // namespace bc::content
