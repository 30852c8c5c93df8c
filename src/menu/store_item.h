#pragma once
// One pack entry of the store. Packs priced in watched videos count each successful video in
// the profile; when the count reaches the price the pack pays (coins, or the dirt bike or the
// pizza-girl look with its coins) and the count starts again. An owned look's entry becomes the
// button that puts the look on.

#include <string>
#include <string_view>

#include "data/pack.h"
#include "data/pack_type.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class Animator;
class Button;
class Image;
class Text;

class StoreItem : public Component {
public:
    static constexpr std::string_view kDirtBikeOwnedKey = "DirtBikess";
    static constexpr std::string_view kGirlSkinOwnedKey = "GirlSkinss";
    static constexpr std::string_view kCoinsVideoPlacement = "Gold50";
    static constexpr int kCoinsVideoAmount = 50;
    static constexpr float kRewardDelay = 0.5f;  // real time
    static constexpr int kPressSound = 5;

    // ---- scene settings and state
    Ref<Text> price;   // may be absent
    Ref<Text> reward;  // may be absent
    int index = 0;     // position of the shown pack in the profile's pack list
    Ref<GameObject> ButtonImage;
    PackType currentPack = PackType::Gold_1;
    Ref<GameObject> CollectedCoins;
    std::string selectedImage;     // in use
    std::string simpleImageImage;  // owned
    std::string rewardedImage;     // for sale by video

    // ---- owned flags of the two look packs
    static bool DirtBikeUnlock(Engine& engine);
    static void SetDirtBikeUnlock(Engine& engine, bool value);
    static bool GirlSkin(Engine& engine);
    static void SetGirlSkin(Engine& engine, bool value);

    // ---- operations
    void Show(int _index, const std::string& _price, float value);
    void OnBuy();
    void WatchVideo();

    // A number as the store shows it: the shortest decimal form ("3", "2.5").
    static std::string NumberText(float value);

protected:
    void OnEnable() override;

private:
    const Pack* pack() const;  // the last pack of `currentPack`, or null
    void grantVideo();
    void showCounter(const Pack& p);
    void showAsObtained();
    void putLookOn(bool dirtBike);
    void setLookState(bool interactable, const std::string& sprite, bool showPrice);
    Button* button() const;
    bool bound_ = false;
};

}  // namespace bc
