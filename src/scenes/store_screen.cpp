/*
 * Builds the two halves of the store screen, the item shop and the packs, and the separate offer
 * of a bonus skin. Each half creates its controller first, hangs widgets below it and records them
 * in the controller's fields and lists; clicks go back to the controllers, or to a single item or
 * pack, through bind. Places in those lists carry meaning: a shop item is known by its index in
 * the content, a pack by its ID. Riders and bikes share one item list, riders first, and the
 * number of rider skins is the border wherever the two are told apart.
 */
#include "scenes/store_screen.h"

#include <string>

#include "menu/shop_controller.h"
#include "menu/shop_item.h"
#include "menu/spooder_man_skin_handler.h"
#include "menu/store_item.h"
#include "menu/store_ui.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run/id_and_type_setter.h"
#include "run/main_setter.h"
#include "scenes/content/content.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {

constexpr Colour kHighlight{1.0f, 0.85f, 0.2f, 1};
constexpr Colour kIcon{1, 1, 1, 1};
constexpr Colour kBadge{0.9f, 0.3f, 0.3f, 1};
constexpr Colour kConfetti{1.0f, 0.8f, 0.3f, 0.7f};
constexpr Colour kShine{1, 1, 1, 0.2f};

constexpr int kItemColumns = 6;
constexpr float kItemCell = 56;
constexpr int kPackColumns = 4;
constexpr Vec2 kPackCell{90, 52};

// Runs `call` on the target at each click. The target is held by reference and tested every time,
// so a click after it is gone does nothing. Both captures are copies because the listener lives on
// after bind returns.
template <class T, class F>
void bind(Button& button, T& target, F call) {
    const Ref<T> to(target);
    button.onClick.addListener(target, [to, call] {
        if (to) call(*to);
    });
}

// Fills rows from left to right, centred on the parent's middle, with `top` as the middle of the
// first row. With 6 columns of 56 the leftmost column is at -140; item 7 falls in column 1 of row
// 1, so with top 30 it lands at {-84, 86}.
Vec2 gridCell(int i, int columns, Vec2 cell, float top) {
    const float left = -(static_cast<float>(columns) - 1) / 2 * cell.x;
    return {left + static_cast<float>(i % columns) * cell.x,
            top + static_cast<float>(i / columns) * cell.y};
}

// `index` is the item's place in the whole content list and names its object and icon; `slot` is
// its place within its own tab and only decides the position in the grid. For riders the two are
// equal, for bikes they differ by the number of rider skins.
ShopItem& shopItem(UiBuilder& ui, Transform& grid, ShopController& shop,
                   const content::Content& content, int index, int slot, MyItems kind) {
    const auto& skins = content.skins;
    const auto& entry = content.shop.items[static_cast<size_t>(index)];
    const std::string name = str("ShopItem", index);
    Button& button =
        ui.button(grid, name, "", kTop, gridCell(slot, kItemColumns, {kItemCell, kItemCell}, 30),
                  {kItemCell - 4, kItemCell - 4});
    Transform& at = button.transform();
    ShopItem& item = button.gameObject().addComponent<ShopItem>();
    item.ItemIndex = index;
    item.itemType = kind;
    item._shopController = shop;
    // One unlock kind is spread over four flags, of which at most one is true. Note that the
    // Random kind is the one that sets IsCashLock.
    item.IsUnlocked = entry.unlock == content::UnlockKind::Free;
    item.IsWatchVideoLock = entry.unlock == content::UnlockKind::Video;
    item.IsCashLock = entry.unlock == content::UnlockKind::Random;
    item.IsProgressionLock = entry.unlock == content::UnlockKind::Progression;
    item.price = entry.price;
    item.IsSecondryItem = kind == MyItems::Secondary;
    const int skinCount = static_cast<int>(skins.riderSkins.size());
    // Bikes follow the riders in the item list, so with 9 rider skins index 11 is bike 2. This
    // needs both catalogues in the item list's order, and no more items than skins and bikes
    // together. The field holds the rider's name for a rider item.
    item.nameofBike = index < skinCount ? skins.riderSkins[static_cast<size_t>(index)].name
                                        : skins.bikes[static_cast<size_t>(index - skinCount)].name;
    item.myCategory = kind == MyItems::Primary ? "category-rider" : "category-bike";

    Image& selected = ui.image(at, "SelectedImage", "item-selected", kHighlight, kCentre, {0, 0},
                               {kItemCell - 2, kItemCell - 2});
    // Pictures lying on the button ignore touches, here and below, so that the click reaches the
    // button under them.
    selected.raycastTarget = false;
    selected.gameObject().setActive(false);
    item.SelectedImage = selected.gameObject();
    Image& icon =
        ui.image(at, "IconImage", str("shop-item-", index), kIcon, kCentre, {0, -6}, {36, 36});
    icon.raycastTarget = false;
    item.IconImage = icon.gameObject();
    Image& lock = ui.image(at, "LockImage", "item-lock", kIcon, kCentre, {0, -10}, {24, 24});
    lock.raycastTarget = false;
    item.LockImage = lock.gameObject();
    Image& video =
        ui.image(at, "WatchVideoImage", "item-video", kBadge, kTopRight, {-8, 8}, {16, 16});
    video.raycastTarget = false;
    video.gameObject().setActive(item.IsWatchVideoLock);
    item.WatchVideoImage = video.gameObject();
    // Only items unlocked by video get this label. For the others PriceText is not set here, so it
    // has to be tested before use.
    if (item.IsWatchVideoLock) {
        item.PriceText = ui.label(at, "PriceText", "", kBottom, {0, -20}, {56, 16}, 12);
    }
    item.bikeText = ui.label(at, "bikeText", item.nameofBike, kBottom, {0, -6}, {58, 12}, 9);
    Image& category =
        ui.image(at, "categoryImage", item.myCategory, kIcon, kTopLeft, {8, 8}, {12, 12});
    category.raycastTarget = false;
    item.categoryImage = category;
    bind(button, item, [](ShopItem& i) { i.OnClickItem(); });
    return item;
}

