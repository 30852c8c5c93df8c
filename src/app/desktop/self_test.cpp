/*
 * Plays the game through scripted runs and judges it by the pixels read back. Most drawing checks
 * picture the same moment twice, the second time with one element or object left out, and count
 * the pixels that differ. runSelfTest gives each scenario a new ScriptedRun, while one Report
 * collects the results of them all and decides the exit code. Within a scenario the order matters:
 * pictures are compared before more frames run, and a finger or mouse button put down by one step
 * may still be held in the next.
 */
#include "app/desktop/self_test.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <set>
#include <vector>

#include "app/desktop/desktop_setup.h"
#include "app/desktop/scripted_run.h"
#include "app/runner/session.h"
#include "app/view/camera_projection.h"
#include "app/view/world_frame.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/sdk/ad_stage.h"
#include "platform/ui/event_system.h"
#include "platform/world/camera.h"

namespace bc::desktop {

namespace {

// A window that is not the screen's shape, so the letterbox and a fractional scale are used.
constexpr int kWindowWidth = 450, kWindowHeight = 900;
// These names are looked up in the running game, so a renamed element shows up here as a failed
// check, not as a build error. kRiderTag is the exception among them: it is matched against object
// tags, not UI names.
constexpr const char* kStartButton = "TapToStart";
constexpr const char* kQuitYes = "OnExitButtonYes";
constexpr const char* kLevelLabel = "InGameLevelTxt";
constexpr const char* kWinPanel = "WinPanel";
constexpr const char* kFailPanel = "GameFailPanel";
constexpr const char* kRiderTag = "Player";
constexpr const char* kArmoryButton = "OnArmouryButton";
constexpr const char* kArmoryModelArea = "GunsModelTouchArea";
// Pixels count as changed when a channel moves by more than this.
constexpr int kChannelTolerance = 24;

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 excluded
};

// Prints each result as it comes and remembers whether one has failed. A failed check does not
// stop anything by itself, so a caller that cannot go on has to return on its own; notes leave the
// outcome alone.
class Report {
public:
    void check(bool ok, const std::string& what) {
        std::cout << (ok ? "self-test: ok     " : "self-test: FAILED ") << what << "\n";
        failed_ = failed_ || !ok;
    }
    void note(const std::string& what) { std::cout << "self-test: note   " << what << "\n"; }
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

// Rounds outwards so that partly covered pixels belong to the box: edges at 10.4 and 20.2 give
// columns 10 up to 21, which is 11 of them. Clamping to the picture turns an element wholly
// outside it into an empty box and keeps the pixel loops within bounds.
PixelBox boxOf(const ScriptedRun& run, const UiRect& logical, const CapturedFrame& frame) {
    const Vec2 a = run.toPixels({logical.x, logical.y});
    const Vec2 b = run.toPixels({logical.right(), logical.bottom()});
    PixelBox box{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                 static_cast<int>(std::ceil(b.x)), static_cast<int>(std::ceil(b.y))};
    box.x0 = std::clamp(box.x0, 0, frame.width);
    box.x1 = std::clamp(box.x1, 0, frame.width);
    box.y0 = std::clamp(box.y0, 0, frame.height);
    box.y1 = std::clamp(box.y1, 0, frame.height);
    return box;
}

// Each side is cut off at 0 separately, since two negative sides would multiply to a positive
// area.
int area(const PixelBox& b) {
    return std::max(0, b.x1 - b.x0) * std::max(0, b.y1 - b.y0);
}

// Compares the three colour channels in the low 24 bits and ignores the top byte. One channel is
// enough: a difference of 24 still counts as equal, 25 as changed.
bool differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF),
                  cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > kChannelTolerance) return true;
    }
    return false;
}

// Pictures of different sizes cannot be compared pixel by pixel and count as unchanged. The box
// has to lie within both, as one from boxOf does when the sizes agree.
int changedPixels(const CapturedFrame& a, const CapturedFrame& b, const PixelBox& box) {
    if (a.width != b.width || a.height != b.height) return 0;
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) n += differs(a.at(x, y), b.at(x, y));
    }
    return n;
}

// Looks at every second pixel of every second row and gives up after 65 colours, so the result is
// a lower estimate that suits questions like "at least three". Dropping the low four bits makes
// 0x121314 and 0x1F1F1F the same colour.
int distinctColours(const CapturedFrame& f, const PixelBox& box) {
    std::set<uint32_t> seen;
    for (int y = box.y0; y < box.y1; y += 2) {
        for (int x = box.x0; x < box.x1; x += 2) {
            seen.insert(f.at(x, y) & 0xF0F0F0);  // near colours count once
            if (seen.size() > 64) return static_cast<int>(seen.size());
        }
    }
    return static_cast<int>(seen.size());
}

