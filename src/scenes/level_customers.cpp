#include "scenes/level_customers.h"

#include <string>

#include "platform/animation/animator.h"
#include "run/check_points.h"
#include "run/emoji_handler.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

namespace {

constexpr float kBodyHeight = 1.8f;
constexpr Vec3 kBodySize{0.6f, kBodyHeight, 0.6f};
constexpr Vec3 kParcelSize{0.5f, 0.12f, 0.5f};

// Stands still, dances on "Dance" or "happy", droops on "sad". The moves only scale the body,
// so one controller serves every customer wherever it stands.
AnimatorController customerController() {
    AnimatorController c;
    c.name = "Customer";
    c.addTrigger("Dance").addTrigger("happy").addTrigger("sad");
    AnimationClip bounce;
    bounce.name = "Bounce";
    bounce.duration = 0.5f;
    bounce.loop = true;
    bounce.localScale =
        Vec3Curve{{0, Vec3::one()}, {0.25f, {1.1f, 0.9f, 1.1f}}, {0.5f, Vec3::one()}};
    AnimationClip droop;
    droop.name = "Droop";
    droop.duration = 0.4f;
    droop.localScale = Vec3Curve{{0, Vec3::one()}, {0.4f, {1, 0.88f, 1}}};
    c.addState("Idle").addState("Dance", bounce).addState("Sad", droop);
    c.addTransition(AnimatorTransition::onTrigger("", "Dance", "Dance"));
    c.addTransition(AnimatorTransition::onTrigger("", "Dance", "happy"));
    c.addTransition(AnimatorTransition::onTrigger("", "Sad", "sad"));
    return c;
}

// A pop-up emoticon over the customer's head that hides itself after two seconds.
GameObject& emoticon(Engine& engine, Transform& person, const std::string& name, Colour colour,
                     float sideways) {
    GameObject& face =
        localPiece(engine, person, name, Visual{Shape::Quad, {0.6f, 0.6f, 0}, colour, name},
                   {sideways, kBodyHeight / 2 + 0.6f, 0});
    face.addComponent<EmojiHandler>();
    face.setActive(false);
    return face;
}

// A customer standing `side` off the route at `at`, facing the road, wired into `point`. The
// object's origin is the middle of the body, where thrown pizzas fly to.
GameObject& customer(const LevelFrame& frame, const std::string& name, float at, float side,
                     Colour colour, CheckPoints& point) {
    Engine& engine = frame.engine();
    const Vec3 stand = frame.beside(at, side, kBodyHeight / 2);
    GameObject& person = worldPiece(engine, frame.root(), name,
                                    Visual{Shape::Capsule, kBodySize, colour, "customer"}, stand,
                                    frame.facing(stand, frame.onRoute(at, kBodyHeight / 2), at));
    Animator& animator = person.addComponent<Animator>();
    animator.setController(customerController());
    point.nPcaAnimator = animator;

    Transform& body = person.transform();
    point.arrow =
        localPiece(engine, body, name + "Arrow",
                   Visual{Shape::Cylinder, {0.3f, 0.6f, 0.3f}, level_colours::kArrow, "arrow"},
                   {0, kBodyHeight / 2 + 1.2f, 0});
    GameObject& particles = localPiece(
        engine, body, name + "Particles",
        Visual{Shape::Sphere, {1.6f, 1.6f, 1.6f}, level_colours::kParticles, "celebration"},
        {0, 0.4f, 0});
    particles.setActive(false);
    point.checkPointParticles = {Ref<GameObject>(particles)};
    point.emoji = emoticon(engine, body, name + "Emoji", level_colours::kHappy, 0.35f);
    point.Bademoji = emoticon(engine, body, name + "Bademoji", level_colours::kSad, -0.35f);
    return person;
}

// Parcels at the customer's feet, stacked, hidden until handed over.
void itemBoxes(Engine& engine, GameObject& person, const std::string& name, int count,
               Colour colour, CheckPoints& point) {
    for (int i = 0; i < count; ++i) {
        GameObject& box = localPiece(
            engine, person.transform(), str(name, "ItemBox", i + 1),
            Visual{Shape::Box, kParcelSize, colour, "delivered"},
            {0, -kBodyHeight / 2 + kParcelSize.y * (static_cast<float>(i) + 0.5f), 0.55f});
        box.setActive(false);
        point.itemBoxes.emplace_back(box);
    }
}

}  // namespace

