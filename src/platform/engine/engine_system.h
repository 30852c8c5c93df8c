#pragma once
// A service plugged into the frame: input dispatch, physics, the preference store and the like.

namespace bc {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void frameStart() {}              // step 1: queued input
    virtual void fixedStep(double /*dt*/) {}  // step 2: after FixedUpdate
    virtual void lateFrame() {}               // step 5: after LateUpdate
    virtual void endOfFrame() {}              // step 7: after destroys and scene switches
    virtual void applicationPause(bool /*paused*/) {}
    virtual void applicationQuit() {}
};

}  // namespace bc
