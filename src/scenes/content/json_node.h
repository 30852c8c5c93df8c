#pragma once
// A checked view of one value inside a content file. Every accessor either answers with the
// value or records one fault line at the value's JSON pointer and answers with nothing, so a
// reader can go through a whole file, collect every fault and never act on a bad value.
//
// Faults do not cascade: a member of a value that is missing or of the wrong type reads as
// absent without a further fault, because the parent's fault already says what is wrong.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenes/content/fault_list.h"

namespace bc::content {

// The file a node belongs to: where its faults go and the name they carry.
struct JsonSource {
    FaultList* faults = nullptr;
    std::string file;
};

class Node {
public:
    Node() = default;
    static Node root(const nlohmann::json& document, const JsonSource& source);

    bool exists() const { return value_ != nullptr; }
    const std::string& pointer() const { return pointer_; }
    const nlohmann::json* value() const { return value_; }

    // Records a fault at this node's pointer (or at a pointer below it).
    void fault(std::string_view message) const;
    void faultAt(std::string_view suffix, std::string_view message) const;

    // True for an object; records "must be an object" otherwise. Members outside `known` are
    // reported one by one ("is not a known field"), which catches misspelt optional fields.
    bool object(std::initializer_list<std::string_view> known) const;

    // A required member: records "is missing" when the object lacks it.
    Node member(std::string_view key) const;
    // An optional member: absent without a fault.
    Node optionalMember(std::string_view key) const;
    bool has(std::string_view key) const;

    // A list; records "must be a list" otherwise.
    std::optional<std::vector<Node>> list() const;
    // A list with exactly / at least `count` entries; `noun` names them in the fault
    // ("must have 10 entries (has 9)", "must have at least 2 points (has 1)").
    std::optional<std::vector<Node>> listOf(size_t count, std::string_view noun = "entries") const;
    std::optional<std::vector<Node>> listOfAtLeast(size_t count,
                                                   std::string_view noun = "entries") const;

    std::optional<int> integer(int min, int max) const;
    std::optional<float> number(float min, float max) const;
    // A number above `min` (not equal to it): speeds, durations.
    std::optional<float> numberAbove(float min, float max) const;
    // Non-empty text.
    std::optional<std::string> text() const;
    std::optional<bool> flag() const;
    // A text naming one of `names`; answers with its position in the list.
    std::optional<int> choice(std::initializer_list<std::string_view> names) const;

private:
    Node(const nlohmann::json* value, std::string pointer, const JsonSource* source)
        : value_(value), pointer_(std::move(pointer)), source_(source) {}
    Node child(const nlohmann::json* value, std::string_view key) const;
    std::optional<std::vector<Node>> items() const;

    const nlohmann::json* value_ = nullptr;
    std::string pointer_;
    const JsonSource* source_ = nullptr;
};

// A JSON pointer token for a member name: "~" becomes "~0" and "/" becomes "~1".
std::string escapePointerToken(std::string_view key);

}  // namespace bc::content
