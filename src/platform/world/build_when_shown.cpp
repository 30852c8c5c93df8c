#include "platform/world/build_when_shown.h"

#include "platform/engine/engine.h"

namespace bc {

void BuildWhenShown::add(GameObject& host, Builder build) {
    pending_.push_back({Ref<GameObject>(host), std::move(build)});
    if (isActiveAndEnabled()) buildNow();
}

void BuildWhenShown::buildNow() {
    if (pending_.empty()) return;
    // A builder may add more (a part that dresses its own parts): those run in this pass too.
    std::vector<Pending> waiting;
    engine().build([&] {
        while (!pending_.empty()) {
            waiting.swap(pending_);
            for (Pending& p : waiting) {
                if (p.host) p.build(engine(), p.host->transform());
            }
            waiting.clear();
        }
    });
}

}  // namespace bc
