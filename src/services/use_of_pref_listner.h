#pragma once
// Starts the publisher plug-in's calls when a scene carries it: the scene name now and after
// every later load, a handler call at once, the wait time 2300 ms followed by a handler call
// after 1 s, and handler calls after 2 s and 3 s. It survives scene loads.

#include <cstdint>

#include "platform/engine/component.h"

namespace bc {

class UseOfPrefListner : public Component {
public:
    static constexpr int64_t kWaitTimeMilliseconds = 2300;

    void SetWaitTimer();
    void SetHandler();

protected:
    void Awake() override;
};

}  // namespace bc
