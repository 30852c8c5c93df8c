#pragma once
// The engine's objects by name: for each name, the oldest object of that name (the rest
// follow it through their own links, see Engine). Open addressing over one array, so making
// and destroying an object allocates nothing and hashes its name once: a whole level's parts
// come and go at every menu load, and a node per name made that a large part of the load.

#include <cstddef>
#include <string_view>
#include <vector>

namespace bc {

class GameObject;

class NameIndex {
public:
    static size_t hashOf(std::string_view name);

    // The first object named `name` (whose hash is `hash`), or null.
    GameObject* first(std::string_view name, size_t hash) const;
    // Where the first object of that name is kept: an empty place (null) when none is yet;
    // whoever gets it must fill it before the next call.
    GameObject*& place(std::string_view name, size_t hash);
    // Forgets the name (its first object has gone and no other has it).
    void erase(std::string_view name, size_t hash);
    void clear();
    size_t size() const { return used_; }

private:
    struct Slot {
        size_t hash = 0;
        GameObject* first = nullptr;  // null: an empty slot
    };
    size_t find(std::string_view name, size_t hash) const;  // a slot holding it, or an empty one
    void grow();

    std::vector<Slot> slots_;  // a power of two long, at most half full
    size_t used_ = 0;
};

}  // namespace bc
