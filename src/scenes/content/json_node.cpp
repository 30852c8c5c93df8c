/*
 * Walks a parsed document through `Node`, a value paired with its JSON pointer and source, and
 * checks each value as it is read. A failed check records a fault under that pointer and returns
 * an empty result, so the caller can go on and collect more faults. A node without a value stays
 * silent in the checked reads: a missing member is reported once by `member`, and reads chained on
 * it add nothing.
 */
#include "scenes/content/json_node.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace bc::content {

using nlohmann::json;

// Escapes as JSON pointers require, so a key containing a slash is not taken for two steps:
// "a/b~c" becomes "a~1b~0c". Going character by character keeps the added "~" from being escaped
// again.
std::string escapePointerToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

// The node keeps pointers to both arguments, so document and source must outlive it and the nodes
// derived from it. Its own pointer is empty, which makes `FaultList` report its faults against the
// whole file.
Node Node::root(const json& document, const JsonSource& source) {
    return Node(&document, std::string(), &source);
}

void Node::fault(std::string_view message) const {
    if (source_ && source_->faults) source_->faults->add(source_->file, pointer_, message);
}

// Reports on a field that has no node, such as a missing or unknown one. The suffix must already
// start with "/" and be escaped.
void Node::faultAt(std::string_view suffix, std::string_view message) const {
    if (source_ && source_->faults) {
        source_->faults->add(source_->file, pointer_ + std::string(suffix), message);
    }
}

Node Node::child(const json* value, std::string_view key) const {
    return Node(value, pointer_ + "/" + escapePointerToken(key), source_);
}

// Unknown fields each get a fault but do not change the result: it is false only for an absent
// value or a non-object, so the known fields can still be read.
bool Node::object(std::initializer_list<std::string_view> known) const {
    if (!value_) return false;
    if (!value_->is_object()) {
        fault("must be an object");
        return false;
    }
    for (const auto& [key, unused] : value_->items()) {
        (void)unused;
        bool isKnown = false;
        for (std::string_view k : known) isKnown = isKnown || k == key;
        if (!isKnown) faultAt("/" + escapePointerToken(key), "is not a known field");
    }
    return true;
}

bool Node::has(std::string_view key) const {
    return value_ && value_->is_object() && value_->contains(key);
}

// An absent key is fine here and gives an empty node without a fault, unlike in `member`. In both,
// a parent that is not an object also gives an empty node silently, as `object` is the call that
// reports it.
Node Node::optionalMember(std::string_view key) const {
    if (!value_ || !value_->is_object()) return Node();
    auto it = value_->find(key);
    if (it == value_->end()) return Node();
    return child(&*it, key);
}

Node Node::member(std::string_view key) const {
    if (!value_ || !value_->is_object()) return Node();
    auto it = value_->find(key);
    if (it == value_->end()) {
        faultAt("/" + escapePointerToken(key), "is missing");
        return Node();
    }
    return child(&*it, key);
}

// Needs a present array: `value_` is used unchecked, and `list` makes sure of it first. The nodes
// point into the document, with the index as the last pointer step, as in "/checkpoints/2".
std::optional<std::vector<Node>> Node::items() const {
    std::vector<Node> out;
    out.reserve(value_->size());
    for (size_t i = 0; i < value_->size(); ++i) {
        out.push_back(Node(&(*value_)[i], pointer_ + "/" + std::to_string(i), source_));
    }
    return out;
}

std::optional<std::vector<Node>> Node::list() const {
    if (!value_) return std::nullopt;
    if (!value_->is_array()) {
        fault("must be a list");
        return std::nullopt;
    }
    return items();
}

// A wrong length yields no list at all, so a caller that gets one may index up to `count` - 1.
// Asking for 10 levels and finding 9 reports "must have 10 levels (has 9)".
std::optional<std::vector<Node>> Node::listOf(size_t count, std::string_view noun) const {
    auto all = list();
    if (!all) return std::nullopt;
    if (all->size() != count) {
        fault("must have " + std::to_string(count) + " " + std::string(noun) + " (has " +
              std::to_string(all->size()) + ")");
        return std::nullopt;
    }
    return all;
}

