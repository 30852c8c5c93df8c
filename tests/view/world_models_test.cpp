// The world's models as the frame description draws them, on every shipped level: each model's
// named parts are drawn and stay inside the model's bounds, and trigger zones draw nothing.
// A camera high over the level sees all of it, so nothing is culled.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/runner/commands.h"
#include "app/view/world_frame.h"
#include "platform/engine/engine_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/world/camera.h"
#include "platform/world/camera_registry.h"
#include "run/level_script.h"
#include "scenes/content/content.h"
#include "scenes/content/footprints.h"
#include "scenes/level_builder.h"
#include "scenes/level_pieces.h"
#include "scenes/level_scenery.h"
#include "scenes/models/finish_arch_model.h"
#include "scenes/models/street_furniture.h"

namespace bc {
namespace {

// The content is loaded once and shared by all the levels and tests here. If that fails there is
// nothing to return a reference to, so the first fault is recorded and the process is aborted,
// which ends the later tests too.
const content::Content& shipped() {
    static const content::LoadResult loaded = content::loadContent(app::defaultContentFolder());
    if (!loaded.ok()) {
        ADD_FAILURE() << "the shipped content does not load: " << loaded.faults.front();
        std::abort();
    }
    return *loaded.content;
}

void collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) collect(child->gameObject(), out);
}

// One shipped level, built by the game's own builder and switched on without its script, seen
// from straight above.
struct LevelFromAbove : test::EngineFixture {
    explicit LevelFromAbove(int index) {
        engine.addService<CameraRegistry>();
        const content::LevelLayout& layout = shipped().levels.at(static_cast<size_t>(index));
        engine.build([&] {
            root = &engine.createObject(str("Level", index + 1));
            scenes::buildLevel(engine, *root, layout).script->setEnabled(false);
            // The box round the route starts at its first point, so the route must have at least
            // one. Heights are set to 0 because only the middle in plan is needed.
            Vec3 low = layout.route.front(), high = low;
            for (Vec3 p : layout.route) {
                low = {std::min(low.x, p.x), 0, std::min(low.z, p.z)};
                high = {std::max(high.x, p.x), 0, std::max(high.z, p.z)};
            }
            GameObject& eye = engine.createObject("Above");
            // From 3000 up, a 60 degree view takes in 2 * 3000 * tan 30, about 3464 units, on the
            // axis it is measured along.
            eye.transform().setPosition((low + high) * 0.5f + Vec3{0, 3000, 0});
            // Looking straight down, the usual up direction would be parallel to the view and
            // leave the roll open, so forward is passed as the up vector.
            eye.transform().setRotation(Quat::lookRotation(Vec3{0, -1, 0}, Vec3::forward()));
            Camera& camera = eye.addComponent<Camera>();
            camera.fieldOfView = 60;
            // This has to be more than the 3000 the eye stands above the level, or everything
            // would be cut off.
            camera.farClipPlane = 10000;
            camera.depth = 1000;  // over the level's own cameras (its intro, its trains)
        });
        driver.frames(1);
        EXPECT_TRUE(WorldFrameBuilder().build(engine, frame));
    }

    std::vector<GameObject*> objects() const {
        std::vector<GameObject*> all;
        collect(*root, all);
        return all;
    }
    std::vector<GameObject*> named(const std::function<bool(const std::string&)>& match) const {
        std::vector<GameObject*> found;
        for (GameObject* o : objects()) {
            if (match(o->name())) found.push_back(o);
        }
        return found;
    }
    // Parts are matched by shape and place only, so two parts of one shape at the same point both
    // count as drawn as soon as either is.
    bool drawn(const GameObject& part) const {
        const Vec3 at = part.transform().position();
        return std::any_of(frame.meshes.begin(), frame.meshes.end(), [&](const MeshDraw& m) {
            return m.shape == part.visual().shape && distance(m.position, at) < 1e-3f;
        });
    }

    GameObject* root = nullptr;
    WorldFrame frame;
};

