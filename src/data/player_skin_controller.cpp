#include "data/player_skin_controller.h"

#include "data/bike_handler.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace bc {

namespace {

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void hideAll(const std::vector<Ref<GameObject>>& objects, size_t from = 0,
             size_t to = static_cast<size_t>(-1)) {
    for (size_t i = from; i < objects.size() && i < to; ++i) setShown(objects[i], false);
}

int readInt(Engine& engine, std::string_view key, int defaultValue) {
    const auto* store = engine.service<PreferenceStore>();
    return store ? store->getInt(key, defaultValue) : defaultValue;
}

void writeInt(Engine& engine, std::string_view key, int value) {
    if (auto* store = engine.service<PreferenceStore>()) {
        store->setInt(key, value);
    } else {
        engine.log().error(str("rider look: no preference store, '", key, "' not written"));
    }
}

}  // namespace

bool PlayerSkinController::GirlSkin(Engine& engine) {
    return readInt(engine, kGirlSkinKey, 0) == 1;
}
void PlayerSkinController::SetGirlSkin(Engine& engine, bool value) {
    writeInt(engine, kGirlSkinKey, value ? 1 : 0);
}
bool PlayerSkinController::DirtBike(Engine& engine) {
    return readInt(engine, kDirtBikeKey, 0) == 1;
}
void PlayerSkinController::SetDirtBike(Engine& engine, bool value) {
    writeInt(engine, kDirtBikeKey, value ? 1 : 0);
}
bool PlayerSkinController::SpooderMan(Engine& engine) {
    return readInt(engine, kSpooderManKey, 0) == 1;
}
void PlayerSkinController::SetSpooderMan(Engine& engine, bool value) {
    writeInt(engine, kSpooderManKey, value ? 1 : 0);
}

int PlayerSkinController::BasicItem() const {
    return readInt(engine(), kBasicItemKey, kDefaultBasicItem);
}
void PlayerSkinController::SetBasicItem(int value) {
    writeInt(engine(), kBasicItemKey, value);
}
int PlayerSkinController::SecondaryItem() const {
    return readInt(engine(), kSecondaryItemKey, kDefaultSecondaryItem);
}
void PlayerSkinController::SetSecondaryItem(int value) {
    writeInt(engine(), kSecondaryItemKey, value);
}

void PlayerSkinController::OnEnable() {
    setShown(girlSkin, false);
    setShown(dirtBikeSkin, false);
    PlayerChange();
}

int PlayerSkinController::riderSkinIndex() const {
    const int stored = BasicItem();
    if (stored >= 0 && stored < kRiderSkinCount) return stored;
    log().warn(str("rider look: stored rider skin ", stored, " is not one of 0 to ",
                   kRiderSkinCount - 1, "; wearing skin ", kDefaultBasicItem));
    return kDefaultBasicItem;
}

int PlayerSkinController::bikeIndex() const {
    const int stored = SecondaryItem();
    const int end = static_cast<int>(playerMeshes.size());
    if (stored >= kRiderSkinCount && stored < end) return stored;
    log().warn(str("rider look: stored bike ", stored, " is not one of ", kRiderSkinCount, " to ",
                   end - 1, "; riding bike ", kDefaultSecondaryItem));
    return kDefaultSecondaryItem;
}

Ref<GameObject> PlayerSkinController::mesh(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= playerMeshes.size()) return {};
    return playerMeshes[static_cast<size_t>(index)];
}

Ref<GameObject> PlayerSkinController::container(int riderSkin) const {
    const Ref<GameObject> skin = mesh(riderSkin);
    if (!skin) return {};
    Transform* parent = skin->transform().parent();
    return parent ? Ref<GameObject>(&parent->gameObject()) : Ref<GameObject>();
}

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

    hideAll(playerMeshes);
    setShown(riderSkin, true);
    setShown(skinContainer, true);
    setShown(riderBike, true);

    if (!isDeathState) {
        handWheels(riderBike);
        const bool scooter =
            static_cast<size_t>(bike) < isVespa.size() && isVespa[static_cast<size_t>(bike)];
        setRiderController(scooter ? runtimeVespaController : runtimeSimpleController);
        if (static_cast<size_t>(skin) < playerSkinAvatar.size()) {
            setRiderAvatar(playerSkinAvatar[static_cast<size_t>(skin)]);
        } else {
            log().warn(str("rider look: no avatar for rider skin ", skin, "; avatar kept"));
        }
    }

    const bool dirtBike = DirtBike(engine());
    if (dirtBike) {
        ChangeToDirtBikeSkin();
    } else {
        setShown(riderBike, true);
    }

    if (GirlSkin(engine())) {
        hideAll(allSkin);
        setShown(skinContainer, false);
        ChangeToGirlSkin();
    } else {
        setShown(skinContainer, true);
        setShown(riderSkin, true);
    }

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
    hideAll(playerMeshes, 0, kRiderSkinCount);
    setRiderAvatar(avatar);
    if (girlSkin) {
        if (Transform* parent = girlSkin->transform().parent()) {
            parent->gameObject().setActive(true);
        }
    }
    setShown(girlSkin, true);
    // Skins 0 to 17 are already hidden; a stored value outside them must not hide a bike.
    const int stored = BasicItem();
    if (stored >= 0 && stored < kRiderSkinCount) setShown(mesh(stored), false);
}

void PlayerSkinController::ChangeToDirtBikeSkin() {
    hideAll(playerMeshes, kRiderSkinCount);
    setRiderController(runtimeVespaController);
    handWheels(dirtBikeSkin);
    setShown(dirtBikeSkin, true);
}

}  // namespace bc
