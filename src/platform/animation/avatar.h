#pragma once
// Which body a rig drives. The game swaps avatars when the rider changes looks; the headless
// engine keeps it as a value a front end can read to pick the matching skeleton.

#include <string>

namespace bc {

struct Avatar {
    std::string name{};
    friend bool operator==(const Avatar&, const Avatar&) = default;
};

}  // namespace bc
