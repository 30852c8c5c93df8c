/*
 * Lets a caller operate the UI by object name and get a message saying what happened or why not.
 * press() calls the button directly, whereas pointerDown() and pointerUp() queue input events that
 * take effect from the next frame. The two pointer calls share the held name and point, so a
 * release must follow a press and repeat its name. Lookup includes inactive objects, so that a
 * refusal can tell an inactive object from an unknown name.
 */
#include "platform/ui/ui_driver.h"

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/live_components.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/screen_rect.h"

namespace bc {

namespace {

UiResult refused(std::string message) {
    return {false, std::move(message)};
}
UiResult done(std::string message) {
    return {true, std::move(message)};
}

// `path` is the node's path from its canvas; it grows and shrinks in place as the walk goes.
void collect(GameObject& node, std::string& path, const std::string& name,
             std::vector<GameObject*>& found) {
    // The walk goes on below a match, so several objects can be found under one name; the callers
    // settle the ambiguity.
    if (pathNames(path, name)) found.push_back(&node);
    const size_t own = path.size();
    for (Transform* child : node.transform().children()) {
        path.append(1, '/').append(child->gameObject().name());
        collect(child->gameObject(), path, name, found);
        // Cuts the child's segment off again, so the next sibling starts from this node's own
        // path.
        path.resize(own);
    }
}

// Only down and up handlers count here; an object that handles just clicks or drags is not a
// target for pointerDown().
bool holdsPointerHandler(const GameObject& object) {
    return anyLiveComponent(object, [](const Component& c) {
        return dynamic_cast<const PointerDownHandler*>(&c) ||
               dynamic_cast<const PointerUpHandler*>(&c);
    });
}

std::string at(Vec2 p) {
    return str("(", p.x, ", ", p.y, ")");
}

}  // namespace

std::vector<GameObject*> UiDriver::objectsNamed(const std::string& name) const {
    std::vector<GameObject*> found;
    if (auto* events = engine_.service<EventSystem>()) {
        std::string path;
        for (Canvas* canvas : events->canvases(true)) {
            path = canvas->name();
            collect(canvas->gameObject(), path, name, found);
        }
    }
    return found;
}

UiResult UiDriver::press(const std::string& name) {
    if (!engine_.service<EventSystem>()) return refused("there is no UI event system");
    const auto matches = objectsNamed(name);
    if (matches.empty()) return refused(str("no UI object is named '", name, "'"));
    std::vector<GameObject*> active, withButton;
    for (GameObject* o : matches) {
        if (!o->activeInHierarchy()) continue;
        active.push_back(o);
        // Disabled buttons are collected too, so they reach the check below and get their own
        // message. They also count towards ambiguity.
        if (o->getComponent<Button>()) withButton.push_back(o);
    }
    if (active.empty()) return refused(str("'", name, "' is inactive"));
    if (withButton.empty()) return refused(str("'", name, "' has no button"));
    if (withButton.size() > 1) {
        return refused(str("'", name, "' is ambiguous: ", withButton.size(),
                           " active buttons have that name"));
    }
    Button& button = *withButton.front()->getComponent<Button>();
    if (!button.isActiveAndEnabled()) return refused(str("the button of '", name, "' is disabled"));
    if (!button.interactable) return refused(str("button '", name, "' is not interactable"));
    // No raycast is made on this route, so a button covered by another object can still be
    // pressed.
    button.press();
    return done(str("pressed '", name, "'"));
}

UiResult UiDriver::pointerDown(const std::string& name) {
    auto* events = engine_.service<EventSystem>();
    auto* input = engine_.service<Input>();
    if (!events || !input) return refused("there is no input service and UI event system");
    // The input service is asked rather than heldName_, which keeps its old value after a release.
    if (input->heldAfterQueue(kPointerId)) {
        return refused(str("the pointer is already down on '", heldName_, "'"));
    }
    const auto matches = objectsNamed(name);
    if (matches.empty()) return refused(str("no UI object is named '", name, "'"));
    std::vector<GameObject*> active, handling;
    for (GameObject* o : matches) {
        if (!o->activeInHierarchy()) continue;
        active.push_back(o);
        if (holdsPointerHandler(*o)) handling.push_back(o);
    }
    if (active.empty()) return refused(str("'", name, "' is inactive"));
    if (handling.empty()) return refused(str("'", name, "' handles no pointer down or up"));
    if (handling.size() > 1) {
        return refused(str("'", name, "' is ambiguous: ", handling.size(),
                           " active pointer handlers have that name"));
    }
    GameObject& target = *handling.front();
    const auto rect = rectOf(target);
    if (!rect) return refused(str("'", name, "' is not on a canvas"));
    const Vec2 centre = rect->centre();
    GameObject* hit = events->raycast(centre);
    if (!hit)
        return refused(str("nothing takes the pointer at the centre of '", name, "' ", at(centre)));
    // A hit on a descendant is accepted, such as a label lying over the target's centre. Any
    // object outside the target's tree counts as covering it.
    if (!hit->transform().isChildOf(target.transform())) {
        return refused(str("'", name, "' is covered by '", hit->name(), "' at ", at(centre)));
    }
    if (!input->pushDown(centre, kPointerId)) return refused("the input queue refused the press");
    // Recorded only once the queue has accepted the press, so a refused one leaves the earlier
    // name and point untouched.
    heldName_ = name;
    heldAt_ = centre;
    return done(str("pointer down on '", name, "' at ", at(centre), ", from the next frame"));
}

UiResult UiDriver::pointerUp(const std::string& name) {
    auto* input = engine_.service<Input>();
    if (!input) return refused("there is no input service");
    if (!input->heldAfterQueue(kPointerId)) return refused("the pointer is not down");
    // The comparison is on the text given, not on the object: after a press on "Panel/Play", a
    // release on "Play" is refused.
    if (name != heldName_) {
        return refused(str("the pointer is down on '", heldName_, "', not on '", name, "'"));
    }
    // The release goes to the point of the press, even if the object has moved since.
    if (!input->pushUp(heldAt_, kPointerId)) return refused("the input queue refused the release");
    return done(str("pointer up on '", name, "', from the next frame"));
}

ScreenDescription UiDriver::describe() const {
    if (auto* events = engine_.service<EventSystem>()) return describeScreen(*events);
    // Without an event system the description is simply empty, not an error.
    return {};
}

}  // namespace bc
