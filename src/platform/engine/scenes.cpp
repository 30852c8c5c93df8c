/*
 * Queues scene loads and carries them out at frame ends. Requests by name or index are checked
 * first, and only registered scenes reach queue_. endOfFrame() works on the front load alone,
 * building its slices in staging, and passes it to switchTo() once it is complete and allowed.
 * Loads therefore finish in the order they were asked for, and one held back by
 * allowSceneActivation keeps the later ones waiting.
 */
#include "platform/engine/scenes.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace bc {

int Scenes::registerScene(std::string name, SceneSlice build) {
    std::vector<SceneSlice> slices;
    slices.push_back(std::move(build));
    return registerScene(std::move(name), std::move(slices));
}

int Scenes::registerScene(std::string name, std::vector<SceneSlice> slices) {
    scenes_.push_back({std::move(name), std::move(slices)});
    return static_cast<int>(scenes_.size()) - 1;
}

int Scenes::buildIndexOf(std::string_view name) const {
    auto index = resolve(name);
    return index ? *index : -1;
}

std::optional<int> Scenes::resolve(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        // With duplicate names the first registration wins; a later one can be loaded only by its
        // index.
        if (scenes_[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool Scenes::valid(int index) const {
    return index >= 0 && index < static_cast<int>(scenes_.size());
}

std::shared_ptr<AsyncOperation> Scenes::enqueue(int index, bool async) {
    auto operation = std::make_shared<AsyncOperation>();
    // The queue and the caller share the operation, so the caller can still read its result after
    // the load has left the queue.
    queue_.push_back(Load{index, async, operation});
    return operation;
}

bool Scenes::loadScene(std::string_view name) {
    auto index = resolve(name);
    if (!index) {
        engine_.log().error(str("scene '", name, "' is not registered"));
        return false;
    }
    enqueue(*index, false);
    return true;
}

bool Scenes::loadScene(int buildIndex) {
    if (!valid(buildIndex)) {
        engine_.log().error(str("scene build index ", buildIndex, " is not registered"));
        return false;
    }
    enqueue(buildIndex, false);
    return true;
}

std::shared_ptr<AsyncOperation> Scenes::loadSceneAsync(std::string_view name) {
    auto index = resolve(name);
    if (!index) {
        engine_.log().error(str("scene '", name, "' is not registered"));
        return nullptr;
    }
    return enqueue(*index, true);
}

std::shared_ptr<AsyncOperation> Scenes::loadSceneAsync(int buildIndex) {
    if (!valid(buildIndex)) {
        engine_.log().error(str("scene build index ", buildIndex, " is not registered"));
        return nullptr;
    }
    return enqueue(buildIndex, true);
}

int Scenes::addSceneLoadedListener(LoadedListener listener) {
    listeners_.push_back({nextListener_, std::move(listener)});
    return nextListener_++;
}

void Scenes::removeSceneLoadedListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Scenes::endOfFrame() {
    if (queue_.empty()) return;
    Load& load = queue_.front();
    const auto& slices = scenes_[static_cast<size_t>(load.index)].slices;
    // A plain load builds everything now; an asynchronous one a slice per frame.
    const size_t budget = load.async ? 1 : slices.size();
    for (size_t n = 0; n < budget && load.built < slices.size(); ++n) {
        engine_.beginStaging();
        slices[load.built](engine_);
        engine_.endStaging();
        ++load.built;
    }
    // A scene without slices counts as fully built, which also avoids dividing by zero. With four
    // slices an asynchronous load reports about 0.225, 0.45, 0.675 and 0.9; the last tenth comes
    // with the switch.
    const float built = slices.empty() ? 1.0f : static_cast<float>(load.built) / slices.size();
    load.operation->progress_ = 0.9f * built;
    // A built load that may not activate stays at the front; later frames build nothing more and
    // only test the flag again.
    if (load.built < slices.size() || !load.operation->allowSceneActivation) return;
    // Taken off the queue before the switch, so objects waking up and listeners can queue further
    // loads without disturbing this one, and isLoading() no longer counts it.
    Load finished = std::move(queue_.front());
    queue_.erase(queue_.begin());
    switchTo(finished);
}

void Scenes::switchTo(Load& load) {
    engine_.destroyScene();
    // The objects waking up already see their own scene as the active one.
    activeIndex_ = load.index;
    activeName_ = scenes_[static_cast<size_t>(load.index)].name;
    engine_.activateStaged();
    // Marked done after the staged objects are activated but before the listeners run, so
    // listeners see a finished operation.
    load.operation->progress_ = 1.0f;
    load.operation->done_ = true;
    // Because of the copy, a listener added during these calls first hears of the next switch.
    auto listeners = listeners_;  // a listener may remove itself
    for (auto& l : listeners) l.callback(activeName_, activeIndex_);
}

}  // namespace bc