// The scenarios, each driving a run that the caller has already started. The options and the
// report are held by reference and must outlive this object. Where a scenario returns bool, it
// says whether the run can go on from there, which is not the same as every check having passed.
class SelfTest {
public:
    SelfTest(const DesktopOptions& options, Report& report) : options_(options), report_(report) {}

    void save(ScriptedRun& run, const CapturedFrame& frame, const std::string& name) {
        std::error_code ec;
        std::filesystem::create_directories(options_.screenshots, ec);
        // The file shows the game's screen without the letterbox, while the checks go on using the
        // whole window's picture, whose coordinates boxOf works in.
        const CapturedFrame shown = cropped(frame, run.window().screenRect());
        std::string why;
        const auto base = options_.screenshots / ("desktop-" + name);
        // Errors from making the folder are not looked at above, because a missing folder makes
        // the writing here fail and report why.
        const bool ok = saveBmp(shown, base.string() + ".bmp", why) &&
                        savePng(shown, base.string() + ".png", why);
        report_.check(ok, "screenshot " + base.string() + ".png" + (ok ? "" : ": " + why));
        if (ok && options_.docs) {
            std::filesystem::create_directories(*options_.docs, ec);
            const auto copy = *options_.docs / ("desktop-" + name + ".png");
            const bool copied = savePng(shown, copy, why);
            report_.check(copied,
                          "copy for the docs " + copy.string() + (copied ? "" : ": " + why));
        }
    }

    // Whether leaving the element out of the picture changes at least `share` of its pixels
    // (or `least` of them).
    bool elementDrawn(ScriptedRun& run, const CapturedFrame& frame, const std::string& name,
                      float share, int least, std::string& detail) {
        const auto e = run.element(name);
        if (!e) {
            detail = "not on the screen";
            return false;
        }
        // No frame runs between the two pictures, so what differs is due to the element. Callers
        // must keep to this as well: `frame` has to show the current state, with no game time
        // passed since it was captured.
        CapturedFrame without;
        std::string why;
        if (!run.capture(without, why, {},
                         [&](const DescribedElement& d) { return pathNames(d.path, e->path); })) {
            detail = why;
            return false;
        }
        const PixelBox box = boxOf(run, e->rect, frame);
        const int changed = changedPixels(frame, without, box);
        detail =
            std::to_string(changed) + " of " + std::to_string(area(box)) + " pixels are its own";
        // With a share of 0.3 and a least of 50, a box of 800 pixels needs 240 changed ones, while
        // a box of 100 needs 50 instead of 30. The fixed minimum also makes an empty box fail,
        // where a share of nothing would be met by nothing.
        return changed >= std::max(least, static_cast<int>(share * static_cast<float>(area(box))));
    }

    bool menu(ScriptedRun& run) {
        const bool shown = run.runUntil([&] { return run.shows(kStartButton); }, 30);
        report_.check(shown, "the main menu comes up with its start button");
        if (!shown) return false;
        // Thirty more frames, so that the picture is not taken on the very frame the button first
        // shows up.
        run.runFor(0.5);
        CapturedFrame frame;
        std::string why;
        if (!run.capture(frame, why)) {
            report_.check(false, "reading the menu's pixels: " + why);
            return false;
        }
        save(run, frame, "menu");
        std::string detail;
        const bool drawn = elementDrawn(run, frame, kStartButton, 0.3f, 50, detail);
        report_.check(drawn, "the start button is drawn (" + detail + ")");
        // A badly drawn button has been reported by now, but the menu is there and can be played
        // on from, so the ride still goes ahead.
        return true;
    }

    // The store screen: the item shop's first item and the first pack are drawn.
    void store(ScriptedRun& run) {
        // The steps depend on each other, and the chain stops at the first that fails: no click is
        // tried before its button shows, and one check reports for the whole way in.
        const bool opened = run.runUntil([&] { return run.shows(kStartButton); }, 30) &&
                            run.click("OnShopButton") &&
                            run.runUntil([&] { return run.shows("ShopItem0"); }, 5);
        report_.check(opened, "the store button opens the item shop and the packs");
        if (!opened) return;
        run.runFor(0.5);
        CapturedFrame frame;
        std::string why;
        if (!run.capture(frame, why)) {
            report_.check(false, "reading the store's pixels: " + why);
            return;
        }
        save(run, frame, "store");
        // Each item is left out in a picture of its own, so one missing item is reported by name
        // and cannot hide behind the other.
        for (const char* name : {"ShopItem0", "Gold_1"}) {
            std::string detail;
            const bool drawn = elementDrawn(run, frame, name, 0.3f, 50, detail);
            report_.check(drawn, std::string(name) + " is drawn (" + detail + ")");
        }
    }

