#pragma once
// A small world for tests: an engine on a hand-driven clock, and a component that writes
// its lifecycle calls into a shared journal.

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"

namespace bc::test {

struct EngineFixture {
    ManualClock clock;
    Engine engine{clock};
    HeadlessDriver driver{engine, clock};
};

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder() = default;
    Recorder(Journal* j, std::string name) : journal(j), id(std::move(name)) {}
    Journal* journal = nullptr;
    std::string id = "r";

protected:
    void note(const char* what) {
        if (journal) journal->push_back(id + "." + what);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
};

// Keeps only the journal entries that mention `what` (for example ".Update").
inline Journal only(const Journal& journal, const std::string& what) {
    Journal out;
    for (auto& e : journal) {
        if (e.find(what) != std::string::npos) out.push_back(e);
    }
    return out;
}

}  // namespace bc::test
