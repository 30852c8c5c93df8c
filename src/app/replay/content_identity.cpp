/*
 * Boils a folder down to one number by listing its regular files, sorting their relative paths and
 * feeding each file's path, size and bytes into a single running hash.
 */
#include "app/replay/content_identity.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/replay/recording_text.h"

namespace bc::replay {

std::optional<uint64_t> contentIdentity(const std::filesystem::path& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Paths are kept relative and with forward slashes, so neither the folder's location nor
        // the platform's separator reaches the hash.
        if (it->is_regular_file(ec))
            files.push_back(fs::relative(it->path(), folder, ec).generic_string());
    }
    if (ec) {
        error = "cannot read the content folder " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    // Directory order is the file system's; the path order is everyone's.
    std::sort(files.begin(), files.end());
    Fnv1a hash;
    for (const std::string& name : files) {
        std::ifstream in(folder / name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // A file that could not be opened ends here with the fail bit set and no end-of-file bit;
        // without this it would hash as an empty file.
        if (!in.good() && !in.eof()) {
            error = "cannot read the content file " + name;
            return std::nullopt;
        }
        hash.add(name);
        // The explicit length of 1 is needed, since a plain "\0" literal would convert to an empty
        // view. A file "a" holding "bc" goes in as a, zero, 2, zero, bc, so bytes cannot shift
        // between name, size and contents unnoticed.
        hash.add(std::string_view("\0", 1));
        hash.add(std::to_string(bytes.size()));
        hash.add(std::string_view("\0", 1));
        hash.add(bytes);
    }
    return hash.value();
}

}  // namespace bc::replay
