#pragma once
// Drives the UI by object name, for tests and the headless runner: press a button, hold and
// release a pointer-handling area, and describe the screen.
//
// A name is an object's name or the end of its path from the canvas ("Panel/Play"), so two
// buttons of the same name can be told apart. A request that cannot be carried out the way a
// player's finger would is refused with a message saying why, and changes nothing.

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/ui/screen_description.h"

namespace bc {

class Engine;
class GameObject;

struct UiResult {
    bool ok = false;
    std::string message;
};

class UiDriver {
public:
    // The driver's one finger, kept apart from the ids a front end uses.
    static constexpr int kPointerId = 1000;

    explicit UiDriver(Engine& engine) : engine_(engine) {}

    // Clicks the one active button with that name at once. Refused for a name that matches
    // no UI object, only inactive objects or no button, several active buttons, or a button
    // that is disabled or not interactable.
    UiResult press(const std::string& name);

    // Puts the finger down at the centre of the named pointer-handling object (the
    // hold-to-ride area) through the input queue, so it lands at the start of the next frame
    // like a real touch. Refused when the finger is already down, or when something else
    // covers that point.
    UiResult pointerDown(const std::string& name);
    // Lifts the finger where it went down; the name must be the one it was put down on.
    UiResult pointerUp(const std::string& name);

    ScreenDescription describe() const;

private:
    // Every UI object with that name or path under the known canvases, active or not.
    std::vector<GameObject*> objectsNamed(const std::string& name) const;

    Engine& engine_;
    std::string heldName_;
    Vec2 heldAt_;
};

}  // namespace bc