std::optional<std::vector<Node>> Node::listOfAtLeast(size_t count, std::string_view noun) const {
    auto all = list();
    if (!all) return std::nullopt;
    // A minimum of one reads better as "must not be empty"; larger minimums get the counted
    // message below. With a count of 0, an empty list passes.
    if (all->empty() && count == 1) {
        fault("must not be empty");
        return std::nullopt;
    }
    if (all->size() < count) {
        fault("must have at least " + std::to_string(count) + " " + std::string(noun) + " (has " +
              std::to_string(all->size()) + ")");
        return std::nullopt;
    }
    return all;
}

// Both bounds are included. A number written with a fraction, such as 3.0, is refused because the
// parser stores it as floating point.
std::optional<int> Node::integer(int min, int max) const {
    if (!value_) return std::nullopt;
    if (!value_->is_number_integer()) {
        fault("must be an integer");
        return std::nullopt;
    }
    // Compare in the widest type: a huge unsigned value must not wrap into range.
    std::int64_t v = 0;
    bool above = false;
    // The parser keeps non-negative integers as unsigned, so 9223372036854775808 is possible and
    // would not fit `v`. It is marked as too large without being converted.
    if (value_->is_number_unsigned() &&
        value_->get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        above = true;
    } else {
        v = value_->get<std::int64_t>();
    }
    // When `above` is already set, `v` is still 0, so without the test a huge value with a minimum
    // of 1 would be reported as too small.
    const bool below = !above && v < min;
    above = above || v > max;
    if (below) {
        fault("must be at least " + std::to_string(min));
        return std::nullopt;
    }
    if (above) {
        fault("must be at most " + std::to_string(max));
        return std::nullopt;
    }
    // Cannot lose anything: `v` now lies between two `int` bounds.
    return static_cast<int>(v);
}

// Both bounds are included and whole numbers are accepted. The range is checked on the double,
// before it is narrowed to float.
std::optional<float> Node::number(float min, float max) const {
    if (!value_) return std::nullopt;
    if (!value_->is_number()) {
        fault("must be a number");
        return std::nullopt;
    }
    const double v = value_->get<double>();
    if (!std::isfinite(v) || v < min) {
        fault("must be at least " + formatNumber(min));
        return std::nullopt;
    }
    if (v > max) {
        fault("must be at most " + formatNumber(max));
        return std::nullopt;
    }
    return static_cast<float>(v);
}

// Differs from `number` only in the lower bound, which is excluded: with a minimum of 0, 0 is
// refused and 0.01 passes, while the maximum itself is still allowed.
std::optional<float> Node::numberAbove(float min, float max) const {
    if (!value_) return std::nullopt;
    if (!value_->is_number()) {
        fault("must be a number");
        return std::nullopt;
    }
    const double v = value_->get<double>();
    if (!std::isfinite(v) || v <= min) {
        fault("must be greater than " + formatNumber(min));
        return std::nullopt;
    }
    if (v > max) {
        fault("must be at most " + formatNumber(max));
        return std::nullopt;
    }
    return static_cast<float>(v);
}

// Only a text of length zero counts as empty; one made of spaces passes. The string is inspected
// in place and copied on return.
std::optional<std::string> Node::text() const {
    if (!value_) return std::nullopt;
    if (!value_->is_string()) {
        fault("must be a text");
        return std::nullopt;
    }
    const auto& s = value_->get_ref<const std::string&>();
    if (s.empty()) {
        fault("must not be empty");
        return std::nullopt;
    }
    return s;
}

// Takes only JSON's own true and false; 0, 1 or "true" in quotes are faults.
std::optional<bool> Node::flag() const {
    if (!value_) return std::nullopt;
    if (!value_->is_boolean()) {
        fault("must be true or false");
        return std::nullopt;
    }
    return value_->get<bool>();
}

// Returns the position of the matching name, so the order of `names` must match what the caller
// maps the index to: with Car, Human, the text "Human" gives 1. Matching is exact, including case.
std::optional<int> Node::choice(std::initializer_list<std::string_view> names) const {
    if (!value_) return std::nullopt;
    if (value_->is_string()) {
        const auto& s = value_->get_ref<const std::string&>();
        int index = 0;
        for (std::string_view name : names) {
            if (name == s) return index;
            ++index;
        }
    }
    // Reached by both an unknown text and a value that is no text, so either one gets the full
    // list of accepted names.
    std::string message = "must be one of ";
    bool first = true;
    for (std::string_view name : names) {
        if (!first) message += ", ";
        message += name;
        first = false;
    }
    fault(message);
    return std::nullopt;
}

}  // namespace bc::content
