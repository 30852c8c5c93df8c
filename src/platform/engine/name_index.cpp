#include "platform/engine/name_index.h"

#include <functional>

#include "platform/engine/game_object.h"

namespace bc {

size_t NameIndex::hashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

size_t NameIndex::find(std::string_view name, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.first || (s.hash == hash && s.first->name() == name)) return i;
    }
}

GameObject* NameIndex::first(std::string_view name, size_t hash) const {
    if (used_ == 0) return nullptr;
    return slots_[find(name, hash)].first;
}

GameObject*& NameIndex::place(std::string_view name, size_t hash) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    Slot& s = slots_[find(name, hash)];
    if (!s.first) {
        s.hash = hash;
        ++used_;  // the caller fills it at once
    }
    return s.first;
}

void NameIndex::erase(std::string_view name, size_t hash) {
    if (used_ == 0) return;
    const size_t mask = slots_.size() - 1;
    size_t hole = find(name, hash);
    if (!slots_[hole].first) return;
    slots_[hole].first = nullptr;
    --used_;
    // Close the gap: a later entry moves back into the hole unless its own home lies
    // (cyclically) after the hole, where a search for it would start past the hole anyway.
    for (size_t j = (hole + 1) & mask; slots_[j].first; j = (j + 1) & mask) {
        const size_t home = slots_[j].hash & mask;
        const bool homeBetween =
            hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (homeBetween) continue;
        slots_[hole] = slots_[j];
        slots_[j].first = nullptr;
        hole = j;
    }
}

void NameIndex::clear() {
    slots_.clear();
    used_ = 0;
}

void NameIndex::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (!s.first) continue;
        size_t i = s.hash & mask;
        while (slots_[i].first) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

}  // namespace bc