// The tabs must be built before the items, because the item loop takes each item's grid from
// shop.MenuObjects.
void buildItemShop(UiBuilder& ui, const content::Content& content, Transform& screen,
                   StoreScreenObjects& out) {
    GameObject& root = ui.box(screen, "ItemShop", kTop, {0, 300}, {390, 280});
    ShopController& shop = root.addComponent<ShopController>();
    // Keeps every item's number equal to its place in the shop's list.
    root.addComponent<MainSetter>().controller = shop;
    out.shop = shop;
    Transform& at = root.transform();

    const char* tabNames[] = {"RiderTab", "BikeTab"};
    const char* tabCaptions[] = {"Riders", "Bikes"};
    // `t` is at once the argument of OnClickMenu, the index in both tab lists and, through the
    // cast, the MyItems value. The captions therefore have to stay in the order of that enum. The
    // tabs' middles are at -70 and 70.
    for (int t = 0; t < 2; ++t) {
        Button& tab = ui.button(at, tabNames[t], tabCaptions[t], kTop,
                                {-70.0f + 140.0f * static_cast<float>(t), 18}, {130, 32});
        bind(tab, shop, [t](ShopController& s) { s.OnClickMenu(t); });
        Image& mark = ui.image(tab.transform(), str(tabNames[t], "Selected"), "tab-selected",
                               kHighlight, kBottom, {0, -2}, {130, 4});
        mark.raycastTarget = false;
        // The first tab starts open: its mark here and its grid below use the same test and have
        // to agree.
        mark.gameObject().setActive(t == 0);
        shop.MenuTabsSelectedImg.emplace_back(mark);
        GameObject& grid = ui.box(at, str(tabNames[t], "Items"), kTop, {0, 130}, {390, 180});
        IDAndTypeSetter& kind = grid.addComponent<IDAndTypeSetter>();
        kind.item = static_cast<MyItems>(t);
        kind.shopController = shop;
        grid.setActive(t == 0);
        shop.MenuObjects.emplace_back(grid);
    }

    const int count = static_cast<int>(content.shop.items.size());
    const int skinCount = static_cast<int>(content.skins.riderSkins.size());
    for (int i = 0; i < count; ++i) {
        // With 9 rider skins, items 0 to 8 go to the first grid; item 9 is the first bike and
        // starts the second grid at slot 0.
        const MyItems kind = i < skinCount ? MyItems::Primary : MyItems::Secondary;
        Transform& grid = shop.MenuObjects[kind == MyItems::Primary ? 0 : 1]->transform();
        const int slot = kind == MyItems::Primary ? i : i - skinCount;
        shop.shopItems.emplace_back(shopItem(ui, grid, shop, content, i, slot, kind));
        // The preview of the highlighted item, beside the buttons below the grid.
        Image& preview = ui.image(at, str("ShopPreview", i), str("shop-item-", i), kIcon, kTop,
                                  {-140, 245}, {60, 60});
        preview.raycastTarget = false;
        preview.gameObject().setActive(false);
        // One preview is added per item in the same pass as shopItems, so an item's index also
        // finds its preview. All previews lie on the same spot, so showing one means hiding the
        // one before.
        shop.GunArray.emplace_back(preview.gameObject());
    }

    Button& random = ui.button(at, "RandomUnlockBtn", "Random 250", kTop, {0, 245}, {130, 40});
    bind(random, shop, [](ShopController& s) { s.OnClickRandomPurchaseBtn(); });
    shop.RandomUnlockBtn = random;
    // The same number goes into the caption and the click, so the button pays what it says.
    const int freeCash = content.shop.freeCashVideo;
    Button& free = ui.button(at, "freeCashButton", str("+", freeCash), kTop, {135, 245}, {100, 40});
    ui.markAsVideo(free);
    bind(free, shop, [freeCash](ShopController& s) { s.OnGetFreeCash(freeCash); });
    shop.freeCashButton = free.gameObject();
    Image& confetti = ui.image(at, "Confetti", "confetti", kConfetti, kCentre, {0, 0}, {390, 280});
    // It lies over the entire shop, so it has to let touches through to the items and buttons
    // below.
    confetti.raycastTarget = false;
    confetti.gameObject().setActive(false);
    shop.Confetti = confetti.gameObject();
}

