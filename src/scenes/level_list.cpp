/*
 * Lays out the level buttons in rows of five and connects each one to its handler. The handler
 * sits on the button's own object, and the frame, tick and lock it refers to are children of that
 * button. The builder only creates these looks and hands them over; it does not decide which of
 * them applies to a level.
 */
#include "scenes/level_list.h"

#include <string>

#include "platform/ui/image.h"
#include "run/levels_handler.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {

constexpr int kPerRow = 5;
constexpr Vec2 kButtonSize{64, 38};
constexpr Vec2 kSpacing{70, 45};
constexpr Colour kButtonColour{0.18f, 0.22f, 0.32f, 1};
constexpr Colour kLockColour{0.05f, 0.05f, 0.08f, 0.65f};
constexpr Colour kDoneColour{0.3f, 0.85f, 0.35f, 1};
constexpr Colour kSelectedColour{1.0f, 0.8f, 0.2f, 1};

}  // namespace

void buildLevelList(UiBuilder& ui, Transform& listContent, int levelCount) {
    for (int id = 0; id < levelCount; ++id) {
        // Columns are centred on the anchor: 0 to 4 become -2 to 2, so x runs from -140 to 140.
        // The row comes from whole-number division. For id 7 that is column 2 and row 1, giving x
        // = 0 and y = 19 + 2 + 45 = 66.
        const Vec2 at{kSpacing.x * static_cast<float>(id % kPerRow - (kPerRow - 1) / 2.0f),
                      kButtonSize.y / 2 + 2 + kSpacing.y * static_cast<float>(id / kPerRow)};
        Image& face = ui.image(listContent, "LvlButton" + std::to_string(id + 1), "level_locked",
                               kButtonColour, kTop, at, kButtonSize);
        Transform& button = face.gameObject().transform();
        LevelsHandler& handler = face.gameObject().addComponent<LevelsHandler>();
        // IDs count from 0, while the button's name and printed number count from 1.
        handler.ID = id;
        handler.image = face;
        handler.Select = "level_selected";
        handler.Lock = "level_locked";
        handler.Comp = "level_done";
        // The level the next tap plays is framed in gold, a won one ticked, one to come locked.
        handler.SelectedImage = ui.image(button, "SelectedImage", "frame", kSelectedColour, kCentre,
                                         {0, 0}, kButtonSize)
                                    .gameObject();
        handler.CompImg =
            ui.image(button, "CompImg", "tick", kDoneColour, kTopRight, {-9, 9}, {16, 16})
                .gameObject();
        // The lock icon is a child of this shade, so switching the one object the handler holds
        // switches both.
        Image& lock = ui.image(button, "LockImage", "", kLockColour, kCentre, {0, 0}, kButtonSize);
        ui.image(lock.gameObject().transform(), "LockIcon", "lock", palette::kText, kTopLeft,
                 {10, 10}, {16, 16});
        handler.LockImage = lock.gameObject();
        ui.label(button, "LvlNumber", std::to_string(id + 1), kCentre, {0, 0}, kButtonSize, 22);
    }
}

}  // namespace bc::scenes
