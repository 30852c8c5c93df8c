/*
 * Places the people who take or hand over boxes, and links each to the route zone that serves
 * them. The three builders share one pattern: make a zone, give it a CheckPoints, then let
 * `customer` stand a person beside the road and fill in that point's animator, arrow, particles
 * and emoticons. Objects and links exist at once, while models are handed to the frame as
 * dressing, to be built later. The moves depend on the person's name, because clips find body
 * parts by it.
 */
#include "scenes/level_customers.h"

#include <string>

#include "platform/animation/animator.h"
#include "run/check_points.h"
#include "run/emoji_handler.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"
#include "scenes/models/delivery_models.h"
#include "scenes/models/person_model.h"
#include "scenes/models/street_furniture.h"

namespace bc::scenes {

namespace {

constexpr float kBodyHeight = models::kPersonHeight;
constexpr Vec3 kParcelSize{0.5f, 0.12f, 0.5f};
constexpr float kArrowLength = 0.8f;
constexpr float kEmoticonSize = 0.55f;

// A single key, so the part keeps this pose for the whole clip.
Vec3Curve held(Vec3 pose) {
    return Vec3Curve{{0, pose}};
}

// A looping swing of a part between two poses.
Vec3Curve swing(Vec3 from, Vec3 to, float period) {
    // The first and last keys are the same pose, so a looping clip repeats without a jump. A
    // period of 0.9 puts the far pose at 0.45.
    return Vec3Curve{{0, from}, {period / 2, to}, {period, from}};
}

// Sets the turn alone; the motion's other curves keep their defaults.
PartMotion moving(std::string part, Vec3Curve turn) {
    PartMotion m;
    m.part = std::move(part);
    m.localEulerAngles = std::move(turn);
    return m;
}

// Waves while waiting, dances on "Dance", cheers on "happy", hangs its head on "sad". The whole
// body only scales; arms, legs and head move as parts, so one controller shape serves every
// customer wherever it stands.
AnimatorController customerController(const std::string& name) {
    namespace part = models::person_part;
    // The controller's name is the same for everybody, but its clips name this person's own parts,
    // so it cannot be shared between two customers.
    AnimatorController c;
    c.name = "Customer";
    c.addTrigger("Dance").addTrigger("happy").addTrigger("sad");
    AnimationClip wave;
    wave.name = "Wave";
    wave.duration = 0.9f;
    wave.loop = true;
    wave.parts = {moving(part::armRight(name), swing({0, 0, 150}, {0, 0, 115}, wave.duration)),
                  moving(part::armLeft(name), held(Vec3::zero()))};
    AnimationClip bounce;
    bounce.name = "Bounce";
    bounce.duration = 0.5f;
    bounce.loop = true;
    // Wider as it gets lower, 1.1 across against 0.9 high, so the body seems to squash and not
    // shrink. The middle key is at half the duration.
    bounce.localScale =
        Vec3Curve{{0, Vec3::one()}, {0.25f, {1.1f, 0.9f, 1.1f}}, {0.5f, Vec3::one()}};
    bounce.parts = {moving(part::armRight(name), swing({0, 0, 160}, {0, 0, 100}, 0.5f)),
                    moving(part::armLeft(name), swing({0, 0, -100}, {0, 0, -160}, 0.5f)),
                    moving(part::legLeft(name), swing({0, 0, -15}, Vec3::zero(), 0.5f)),
                    moving(part::legRight(name), swing(Vec3::zero(), {0, 0, 15}, 0.5f)),
                    moving(part::head(name), swing({0, 0, 12}, {0, 0, -12}, 0.5f))};
    // Copying brings the loop flag along; the name, length, scale and parts are then replaced, so
    // later changes to those in the bounce do not reach the cheer.
    AnimationClip cheer = bounce;
    cheer.name = "Cheer";
    cheer.duration = 0.4f;
    cheer.localScale =
        Vec3Curve{{0, Vec3::one()}, {0.2f, {0.95f, 1.1f, 0.95f}}, {0.4f, Vec3::one()}};
    cheer.parts = {moving(part::armRight(name), swing({0, 0, 170}, {0, 0, 140}, 0.4f)),
                   moving(part::armLeft(name), swing({0, 0, -170}, {0, 0, -140}, 0.4f)),
                   moving(part::head(name), held({-15, 0, 0}))};
    AnimationClip droop;
    droop.name = "Droop";
    droop.duration = 0.4f;
    // Ends on the lowered pose instead of returning to the start, unlike the bounce and the cheer,
    // so the clip's last moment is the sad stance.
    droop.localScale = Vec3Curve{{0, Vec3::one()}, {0.4f, {1, 0.88f, 1}}};
    droop.parts = {moving(part::head(name), Vec3Curve{{0, Vec3::zero()}, {0.4f, {30, 0, 0}}}),
                   moving(part::armRight(name), held({-10, 0, 5})),
                   moving(part::armLeft(name), held({-10, 0, -5}))};
    c.addState("Idle", wave).addState("Dance", bounce).addState("Happy", cheer);
    c.addState("Sad", droop);
    c.addTransition(AnimatorTransition::onTrigger("", "Dance", "Dance"));
    // The state is "Happy" but the trigger is "happy". The spelling must match the trigger added
    // above, as names are compared as text.
    c.addTransition(AnimatorTransition::onTrigger("", "Happy", "happy"));
    c.addTransition(AnimatorTransition::onTrigger("", "Sad", "sad"));
    return c;
}

// A pop-up emoticon over the customer's head that hides itself after two seconds.
GameObject& emoticon(const LevelFrame& frame, Transform& person, const std::string& name,
                     bool happy, float sideways) {
    // The person's origin is mid-body, so half the height reaches the top of the head and 0.6 more
    // clears it.
    GameObject& face = localPiece(frame.engine(), person, name,
                                  Visual{Shape::None, Vec3::zero(), {}, happy ? "happy" : "sad"},
                                  {sideways, kBodyHeight / 2 + 0.6f, 0});
    frame.dressAs(face, models::emoticonModel, name, kEmoticonSize, happy);
    face.addComponent<EmojiHandler>();
    face.setActive(false);
    return face;
}

// A customer standing `side` off the route at `at`, facing the road, wired into `point`. The
// object's origin is the middle of the body, where thrown pizzas fly to.
GameObject& customer(const LevelFrame& frame, const std::string& name, float at, float side,
                     const models::PersonLook& look, CheckPoints& point) {
    // The stand point is half a body up, which puts the feet at road level. The point faced is
    // raised by the same amount, so the person looks level at the road and does not tilt down to
    // it.
    Engine& engine = frame.engine();
    const Vec3 stand = frame.beside(at, side, kBodyHeight / 2);
    GameObject& person =
        worldPiece(engine, frame.root(), name, Visual{Shape::None, Vec3::zero(), {}, "customer"},
                   stand, frame.facing(stand, frame.onRoute(at, kBodyHeight / 2), at));
    Animator& animator = person.addComponent<Animator>();
    point.nPcaAnimator = animator;
    // The moves come with the body they move, before the animator first runs.
    frame.dress(person, [name, look](Engine& engine, Transform& at) {
        models::buildPerson(engine, at, name, look);
        if (auto* moves = at.gameObject().getComponent<Animator>())
            moves->setController(customerController(name));
    });

    Transform& body = person.transform();
    // The arrow is left switched on, while the particles and both emoticons start hidden.
    point.arrow =
        localPiece(engine, body, name + "Arrow", Visual{Shape::None, Vec3::zero(), {}, "arrow"},
                   {0, kBodyHeight / 2 + 0.6f, 0});
    frame.dressAs(*point.arrow, models::arrowModel, name + "Arrow", kArrowLength);
    GameObject& particles =
        localPiece(engine, body, name + "Particles",
                   Visual{Shape::None, Vec3::zero(), {}, "celebration"}, {0, 0.4f, 0});
    frame.dressAs(particles, models::confettiModel, name + "Particles", 0.8f);
    particles.setActive(false);
    point.checkPointParticles = {Ref<GameObject>(particles)};
    // The two faces sit 0.35 to either side of the middle, so they do not share one spot.
    point.emoji = emoticon(frame, body, name + "Emoji", true, 0.35f);
    point.Bademoji = emoticon(frame, body, name + "Bademoji", false, -0.35f);
    return person;
}

// Parcels at the customer's feet, stacked, hidden until handed over.
void itemBoxes(const LevelFrame& frame, GameObject& person, const std::string& name, int count,
               bool special, CheckPoints& point) {
    Engine& engine = frame.engine();
    for (int i = 0; i < count; ++i) {
        const std::string boxName = str(name, "ItemBox", i + 1);
        // Boxes are 0.12 thick and placed by their middles: the first lies 0.06 above the feet,
        // the second 0.18, so they touch without overlapping. The 0.55 puts the stack in front of
        // the person.
        GameObject& box = localPiece(
            engine, person.transform(), boxName, Visual{Shape::None, Vec3::zero(), {}, "delivered"},
            {0, -kBodyHeight / 2 + kParcelSize.y * (static_cast<float>(i) + 0.5f), 0.55f});
        frame.dressAs(box, special ? models::parcelModel : models::pizzaBoxModel, boxName,
                      kParcelSize);
        box.setActive(false);
        // Added from the bottom up, so the list's order is also the stacking order. A count of
        // zero leaves the list empty.
        point.itemBoxes.emplace_back(box);
    }
}

}  // namespace

// The layout gives two counts: `noOfItemBox` goes to the checkpoint, while `itemBoxes` says how
// many box objects to stack. They are separate values and may differ.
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
        GameObject& person =
            customer(frame, "Customer" + n, c.place.at, c.place.side, models::personLook(i), point);
        itemBoxes(frame, person, "Customer" + n, c.itemBoxes, false, point);
    }
}

