// The game module's entry points, called by game_page.js. The page owns the loop: it calls
// bc_frame once per animation frame (the module draws it through WebGL 2), and forwards
// pointer, touch, visibility and audio requests as they come.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/gl/gl_renderer.h"
#include "app/replay/content_identity.h"
#include "app/view/glyph_atlas.h"
#include "app/web/browser/local_storage.h"
#include "app/web/browser/page_calls.h"
#include "app/web/browser_preference_backend.h"
#include "app/web/web_game.h"
#include "platform/engine/log.h"
#include "platform/prefs/memory_preference_backend.h"

// "20240131-235959": the current UTC time, for naming a damaged preferences copy.
// clang-format off
EM_JS(char*, bc_utc_stamp, (), {
    const text = new Date().toISOString().replace(/[-:]/g, "").replace("T", "-").slice(0, 15);
    const size = lengthBytesUTF8(text) + 1;
    const block = _malloc(size);
    stringToUTF8(text, block, size);
    return block;
});
// clang-format on

namespace {

// The content is packed into the module at this path by scripts/web_build.
constexpr const char* kContentFolder = "/content";

// The page's one game (a page load makes one), and the last state text handed out.
struct Page {
    std::unique_ptr<bc::web::WebGame> game;
    std::string lastState;
    std::string lastRecording;
    // The WebGL 2 context on the canvas, when the browser gives one.
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = 0;
    bc::GlyphAtlas atlas;
    bc::gl::Renderer renderer;
    float fit[3] = {1, 0, 0};  // scale, offset x, offset y, for the page to read
};
Page page;

std::string utcStamp() {
    char* block = bc_utc_stamp();
    std::string stamp = block ? block : "unknown";
    std::free(block);
    return stamp;
}

bc::web::ConsoleLevel consoleLevel(bc::LogLevel level) {
    switch (level) {
        case bc::LogLevel::Debug:
            return bc::web::ConsoleLevel::Debug;
        case bc::LogLevel::Info:
            return bc::web::ConsoleLevel::Info;
        case bc::LogLevel::Warning:
            return bc::web::ConsoleLevel::Warning;
        case bc::LogLevel::Error:
            return bc::web::ConsoleLevel::Error;
    }
    return bc::web::ConsoleLevel::Info;
}

bc::PointerEventType pointerType(int type) {
    switch (type) {
        case 0:
            return bc::PointerEventType::Down;
        case 1:
            return bc::PointerEventType::Up;
        case 2:
            return bc::PointerEventType::Move;
        default:
            return bc::PointerEventType::Cancel;
    }
}

}  // namespace