    // The armory, opened with a mouse click: its screen, and the weapon model turning in the
    // see-through top of it.
    void armory(ScriptedRun& run) {
        const bool opened = run.runUntil([&] { return run.shows(kArmoryButton); }, 30) &&
                            run.click(kArmoryButton) &&
                            run.runUntil([&] { return run.shows(kArmoryModelArea); }, 5);
        report_.check(opened, "a mouse click opens the armory");
        if (!opened) return;
        run.runFor(0.5);
        CapturedFrame frame, without;
        std::string why;
        // The model is an object of the world, not a UI element, so it is found through the engine
        // and left out with the world filter.
        const GameObject* model = run.engine().find("GunsModel");
        const bool captured = model && run.capture(frame, why) &&
                              run.capture(without, why, [model](const GameObject& o) {
                                  // The filter is asked about each object separately, so the parts
                                  // below the model have to be named along with the model itself.
                                  return &o == model || o.transform().isChildOf(model->transform());
                              });
        report_.check(captured, "reading the armory's pixels" + (captured ? "" : ": " + why));
        if (!captured) return;
        save(run, frame, "armory");
        const PixelBox box = boxOf(run, run.element(kArmoryModelArea)->rect, frame);
        const int own = changedPixels(frame, without, box);
        // A fixed number of pixels, not a share of the area, because the model fills just part of
        // the space it turns in.
        report_.check(own >= 200, "the weapon model is drawn (" + std::to_string(own) +
                                      " pixels of its area are its own)");
    }

    // Starts the level from the menu, rides with a finger, takes the picture and then stops and
    // rides on with the mouse. On success the mouse button is still down when this returns, and
    // toTheEnd relies on that to keep the bike moving.
    bool ride(ScriptedRun& run) {
        report_.check(run.click(kStartButton), "a mouse click reaches the start button");
        const bool ready = run.runUntil(
            [&] { return run.shows(app::kHoldAreaName) && Camera::current(run.engine()); }, 15);
        report_.check(ready, "tapping to start shows the hold area and a camera");
        if (!ready) return false;
        run.runFor(1.0);
        GameObject* rider = run.engine().findWithTag(kRiderTag);
        report_.check(rider != nullptr, "the rider is in the scene");
        if (!rider) return false;
        // Running frames may remove the rider. The Ref can be tested for that afterwards, where
        // the plain pointer would be left dangling, so from here on it is tested again after each
        // wait.
        const Ref<GameObject> riderRef(rider);

        const auto hold = run.element(app::kHoldAreaName);
        const EventSystem* events = run.engine().service<EventSystem>();
        // Asks the event system what a press would hit before making one. If something covers the
        // hold area, this check names the cause, where otherwise just the missing movement below
        // would show.
        const GameObject* hit = events && hold ? events->raycast(hold->rect.centre()) : nullptr;
        report_.check(hit && hit->name() == app::kHoldAreaName,
                      "a press in the middle of the screen lands on the hold area");
        const Vec3 before = rider->transform().position();
        report_.check(run.holdFinger(app::kHoldAreaName), "a finger goes down on the hold area");
        run.runFor(2.5);
        if (!riderRef) {
            report_.check(false, "the rider is still there after riding");
            return false;
        }
        // The straight line between the two positions, which on a bending road is shorter than the
        // way ridden.
        const float moved = distance(before, riderRef->transform().position());
        report_.check(moved > 1.0f,
                      "holding moves the rider (" + std::to_string(moved) + " m in 2.5 s)");

        // The level may open with camera shots of its own; riding on, the camera that follows
        // the rider takes over.
        const bool followed =
            run.runUntil([&] { return riderRef && riderOnScreen(run, *riderRef); }, 10);
        report_.check(followed, "while riding, the camera keeps the bike on the screen");
        if (!followed || !riderRef) return false;

        CapturedFrame frame;
        std::string why;
        // The finger is still down here, so the picture shows the bike under way.
        if (!run.capture(frame, why)) {
            report_.check(false, "reading the ride's pixels: " + why);
            return false;
        }
        save(run, frame, "ride");

        std::string detail;
        // Letters fill little of their rectangle, so 1 % of it is enough, with at least 20 pixels.
        const bool labelDrawn = elementDrawn(run, frame, kLevelLabel, 0.01f, 20, detail);
        report_.check(labelDrawn, "the level label is drawn (" + detail + ")");
        // Both of these take further pictures and compare them with `frame`, so they have to come
        // before letGoAndRideOn lets game time pass.
        checkBike(run, frame, *riderRef);
        checkHoldArea(run, frame);
        return letGoAndRideOn(run, riderRef);
    }

