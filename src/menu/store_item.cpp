/*
 * Runs one store entry, from its labels to the payout. Show binds the button to OnBuy, which
 * either puts on a look already owned or asks for a video; grantVideo then counts that video and
 * pays once the count reaches the price. The counts are kept by the Controller and the owned flags
 * in the PreferenceStore, so the entry looks both up again whenever it needs them.
 */
#include "menu/store_item.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "audio/sound_controller.h"
#include "data/controller.h"
#include "data/player_skin_controller.h"
#include "data/reward_after_video.h"
#include "data/stored_flag.h"
#include "menu/main_menu_manager.h"
#include "menu/screen_type.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bc {
namespace {

constexpr const char* kWho = "StoreItem";

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

bool readFlag(Engine& engine, std::string_view key) {
    return ReadStoredFlag(engine, key);
}

void writeFlag(Engine& engine, std::string_view key, bool value) {
    if (auto* prefs = engine.service<PreferenceStore>()) prefs->setInt(key, value ? 1 : 0);
}

// Compares enumerator values, so it needs the coin packs to stay together from Gold_1 to Cash_6;
// another kind of pack inserted between them would be paid as coins.
bool isCoinsPack(PackType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(PackType::Gold_1) &&
           value <= static_cast<int>(PackType::Cash_6);
}

// Tests the upper end only, so the answer means something only for a type that isCoinsPack has
// accepted.
bool isGoldPack(PackType type) {
    return static_cast<int>(type) <= static_cast<int>(PackType::Gold_6);
}

}  // namespace

bool StoreItem::DirtBikeUnlock(Engine& engine) {
    return readFlag(engine, kDirtBikeOwnedKey);
}
void StoreItem::SetDirtBikeUnlock(Engine& engine, bool value) {
    writeFlag(engine, kDirtBikeOwnedKey, value);
}
bool StoreItem::GirlSkin(Engine& engine) {
    return readFlag(engine, kGirlSkinOwnedKey);
}
void StoreItem::SetGirlSkin(Engine& engine, bool value) {
    writeFlag(engine, kGirlSkinOwnedKey, value);
}

// Whole numbers go through long long, so 3.0 gives "3"; the 1e15 limit keeps that cast within
// range. Fractions, huge values and non-finite values go to the stream, where 2.5 gives "2.5".
std::string StoreItem::NumberText(float value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f) {
        return std::to_string(static_cast<long long>(value));
    }
    std::ostringstream out;
    out.precision(9);
    out << value;
    return out.str();
}

Button* StoreItem::button() const {
    return getComponent<Button>();
}

// The loop runs on after a match, so a later duplicate of the type wins. The result points into
// the profile's own list and is good only while that list is unchanged.
const Pack* StoreItem::pack() const {
    if (!Controller::Instance) return nullptr;
    const Pack* found = nullptr;
    for (const Pack& p : Controller::Instance->Packs) {
        if (p.Type == currentPack) found = &p;
    }
    return found;
}

// ---- display

void StoreItem::Show(int _index, const std::string& _price, float value) {
    index = _index;
    // The store calls Show again on each refresh. Without this flag every call would add a
    // listener and one press would run OnBuy several times. If there is no button yet, the flag
    // stays false and the next Show tries again.
    if (!bound_) {
        if (Button* b = button()) {
            const Ref<StoreItem> self(*this);
            b->onClick.addListener(*this, [self] {
                if (self) self->OnBuy();
            });
            bound_ = true;
        }
    }
    if (price) {
        const Pack* p = pack();
        // A pack priced in videos ignores the price text it was given and shows its progress
        // instead.
        if (p && p->GetPriceType() == PriceType::Ad) {
            showCounter(*p);
        } else {
            price->text = _price;
        }
    }
    if (reward) reward->text = Controller::GetArrangeAmount(NumberText(value));
}

// With one video counted toward a price of 3, the label reads "1/3".
void StoreItem::showCounter(const Pack& p) {
    if (!price || !Controller::Instance) return;
    price->text = str(Controller::Instance->GetAdCounter(p.Type), "/", NumberText(p.Price));
}

void StoreItem::setLookState(bool interactable, const std::string& sprite, bool showPrice) {
    if (Button* b = button()) b->interactable = interactable;
    if (auto* image = getComponent<Image>()) image->sprite = sprite;
    if (price) price->gameObject().setActive(showPrice);
    setActive(ButtonImage, showPrice);
}

// Picks the look of the two look packs from the stored flags; other packs keep what they have.
// Ownership is tested apart from use, so a look that is not owned ends up shown for sale whatever
// the in-use branch has set.
void StoreItem::OnEnable() {
    const bool dirtBike = currentPack == PackType::DirtBike;
    if (!dirtBike && currentPack != PackType::PizzaGirl) return;
    const bool owned = dirtBike ? DirtBikeUnlock(engine()) : GirlSkin(engine());
    const bool inUse = dirtBike ? PlayerSkinController::DirtBike(engine())
                                : PlayerSkinController::GirlSkin(engine());
    if (inUse) {
        setLookState(false, selectedImage, false);
        if (Controller::Instance) {
            if (dirtBike) {
                Controller::Instance->SetisDirteBike(true);
            } else {
                Controller::Instance->SetisPizzaGirl(true);
            }
        }
    }
    if (!owned) {
        setLookState(true, rewardedImage, true);
    } else if (!inUse) {
        setLookState(true, simpleImageImage, false);
    }
}

