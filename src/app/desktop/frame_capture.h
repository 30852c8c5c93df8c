#pragma once
// What the GPU drew, read back as pixels: for the self-test to check and to save as
// screenshots (BMP through SDL, PNG for the docs). Read before the frame is presented.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bc::desktop {

struct CapturedFrame {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom

    uint32_t at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Only the rectangle `r` of the frame (the logical screen without the letterbox): what the
// docs show.
CapturedFrame cropped(const CapturedFrame& f, const SDL_Rect& r);

// Reads the current GL framebuffer of that size; false (and `why`) when it cannot.
bool captureFrame(int width, int height, CapturedFrame& frame, std::string& why);

bool saveBmp(const CapturedFrame& frame, const std::filesystem::path& file, std::string& why);
bool savePng(const CapturedFrame& frame, const std::filesystem::path& file, std::string& why);

}  // namespace bc::desktop