    // Letting go lets the bike come to a stop; holding the mouse button rides on.
    bool letGoAndRideOn(ScriptedRun& run, const Ref<GameObject>& rider) {
        // Returns true with the mouse button held down, and lifts the finger first so that the
        // bike has to stop before the mouse is tried. Without the stop, movement left over from
        // the finger could pass for the mouse's work.
        run.liftFinger();
        Vec3 last = rider ? rider->transform().position() : Vec3{};
        int stillFrames = 0;
        const bool stopped = run.runUntil(
            [&] {
                // With the rider gone the condition can no longer hold, so the wait runs out and
                // the check fails.
                if (!rider) return false;
                const Vec3 now = rider->transform().position();
                // Still means less than 0.001 of movement in a frame, at 60 frames a second under
                // 0.06 per second. One larger step sets the count back to 0, so a bike that is
                // merely slow for a moment does not count as stopped; ten frames in a row are
                // about a sixth of a second.
                stillFrames = distance(now, last) < 1e-3f ? stillFrames + 1 : 0;
                last = now;
                return stillFrames >= 10;
            },
            10);
        report_.check(stopped, "letting go brings the bike to a stop");
        if (!stopped || !rider) return false;
        const Vec3 before = rider->transform().position();
        report_.check(run.holdMouse(app::kHoldAreaName),
                      "the mouse button goes down on the hold area");
        run.runFor(1.5);
        // A rider that has vanished counts as not having moved, which fails the check below.
        const float moved = rider ? distance(before, rider->transform().position()) : 0;
        report_.check(moved > 0.5f, "holding the mouse button rides on (" + std::to_string(moved) +
                                        " m in 1.5 s)");
        return moved > 0.5f;
    }

    // Where the camera sees the rider on the logical screen, if it does.
    static std::optional<Vec2> riderOnScreen(ScriptedRun& run, const GameObject& rider) {
        // Gives nothing when there is no current camera, when the projection refuses the point or
        // when it falls outside the logical screen, whose right and bottom edges are excluded. It
        // tests the rider's position alone, so a bike partly in view may still count as off the
        // screen.
        const Camera* camera = Camera::current(run.engine());
        Vec2 at;
        if (!camera || !CameraProjection::of(*camera).project(rider.transform().position(), at))
            return std::nullopt;
        if (at.x < 0 || at.y < 0 || at.x >= kCanvasWidth || at.y >= kCanvasHeight)
            return std::nullopt;
        return at;
    }

    void checkBike(ScriptedRun& run, const CapturedFrame& frame, const GameObject& rider) {
        const std::optional<Vec2> seen = riderOnScreen(run, rider);
        // ride() has just waited for the rider to be in view and no frame has run since, so a
        // position is expected here.
        if (!seen) return;
        const Vec2 at = *seen;
        CapturedFrame without;
        std::string why;
        const GameObject* target = &rider;
        run.capture(without, why, [target](const GameObject& o) { return &o == target; });
        // A square of 120 logical units around the projected position, reaching 90 above it and 30
        // below, since y grows downwards. Keeping to it ties the changed pixels to the place where
        // the camera should show the bike.
        const PixelBox box = boxOf(run, {at.x - 60, at.y - 90, 120, 120}, frame);
        const int changed = changedPixels(frame, without, box);
        report_.check(changed >= 40, "the bike is drawn where the camera sees it (" +
                                         std::to_string(changed) + " pixels are the rider's)");
    }

    void checkHoldArea(ScriptedRun& run, const CapturedFrame& frame) {
        const auto hold = run.element(app::kHoldAreaName);
        if (!hold) {
            report_.check(false, "the hold area is still on the screen while riding");
            return;
        }
        const PixelBox box = boxOf(run, hold->rect, frame);
        // A hold area without an image, or with a fully transparent one, takes presses without
        // showing. The check then turns round: leaving it out must change nothing. As a plain
        // one-coloured picture would pass that too, at least three colours are also asked for in
        // its box.
        const bool seeThrough = !hold->image || hold->image->colour.a <= 0;
        if (seeThrough) {
            CapturedFrame without;
            std::string why;
            run.capture(without, why, {},
                        [&](const DescribedElement& d) { return d.path == hold->path; });
            report_.check(
                changedPixels(frame, without, box) == 0 && distinctColours(frame, box) >= 3,
                "the hold area is drawn clear, and the ride shows through it");
        } else {
            std::string detail;
            const bool drawn = elementDrawn(run, frame, app::kHoldAreaName, 0.01f, 1, detail);
            report_.check(drawn, "the hold area is drawn (" + detail + ")");
        }
    }

