/*
 * Measures warning times by riding one level in a headless session and sampling it frame by frame.
 * measureLevelSight boots the session, gets past the start screens, pairs each hazard found in the
 * content with its object in the scene, disarms the traffic and then steps the clock. After each
 * step onScreen and inRiderLane are asked about each mover, and the moment one enters the lane its
 * time on screen so far is stored as a lead. A step that fails ends the measurement early with the
 * error text set in the result.
 */
#include "app/sight/hazard_sight.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/runner/session.h"
#include "app/view/camera_projection.h"
#include "combat/combat_fail_trigger.h"
#include "platform/engine/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "run/traffic_behaviour_controller.h"
#include "scenes/content/footprints.h"
#include "scenes/content/path_geometry.h"
#include "scenes/content/route_hazards.h"
#include "scenes/game_scenes.h"

namespace bc::app {

namespace {

constexpr int kFps = 60;
// Long enough for the longest level at full speed, with the parcel offers and the finish.
constexpr double kRideTimeout = 120;

// What is remembered of one hazard between frames. onScreenSince is set only while the mover is
// visible and holds the start of the current unbroken spell; inLane is the previous frame's
// answer, so that an entry can be told from a stay.
struct Watched {
    HazardSighting sighting;
    Ref<GameObject> mover;
    content::Footprint body;
    std::optional<double> onScreenSince;
    bool inLane = false;
};

bool runLine(Session& session, const std::string& line) {
    ParsedScript script = parseScript(line + "\n");
    return !script.error && session.runAll(script);
}

// The search starts at the parent, so the level's root object does not count as inside itself.
bool insideLevel(const GameObject& object, const std::string& levelName) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        if (t->gameObject().name() == levelName) return true;
    }
    return false;
}

// The name alone does not settle it: an object of the same name outside this level's root is
// passed over, and the first match inside it wins.
GameObject* levelObject(Engine& engine, const std::string& levelName, const std::string& name) {
    for (GameObject* o : engine.findAllObjects(true)) {
        if (o->name() == name && insideLevel(*o, levelName)) return o;
    }
    return nullptr;
}

std::string objectNameOf(const std::string& source) {
    // "/traffic/2" is built as "Traffic3", "/trains/0" as "Train1".
    const size_t slash = source.rfind('/');
    // What follows the last slash must start with a number, since std::stoi throws otherwise.
    const int index = std::stoi(source.substr(slash + 1));
    return (source.rfind("/trains/", 0) == 0 ? "Train" : "Traffic") + std::to_string(index + 1);
}

// Whether any corner of the mover's collider box lands on the logical screen.
bool onScreen(const CameraProjection& view, const GameObject& mover) {
    const BoxCollider* box = mover.getComponent<BoxCollider>();
    if (!box || !mover.activeInHierarchy()) return false;
    const Vec3 half = box->size() * 0.5f;
    // Bits 0, 1 and 2 of the counter choose the side on x, y and z, so 0 to 7 visits all eight
    // corners: 5 is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{box->center().x + ((corner & 1) ? half.x : -half.x),
                         box->center().y + ((corner & 2) ? half.y : -half.y),
                         box->center().z + ((corner & 4) ? half.z : -half.z)};
        const Vec3 seen = view.toView(mover.transform().transformPoint(local));
        // project turns down only points nearer than the near plane, so the far limit has to be
        // tested here.
        if (seen.z > view.pose().farClip) continue;
        Vec2 screen;
        if (!view.project(mover.transform().transformPoint(local), screen)) continue;
        if (screen.x >= 0 && screen.x <= kCanvasWidth && screen.y >= 0 && screen.y <= kCanvasHeight)
            return true;
    }
    return false;
}

// The mover's body touches the rider's lane at its meeting point: the same reach the content's
// hazard timings use.
bool inRiderLane(const content::PathGeometry& route, const Watched& w) {
    const GameObject* mover = w.mover.get();
    if (!mover || !mover->activeInHierarchy()) return false;
    const BoxCollider* box = mover->getComponent<BoxCollider>();
    // A mover without a collider is measured from its own origin.
    const Vec3 middle = mover->transform().transformPoint(box ? box->center() : Vec3::zero());
    const content::PathGeometry::Nearest n = route.nearest(middle);
    // With a rider 1 wide and 2 long and a body 2 wide and 4 long, across is 0.5 + 1 + 2 = 3.5 and
    // along is 1 + 1 + 1 = 3.
    const float across = content::kRiderFootprint.width / 2 + w.body.width / 2 + w.body.length / 2;
    const float along = content::kRiderFootprint.length / 2 + w.body.width / 2 + 1;
    return n.offset <= across && std::abs(n.along - w.sighting.routeAt) <= along;
}

}  // namespace

std::optional<double> HazardSighting::shortestLead() const {
    // min_element returns the end iterator for an empty list, which must not be dereferenced.
    if (leads.empty()) return std::nullopt;
    return *std::min_element(leads.begin(), leads.end());
}