// ---- buying

void StoreItem::putLookOn(bool dirtBike) {
    if (Controller::Instance) {
        if (dirtBike) {
            Controller::Instance->OnDirtBike();
        } else {
            Controller::Instance->OnPizzaGirl();
        }
    }
    // The look is now worn, so a second press must do nothing until OnEnable works out the state
    // again.
    if (Button* b = button()) b->interactable = false;
    if (auto* animator = getComponent<Animator>()) animator->setEnabled(false);
    if (MainMenuManager::Instance) MainMenuManager::Instance->SetScreen(ScreenType::Main);
}

// Owned looks are dealt with before the pack lookup, so they can be put on even when the pack list
// has no such pack, and no video is asked for.
void StoreItem::OnBuy() {
    if (currentPack == PackType::DirtBike && DirtBikeUnlock(engine())) {
        putLookOn(true);
        return;
    }
    if (currentPack == PackType::PizzaGirl && GirlSkin(engine())) {
        putLookOn(false);
        return;
    }
    if (SoundController::Instance) SoundController::Instance->Click(kPressSound);
    const Pack* p = pack();
    if (!p) {
        log().warn(str(kWho, ": no pack of type ", PackTypeName(currentPack), " in the pack list"));
        return;
    }
    if (p->GetPriceType() != PriceType::Ad) return;
    // The placement name ends in the index that Show stored, so Show has to run before a press for
    // the name to match the pack's position.
    RewardAfterVideo(*this, str(PackTypeName(p->Type), "Click_", index), kRewardDelay,
                     [this] { grantVideo(); });
}

void StoreItem::grantVideo() {
    const Pack* found = pack();
    if (!found || !Controller::Instance) return;
    const Pack p = *found;  // paying may refresh the store, which must not move it away
    Controller& profile = *Controller::Instance;
    const int before = profile.GetAdCounter(p.Type);
    // The count stops at the largest int, because adding one more would overflow, which is
    // undefined for a signed integer.
    profile.SetAdCounter(p.Type, before < std::numeric_limits<int>::max() ? before + 1 : before);
    const int watched = profile.GetAdCounter(p.Type);
    // The cast drops any fraction: a value of 2.5 pays 2.
    const int amount = static_cast<int>(p.Value);
    // With a price of 3, the first two videos only move the label; the third pays and sets the
    // count back to 0, so the label returns to "0/3".
    if (static_cast<float>(watched) >= p.Price) {
        MainMenuManager* menu = MainMenuManager::Instance.get();
        if (isCoinsPack(p.Type)) {
            if (menu) {
                if (isGoldPack(p.Type)) {
                    menu->AddGold(amount);
                } else {
                    menu->AddCash(amount);
                }
            }
            setActive(CollectedCoins, true);
            profile.SetAdCounter(p.Type, 0);
            showCounter(p);
        } else if (p.Type == PackType::DirtBike) {
            if (menu) menu->AddCash(amount);
            profile.OnDirtBike();
            PlayerSkinController::SetDirtBike(engine(), true);
            profile.SetAdCounter(p.Type, 0);
            showCounter(p);
            SetDirtBikeUnlock(engine(), true);
            showAsObtained();
        } else if (p.Type == PackType::PizzaGirl) {
            if (menu) menu->AddCash(amount);
            PlayerSkinController::SetGirlSkin(engine(), true);
            profile.OnPizzaGirl();
            profile.SetAdCounter(p.Type, 0);
            showCounter(p);
            showAsObtained();
        }
    }
    // This is what updates the label while the price is not yet reached; after a payout it writes
    // the same text again.
    showCounter(p);
}

void StoreItem::showAsObtained() {
    if (Button* b = button()) b->interactable = false;
    if (auto* image = getComponent<Image>()) image->sprite = simpleImageImage;
    if (price) price->gameObject().setActive(false);
    if (auto* animator = getComponent<Animator>()) animator->setEnabled(false);
    setActive(ButtonImage, false);
}

// Separate from the pack counters: each watched video pays a fixed amount of gold. The entry and
// the menu are tested inside the callback because either may be gone by the time the video ends.
void StoreItem::WatchVideo() {
    if (!Controller::Instance) return;
    const Ref<StoreItem> self(*this);
    Controller::Instance->RewardedVideo(
        [self](bool watched) {
            if (!watched || !self || !MainMenuManager::Instance) return;
            MainMenuManager::Instance->AddGold(kCoinsVideoAmount);
        },
        std::string(kCoinsVideoPlacement));
}

}  // namespace bc