    // Holds on until the level ends and saves the panel that shows (only a fail panel when
    // `onlyFail`: a level ridden for its crash).
    std::string toTheEnd(ScriptedRun& run, double seconds, bool onlyFail = false) {
        // The caller must already be holding a finger or the mouse button. The hold area going
        // away counts as the end too, since it can vanish before a panel comes up. The result is
        // "win", "fail", or empty when nothing ended, no panel came or the picture could not be
        // read.
        const bool ended = run.runUntil(
            [&] {
                return run.shows(kWinPanel) || run.shows(kFailPanel) ||
                       !run.shows(app::kHoldAreaName);
            },
            seconds);
        // Both are let go because callers differ: the first level arrives here with the mouse
        // button down, the crash rides with a finger.
        run.liftFinger();
        run.releaseMouse();
        if (!ended) return "";
        // Needed when the wait above ended on the missing hold area; with a panel already up it is
        // met at once.
        run.runUntil([&] { return run.shows(kWinPanel) || run.shows(kFailPanel); }, 8);
        run.runFor(1.5);  // let the panel finish appearing
        const char* panel = run.shows(kWinPanel)    ? kWinPanel
                            : run.shows(kFailPanel) ? kFailPanel
                                                    : nullptr;
        if (!panel) return "";
        CapturedFrame frame;
        std::string why;
        if (!run.capture(frame, why)) return "";
        // `panel` is a plain pointer, so one side is made a string to compare the text and not the
        // addresses.
        const std::string name = panel == std::string(kWinPanel) ? "win" : "fail";
        // A win in a ride meant for its crash is returned without saving, so the first level's win
        // picture is not overwritten.
        if (onlyFail && name != "fail") return name;
        save(run, frame, name);
        std::string detail;
        const bool drawn = elementDrawn(run, frame, panel, 0.2f, 100, detail);
        report_.check(drawn, "the " + name + " panel is drawn (" + detail + ")");
        return name;
    }

    // Draws a world frame alone and reads the pixels at logical points (0 where the frame
    // cannot be read back).
    std::vector<uint32_t> pixelsOf(ScriptedRun& run, const WorldFrame& world,
                                   const std::vector<Vec2>& points) {
        // The list carries the window's fit and no commands, so nothing of the UI covers the world
        // in these pictures.
        DrawList list;
        list.fit = run.window().fit();
        run.window().renderer().draw(world, list);
        CapturedFrame frame;
        std::string why;
        const WindowFit& fit = list.fit;
        // Read back before present(), because after the swap the back buffer's contents are no
        // longer defined.
        const bool read = captureFrame(fit.windowWidth, fit.windowHeight, frame, why);
        run.window().present();
        std::vector<uint32_t> out;
        for (Vec2 point : points) {
            const Vec2 at = fit.toWindow(point);
            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            out.push_back(read && frame.contains(x, y) ? frame.at(x, y) : 0);
        }
        return out;
    }

    uint32_t middleOf(ScriptedRun& run, const WorldFrame& world) {
        // One point goes in and one value comes out even when reading fails, so the first entry
        // exists.
        return pixelsOf(run, world, {{kCanvasWidth / 2, kCanvasHeight / 2}})[0];
    }

    // The eye stands at z -10 and looks along +z, so something placed at (0, 1, z) appears in the
    // middle of the screen, z + 10 away. That is what lets middleOf read its colour.
    static WorldFrame straightAhead() {
        const CameraProjection eye(CameraPose{{0, 1, -10}, Quat::identity(), 60, 0.3f, 500});
        WorldFrame world;
        WorldFrameBuilder().build(eye, {}, world);
        return world;
    }

    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 reads "rgb
    // 255,128,0".
    static std::string rgb(uint32_t p) {
        return "rgb " + std::to_string((p >> 16) & 0xFF) + "," + std::to_string((p >> 8) & 0xFF) +
               "," + std::to_string(p & 0xFF);
    }

    // Two boxes straight ahead, the near one given first: a painter would let the far one
    // cover it, the depth buffer must not.
    void nearerWinsByDepth(ScriptedRun& run) {
        WorldFrame world = straightAhead();
        MeshDraw nearBox, farBox;
        nearBox.position = {0, 1, 0};
        nearBox.colour = {0.9f, 0.1f, 0.1f, 1};
        farBox.shape = Shape::Sphere;
        farBox.position = {0, 1, 10};
        farBox.size = {8, 8, 8};
        farBox.colour = {0.1f, 0.2f, 0.9f, 1};
        world.meshes = {nearBox, farBox};
        const uint32_t p = middleOf(run, world);
        const int red = static_cast<int>((p >> 16) & 0xFF), blue = static_cast<int>(p & 0xFF);
        // Light and fog change the exact colour, so the check compares channels: the near box has
        // 0.9 red to 0.1 blue, the far ball 0.1 to 0.9. The lower limit of 80 rules out a pixel
        // too dark to tell.
        report_.check(
            red > 2 * blue && red > 80,
            "a shape in front of another wins by depth, not by drawing order (" + rgb(p) + ")");
    }

