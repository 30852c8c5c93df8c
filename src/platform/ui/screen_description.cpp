/*
 * Takes a snapshot of the active UI by walking down from each canvas the event system lists. Every
 * node's frame is derived from its parent's on the way, so no object's position is worked out from
 * the root again. Widget values are copied into plain structs, and the result can be searched by
 * name or path suffix.
 */
#include "platform/ui/screen_description.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/live_components.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace bc {

namespace {

void describeTree(const GameObject& node, const UiFrame& frame, const std::string& path, int depth,
                  std::vector<DescribedElement>& out) {
    DescribedElement e;
    e.name = node.name();
    e.path = path;
    e.depth = depth;
    e.rect = frame.screenRect();
    e.rotation = node.transform().eulerAngles().z;
    e.takesPointer = EventSystem::takesPointer(node);
    if (auto* t = liveComponent<Text>(node)) {
        e.text = DescribedText{t->text, t->plainText(), t->fontSize, t->colour};
    }
    if (auto* i = liveComponent<Image>(node)) {
        e.image = DescribedImage{i->sprite, i->colour, i->type, i->fillMethod, i->fillAmount()};
    }
    if (auto* b = liveComponent<Button>(node)) e.button = DescribedButton{b->interactable};
    if (auto* s = liveComponent<Slider>(node)) {
        e.slider = DescribedSlider{s->value(), s->minValue(), s->maxValue(), s->interactable};
    }
    if (auto* s = liveComponent<ScrollRect>(node)) {
        e.scrollPosition = s->verticalNormalizedPosition();
    }
    // The parent goes in before its children, giving drawing order; the element is moved from here
    // on, so fill it in above this line.
    out.push_back(std::move(e));
    for (Transform* child : node.transform().children()) {
        const GameObject& c = child->gameObject();
        // Skipping an inactive child leaves out its whole subtree.
        if (!c.activeInHierarchy()) continue;
        describeTree(c, childFrame(frame, c), path + "/" + c.name(), depth + 1, out);
    }
}

}  // namespace

bool pathNames(const std::string& objectPath, const std::string& path) {
    if (path.empty() || path.size() > objectPath.size()) return false;
    if (objectPath.compare(objectPath.size() - path.size(), path.size(), path) != 0) return false;
    // The suffix must begin at a segment boundary: "Play" matches "Menu/Play" but not
    // "Menu/AutoPlay", where the character before it is 'o'.
    return path.size() == objectPath.size() ||
           objectPath[objectPath.size() - path.size() - 1] == '/';
}

const DescribedElement* ScreenDescription::find(const std::string& nameOrPath) const {
    for (auto& c : canvases) {
        for (auto& e : c.elements) {
            // The returned pointer refers into this description's vectors, so it is valid only
            // while they live unchanged. With duplicate names the bottom canvas and the earlier
            // drawn element win.
            if (pathNames(e.path, nameOrPath)) return &e;
        }
    }
    return nullptr;
}

ScreenDescription describeScreen(const EventSystem& events) {
    ScreenDescription screen;
    for (Canvas* canvas : events.canvases()) {
        DescribedCanvas described;
        described.name = canvas->name();
        described.sortOrder = canvas->sortOrder;
        describeTree(canvas->gameObject(), canvasFrame(), canvas->name(), 0, described.elements);
        screen.canvases.push_back(std::move(described));
    }
    return screen;
}

}  // namespace bc