LevelSight measureLevelSight(const content::Content& content, int levelIndex,
                             const std::filesystem::path& dataFolder) {
    LevelSight result;
    result.levelIndex = levelIndex;
    if (levelIndex < 0 || levelIndex >= static_cast<int>(content.levels.size())) {
        result.error = "no level index " + std::to_string(levelIndex);
        return result;
    }
    // Swallows what the session prints. The session keeps a reference to this stream, so it must
    // be declared first and outlive it.
    std::ostringstream quiet;
    SessionOptions options;
    options.dataFolder = dataFolder;
    Session session(options, quiet);
    if (!session.boot([&content](Engine& e) { scenes::registerGameScenes(e, content); })) {
        result.error = session.error();
        return result;
    }
    // boot opens the preference store, so the level can be chosen only after it. The stored value
    // counts from 0 while the scene's objects count from 1: index 2 goes with "Level3".
    session.prefs().setInt("BrindlecourtCurrentLevel", levelIndex);
    if (!runLine(session, "wait-until TapToStart 30") || !runLine(session, "press TapToStart")) {
        result.error = session.error();
        return result;
    }
    Engine& engine = session.engine();
    // A missing Skip is no error; only a press that fails is.
    if (engine.find("Skip") && !runLine(session, "press Skip")) {
        result.error = session.error();
        return result;
    }

    const content::LevelLayout& layout = content.levels[static_cast<size_t>(levelIndex)];
    const std::string levelName = "Level" + std::to_string(levelIndex + 1);
    const content::PathGeometry route(layout.route);
    std::vector<Watched> watched;
    for (const content::Hazard& h :
         content::findHazards(layout, content.levelTable.rider.maxSpeed)) {
        Watched w;
        w.sighting.source = h.source;
        w.sighting.routeAt = h.routeAt;
        GameObject* mover = levelObject(engine, levelName, objectNameOf(h.source));
        // A hazard without its object stops the measurement instead of being left out, so the
        // result cannot silently lack one.
        if (!mover) {
            result.error = h.source + " has no " + objectNameOf(h.source) + " in " + levelName;
            return result;
        }
        w.mover = Ref<GameObject>(*mover);
        const bool train = h.type == content::TrafficType::Train;
        // The number in the source is also the index into the layout's own list: "/trains/1" takes
        // its car count from layout.trains[1]. Other traffic counts as one car.
        const size_t i = static_cast<size_t>(std::stoi(h.source.substr(h.source.rfind('/') + 1)));
        w.body = content::moverFootprint(h.type, train ? layout.trains[i].cars : 1);
        watched.push_back(std::move(w));
    }
    for (GameObject* o : engine.findAllObjects(true)) {
        if (!insideLevel(*o, levelName)) continue;
        // Movers lose only their tag and stay active, because onScreen and inRiderLane both answer
        // false for an inactive object.
        if (o->compareTag("Traffic")) o->setTag("Untagged");
        if (o->getComponent<CombatFailTrigger>()) o->setActive(false);
    }

    if (!runLine(session, "hold")) {
        result.error = session.error();
        return result;
    }
    GameObject* rider = engine.find("Player");
    // Taken after `hold` has returned, so the time spent waiting for the hold area does not count
    // towards the ride's limit.
    const double start = engine.time().unscaledTimeExact();
    while (engine.time().unscaledTimeExact() - start < kRideTimeout) {
        if (engine.find("WinPanel") || engine.find("GameFailPanel") || engine.find("rateUsPanel"))
            break;
        // The offer is declined, then the hold is let go and taken afresh so that the ride goes
        // on.
        if (engine.find("parcelScreen")) {
            if (!runLine(session, "press ParcelOfferCard/No") || !runLine(session, "release") ||
                !runLine(session, "hold")) {
                result.error = session.error();
                return result;
            }
        }
        // One frame per pass makes 1/60 s the resolution of the measured leads.
        session.driver().frames(1, kFps);
        const double now = engine.time().unscaledTimeExact();
        const Camera* camera = Camera::current(engine);
        // Without a rider object the rider is taken to be at the end of the route.
        const float riderAt =
            rider ? route.nearest(rider->transform().position()).along : route.length();
        for (Watched& w : watched) {
            const bool seen =
                camera && w.mover && onScreen(CameraProjection::of(*camera), *w.mover);
            // One unseen frame restarts the count: a mover seen from 10 s, hidden at 11 s, back at
            // 12 s and in the lane at 13 s has a lead of 1 s, not 3 s.
            if (!seen) w.onScreenSince.reset();
            if (seen && !w.onScreenSince) w.onScreenSince = now;
            const bool inLane = inRiderLane(route, w);
            // The point where the rider's tail clears the mover's near half. With routeAt 50 and a
            // rider 2 long and a body 2 wide it is 52, so an entry with the rider at 51 counts and
            // one at 53 does not.
            const float passedAt =
                w.sighting.routeAt + content::kRiderFootprint.length / 2 + w.body.width / 2;
            // Only the change from outside to inside adds a lead, so a mover that stays in the
            // lane adds one, and one that leaves and returns in time adds another.
            if (inLane && !w.inLane && riderAt <= passedAt)
                w.sighting.leads.push_back(w.onScreenSince ? now - *w.onScreenSince : 0.0);
            w.inLane = inLane;
        }
    }
    for (Watched& w : watched) result.hazards.push_back(std::move(w.sighting));
    return result;
}

}  // namespace bc::app
