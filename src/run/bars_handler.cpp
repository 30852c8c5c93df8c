/*
 * Keeps the progress bar in step with the deliveries. Start writes the level numbers and the
 * spacing, then shows as many slots as the rider's CheckPointHandler gives boxes for the level.
 * TickOn lights the tick at tickToOn and advances that counter. The counter is what outlasts
 * hiding the screen: OnEnable clears the ticks and lights again as many as it says.
 */
#include "run/bars_handler.h"

#include <algorithm>

#include "data/controller.h"
#include "data/level_number.h"
#include "data/reference_manager.h"
#include "level/stored_level_index.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/text.h"
#include "run/check_point_handler.h"
#include "run/later_hooks.h"
#include "run/player_controller.h"

namespace bc {
namespace {

constexpr const char* kWho = "BarsHandler";
constexpr float kTickPulse = 6;  // hundredths of a second

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void BarsHandler::OnEnable() {
    for (const Ref<GameObject>& tick : tickbars) setActive(tick, false);
    // Ticks are lit from the front of the list: with tickToOn at 2 and five ticks, entries 0 and 1
    // come back on. The minimum keeps the loop inside a list shorter than the counter.
    const int shown = std::min(tickToOn, static_cast<int>(tickbars.size()));
    for (int n = 0; n < shown; ++n) setActive(tickbars[static_cast<size_t>(n)], true);
}

void BarsHandler::Start() {
    const int level = storedLevelIndex(log(), kWho);
    const int multiplier = Controller::Instance ? Controller::Instance->LevelMultiplier() : 0;
    if (checkPointCount) checkPointCount->text = str(LevelNumber(level, multiplier));
    if (checkPointCount1) checkPointCount1->text = str(LevelNumber(level, multiplier, 1));

    if (MyHorizontalLayoutGroup) {
        if (level >= 0 && level < static_cast<int>(barSpaces.size())) {
            MyHorizontalLayoutGroup->spacing =
                static_cast<float>(barSpaces[static_cast<size_t>(level)]);
        } else {
            log().warn(str(kWho, ": barSpaces has no entry for level index ", level,
                           "; the bar keeps its spacing"));
        }
    }

    // The numbers and the spacing are already set here; slots and ticks are left as they are,
    // because the whole object is hidden.
    if (IsBonusLevel(level)) {
        gameObject().setActive(false);
        return;
    }

    // showSlots only switches slots on, so they must all be off first.
    for (const Ref<GameObject>& slot : parentstickbars) setActive(slot, false);
    for (const Ref<GameObject>& tick : tickbars) setActive(tick, false);

    // The count comes from the same boxesForLevel that sizes the rider's stack, so slots and boxes
    // follow one table. Any missing link in the chain leads to the warning below.
    const auto& registry = ReferenceManager::instance;
    const CheckPointHandler* handler = registry && registry->playerController
                                           ? registry->playerController->checkPointHandler.get()
                                           : nullptr;
    if (handler) {
        showSlots(handler->boxesForLevel(level));
    } else {
        log().warn(str(kWho, ": no rider with a CheckPointHandler; the bar shows no slots"));
    }

    if (level == 9 && MyHorizontalLayoutGroup) {
        MyHorizontalLayoutGroup->paddingLeft = kLastLevelLeftInset;
    }
}

// Shows the first slots up to the smaller of the two numbers: 13 wanted with 10 available shows
// 10, and a count of 0 shows none.
void BarsHandler::showSlots(int count) {
    const int available = static_cast<int>(parentstickbars.size());
    if (count > available) {
        log().warn(str(kWho, ": the level needs ", count, " slots but the bar has ", available,
                       "; showing ", available));
    }
    for (int n = 0; n < count && n < available; ++n) {
        setActive(parentstickbars[static_cast<size_t>(n)], true);
    }
}

void BarsHandler::TickOn() {
    // The counter stops at the number of ticks, so it stays a valid count for OnEnable. The pulse
    // below follows in either case.
    if (tickToOn < static_cast<int>(tickbars.size())) {
        setActive(tickbars[static_cast<size_t>(tickToOn)], true);
        ++tickToOn;
    } else {
        log().warn(str(kWho, ": no tick left to show; the bar has ", tickbars.size(), " ticks"));
    }
    vibrate(engine(), kTickPulse);
}

}  // namespace bc