// A level without a shop gets none of these objects.
void buildParcelPickUp(const LevelFrame& frame) {
    const auto& shop = frame.layout().parcelPickUp;
    if (!shop) return;
    Engine& engine = frame.engine();
    const float at = shop->place.at;
    const float side = shop->place.side;
    // The sign that leads back to the route. A shopkeeper at side 4 has the counter at 2.9, one at
    // -4 has it at -2.9; a side of exactly 0 counts as positive.
    const float towardRoad = side >= 0 ? -1.0f : 1.0f;

    Zone zone = routeZone(frame, "ParcelPickUp", "ParcelPickUp", at, level_colours::kParcelZone);
    CheckPoints& point = zone.object.addComponent<CheckPoints>();
    point.parcelType = ParcelType::SpecialBox;
    // The shopkeeper receives nothing, so the count is zero and no boxes are stacked here.
    point.noOfItemBox = 0;
    customer(frame, "Shopkeeper", at, side, models::personLook(7), point);

    const Vec3 counter = frame.beside(at, side + towardRoad * 1.1f);
    // Hung under the level root, not under the zone, whose children must be parcels alone.
    GameObject& stall =
        worldPoint(engine, frame.root(), "ParcelShopCounter", counter, frame.alongRoute(at));
    stall.visual().label = "parcel shop";
    frame.dressAs(stall, models::shopCounterModel, std::string("ParcelShopCounter"));
    // The parcels on display are the zone's only children: loading takes them one by one.
    for (int i = 0; i < shop->parcels; ++i) {
        // Centres the row on the shop, 0.55 apart: three parcels lie at -0.55, 0 and 0.55, two at
        // -0.275 and 0.275. Dividing by 2.0f keeps the half that whole numbers would lose.
        const float along = (static_cast<float>(i) - (shop->parcels - 1) / 2.0f) * 0.55f;
        const std::string parcelName = str("ShopParcel", i + 1);
        GameObject& parcel =
            worldPiece(engine, zone.object.transform(), parcelName,
                       Visual{Shape::None, Vec3::zero(), {}, "special parcel"},
                       frame.beside(at + along, side + towardRoad * 1.1f, 1.0f + kParcelSize.y / 2),
                       frame.alongRoute(at));
        frame.dressAs(parcel, models::parcelModel, parcelName, kParcelSize);
    }
}

// Like the deliveries, but with special boxes, and here one layout value sets both the
// checkpoint's count and the number of boxes stacked, so the two agree.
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
        // Looks start three further on, so the first receiver is not dressed from the same look
        // number as the first customer.
        GameObject& person = customer(frame, "Receiver" + n, r.place.at, r.place.side,
                                      models::personLook(i + 3), point);
        itemBoxes(frame, person, "Receiver" + n, r.itemBoxes, true, point);
    }
}

}  // namespace bc::scenes