    // An object's own triangles (a square facing the eye, in front of a blue ball) are drawn
    // lit where they stand, go to the GPU once however often they are drawn, and leave it
    // when nothing holds them any more.
    void customMeshDrawn(ScriptedRun& run) {
        gl::Renderer& renderer = run.window().renderer();
        // The renderer's counts run on from whatever was drawn before, so they are compared with
        // their values at this point.
        const size_t uploadsBefore = renderer.customMeshUploads(),
                     keptBefore = renderer.customMeshesKept();
        const Vec3 towardsEye{0, 0, -1};
        // Two triangles share the corners 0 and 2 to make a square 2 wide. Its normals point along
        // -z, back at the eye, so that the light is worked out for the side that is seen.
        auto square = MeshGeometry::make({{{-1, -1, 0}, towardsEye},
                                          {{1, -1, 0}, towardsEye},
                                          {{1, 1, 0}, towardsEye},
                                          {{-1, 1, 0}, towardsEye}},
                                         {0, 1, 2, 0, 2, 3});
        WorldFrame world = straightAhead();
        MeshDraw ball, own;
        ball.shape = Shape::Sphere;
        ball.position = {0, 1, 10};
        ball.size = {8, 8, 8};
        ball.colour = {0.1f, 0.2f, 0.9f, 1};
        own.shape = Shape::Mesh;
        // Moved here and again into the world below, so that the frame's list ends up as the one
        // holder on this side. A copy left in a local variable would keep the triangles alive, and
        // the last check of this test would fail.
        own.mesh = std::move(square);
        own.position = {0, 1, 2};
        own.colour = {0.1f, 0.85f, 0.1f, 1};
        world.meshes = {ball};
        world.meshes.push_back(std::move(own));
        uint32_t p = 0;
        // The same world is drawn three times, so a renderer that sent the triangles with each
        // frame would count three uploads.
        for (int frame = 0; frame < 3; ++frame) p = middleOf(run, world);
        const int green = static_cast<int>((p >> 8) & 0xFF), blue = static_cast<int>(p & 0xFF);
        report_.check(green > 2 * blue && green > 80,
                      "an object's own triangles are drawn where they stand (" + rgb(p) + ")");
        const size_t uploads = renderer.customMeshUploads() - uploadsBefore;
        report_.check(uploads == 1, "its triangles went to the GPU once in three frames (" +
                                        std::to_string(uploads) + " uploads)");
        world.meshes.pop_back();  // the last holder
        // One more frame without the mesh gives the renderer the chance to notice that it is no
        // longer held.
        middleOf(run, world);
        report_.check(renderer.customMeshesKept() == keptBefore,
                      "and left the GPU once nothing held them");
    }

    // A row of boxes in five colours and a ball: the boxes are drawn in one instanced call,
    // each in its own colour where it stands.
    void instancesKeepTheirColours(ScriptedRun& run) {
        // Must match the pose in straightAhead(), because the sample points are projected with
        // this one while the world is drawn with that one.
        const CameraPose pose{{0, 1, -10}, Quat::identity(), 60, 0.3f, 500};
        const CameraProjection eye(pose);
        WorldFrame world = straightAhead();
        const Colour colours[] = {{0.9f, 0.1f, 0.1f, 1},
                                  {0.1f, 0.85f, 0.1f, 1},
                                  {0.1f, 0.2f, 0.9f, 1},
                                  {0.9f, 0.9f, 0.1f, 1},
                                  {0.9f, 0.1f, 0.9f, 1}};
        std::vector<Vec2> points;
        for (int i = 0; i < 5; ++i) {
            MeshDraw box;
            // The centres lie at x -2.2, -1.1, 0, 1.1 and 2.2. At 0.8 wide the boxes leave gaps of
            // 0.3, so each sample point falls on one box.
            box.position = {static_cast<float>(i - 2) * 1.1f, 1, 0};
            box.size = {0.8f, 0.8f, 0.8f};
            box.colour = colours[i];
            world.meshes.push_back(box);
            Vec2 at;
            eye.project(box.position, at);
            points.push_back(at);
        }
        MeshDraw ball;
        ball.shape = Shape::Sphere;
        // Higher than the row and behind it, so that it adds a second mesh without covering a
        // sample point.
        ball.position = {0, 3, 4};
        ball.colour = {0.5f, 0.5f, 0.5f, 1};
        world.meshes.push_back(ball);
        const std::vector<uint32_t> seen = pixelsOf(run, world, points);
        bool own = true;
        std::string detail;
        for (size_t i = 0; i < seen.size(); ++i) {
            const Colour& c = colours[i];
            const float channel[3] = {static_cast<float>((seen[i] >> 16) & 0xFF),
                                      static_cast<float>((seen[i] >> 8) & 0xFF),
                                      static_cast<float>(seen[i] & 0xFF)};
            const float want[3] = {c.r, c.g, c.b};
            // Lit and fogged, but the strong channels stay strong and the weak ones weak.
            for (int k = 0; k < 3; ++k) {
                for (int j = 0; j < 3; ++j) {
                    // For the yellow box (0.9, 0.9, 0.1), red and green must each beat blue by
                    // more than 30, while red and green are not compared with each other. A box
                    // drawn in its neighbour's colour breaks at least one such pair.
                    if (want[k] > 0.5f && want[j] < 0.5f) own = own && channel[k] > channel[j] + 30;
                }
            }
            detail += (i ? "; " : "") + rgb(seen[i]);
        }
        report_.check(own, "boxes of one mesh keep their own colours (" + detail + ")");
        // The sky, the boxes' one call and the ball's.
        const size_t calls = run.window().renderer().lastDrawCalls();
        report_.check(calls == 3, "five boxes and a ball take two calls besides the sky (" +
                                      std::to_string(calls) + " calls in all)");
    }

