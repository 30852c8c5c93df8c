#pragma once
// Draws a frame's draw list into an SDL renderer: the letterbox, the logical screen's
// background, then every command clipped to the screen. Polygons and rectangles go to the GPU
// (or the software rasteriser) in batches of triangles; text comes from the text cache.

#include <SDL.h>

#include <vector>

#include "app/desktop/text_cache.h"
#include "app/view/draw_list.h"

namespace bc::desktop {

class SdlCanvas {
public:
    SdlCanvas(SDL_Renderer* renderer, TextCache& text) : renderer_(renderer), text_(text) {}

    void draw(const DrawList& list);

private:
    void flush();
    void addTriangles(std::span<const Vec2> windowPoints, SDL_Color colour);
    void drawText(const DrawList& list, const DrawCommand& command);

    SDL_Renderer* renderer_;
    TextCache& text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vec2> scratch_;
};

}  // namespace bc::desktop
