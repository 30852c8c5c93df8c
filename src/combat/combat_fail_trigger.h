#pragma once
// A zone near the end of a level with combat: a rider who reaches it with enemies of the level
// still flying has been shot down. The bike stops, the hurt flash plays, and 2 s later the level
// fails (unless the last enemy was brought down in the meantime).

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class PlayerController;

class CombatFailTrigger : public Component {
public:
    // Game seconds of the hurt flash before the fail, as long as a crash takes to fail.
    static constexpr float kFailDelay = 2.0f;

    bool fired() const { return fired_; }

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void fail(const Ref<PlayerController>& rider);
    bool fired_ = false;
};

}  // namespace bc