    // Meshes are sent to the GPU once per shape, however many frames are drawn.
    void meshesKept(ScriptedRun& run) {
        // Asked at the end of the first run, after the test worlds and, if all went well, a whole
        // level. The count is the renderer's total, so a new built-in shape would change the
        // expected 8; objects' own triangles have a counter of their own.
        const size_t uploads = run.window().renderer().meshUploads();
        report_.check(uploads == 8, "each shape's mesh went to the GPU once (" +
                                        std::to_string(uploads) + " uploads for 8 shapes)");
    }

    // Escape is the back key: on the menu it opens the quit confirmation, whose "yes" ends the
    // game, which closes the window.
    void escapeAndQuit(ScriptedRun& run) {
        if (!run.runUntil([&] { return run.shows(kStartButton); }, 30)) return;
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        // The key goes through SDL's event queue like a real one, so the window's own event
        // handling is tested along with the game's answer.
        SDL_PushEvent(&key);
        const bool asked = run.runUntil([&] { return run.shows(kQuitYes); }, 2);
        report_.check(asked, "Escape on the menu opens the quit confirmation");
        if (!asked) return;
        report_.check(run.click(kQuitYes), "a mouse click reaches the quit confirmation's yes");
        // Six frames for the click to be handled and the quit to take effect.
        run.runFor(0.1);
        report_.check(run.engine().hasQuit(), "its yes ends the game and closes the window");
    }

    // One session written down for the replay test: the menu, the first level won, the second
    // ridden into its traffic, and the rider revived by a video watched to the end.
    void recordedSession(ScriptedRun& run) {
        if (AdStage* stage = run.engine().service<AdStage>()) stage->setPolicy(AdPolicy::Finish);
        auto showsHoldArea = [&] { return run.shows(app::kHoldAreaName); };
        // Each step runs just if the ones before it succeeded, and `ok` carries over into the next
        // two parts. One early failure therefore skips all later clicks and waits but is still
        // reported by every part that depended on it.
        bool ok = run.runUntil([&] { return run.shows(kStartButton); }, 30) &&
                  run.click(kStartButton) && run.runUntil(showsHoldArea, 15) &&
                  run.holdFinger(app::kHoldAreaName) &&
                  run.runUntil([&] { return run.shows(kWinPanel); }, 120);
        run.liftFinger();
        report_.check(ok, "recorded session: the first level is won");
        ok = ok && run.runFor(4) && run.click("Nothanks") &&
             run.runUntil([&] { return run.shows("progressionContinBtn"); }, 10) && run.runFor(4) &&
             run.click("progressionContinBtn") &&
             run.runUntil([&] { return run.shows(kStartButton); }, 30) && run.click(kStartButton) &&
             run.runUntil(showsHoldArea, 15) && run.holdFinger(app::kHoldAreaName) &&
             run.runUntil([&] { return run.shows(kFailPanel); }, 120);
        run.liftFinger();
        report_.check(ok, "recorded session: the second level ends in a crash");
        // The revival is judged by its effect: the fail panel has gone and the hold area is back.
        ok = ok && run.runFor(1) && run.click("ReviveButton") && run.runFor(1) &&
             !run.shows(kFailPanel) && run.shows(app::kHoldAreaName);
        report_.check(ok, "recorded session: a video revives the rider");
        if (ok && run.holdFinger(app::kHoldAreaName)) run.runFor(3);
        run.liftFinger();
        run.runFor(0.5);
        std::string why;
        // Sealed even when a step above failed, and while the run still exists, since its end
        // removes the profile folder.
        report_.check(
            run.finishRecording(why),
            "recorded session: written down" + (why.empty() ? std::string() : " (" + why + ")"));
    }

private:
    const DesktopOptions& options_;
    Report& report_;
};

// Before level indices 2, 5 and 8 the start button opens the bonus-level skin offer first.
bool skipBonusOffer(ScriptedRun& run) {
    // Six frames give the offer time to appear. No offer counts as success; the result is false
    // just when the offer shows and its button cannot be clicked.
    run.runFor(0.1);
    return !run.shows("Skip") || run.click("Skip");
}

