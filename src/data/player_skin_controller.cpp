/*
 * Decides which rider and bike models are active and sets the animator and wheels to match.
 * PlayerChange first shows the stored skin and bike, then applies the dirt bike, girl and
 * SpooderMan flags in that order, each step hiding or overriding what earlier ones showed, so the
 * order matters. The mesh list holds rider skins below kRiderSkinCount and bikes from there on,
 * which lets one half be hidden without the other.
 */
#include "data/player_skin_controller.h"

#include "data/bike_handler.h"
#include "data/stored_keys.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace bc {

namespace {

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Hides the half-open range from `from` up to but not including `to`, cut off at the list's end.
// Empty entries are skipped.
void hideAll(const std::vector<Ref<GameObject>>& objects, size_t from = 0,
             size_t to = static_cast<size_t>(-1)) {
    for (size_t i = from; i < objects.size() && i < to; ++i) setShown(objects[i], false);
}

int readStored(Engine& engine, const StoredInt& spec) {
    return ReadStoredInt(engine.service<PreferenceStore>(), engine.log(), spec);
}

void writeInt(Engine& engine, std::string_view key, int value) {
    if (auto* store = engine.service<PreferenceStore>()) {
        store->setInt(key, value);
    } else {
        engine.log().error(str("rider look: no preference store, '", key, "' not written"));
    }
}

}  // namespace

// The flag accessors take the engine instead of using a component, so the profile can set a look
// in a scene that has no rider.
bool PlayerSkinController::GirlSkin(Engine& engine) {
    return readStored(engine, stored::kGirlSkin) == 1;
}
void PlayerSkinController::SetGirlSkin(Engine& engine, bool value) {
    writeInt(engine, kGirlSkinKey, value ? 1 : 0);
}
bool PlayerSkinController::DirtBike(Engine& engine) {
    return readStored(engine, stored::kDirtBike) == 1;
}
void PlayerSkinController::SetDirtBike(Engine& engine, bool value) {
    writeInt(engine, kDirtBikeKey, value ? 1 : 0);
}
bool PlayerSkinController::SpooderMan(Engine& engine) {
    return readStored(engine, stored::kSpooderMan) == 1;
}
void PlayerSkinController::SetSpooderMan(Engine& engine, bool value) {
    writeInt(engine, kSpooderManKey, value ? 1 : 0);
}

int PlayerSkinController::BasicItem() const {
    return readStored(engine(), stored::kBasicItem);
}
void PlayerSkinController::SetBasicItem(int value) {
    writeInt(engine(), kBasicItemKey, value);
}
int PlayerSkinController::SecondaryItem() const {
    // Bikes follow the rider skins in the scene's mesh list, so the range comes from the scene.
    const int last = static_cast<int>(playerMeshes.size()) - 1;
    // With 18 rider skins and 24 meshes the accepted range is 18 to 23. A bike index saved under a
    // longer list falls outside it and reads as the default bike.
    return readStored(engine(),
                      StoredInt{kSecondaryItemKey, kDefaultSecondaryItem, kRiderSkinCount, last});
}
void PlayerSkinController::SetSecondaryItem(int value) {
    writeInt(engine(), kSecondaryItemKey, value);
}

void PlayerSkinController::OnEnable() {
    // PlayerChange shows these two models when their flags are set but does not hide them by name
    // for the plain look, so they start hidden here.
    setShown(girlSkin, false);
    setShown(dirtBikeSkin, false);
    PlayerChange();
}

// Both come through the profile's door, already inside their ranges.
int PlayerSkinController::riderSkinIndex() const {
    return BasicItem();
}

int PlayerSkinController::bikeIndex() const {
    return SecondaryItem();
}

// An index outside the list gives an empty reference, which setShown and handWheels ignore, so
// callers need no check of their own.
Ref<GameObject> PlayerSkinController::mesh(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= playerMeshes.size()) return {};
    return playerMeshes[static_cast<size_t>(index)];
}

// The container is the skin's parent object. It is switched along with the skin because a child
// does not show under an inactive parent.
Ref<GameObject> PlayerSkinController::container(int riderSkin) const {
    const Ref<GameObject> skin = mesh(riderSkin);
    if (!skin) return {};
    Transform* parent = skin->transform().parent();
    return parent ? Ref<GameObject>(&parent->gameObject()) : Ref<GameObject>();
}

