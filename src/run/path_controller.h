#pragma once
// Marks a route object. Routes are authored inside the level they belong to, but followers
// read them in world space every step; lifting the route to the top of the scene when it is
// switched on keeps it where it was placed and out of any movement of its former parent.

#include "platform/engine/component.h"

namespace bc {

class PathController : public Component {
protected:
    void OnEnable() override;
};

}  // namespace bc
