#pragma once
// Dresses the rider from the stored choice: rider skin and bike meshes, the matching avatar,
// the scooter or plain-bike riding animations, and the wheels for the wheel spinner. Three
// special looks override the shop's choice: SpooderMan over the girl skin over the shop's
// rider skin, and the dirt bike over the shop's bike.
//
// Nothing is cached: the look is recomputed from the preference store at every activation and
// whenever the shop or the store changes it. A stored choice that the mesh arrays do not cover
// falls back to the default look (rider skin 0, bike 18) with one log line.

#include <string_view>
#include <vector>

#include "data/bike_wheels.h"
#include "data/stored_keys.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/avatar.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class Animator;
class Engine;

class PlayerSkinController : public Component {
public:
    static constexpr int kRiderSkinCount = 18;  // positions 0 to 17; bikes follow
    static constexpr int kDefaultBasicItem = 0;
    static constexpr int kDefaultSecondaryItem = kRiderSkinCount;

    static constexpr std::string_view kBasicItemKey = stored::kBasicItem.key;
    static constexpr std::string_view kSecondaryItemKey = "EquippedSecondaryItem";
    static constexpr std::string_view kGirlSkinKey = stored::kGirlSkin.key;
    // Shared with the profile's dirt-bike flag and the dirt-bike pack's ad counter.
    static constexpr std::string_view kDirtBikeKey = stored::kDirtBike.key;
    static constexpr std::string_view kSpooderManKey = stored::kSpooderMan.key;

    // ---- scene settings
    std::vector<Ref<GameObject>> playerMeshes;  // 18 rider skins, then the bikes
    std::vector<Avatar> playerSkinAvatar;       // by rider-skin position
    std::vector<bool> isVespa;                  // by mesh position; read at the bike positions
    Ref<Animator> myPlayerAnimator;
    AnimatorController runtimeVespaController;
    AnimatorController runtimeSimpleController;
    Ref<BikeWheels> bikeController;
    bool isDeathState = false;  // the crash copy changes meshes only
    std::vector<Ref<GameObject>> allSkin;
    Ref<GameObject> girlSkin;
    Avatar avatar;  // the girl skin's avatar
    Ref<GameObject> spooderManSkin;
    Avatar spooderManAvatar;
    Ref<GameObject> dirtBikeSkin;

    // ---- stored choice (class-wide flags read the store of the given engine)
    static bool GirlSkin(Engine& engine);
    static void SetGirlSkin(Engine& engine, bool value);
    static bool DirtBike(Engine& engine);
    static void SetDirtBike(Engine& engine, bool value);
    static bool SpooderMan(Engine& engine);
    static void SetSpooderMan(Engine& engine, bool value);
    int BasicItem() const;  // the stored value, unchecked
    void SetBasicItem(int value);
    int SecondaryItem() const;  // the stored value, unchecked
    void SetSecondaryItem(int value);

    // ---- operations
    void PlayerChange();
    void ChangeToGirlSkin();
    void ChangeToDirtBikeSkin();

protected:
    void OnEnable() override;

private:
    // The stored choices, checked against the mesh arrays.
    int riderSkinIndex() const;
    int bikeIndex() const;
    Ref<GameObject> mesh(int index) const;
    Ref<GameObject> container(int riderSkin) const;
    void handWheels(const Ref<GameObject>& bike);
    void setRiderController(const AnimatorController& controller);
    void setRiderAvatar(const Avatar& riderAvatar);
};

}  // namespace bc
