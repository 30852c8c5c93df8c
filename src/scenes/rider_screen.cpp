/*
 * Builds the widgets of the rider's run and returns references to them. The stretched hold area is
 * made first, then the cash counter, then the delivery bar, all as children of the gameplay
 * screen. The hold area and the returned struct share one cash label, so both work on the same
 * text. The bar's slots and ticks are all made up front and hidden, and their number comes from
 * the level table, so the handler has a fixed set of objects to switch on.
 */
#include "scenes/rider_screen.h"

#include <algorithm>

#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "run/bars_handler.h"
#include "run/main_control_event_listner.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {

constexpr Vec2 kSlotSize{16, 16};
constexpr float kBarWidth = 280;
constexpr Colour kSlot{0.15f, 0.15f, 0.2f, 0.85f};
constexpr Colour kTick{0.3f, 0.85f, 0.35f, 1};
constexpr Colour kCashIcon{0.3f, 0.8f, 0.35f, 1};

Ref<BarsHandler> progressBar(UiBuilder& ui, Transform& screen, const content::LevelTable& table) {
    // Named after the scene registry's field that holds it.
    GameObject& bar = ui.box(screen, "barsHandler", kTop, {0, 130}, {kBarWidth + 90, 36});
    BarsHandler& handler = bar.addComponent<BarsHandler>();
    handler.barSpaces = table.barSpaces;
    handler.checkPointCount =
        ui.label(bar.transform(), "checkPointCount", "", kTopLeft, {18, 18}, {36, 36}, 22);
    handler.checkPointCount1 =
        ui.label(bar.transform(), "checkPointCount1", "", kTopRight, {-18, 18}, {36, 36}, 22);

    GameObject& slots = ui.box(bar.transform(), "Slots", kCentre, {0, 0}, {kBarWidth, kSlotSize.y});
    HorizontalLayoutGroup& layout = slots.addComponent<HorizontalLayoutGroup>();
    handler.MyHorizontalLayoutGroup = layout;

    // The row is as long as the largest entry of amountofBoxes: entries 3, 5 and 4 give five
    // slots. Starting from 1 leaves one slot even when the list is empty.
    int count = 1;
    for (int boxes : table.amountofBoxes) count = std::max(count, boxes);
    for (int i = 0; i < count; ++i) {
        Image& slot = ui.image(slots.transform(), str("Slot", i + 1), "bar-slot", kSlot, kTopLeft,
                               {kSlotSize.x / 2, kSlotSize.y / 2}, kSlotSize);
        Image& tick = ui.image(slot.gameObject().transform(), str("Tick", i + 1), "bar-tick", kTick,
                               kCentre, {0, 0}, {kSlotSize.x - 4, kSlotSize.y - 4});
        slot.gameObject().setActive(false);
        tick.gameObject().setActive(false);
        // The two lists grow together, so one index gives a slot here and the tick inside it in
        // tickbars. Object names count from 1 while the lists count from 0: Slot3 is entry 2.
        handler.parentstickbars.emplace_back(slot.gameObject());
        handler.tickbars.emplace_back(tick.gameObject());
    }
    return Ref<BarsHandler>(handler);
}

}  // namespace

RiderScreen buildRiderScreen(UiBuilder& ui, Transform& gameplayScreen,
                             const content::LevelTable& table) {
    RiderScreen screen;
    GameObject& area = ui.box(gameplayScreen, "_mainControlEventListner", kCentre, {0, 0}, {0, 0});
    // The box is created with no size; stretching it is what makes the hold area cover its parent.
    area.getComponent<RectTransform>()->stretch();
    screen.holdArea = area.addComponent<MainControlEventListner>();

    GameObject& counter = ui.box(gameplayScreen, "CashCounter", kTopRight, {-80, 40}, {140, 44});
    ui.image(counter.transform(), "CashIcon", "cash", kCashIcon, kTopLeft, {20, 22}, {32, 32});
    screen.cashTarget =
        ui.box(counter.transform(), "CashCounterTarget", kTopLeft, {20, 22}, {1, 1});
    screen.cashText =
        ui.label(counter.transform(), "cashText", "", kTopLeft, {85, 22}, {96, 40}, 26);
    screen.holdArea->cashText = screen.cashText;

    screen.progressBar = progressBar(ui, gameplayScreen, table);
    return screen;
}

}  // namespace bc::scenes
