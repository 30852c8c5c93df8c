// A whole content folder from one input: the input is a sequence of files, each introduced by
// a line "@@ NAME" (see content_folder_image.h), written into a scratch folder and loaded. The
// loader answers with content or with faults, never both and never neither.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "content_folder_image.h"
#include "scenes/content/content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bc-fuzz-content-" + std::to_string(getpid()));
    const std::string image(reinterpret_cast<const char*>(data), size);
    bc::fuzz::writeContentFolder(image, folder);
    const bc::content::LoadResult loaded = bc::content::loadContent(folder);
    if (loaded.ok() != loaded.faults.empty()) __builtin_trap();
    return 0;
}