// What a pack gives, in a word or two: its name with spaces ("Gold 1", "Dirt Bike").
std::string packCaption(const content::Pack& pack) {
    // These two types ignore the pack's Name. The rest have underscores replaced in a copy, since
    // the unchanged Name is still used for the button's object.
    if (pack.Type == content::PackType::DirtBike) return "Dirt Bike";
    if (pack.Type == content::PackType::PizzaGirl) return "Pizza Girl";
    std::string caption = pack.Name;
    for (char& c : caption) c = c == '_' ? ' ' : c;
    return caption;
}

// Makes one pack's button with its StoreItem. The reward and price labels are left empty here, and
// the three image names are handed over for the entry to choose from.
StoreItem& packEntry(UiBuilder& ui, Transform& grid, int slot, const content::Pack& pack) {
    Button& button =
        ui.button(grid, pack.Name, "", kTop, gridCell(slot, kPackColumns, kPackCell, 34),
                  {kPackCell.x - 6, kPackCell.y - 6});
    Transform& at = button.transform();
    StoreItem& entry = button.gameObject().addComponent<StoreItem>();
    // Converts between two enums by number, so the content's PackType and the menu's PackType must
    // give the same values to the same kinds.
    entry.currentPack = static_cast<PackType>(static_cast<int>(pack.Type));
    entry.selectedImage = "pack-in-use";
    entry.simpleImageImage = "pack-owned";
    entry.rewardedImage = "pack-video";
    button.gameObject().addComponent<Animator>();
    ui.label(at, "packName", packCaption(pack), kTop, {0, 7}, {82, 12}, 10);
    entry.reward = ui.label(at, "reward", "", kTop, {0, 20}, {80, 16}, 14);
    GameObject& badge = ui.box(at, "ButtonImage", kBottom, {0, -11}, {70, 16});
    Image& badgeImage = badge.addComponent<Image>();
    badgeImage.colour = kBadge;
    badgeImage.raycastTarget = false;
    entry.ButtonImage = badge;
    // Shares the badge's place and size and is created after it, so the text is drawn on top.
    entry.price = ui.label(at, "price", "", kBottom, {0, -11}, {70, 16}, 12);
    GameObject& coins = ui.box(at, "CollectedCoins", kCentre, {0, 0}, {40, 40});
    coins.setActive(false);
    entry.CollectedCoins = coins;
    return entry;
}