extern "C" {

// Loads the content and starts the game; 0 when it cannot start (the reason is in the console).
EMSCRIPTEN_KEEPALIVE int bc_init(int sampleRate) {
    if (page.game) return 1;
    bc::content::LoadResult loaded = bc::content::loadContent(kContentFolder);
    if (!loaded.content) {
        for (const std::string& fault : loaded.faults) {
            bc::web::writeConsole(bc::web::ConsoleLevel::Error, "content: " + fault);
        }
        return 0;
    }
    bc::web::PageCalls calls;
    calls.openAddress = [](const std::string& address) { bc::web::openInNewTab(address); };
    calls.log = [](const bc::LogLine& line) {
        bc::web::writeConsole(consoleLevel(line.level), "game: " + line.text);
    };
    calls.event = [](const std::string& json) {
        bc::web::writeConsole(bc::web::ConsoleLevel::Info, json);
    };
    calls.vibrate = [](int milliseconds) { bc::web::vibrate(milliseconds); };
    bc::GameHostOptions options;
    options.sampleRate = sampleRate;
    auto game =
        std::make_unique<bc::web::WebGame>(std::move(*loaded.content), std::move(calls), options);
    const bool booted = game->boot([](bc::Log& log, std::string&) {
        bc::web::BrowserOpenResult opened = bc::web::BrowserPreferenceBackend::open(
            std::make_shared<bc::web::LocalStorage>(), log, utcStamp());
        if (!opened.backend) {
            // The game still plays; it just cannot remember anything past this visit.
            log.error("preferences: " + opened.error + "; progress lasts until the page closes");
            return std::unique_ptr<bc::PreferenceBackend>(
                std::make_unique<bc::MemoryPreferenceBackend>());
        }
        return std::unique_ptr<bc::PreferenceBackend>(std::move(opened.backend));
    });
    if (!booted) {
        bc::web::writeConsole(bc::web::ConsoleLevel::Error, "game: " + game->error());
        return 0;
    }
    page.game = std::move(game);
    // Every visit is written down, so a bug seen on the page can be handed over as a file.
    std::string why;
    if (const auto identity = bc::replay::contentIdentity(kContentFolder, why))
        page.game->startRecording(*identity);
    else
        bc::web::writeConsole(bc::web::ConsoleLevel::Warning, "recording: " + why);
    return 1;
}

// Draws through WebGL 2 on the canvas from now on; 0 when the browser has no WebGL 2 (the
// page then says the game cannot run there). Multisampled when `antialias` is set.
EMSCRIPTEN_KEEPALIVE int bc_gl_start(int antialias) {
    if (!page.game) return 0;
    if (page.gl) return page.renderer.ready() ? 1 : 0;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = 0;
    attributes.depth = 1;
    attributes.antialias = antialias != 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl =
        emscripten_webgl_create_context("#game", &attributes);
    if (gl <= 0) return 0;
    emscripten_webgl_make_context_current(gl);
    std::string why;
    if (!page.atlas.loadFile(bc::kGameFontPath, why) || !page.renderer.start(page.atlas, why)) {
        bc::web::writeConsole(bc::web::ConsoleLevel::Error, "renderer: " + why);
        emscripten_webgl_destroy_context(gl);
        return 0;
    }
    page.gl = gl;

    return 1;
}

// The browser took the context away (a phone put the tab aside): the game plays on, nothing
// is drawn until it comes back.
EMSCRIPTEN_KEEPALIVE void bc_gl_lost() {
    page.renderer.contextLost();
}

// The context is back, empty: everything the renderer keeps on the GPU is built again.
EMSCRIPTEN_KEEPALIVE int bc_gl_restored() {
    if (!page.gl) return 0;
    emscripten_webgl_make_context_current(page.gl);
    std::string why;
    if (!page.renderer.start(page.atlas, why)) {
        bc::web::writeConsole(bc::web::ConsoleLevel::Error, "renderer: " + why);
        return 0;
    }
    return 1;
}

EMSCRIPTEN_KEEPALIVE void bc_frame(double seconds, int width, int height) {
    if (!page.game) return;
    page.game->frame(seconds, width, height);
    if (page.gl && page.renderer.ready()) page.renderer.draw(page.game->world(), page.game->list());
}

EMSCRIPTEN_KEEPALIVE int bc_has_quit() {
    return page.game && page.game->hasQuit() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void bc_mouse(int type, float x, float y) {
    if (page.game) page.game->mouse(pointerType(type), {x, y});
}

// Touch identifiers are whole numbers on every browser; anything else is not a finger.
EMSCRIPTEN_KEEPALIVE void bc_touch(int type, double finger, float x, float y) {
    if (!page.game || !std::isfinite(finger) || std::fabs(finger) > 9.0e15) return;
    page.game->touch(pointerType(type), static_cast<int64_t>(finger), {x, y});
}

EMSCRIPTEN_KEEPALIVE void bc_back_key() {
    if (page.game) page.game->backKey();
}

EMSCRIPTEN_KEEPALIVE int bc_wants_screen_awake() {
    return page.game && page.game->wantsScreenAwake() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void bc_set_paused(int paused) {
    if (page.game) page.game->setPaused(paused != 0);
}

EMSCRIPTEN_KEEPALIVE void bc_set_ad_policy(int policy) {
    if (page.game) page.game->setAdPolicy(policy);
}

EMSCRIPTEN_KEEPALIVE void bc_set_online(int online) {
    if (page.game) page.game->setOnline(online != 0);
}

// Where the logical screen sat on the canvas in the last frame: scale, then the offset in
// canvas pixels; valid while the module lives.
EMSCRIPTEN_KEEPALIVE const float* bc_screen_fit() {
    if (!page.game) return nullptr;
    const bc::WindowFit& fit = page.game->fit();
    page.fit[0] = fit.scale;
    page.fit[1] = fit.offset.x;
    page.fit[2] = fit.offset.y;
    return page.fit;
}

EMSCRIPTEN_KEEPALIVE int bc_audio_sample_rate() {
    return page.game ? page.game->sampleRate() : 0;
}

// Null when nothing can be mixed; else frames x 2 interleaved floats, valid until the next pull.
EMSCRIPTEN_KEEPALIVE const float* bc_audio_pull(int frames) {
    if (!page.game) return nullptr;
    std::span<const float> mixed = page.game->pullAudio(frames);
    return mixed.empty() ? nullptr : mixed.data();
}

// The session written down so far, sealed as if it ended now (see docs/replay.md); valid until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* bc_recording() {
    page.lastRecording = page.game ? page.game->recording() : std::string();
    return page.lastRecording.c_str();
}

// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* bc_state_json() {
    page.lastState = page.game ? page.game->stateJson() : std::string("{}");
    return page.lastState.c_str();
}

}  // extern "C"
