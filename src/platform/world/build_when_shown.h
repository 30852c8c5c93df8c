#pragma once
// Parts of an object that only matter once it is seen: the builders wait here and run the
// first time the object is active. A scene can then hold many hidden, fully dressed places
// (every level of a menu) while paying to dress only the ones it shows.
//
// What a builder makes must be safe to make late: objects found by name when used, never
// referenced from what was built before it.

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class BuildWhenShown : public Component {
public:
    using Builder = std::function<void(Engine& engine, Transform& host)>;

    // Builds below `host` the first time this object is active: at once if it is already.
    // A host destroyed before then is skipped.
    void add(GameObject& host, Builder build);
    // Whether every builder has run.
    bool done() const { return pending_.empty(); }
    // Runs the waiting builders now, shown or not (a tool that measures every place).
    void buildNow();

protected:
    void OnEnable() override { buildNow(); }

private:
    struct Pending {
        Ref<GameObject> host;
        Builder build;
    };
    std::vector<Pending> pending_;
};

}  // namespace bc