// Levels whose routes cross traffic, trains first (a train across the road is hard to miss),
// for a crash.
std::vector<int> levelsWithTraffic(const content::Content& content) {
    // A level with both trains and traffic is listed once, with the trains, and one with neither
    // is left out. If level 1 has traffic, 2 has trains and 3 has both, the result is 2, 3, 1.
    std::vector<int> withTrains, withTraffic;
    for (const auto& level : content.levels) {
        if (!level.trains.empty())
            withTrains.push_back(level.index);
        else if (!level.traffic.empty())
            withTraffic.push_back(level.index);
    }
    withTrains.insert(withTrains.end(), withTraffic.begin(), withTraffic.end());
    return withTrains;
}

}  // namespace

// Every run sits in a scope of its own, so its window and profile are gone before the next one
// starts, and no scenario sees the progress of another. The later, longer scenarios are skipped
// once something has failed.
int runSelfTest(const DesktopOptions& options) {
    // Declared before the runs so that it is destroyed after them; their windows need SDL until
    // the end.
    SdlLibrary sdl;
    std::optional<content::Content> content =
        startHeadless(options.contentFolder, sdl, "self-test");
    if (!content) return kFailed;
    std::string why;
    Report report;
    SelfTest test(options, report);
    std::set<std::string> panels;
    {
        ScriptedRun run(*content, options.seed);
        if (!run.start(kWindowWidth, kWindowHeight, why)) {
            report.check(false, "starting the game in a window: " + why);
            return kFailed;
        }
        report.note("drawn by " + run.window().rendererName() + ", " +
                    std::to_string(run.window().samples()) + "x multisampling");
        // These three draw worlds of their own and need no game state, so they run before the
        // first frame of play.
        test.nearerWinsByDepth(run);
        test.customMeshDrawn(run);
        test.instancesKeepTheirColours(run);
        // The order is fixed: ride() needs the menu that menu() waited for, and toTheEnd() needs
        // the button that ride() left held.
        if (test.menu(run) && test.ride(run)) {
            const std::string ended = test.toTheEnd(run, 240);
            report.check(!ended.empty(), "the first level ends with a results panel" +
                                             (ended.empty() ? std::string() : " (" + ended + ")"));
            panels.insert(ended);
        }
        test.meshesKept(run);
    }
    {
        ScriptedRun run(*content, options.seed);
        if (run.start(kWindowWidth, kWindowHeight, why)) {
            // Has to come before any frame is run, because the choice counts while the menu is
            // being built.
            run.chooseLevel(2);  // past the first levels, so the armory offers its controls
            test.armory(run);
        }
    }
    if (!report.failed()) {
        ScriptedRun run(*content, options.seed);
        if (run.start(kWindowWidth, kWindowHeight, why)) test.store(run);
    }
    // Levels with traffic, ridden without ever letting go, until one ends in a crash: for the
    // fail panel.
    bool crashed = panels.count("fail") != 0;
    // Skipped altogether if the first level already ended in a crash, as its fail panel has been
    // saved by then.
    for (int level : levelsWithTraffic(*content)) {
        if (report.failed() || crashed) break;
        ScriptedRun run(*content, options.seed);
        if (!run.start(kWindowWidth, kWindowHeight, why)) break;
        run.chooseLevel(level);
        if (run.runUntil([&] { return run.shows(kStartButton); }, 30) && run.click(kStartButton) &&
            skipBonusOffer(run) &&
            run.runUntil([&] { return run.shows(app::kHoldAreaName); }, 15) &&
            run.holdFinger(app::kHoldAreaName)) {
            // A level that is won or runs out of time leaves this false, and the next one gets its
            // turn with a new profile.
            crashed = test.toTheEnd(run, 240, true) == "fail";
        }
    }
    // A note and not a failure: whether a bike ridden without a stop gets hit depends on the
    // level's traffic.
    if (!crashed) report.note("no level ended in a crash; no fail screenshot");
    if (options.recordFile && !report.failed()) {
        ScriptedRun run(*content, options.seed);
        // Recording has to be set up before start(), so that the file covers the run from its
        // first frame.
        run.recordTo(*options.recordFile, options.contentFolder);
        if (run.start(kWindowWidth, kWindowHeight, why))
            test.recordedSession(run);
        else
            report.check(false, "starting the recorded session: " + why);
    }
    if (!report.failed()) {
        ScriptedRun run(*content, options.seed);
        if (run.start(kWindowWidth, kWindowHeight, why)) test.escapeAndQuit(run);
    }
    std::cout << (report.failed() ? "self-test: FAILED\n" : "self-test: passed\n");
    return report.failed() ? kFailed : kDone;
}

}  // namespace bc::desktop