void buildDeliveries(const LevelFrame& frame) {
    const auto& checkpoints = frame.layout().checkpoints;
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        const auto& c = checkpoints[i];
        const std::string n = std::to_string(i + 1);
        Zone zone = routeZone(frame, "PaperPoint" + n, "PaperPoint", c.place.at,
                              level_colours::kDeliveryZone);
        CheckPoints& point = zone.object.addComponent<CheckPoints>();
        point.noOfItemBox = c.noOfItemBox;
        point.parcelType = ParcelType::SimplePizzaBox;
        GameObject& person = customer(frame, "Customer" + n, c.place.at, c.place.side,
                                      level_colours::kCustomer, point);
        itemBoxes(frame.engine(), person, "Customer" + n, c.itemBoxes, level_colours::kPizzaBox,
                  point);
    }
}

void buildParcelPickUp(const LevelFrame& frame) {
    const auto& shop = frame.layout().parcelPickUp;
    if (!shop) return;
    Engine& engine = frame.engine();
    const float at = shop->place.at;
    const float side = shop->place.side;
    const float towardRoad = side >= 0 ? -1.0f : 1.0f;

    Zone zone = routeZone(frame, "ParcelPickUp", "ParcelPickUp", at, level_colours::kParcelZone);
    CheckPoints& point = zone.object.addComponent<CheckPoints>();
    point.parcelType = ParcelType::SpecialBox;
    point.noOfItemBox = 0;
    customer(frame, "Shopkeeper", at, side, level_colours::kShopkeeper, point);

    const Vec3 counter = frame.beside(at, side + towardRoad * 1.1f);
    worldPiece(engine, frame.root(), "ParcelShopCounter",
               Visual{Shape::Box, {1.8f, 1.0f, 0.8f}, level_colours::kProp, "parcel shop"},
               counter + Vec3{0, 0.5f, 0}, frame.alongRoute(at));
    // The parcels on display are the zone's only children: loading takes them one by one.
    for (int i = 0; i < shop->parcels; ++i) {
        const float along = (static_cast<float>(i) - (shop->parcels - 1) / 2.0f) * 0.55f;
        worldPiece(engine, zone.object.transform(), str("ShopParcel", i + 1),
                   Visual{Shape::Box, kParcelSize, level_colours::kSpecialParcel, "special parcel"},
                   frame.beside(at + along, side + towardRoad * 1.1f, 1.0f + kParcelSize.y / 2),
                   frame.alongRoute(at));
    }
}

void buildParcelReceivers(const LevelFrame& frame) {
    const auto& receivers = frame.layout().parcelReceivers;
    for (size_t i = 0; i < receivers.size(); ++i) {
        const auto& r = receivers[i];
        const std::string n = std::to_string(i + 1);
        Zone zone = routeZone(frame, "ParcelReceiver" + n, "ParcelReceiver", r.place.at,
                              level_colours::kParcelZone);
        CheckPoints& point = zone.object.addComponent<CheckPoints>();
        point.parcelType = ParcelType::SpecialBox;
        point.noOfItemBox = r.itemBoxes;
        GameObject& person = customer(frame, "Receiver" + n, r.place.at, r.place.side,
                                      level_colours::kCustomer, point);
        itemBoxes(frame.engine(), person, "Receiver" + n, r.itemBoxes,
                  level_colours::kSpecialParcel, point);
    }
}

}  // namespace bc::scenes
