#pragma once
// A zone near the end of a level with combat: a rider who reaches it with enemies of the level
// still flying has been shot down. The hurt flash plays and the level fails at once.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class InputUIHandler;

class CombatFailTrigger : public Component {
public:
    bool fired() const { return fired_; }

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    bool fired_ = false;
};

}  // namespace bc
