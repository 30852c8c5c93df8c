#pragma once
// A small UI world for tests: the engine fixture with the input service and the event system
// installed, a driver, and builders for canvases and boxes placed by their top-left corner.

#include <string>

#include "platform/engine/engine_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"

namespace bc::test {

struct UiFixture : EngineFixture {
    Input& input = engine.addService<Input>(engine.log());
    EventSystem& events = engine.addService<EventSystem>(input, engine.log());
    UiDriver ui{engine};

    GameObject& makeCanvas(const std::string& name, int sortOrder = 0) {
        GameObject& go = engine.createObject(name);
        go.addComponent<Canvas>().sortOrder = sortOrder;
        return go;
    }

    // A box at (x, y) of its parent's rectangle, w × h in size.
    GameObject& makeBox(GameObject& parent, const std::string& name, UiRect r) {
        GameObject& go = engine.createObject(name, &parent.transform());
        auto& rt = go.addComponent<RectTransform>();
        rt.pivot = {0, 0};
        rt.place({0, 0}, {r.x, r.y}, {r.width, r.height});
        return go;
    }

    // A full tap at a point: down and up in one frame.
    void tap(Vec2 p) {
        input.pushDown(p);
        input.pushUp(p);
        driver.frames(1);
    }
};

}  // namespace bc::test
