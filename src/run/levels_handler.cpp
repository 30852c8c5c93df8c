/*
 * Reads the stored level index once at Start, scrolls the shared list by it and then lets Unlock
 * pick the button's look. Each button does this for itself, and all arrive at the same scroll
 * position.
 */
#include "run/levels_handler.h"

#include "data/controller.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "run/content_hooks.h"

namespace bc {
namespace {

void show(const Ref<GameObject>& object, bool visible) {
    if (object) object->setActive(visible);
}

}  // namespace

void LevelsHandler::Start() {
    if (Controller::Instance) {
        LockingValue = Controller::Instance->CurrentLevel();
    } else {
        log().error("LevelsHandler: no profile; showing the first level as current");
        LockingValue = 0;
    }
    // The scroll view clamps to 0..1, so a damaged index cannot throw the list off its range.
    if (Ref<ScrollRect> list = mainMenuLevelList(engine())) {
        // Level 5 gives 5 / 20 = 0.25.
        list->setVerticalNormalizedPosition(static_cast<float>(LockingValue) / kScrollSteps);
    }
    Unlock();
}

// Sets completed or locked first, then overrides both for the current level. With LockingValue 3,
// ID 2 is completed, 3 selected and 4 locked. LockingValue must be set before the call.
void LevelsHandler::Unlock() {
    const bool completed = ID < LockingValue;
    show(LockImage, !completed);
    show(CompImg, completed);
    show(SelectedImage, false);
    std::string picture = completed ? Comp : Lock;

    if (ID == LockingValue) {
        show(LockImage, false);
        show(CompImg, false);
        show(SelectedImage, true);
        picture = Select;
    }
    if (image) image->sprite = picture;
}

}  // namespace bc
