#pragma once
// Scenes: registered builders, loaded by name or build index.
//
// A scene is a list of slices (builder functions). A plain load builds every slice and
// switches at the end of the frame. An asynchronous load builds one slice per frame into a
// staging area, reports progress 0.9 × slices built / slices, and switches once every slice is
// built and activation is allowed. On a switch every object not marked persistent is
// destroyed, the new scene's objects wake up, and the scene-loaded listeners run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

class Engine;

using SceneSlice = std::function<void(Engine&)>;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class Scenes;
    float progress_ = 0;
    bool done_ = false;
};

class Scenes {
public:
    explicit Scenes(Engine& engine) : engine_(engine) {}

    // Returns the build index (registration order).
    int registerScene(std::string name, SceneSlice build);
    int registerScene(std::string name, std::vector<SceneSlice> slices);

    // False (with a log line) for an unknown scene.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return activeIndex_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    int buildIndexOf(std::string_view name) const;
    bool isLoading() const { return !queue_.empty(); }

    using LoadedListener = std::function<void(const std::string& name, int buildIndex)>;
    int addSceneLoadedListener(LoadedListener listener);
    void removeSceneLoadedListener(int id);

    // End-of-frame work: one slice of the current load, or the switch.
    void endOfFrame();

private:
    struct Definition {
        std::string name;
        std::vector<SceneSlice> slices;
    };
    struct Load {
        int index;
        bool async;
        std::shared_ptr<AsyncOperation> operation;
        size_t built = 0;
    };
    std::optional<int> resolve(std::string_view name) const;
    bool valid(int index) const;
    std::shared_ptr<AsyncOperation> enqueue(int index, bool async);
    void switchTo(Load& load);

    Engine& engine_;
    std::vector<Definition> scenes_;
    std::vector<Load> queue_;
    std::string activeName_;
    int activeIndex_ = -1;
    struct Listener {
        int id;
        LoadedListener callback;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

}  // namespace bc
