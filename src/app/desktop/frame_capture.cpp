/*
 * Copies the GL framebuffer into a top-down ARGB frame, cuts rectangles out of such frames and
 * writes them as BMP or PNG. captureFrame fills the CapturedFrame that the other functions only
 * read, so those need no GL context. The functions that can fail return false and put the reason
 * in `why`.
 */
#include "app/desktop/frame_capture.h"

#include <algorithm>

#include <png.h>

#include "app/gl/gl_api.h"

#include <cstdio>
#include <memory>

namespace bc::desktop {

// `frame` is changed only after the read has succeeded, so a failed call leaves the caller's old
// picture as it was.
bool captureFrame(int w, int h, CapturedFrame& frame, std::string& why) {
    if (w <= 0 || h <= 0) {
        why = "the window has no pixels";
        return false;
    }
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Rules out padding at the end of rows, which the row arithmetic below relies on. An alignment
    // of 8 would pad rows of odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        why = "cannot read the pixels back (GL error " + std::to_string(error) + ")";
        return false;
    }
    frame.width = w;
    frame.height = h;
    frame.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    // GL's rows run from the bottom up.
    for (int y = 0; y < h; ++y) {
        // Picture row 0 comes from the last GL row: with h = 844, y = 0 reads row 843 and y = 843
        // reads row 0.
        const std::uint8_t* row =
            rgba.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = row + static_cast<size_t>(x) * 4;
            // Alpha is forced to opaque whatever the framebuffer held. The bytes 0x10, 0x20, 0x30
            // become 0xFF102030.
            frame.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    return true;
}

bool saveBmp(const CapturedFrame& frame, const std::filesystem::path& file, std::string& why) {
    // The surface borrows the frame's pixels instead of copying them, so the frame must outlive
    // it. SDL asks for a non-const pointer, but saving only reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.pixels.data()),
                                                        frame.width, frame.height, 32,
                                                        frame.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        why = SDL_GetError();
        return false;
    }
    const bool ok = SDL_SaveBMP(s, file.string().c_str()) == 0;
    if (!ok) why = SDL_GetError();
    SDL_FreeSurface(s);
    return ok;
}

bool savePng(const CapturedFrame& frame, const std::filesystem::path& file, std::string& why) {
    // The smart pointer closes the file on every way out, including the error returns.
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.string().c_str(), "wb"),
                                              &std::fclose);
    if (!out) {
        why = "cannot write " + file.string();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Also handles the case where only the info struct failed; libpng accepts a pointer to a
        // null struct here.
        png_destroy_write_struct(&png, nullptr);
        why = "cannot start a PNG";
        return false;
    }
    // libpng reports failures by jumping back here; nothing with a destructor lives between.
    std::vector<png_byte> row(static_cast<size_t>(frame.width) * 3);
    // Returns 0 when first called and non-zero when libpng jumps back after an error. `row` is
    // created before this point so that a jump does not skip its construction or destruction.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        why = "cannot encode " + file.string();
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
                 static_cast<png_uint_32>(frame.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Alpha is dropped and the bytes go out in the order red, green, blue: 0xFF102030 is
            // written as 0x10, 0x20, 0x30.
            const uint32_t p = frame.at(x, y);
            row[static_cast<size_t>(x) * 3 + 0] = static_cast<png_byte>(p >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

CapturedFrame cropped(const CapturedFrame& f, const SDL_Rect& r) {
    CapturedFrame out;
    // Both corners are clamped to the frame, so at() is never asked for a pixel outside it. In a
    // frame 390 wide, r.x = -10 with r.w = 100 gives x0 = 0 and x1 = 90, a result 90 wide.
    const int x0 = std::clamp(r.x, 0, f.width), y0 = std::clamp(r.y, 0, f.height);
    const int x1 = std::clamp(r.x + r.w, 0, f.width), y1 = std::clamp(r.y + r.h, 0, f.height);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.pixels.reserve(static_cast<size_t>(out.width) *
                       static_cast<size_t>(std::max(0, out.height)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) out.pixels.push_back(f.at(x, y));
    }
    return out;
}

}  // namespace bc::desktop