void buildPacks(UiBuilder& ui, const content::Content& content, Transform& screen,
                StoreScreenObjects& out) {
    // The item shop is centred at 300 and 280 high, so it ends at 440, exactly where this box,
    // centred at 550 and 220 high, begins. Changing either height needs the other moved too.
    GameObject& root = ui.box(screen, "StoreUI", kTop, {0, 550}, {390, 220});
    StoreUI& store = root.addComponent<StoreUI>();
    out.store = store;
    Transform& at = root.transform();
    const auto& packs = content.store.Packs;
    // Sized up front so that each pack can be written at its ID whatever order the content lists
    // them in: a pack with ID 2 read first goes to entry 2 and grid slot 2. An ID that no pack
    // fills leaves an empty reference.
    store.ItemsList.resize(packs.size());
    for (const content::Pack& pack : packs) {
        // The entry's place on the screen is the pack's ID; content checks that IDs are unique
        // and within the list.
        if (pack.ID < 0 || pack.ID >= static_cast<int>(packs.size())) continue;
        store.ItemsList[static_cast<size_t>(pack.ID)] = packEntry(ui, at, pack.ID, pack);
    }
    // The video and free-cash buttons sit at the foot of the screen, under the exchanges.
    constexpr float row = -80;

    Button& coins = ui.button(screen, "WatchVideo", "+50", kBottom, {-125, row}, {110, 40});
    ui.markAsVideo(coins);
    // The 50-coins video belongs to no pack: the first entry's component serves it.
    if (!store.ItemsList.empty() && store.ItemsList.front()) {
        bind(coins, *store.ItemsList.front(), [](StoreItem& s) { s.WatchVideo(); });
    }
    const int once = content.store.freeCashShop;
    Button& freeShop =
        ui.button(screen, "FreCash_Shop", str("Free ", once), kBottom, {0, row}, {120, 40});
    bind(freeShop, store, [once](StoreUI& s) { s.FreCash_Shop(once); });
    store.freeCashBtn_ShopMenu = freeShop;
    GameObject& shine = ui.box(freeShop.transform(), "Shine", kCentre, {0, 0}, {120, 40});
    Image& shineImage = shine.addComponent<Image>();
    shineImage.colour = kShine;
    // The shine covers the whole button and would otherwise swallow its clicks.
    shineImage.raycastTarget = false;
    store.freeCashShine = shine;
    // As large as the button it lies on, and hidden at first; the store switches it through
    // freeImgShop.
    GameObject& taken = ui.box(freeShop.transform(), "freeImgShop", kCentre, {0, 0}, {120, 40});
    ui.label(taken.transform(), "freeImgShopOffer", "Free", kCentre, {0, 0}, {60, 20}, 14);
    ui.label(taken.transform(), "freeImgShopTaken", "Taken", kCentre, {0, 0}, {60, 20}, 14);
    taken.setActive(false);
    store.freeImgShop = taken;
    // A separate amount from freeCashShop above, paid through FreeCash and not FreCash_Shop, so
    // the two buttons can be tuned independently.
    const int other = content.store.freeCash;
    Button& freeCash =
        ui.button(screen, "FreeCash", str("+", other), kBottom, {125, row}, {110, 40});
    bind(freeCash, store, [other](StoreUI& s) { s.FreeCash(other); });
    GameObject& burst = ui.box(at, "cash", kCentre, {0, 0}, {100, 100});
    burst.setActive(false);
    store.cash = burst;
    store.goldText = ui.label(at, "storeGoldText", "", kTopLeft, {40, 8}, {80, 16}, 12);
    store.cashText = ui.label(at, "storeCashText", "", kTopRight, {-40, 8}, {80, 16}, 12);
}

}  // namespace

// Each builder fills its own part of `out`: the shop comes from the first call, the store from the
// second.
StoreScreenObjects buildStoreScreen(Engine& engine, const content::Content& content,
                                    GameObject& storeScreen) {
    UiBuilder ui(engine);
    StoreScreenObjects out;
    buildItemShop(ui, content, storeScreen.transform(), out);
    buildPacks(ui, content, storeScreen.transform(), out);
    return out;
}

// Adds the offer to a screen that already exists and returns its handler. Whether bonusScreen is
// shown is not touched here, so that stays with the caller. The two canvases are stored in the
// handler before its buttons are bound, ready for whatever a click does with them.
Ref<SpooderManSkinHandler> buildBonusSkinOffer(Engine& engine, GameObject& bonusScreen,
                                               const Ref<GameObject>& mainMenuCanvas,
                                               const Ref<GameObject>& gamePlayCanvas) {
    UiBuilder ui(engine);
    SpooderManSkinHandler& offer = bonusScreen.addComponent<SpooderManSkinHandler>();
    offer.mainMenuCanvas = mainMenuCanvas;
    offer.gamePlayCanvas = gamePlayCanvas;
    Transform& at = bonusScreen.transform();
    ui.label(at, "BonusOfferTitle", "Bonus Level!", kTop, {0, 200}, {340, 60}, 40);
    ui.label(at, "BonusOfferMsg", "Watch a video to ride it as SpooderMan", kTop, {0, 260},
             {340, 40}, 22);
    ui.image(at, "BonusOfferSkin", "spooder-man", kIcon, kCentre, {0, 0}, {160, 160});
    Button& watch = ui.button(at, "OnClickAdsButton", "Watch Video", kBottom, {0, -200}, {240, 70});
    ui.markAsVideo(watch);
    bind(watch, offer, [](SpooderManSkinHandler& o) { o.OnClickAdsButton(); });
    Button& skip = ui.button(at, "Skip", "Skip", kBottom, {0, -110}, {160, 56});
    bind(skip, offer, [](SpooderManSkinHandler& o) { o.Skip(); });
    return offer;
}

}  // namespace bc::scenes