// A bike without a bikeHandler leaves the previous wheels in place.
void PlayerSkinController::handWheels(const Ref<GameObject>& bike) {
    if (!bike || !bikeController) return;
    const auto* wheels = bike->getComponent<bikeHandler>();
    if (!wheels) return;
    bikeController->backTire = wheels->backWheel;
    bikeController->frontTire = wheels->frontWheel;
}

void PlayerSkinController::setRiderController(const AnimatorController& controller) {
    if (myPlayerAnimator) myPlayerAnimator->setController(controller);
}

void PlayerSkinController::setRiderAvatar(const Avatar& riderAvatar) {
    if (myPlayerAnimator) myPlayerAnimator->setAvatar(riderAvatar);
}

void PlayerSkinController::PlayerChange() {
    const int skin = riderSkinIndex();
    const int bike = bikeIndex();
    const Ref<GameObject> riderSkin = mesh(skin);
    const Ref<GameObject> riderBike = mesh(bike);
    const Ref<GameObject> skinContainer = container(skin);

    // Skins and bikes share this list, so everything is hidden first and the chosen pair is shown
    // afterwards; the other order would hide the pair again.
    hideAll(playerMeshes);
    setShown(riderSkin, true);
    setShown(skinContainer, true);
    setShown(riderBike, true);

    if (!isDeathState) {
        handWheels(riderBike);
        // isVespa is indexed by mesh position, not by bike number. A list too short to cover the
        // bike counts as not a scooter.
        const bool scooter =
            static_cast<size_t>(bike) < isVespa.size() && isVespa[static_cast<size_t>(bike)];
        setRiderController(scooter ? runtimeVespaController : runtimeSimpleController);
        if (static_cast<size_t>(skin) < playerSkinAvatar.size()) {
            setRiderAvatar(playerSkinAvatar[static_cast<size_t>(skin)]);
        } else {
            log().warn(str("rider look: no avatar for rider skin ", skin, "; avatar kept"));
        }
    }

    // Kept in a local because the SpooderMan step below hides the meshes again and has to choose
    // the same bike a second time.
    const bool dirtBike = DirtBike(engine());
    if (dirtBike) {
        ChangeToDirtBikeSkin();
    } else {
        setShown(riderBike, true);
    }

    if (GirlSkin(engine())) {
        hideAll(allSkin);
        setShown(skinContainer, false);
        // Comes after the hiding, since it reactivates the girl skin and its parent, either of
        // which the two lines above may have switched off.
        ChangeToGirlSkin();
    } else {
        setShown(skinContainer, true);
        setShown(riderSkin, true);
    }

    // Applied last so that it wins over the girl look: it replaces the avatar and hides the girl
    // skin again.
    if (SpooderMan(engine())) {
        setRiderAvatar(spooderManAvatar);
        hideAll(playerMeshes);
        hideAll(allSkin);
        setShown(girlSkin, false);
        if (spooderManSkin) {
            if (Transform* parent = spooderManSkin->transform().parent()) {
                parent->gameObject().setActive(true);
            }
        }
        setShown(spooderManSkin, true);
        setShown(riderSkin, false);
        // Hiding all of playerMeshes above also hid the bike, so the right one is brought back
        // here.
        if (dirtBike) {
            ChangeToDirtBikeSkin();
        } else {
            setShown(dirtBikeSkin, false);
            setShown(riderBike, true);
        }
        setShown(riderSkin, false);
    }
}

void PlayerSkinController::ChangeToGirlSkin() {
    // The upper bound spares the bikes, so the girl skin can ride whichever one is shown.
    hideAll(playerMeshes, 0, kRiderSkinCount);
    setRiderAvatar(avatar);
    if (girlSkin) {
        if (Transform* parent = girlSkin->transform().parent()) {
            parent->gameObject().setActive(true);
        }
    }
    setShown(girlSkin, true);
    // Skins 0 to 17 are already hidden.
    setShown(mesh(BasicItem()), false);
}

void PlayerSkinController::ChangeToDirtBikeSkin() {
    // The counterpart of the bound in ChangeToGirlSkin: only the bikes are hidden and the rider
    // stays visible.
    hideAll(playerMeshes, kRiderSkinCount);
    setRiderController(runtimeVespaController);
    handWheels(dirtBikeSkin);
    setShown(dirtBikeSkin, true);
}

}  // namespace bc
