/*
 * Follows each pointer from press to release. Canvases register themselves, and raycast() searches
 * their trees from the top down. pointerDown() stores the objects it found in presses_ under the
 * pointer's id; moves and the release work from that record, and only the click searches the
 * screen again. Handlers may destroy objects or call back in here, so targets are held as Refs and
 * copied out of the map before delivery.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/live_components.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/screen_rect.h"

namespace bc {

namespace {

bool handlesPointer(const Component& c) {
    return dynamic_cast<const PointerDownHandler*>(&c) ||
           dynamic_cast<const PointerUpHandler*>(&c) ||
           dynamic_cast<const PointerClickHandler*>(&c) || dynamic_cast<const DragHandler*>(&c);
}

// The object, from `start` upwards, with an active and enabled component handling H.
template <class H>
GameObject* handlerFor(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        if (liveComponent<H>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Calls every active and enabled H on the object; the calls may destroy or switch off anything.
template <class H, class Call>
void deliver(const Ref<GameObject>& target, Call call) {
    if (!target) return;
    // The handlers are gathered before the first call, because a call may change the object's
    // components. Each is checked again just before its turn, so one that an earlier handler
    // destroyed or disabled is skipped.
    std::vector<Ref<Component>> handlers;
    for (Component* c : target->getComponents<Component>()) {
        if (dynamic_cast<H*>(c)) handlers.emplace_back(c);
    }
    for (auto& c : handlers) {
        if (!target || !c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<H*>(c.get()));
    }
}

GameObject* raycastTree(GameObject& node, const UiFrame& frame, Vec2 point) {
    const auto& children = node.transform().children();
    // Last child first, and children before the node itself: the reverse of drawing order, so the
    // first hit is the topmost. The node's own rectangle is tested only afterwards, so a child
    // reaching outside its parent can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& child = (*it)->gameObject();
        if (!child.activeInHierarchy()) continue;
        if (GameObject* hit = raycastTree(child, childFrame(frame, child), point)) return hit;
    }
    if (frame.screenRect().contains(point) && EventSystem::takesPointer(node)) return &node;
    return nullptr;
}

PointerEventData eventData(const PointerEvent& event, Vec2 pressPosition, Vec2 delta) {
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = pressPosition;
    data.delta = delta;
    return data;
}

}  // namespace

EventSystem::EventSystem(Input& input, Log& log) : log_(log) {
    input.addListener(*this);
}

void EventSystem::registerCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [](const KnownCanvas& k) { return !k.canvas; });
    for (auto& k : canvases_) {
        // A canvas enabled again keeps its first order number, so switching it off and on does not
        // move it above its equals.
        if (k.canvas.get() == &canvas) return;
    }
    canvases_.push_back({Ref<Canvas>(canvas), nextOrder_++});
}

std::vector<Canvas*> EventSystem::canvases(bool includeInactive) const {
    // Destroyed canvases must go first, since the loop below dereferences every entry. The sorted
    // list then points into canvases_, which must not change until the result is built.
    std::erase_if(canvases_, [](const KnownCanvas& k) { return !k.canvas; });
    std::vector<const KnownCanvas*> sorted;
    for (auto& k : canvases_) {
        if (!k.canvas->isRootCanvas()) continue;
        if (!includeInactive && !k.canvas->isActiveAndEnabled()) continue;
        sorted.push_back(&k);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const KnownCanvas* a, const KnownCanvas* b) {
        // Canvases with (sortOrder, order) of (5, 0), (0, 2) and (0, 1) come out as (0, 1), (0,
        // 2), (5, 0).
        if (a->canvas->sortOrder != b->canvas->sortOrder)
            return a->canvas->sortOrder < b->canvas->sortOrder;
        return a->order < b->order;
    });
    std::vector<Canvas*> result;
    for (auto* k : sorted) result.push_back(k->canvas.get());
    return result;
}

bool EventSystem::takesPointer(const GameObject& object) {
    return anyLiveComponent(object, [](const Component& c) {
        // An image answers by its flag alone, but one with the flag off does not stop another
        // component on the same object from taking the pointer.
        if (auto* image = dynamic_cast<const Image*>(&c)) return image->raycastTarget;
        return handlesPointer(c);
    });
}

GameObject* EventSystem::raycast(Vec2 point) const {
    const auto stack = canvases();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (GameObject* hit = raycastTree((*it)->gameObject(), canvasFrame(), point)) return hit;
    }
    return nullptr;
}

GameObject* EventSystem::pressedObject(int pointerId) const {
    auto it = presses_.find(pointerId);
    return it == presses_.end() ? nullptr : it->second.hit.get();
}

bool EventSystem::isDragging(int pointerId) const {
    auto it = presses_.find(pointerId);
    return it != presses_.end() && it->second.dragging;
}

void EventSystem::onPointerEvent(const PointerEvent& event) {
    switch (event.type) {
        case PointerEventType::Down:
            pointerDown(event);
            break;
        case PointerEventType::Move:
            pointerMove(event);
            break;
        case PointerEventType::Up:
            pointerUp(event, false);
            break;
        case PointerEventType::Cancel:
            pointerUp(event, true);
            break;
    }
}

void EventSystem::pointerDown(const PointerEvent& event) {
    GameObject* hit = raycast(event.position);
    Press press;
    press.hit = Ref<GameObject>(hit);
    // Each kind of handler is looked up separately from the hit upwards, so one press can have a
    // button as its click target and a scroll view around it as its drag target. A kind nobody
    // handles leaves an empty target.
    press.downTarget = Ref<GameObject>(handlerFor<PointerDownHandler>(hit));
    press.upTarget = Ref<GameObject>(handlerFor<PointerUpHandler>(hit));
    press.clickTarget = Ref<GameObject>(handlerFor<PointerClickHandler>(hit));
    press.dragTarget = Ref<GameObject>(handlerFor<DragHandler>(hit));
    press.pressPosition = press.lastPosition = event.position;
    // Copied because press is moved into the map on the next line, and a handler may change that
    // map.
    const Ref<GameObject> downTarget = press.downTarget;
    presses_[event.pointerId] = std::move(press);
    log_.debug(str("ui: pointer ", event.pointerId, " down at (", event.position.x, ", ",
                   event.position.y, ") on ", hit ? "'" + hit->name() + "'" : "nothing"));
    const PointerEventData data = eventData(event, event.position, {});
    deliver<PointerDownHandler>(downTarget, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::pointerMove(const PointerEvent& event) {
    auto it = presses_.find(event.pointerId);
    if (it == presses_.end()) return;  // hovering: the UI has no use for it
    Press& press = it->second;
    const Vec2 delta = event.position - press.lastPosition;
    // Updated below the threshold too, so the first drag reports only the latest step. After a
    // press at x = 0, a move to 5 is held back (25 < 64) and a move to 9 starts the drag (81 >=
    // 64) with a delta of 4, not 9.
    press.lastPosition = event.position;
    if (!press.dragging) {
        const Vec2 moved = event.position - press.pressPosition;
        if (moved.x * moved.x + moved.y * moved.y < kDragThreshold * kDragThreshold) return;
        // Without a drag handler the press stays eligible for a click, however far the pointer
        // travels.
        if (!press.dragTarget) return;
        press.dragging = true;
        // An object that handles both drag and click keeps its click after a drag.
        if (press.dragTarget.get() != press.clickTarget.get()) press.clickEligible = false;
    }
    const Ref<GameObject> target = press.dragTarget;
    const PointerEventData data = eventData(event, press.pressPosition, delta);
    deliver<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::pointerUp(const PointerEvent& event, bool cancelled) {
    auto it = presses_.find(event.pointerId);
    if (it == presses_.end()) return;
    const Press press = it->second;
    // Removed before any handler runs, so during the up and click calls pressedObject() gives
    // nullptr and isDragging() false for this pointer. The copy above keeps the targets for the
    // rest of the release.
    presses_.erase(it);
    PointerEventData data =
        eventData(event, press.pressPosition, event.position - press.lastPosition);
    data.cancelled = cancelled;
    deliver<PointerUpHandler>(press.upTarget, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    if (cancelled || !press.clickEligible || !press.clickTarget) return;
    // The up handlers may have changed the screen: the click goes by what is under the pointer
    // now.
    GameObject* releasedOver = handlerFor<PointerClickHandler>(raycast(event.position));
    // Handlers are compared, not the objects hit, so a press on a button's label and a release on
    // its icon still make a click.
    if (releasedOver != press.clickTarget.get()) return;
    deliver<PointerClickHandler>(press.clickTarget,
                                 [&](PointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace bc
