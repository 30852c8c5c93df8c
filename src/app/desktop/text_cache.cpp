/*
 * Draws text by turning each requested line into a texture once and returning the same texture on
 * later requests, keyed by pixel size and text. line() stamps an entry with the current frame
 * number, and endFrame() advances that number and destroys entries that have gone unused.
 * endFrame() therefore belongs after a frame's drawing, since it may destroy textures line() has
 * handed out. Fonts open on first use and stay open until the destructor.
 */
#include "app/desktop/text_cache.h"

#include <algorithm>

namespace bc::desktop {

namespace {

constexpr int kSmallestPixels = 4, kLargestPixels = 512;
constexpr uint64_t kForgetAfterFrames = 120;
constexpr size_t kMostLines = 2048;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : lines_) {
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
    }
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

bool TextCache::ready() {
    return font(24) != nullptr;
}

TTF_Font* TextCache::font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kSmallestPixels, kLargestPixels);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!f) {
        error_ = "cannot open the font " + fontPath_ + " (fonts-dejavu-core): " + TTF_GetError();
        return nullptr;
    }
    fonts_[pixelSize] = f;
    return f;
}

int TextCache::lineSkip(int pixelSize) {
    TTF_Font* f = font(pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

TextCache::Line TextCache::line(const std::string& text, int pixelSize) {
    // Clamped before the key is built, so requests for 2 and 4 pixels share one entry.
    pixelSize = std::clamp(pixelSize, kSmallestPixels, kLargestPixels);
    auto key = std::make_pair(pixelSize, text);
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.line;
    }
    Entry entry;
    entry.lastUsed = frame_;
    TTF_Font* f = font(pixelSize);
    if (f && !text.empty()) {
        if (SDL_Surface* s =
                TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.line.texture = SDL_CreateTextureFromSurface(renderer_, s);
            entry.line.width = s->w;
            entry.line.height = s->h;
            SDL_FreeSurface(s);
            if (entry.line.texture)
                SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // An empty or failed line is stored too, with a null texture, so it is not attempted again
    // until its entry is dropped.
    lines_.emplace(std::move(key), entry);
    return entry.line;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0 && lines_.size() < kMostLines) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // An entry last used at frame 100 survives the sweep at 180 and goes at 240. When the
        // cache is full, lines from the frame just ended are spared: frame_ has already moved on,
        // so their lastUsed + 1 equals frame_. The size is read again for each entry, so this
        // early dropping stops once the map is below the limit.
        const bool stale = frame_ - it->second.lastUsed > kForgetAfterFrames ||
                           (lines_.size() >= kMostLines && it->second.lastUsed + 1 < frame_);
        if (stale) {
            if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bc::desktop
