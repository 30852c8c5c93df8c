/*
 * Makes callables that each build one object when the engine runs them, so nothing is created
 * while the templates themselves are put together. Captured values, such as the throwing speed,
 * the skins pointer and the reference to the carrier's stack, travel inside the callable and are
 * read at each spawn. Stacked boxes and the loose boxes of a fallen load share boxModels, which is
 * why a loose box can show pizza or cash just as its counterpart on the carrier does. The wreck
 * and the fallen load are separate objects; the wreck only carries the point that tells where the
 * load belongs.
 */
#include "scenes/rider_templates.h"

#include <string>

#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "run/check_point_handler.h"
#include "run/death_prefab_handler.h"
#include "run/parcel_projectile.h"
#include "run/parcel_script.h"
#include "scenes/level_pieces.h"
#include "scenes/models/delivery_models.h"
#include "scenes/models/palette.h"
#include "scenes/rider_look.h"

namespace bc::scenes {

namespace {

// Sets a box's models, the collider of a loose box and the stacking step of the fallen load alike,
// so a change here moves them together.
constexpr Vec3 kBoxSize{0.5f, 0.1f, 0.5f};
// For bundles on their own, spawned or fallen. The cash model inside a box takes kBoxSize instead.
constexpr Vec3 kBundleSize{0.5f, 0.3f, 0.3f};

// One of a box's models: an object the delivery shows or hides, its parts below it.
GameObject& boxModel(Engine& engine, Transform& box, const std::string& name,
                     const std::string& label,
                     void (*model)(Engine&, Transform&, const std::string&, Vec3), Vec3 size) {
    // The holder has no shape, so switching this one object is enough to show or hide the whole
    // model.
    GameObject& shown = localPiece(engine, box, name, Visual{Shape::None, Vec3::zero(), {}, label});
    model(engine, shown.transform(), name, size);
    return shown;
}

// The three models of a box, one shown at a time.
void boxModels(Engine& engine, GameObject& box, ParcelScript& parcel, bool paid) {
    parcel.parcelPrefab =
        boxModel(engine, box.transform(), "parcelPrefab", "pizza", models::pizzaBoxModel, kBoxSize);
    parcel.cashPrefab =
        boxModel(engine, box.transform(), "cashPrefab", "cash", models::cashBundleModel, kBoxSize);
    parcel.specialBox = boxModel(engine, box.transform(), "specialBox", "special parcel",
                                 models::parcelModel, kBoxSize);
    // These three switches leave exactly one model on: cash when paid, otherwise pizza. The
    // special parcel starts off in both cases. showsCash later reads the cash model's switch to
    // tell the two states apart.
    parcel.parcelPrefab->setActive(!paid);
    parcel.cashPrefab->setActive(paid);
    parcel.specialBox->setActive(false);
}

// One loose piece of the fallen load, held still until the crash sets its body free.
GameObject& loosePiece(Engine& engine, Transform& load, const std::string& name, Vec3 size,
                       float height, bool paid, bool bundle) {
    GameObject& piece = engine.createObject(name, &load);
    piece.visual() = {Shape::None, Vec3::zero(), {}, bundle ? "cash" : "box"};
    piece.transform().setLocalPosition({0, height, 0});
    piece.addComponent<BoxCollider>().setSize(size);
    Rigidbody& body = piece.addComponent<Rigidbody>();
    body.isKinematic = true;
    ParcelScript& parcel = piece.addComponent<ParcelScript>();
    // A bundle gets a cash model and nothing else. The other models and the rb list are not filled
    // for it, and `paid` is not read, so code that walks over loose pieces has to allow for those
    // fields being empty.
    if (bundle) {
        parcel.cashPrefab = boxModel(engine, piece.transform(), "cashPrefab", "cash",
                                     models::cashBundleModel, size);
    } else {
        boxModels(engine, piece, parcel, paid);
        // For a box 0.1 high the lid's middle sits at 0.05 + 0.02 = 0.07. Being 0.02 thick, it
        // starts at 0.06, just above the box's top at 0.05, so the two colliders do not overlap at
        // the start.
        GameObject& lid =
            localPiece(engine, piece.transform(), name + "Lid",
                       Visual{Shape::Box, {size.x, 0.02f, size.z}, level_colours::kPizzaBox, "lid"},
                       {0, size.y / 2 + 0.02f, 0});
        lid.addComponent<BoxCollider>().setSize({size.x, 0.02f, size.z});
        Rigidbody& lidBody = lid.addComponent<Rigidbody>();
        // The lid has a body of its own and is held still like the box. Only the lid's body goes
        // into the rb list; the box's body is found on the piece itself.
        lidBody.isKinematic = true;
        parcel.rb = {Ref<Rigidbody>(lidBody)};
    }
    return piece;
}

// An empty reference or a box without a cash model counts as not paid, so the loose copy shows
// pizza.
bool showsCash(const Ref<ParcelScript>& box) {
    return box && box->cashPrefab && box->cashPrefab->activeSelf();
}

}  // namespace

Template pizzaBoxTemplate() {
    return [](Engine& engine) -> GameObject& {
        GameObject& box = engine.createObject("PizzaBox");
        box.visual() = {Shape::None, Vec3::zero(), {}, "box"};
        boxModels(engine, box, box.addComponent<ParcelScript>(), false);
        return box;
    };
}

Template thrownPizzaTemplate(float speed) {
    return [speed](Engine& engine) -> GameObject& {
        GameObject& pizza = engine.createObject("ThrownPizza");
        pizza.visual() = {Shape::None, Vec3::zero(), {}, "pizza"};
        models::pizzaBoxModel(engine, pizza.transform(), "ThrownPizza", {0.45f, 0.08f, 0.45f});
        pizza.addComponent<ParcelProjectile>().speed = speed;
        return pizza;
    };
}

Template cashBundleTemplate() {
    return [](Engine& engine) -> GameObject& {
        GameObject& bundle = engine.createObject("CashBundle");
        bundle.visual() = {Shape::None, Vec3::zero(), {}, "cash"};
        models::cashBundleModel(engine, bundle.transform(), "CashBundle", kBundleSize);
        return bundle;
    };
}

Template cashBurstTemplate() {
    return [](Engine& engine) -> GameObject& {
        GameObject& burst = engine.createObject("CashBurst");
        burst.visual() = {Shape::Sphere, {1.6f, 1.6f, 1.6f}, palette::kCashBurst, "cash burst"};
        return burst;
    };
}

Template wreckTemplate(const content::Skins& skins) {
    // The callable keeps a pointer rather than a copy, so the skins are looked up each time a
    // wreck is built.
    const content::Skins* looks = &skins;
    return [looks](Engine& engine) -> GameObject& {
        GameObject& wreck = engine.createObject("Wreck");
        wreck.visual() = {Shape::None, Vec3::zero(), {}, "wreck"};
        RiderLook look = buildRiderLook(engine, wreck.transform(), *looks, {}, true);
        // Fallen over on its side.
        look.model->transform().setLocalEulerAngles({0, 0, 80});
        look.model->transform().setLocalPosition({0.6f, 0.3f, 0});
        // Hangs from the wreck's root and not from the tilted model, so the 80 degree turn does
        // not swing the point or tilt what is laid there.
        GameObject& point = engine.createObject("pointToCopyCash", &wreck.transform());
        point.visual() = {Shape::None, Vec3::zero(), {}, "load"};
        point.transform().setLocalPosition({-0.8f, 0.6f, -0.6f});
        wreck.addComponent<DeathPrefabHandler>().pointToCopyCash = point;
        wreck.setActive(false);
        return wreck;
    };
}

Template fallenLoadTemplate(Ref<CheckPointHandler> stack) {
    return [stack](Engine& engine) -> GameObject& {
        GameObject& load = engine.createObject("FallenLoad");
        load.visual() = {Shape::None, Vec3::zero(), {}, "load"};
        // The copy of the carrier; the crash switches its animator off.
        load.addComponent<Animator>().setController(
            parameterController("Carrier", {"Idle", "Trigger"}, {}, {}));
        // With no stack to copy, the load is still a valid object with its animator, only without
        // pieces.
        if (!stack) return load;
        // Heights are those of a piece's middle, so half a box puts the first one's underside at
        // the load's origin.
        float height = kBoxSize.y / 2;
        int n = 0;
        for (const Ref<ParcelScript>& box : stack->boxStack) {
            loosePiece(engine, load.transform(), str("LooseBox", ++n), kBoxSize, height,
                       showsCash(box), false);
            // Boxes step up by 0.15: middles at 0.05, 0.2, 0.35. A lid's top is 0.08 above its
            // box's middle and the next box begins at 0.10, so the extra 0.05 is what makes room
            // for the lid.
            height += kBoxSize.y + 0.05f;
        }
        // Only the number of bundles matters here, the entries are not read. Both the height and
        // `n` run on from the boxes: after three boxes the first bundle is LooseCash4.
        for (size_t i = 0; i < stack->cashStack.size(); ++i) {
            loosePiece(engine, load.transform(), str("LooseCash", ++n), kBundleSize, height, true,
                       true);
            height += kBundleSize.y + 0.05f;
        }
        return load;
    };
}

}  // namespace bc::scenes
