#pragma once
// Rendered text for the desktop window: each distinct line at each pixel size is drawn once
// by SDL_ttf (white, so any colour can be applied when it is shown) and kept as a texture while
// frames keep asking for it. Labels change rarely, so a frame normally renders no text at all.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>

namespace bc::desktop {

class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // owned by the cache; nullptr when nothing to show
        int width = 0, height = 0;
    };

    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False (with error()) when the font cannot be opened.
    bool ready();
    const std::string& error() const { return error_; }

    // The line at that pixel height; valid until the next endFrame().
    Line line(const std::string& text, int pixelSize);
    // The distance between two lines' baselines at that size.
    int lineSkip(int pixelSize);
    // Forgets what went unused for a while.
    void endFrame();

private:
    TTF_Font* font(int pixelSize);

    struct Entry {
        Line line;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::string error_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::string>, Entry> lines_;
    uint64_t frame_ = 0;
};

}  // namespace bc::desktop
