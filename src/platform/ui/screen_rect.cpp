/*
 * Works out where an object lies by finding its outermost canvas and composing frames from there
 * down to it. Nothing is cached, so each call reflects the current transforms. A caller already
 * walking the tree can use the single step, childFrame, instead of repeating the climb.
 */
#include "platform/ui/screen_rect.h"

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace bc {

Canvas* rootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // The climb goes on after a match, so a nested canvas is overridden by one further up.
        if (auto* c = t->gameObject().getComponent<Canvas>()) root = c;
    }
    return root;
}

UiFrame childFrame(const UiFrame& parent, const GameObject& child) {
    if (auto* rt = child.getComponent<RectTransform>()) return rt->frameIn(parent);
    return parent;
}

std::optional<UiFrame> frameOf(const GameObject& object) {
    Canvas* canvas = rootCanvasOf(object);
    if (!canvas) return std::nullopt;
    std::vector<const GameObject*> chain;  // from the object up to, not including, the canvas
    for (const Transform* t = &object.transform(); t && &t->gameObject() != &canvas->gameObject();
         t = t->parent()) {
        chain.push_back(&t->gameObject());
    }
    UiFrame frame = canvasFrame();
    // The chain was gathered from the object upwards, so it is read backwards: each frame needs
    // its parent's first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = childFrame(frame, **it);
    return frame;
}

namespace {

// The local rectangle of the object at `t`, `canvas` being its root canvas: frameOf's walk down
// the chain, keeping only the local rectangles.
UiRect localRectBelow(const Transform& t, const Transform& canvas) {
    // Ends the recursion, which relies on `canvas` being `t` itself or an ancestor; otherwise the
    // climb would run past the root's null parent.
    if (&t == &canvas) return canvasFrame().local;
    const UiRect parent = localRectBelow(*t.parent(), canvas);
    const auto* rt = t.gameObject().getComponent<RectTransform>();
    return rt ? rt->localRectIn(parent) : parent;
}

}  // namespace

std::optional<UiRect> localRectOf(const GameObject& object) {
    const Canvas* canvas = rootCanvasOf(object);
    if (!canvas) return std::nullopt;
    return localRectBelow(object.transform(), canvas->transform());
}

std::optional<UiRect> rectOf(const GameObject& object) {
    if (auto frame = frameOf(object)) return frame->screenRect();
    return std::nullopt;
}

}  // namespace bc