// Tells a model from its own parts, whose names begin with the model's: with the stem "Tree",
// "Tree12" passes, while "Tree" has no number and "Tree12Trunk" has letters after it.
bool numbered(const std::string& name, const std::string& stem) {
    if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return false;
    return std::all_of(name.begin() + static_cast<long>(stem.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// A part is looked up under the model's name plus a suffix, so "Walls" of "House3" is
// "House3Walls". Entries in skip are matched anywhere in a part's name and take that part out of
// the drawing and bounds checks. The bounds are measured from the model's origin along its own
// axes.
struct ModelKind {
    const char* what;
    std::function<bool(const std::string&)> is;
    std::vector<std::string> parts;      // after the model's name
    Vec3 low, high;                      // its bounds in its own space
    std::vector<std::string> skip = {};  // part families that are not the model (what it shows)
};

// Whether the part shows whenever its model does.
bool shownWith(const GameObject& part, const GameObject& model) {
    // Climbs from the part towards the model and stops short of the model itself. Each step asks
    // activeSelf(), since activeInHierarchy() would be false for every part of a model that waits
    // hidden.
    for (const Transform* t = &part.transform(); t && &t->gameObject() != &model; t = t->parent()) {
        if (!t->gameObject().activeSelf()) return false;
    }
    return true;
}

// Every drawn part of the model lies in its bounds and is a mesh of the frame (traffic that
// waits hidden for its switch is drawn once it comes); every named part is there.
void checkModel(const LevelFromAbove& level, const ModelKind& kind, GameObject& model) {
    SCOPED_TRACE(model.name());
    const Transform& space = model.transform();
    const bool showing = model.activeInHierarchy();
    std::vector<GameObject*> parts;
    for (Transform* child : space.children()) collect(child->gameObject(), parts);
    int shown = 0;
    for (GameObject* part : parts) {
        const bool skipped = std::any_of(kind.skip.begin(), kind.skip.end(), [&](const auto& s) {
            return part->name().find(s) != std::string::npos;
        });
        if (skipped) continue;
        if (!shownWith(*part, model) || part->visual().shape == Shape::None) continue;
        ++shown;
        if (showing) {
            EXPECT_TRUE(level.drawn(*part)) << part->name() << " is not drawn";
        }
        // Taking off the model's position and undoing its rotation gives the part's place along
        // the model's own axes, so a house that is turned meets the same bounds as one that is
        // not. A scale on the model is not divided out.
        const Vec3 local =
            space.rotation().inverse() * (part->transform().position() - space.position());
        // Only the height widens the check beyond the middle: a part 2 high at local y 1 is tried
        // at 1, 2 and 0.
        const Vec3 half = part->visual().size * 0.5f;
        // The part's middle and the ends of its longest extent along each axis, roughly.
        for (const Vec3 p : {local, local + Vec3{0, half.y, 0}, local - Vec3{0, half.y, 0}}) {
            EXPECT_TRUE(p.x >= kind.low.x && p.y >= kind.low.y && p.z >= kind.low.z &&
                        p.x <= kind.high.x && p.y <= kind.high.y && p.z <= kind.high.z)
                << part->name() << " reaches (" << p.x << ", " << p.y << ", " << p.z
                << ") outside the " << kind.what;
        }
    }
    EXPECT_GE(shown, 2) << "a " << kind.what << " of a single part";
    for (const std::string& suffix : kind.parts) {
        const std::string name = model.name() + suffix;
        const auto it = std::find_if(parts.begin(), parts.end(),
                                     [&](GameObject* p) { return p->name() == name; });
        // A fatal failure returns from checkModel() only, so the caller goes on with the next
        // model.
        ASSERT_NE(it, parts.end()) << "no part " << name;
        EXPECT_TRUE(shownWith(**it, model)) << name << " is hidden";
    }
}

TEST(WorldModelsTest, EveryModelOfEveryLevelDrawsItsNamedPartsInsideItsBounds) {
    const float personHalf = 0.6f;
    // Half the road plus room for two post widths on each side.
    const float archHalf = scenes::kRoadWidth / 2 + 2 * scenes::models::kArchPostWidth;
    const std::vector<std::string> person = {"Body",          "Face",           "Hair",
                                             "EyeLeft",       "EyeRight",       "Mouth",
                                             "ArmLeftSleeve", "ArmRightSleeve", "ArmLeftHand",
                                             "ArmRightHand",  "LegLeftTrouser", "LegRightTrouser"};
    const ModelKind kinds[] = {
        {"customer",
         [](const std::string& n) {
             return numbered(n, "Customer") || numbered(n, "Receiver") || n == "Shopkeeper";
         },
         person,
         // A waving arm reaches up and out.
         {-personHalf - 0.2f, -0.95f, -personHalf},
         {personHalf + 0.2f, 1.5f, personHalf},
         {"ItemBox", "Arrow"}},
        {"house",
         [](const std::string& n) { return numbered(n, "House"); },
         {"Walls", "Roof", "Door", "WindowLeft", "WindowRight"},
         {-3.05f, 0, -3.05f},
         {3.05f, 5.05f, 3.1f},
         {"Fence"}},
        {"tree",
         [](const std::string& n) { return numbered(n, "Tree"); },
         {"Trunk"},
         {-1.35f, 0, -1.35f},
         {1.35f, 4.05f, 1.35f}},
        {"lamp post",
         [](const std::string& n) { return numbered(n, "LampPost"); },
         {"Pole", "Arm", "Lamp"},
         {-0.2f, 0, -0.2f},
         {0.2f, scenes::models::kLampPostHeight + 0.05f, 1.0f}},
        {"finish arch",
         [](const std::string& n) { return n == "FinishArch"; },
         {},
         {-archHalf, 0, -0.2f},
         {archHalf, scenes::models::kArchHeight + 0.05f, 0.2f},
         {"winEffect"}},
    };
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(str("level ", index + 1));
        const LevelFromAbove level(index);
        for (const ModelKind& kind : kinds) {
            // A level may have none of a kind; the loop then does nothing and reports no failure.
            // The arch is stricter: exactly one must be found just below.
            for (GameObject* model : level.named(kind.is)) checkModel(level, kind, *model);
        }
        // The finish arch's own parts carry the arch's names.
        const auto arch = level.named([](const std::string& n) { return n == "FinishArch"; });
        ASSERT_EQ(arch.size(), 1u);
        // These names do not start with "FinishArch", so the kind above lists no parts for the
        // arch and they are looked for here by their whole names.
        for (const char* part : {"FinishPostLeft", "FinishPostRight", "FinishBanner"}) {
            ASSERT_NE(arch[0]->transform().find(part), nullptr) << part;
            EXPECT_TRUE(level.drawn(arch[0]->transform().find(part)->gameObject()));
        }

        // Movers: each model fills its footprint, whatever it is.
        const auto& traffic = shipped().levels[static_cast<size_t>(index)].traffic;
        for (size_t i = 0; i < traffic.size(); ++i) {
            const content::Footprint body = content::moverFootprint(traffic[i].type);
            // The footprint is used for width and length only, so the height is chosen here by the
            // type of traffic.
            const float height = traffic[i].type == content::TrafficType::Car     ? 1.5f
                                 : traffic[i].type == content::TrafficType::Human ? 1.8f
                                                                                  : 0.8f;
            const std::string name = str("Traffic", i + 1, "Model");
            auto models = level.named([&](const std::string& n) { return n == name; });
            ASSERT_EQ(models.size(), 1u) << name;
            const std::vector<std::string> carParts = {
                "Body",           "Cabin",          "Windscreen",      "RearWindow",
                "SideWindows",    "FrontLeftWheel", "FrontRightWheel", "BackLeftWheel",
                "BackRightWheel", "HeadlightLeft",  "HeadlightRight",  "TaillightLeft",
                "TaillightRight"};
            const float margin = 0.12f;
            // A mover's bounds reach equally far above and below its origin: a car 1.5 high with
            // the 0.12 margin may span -0.87 to 0.87, whereas a house starts at 0. The matcher is
            // left empty because the model was found by name and checkModel() does not call it;
            // calling an empty std::function would throw.
            const ModelKind mine{
                "mover",
                {},
                traffic[i].type == content::TrafficType::Car ? carParts
                : traffic[i].type == content::TrafficType::Human
                    ? person
                    : std::vector<std::string>{"Body", "Head", "Snout"},
                {-body.width / 2 - margin, -height / 2 - margin, -body.length / 2 - margin},
                {body.width / 2 + margin, height / 2 + margin, body.length / 2 + margin},
                {"Coat"}};
            checkModel(level, mine, *models[0]);
        }
    }
}

TEST(WorldModelsTest, TriggerZonesDrawNothingButWhatTheyShow) {
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(str("level ", index + 1));
        const LevelFromAbove level(index);
        int zones = 0;
        for (GameObject* o : level.objects()) {
            const BoxCollider* box = o->getComponent<BoxCollider>();
            if (!box || !box->isTrigger) continue;
            ++zones;
            EXPECT_EQ(o->visual().shape, Shape::None) << o->name() << " is drawn";
            const Vec3 at = o->transform().position();
            for (const MeshDraw& m : level.frame.meshes) {
                // The shape check above covers only the zone's own object; this one also catches a
                // child or neighbour drawn with the same centre and size. Both must match, so
                // something of another size standing in the middle of a zone is allowed.
                EXPECT_FALSE(distance(m.position, at) < 1e-3f &&
                             distance(m.size, box->size()) < 1e-3f)
                    << o->name() << " draws its own volume";
            }
        }
        // Without a zone none of the checks above would have run, so each level must have at least
        // one.
        EXPECT_GT(zones, 0);
    }
}

}  // namespace
}  // namespace bc
