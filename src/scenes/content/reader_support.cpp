/*
 * Checks and converts the small value forms the file readers share: points, point lists and hex or
 * colour text. The point functions return a value only when every part is valid, and readPointList
 * builds on readGroundPoint, adding the spacing rule.
 */
#include "scenes/content/reader_support.h"

#include <cctype>

namespace bc::content {

std::optional<Vec3> readGroundPoint(const Node& node) {
    if (!node.exists()) return std::nullopt;
    const auto* value = node.value();
    if (!value->is_array() || value->size() < 2 || value->size() > 3) {
        node.fault("must be [x, z] or [x, z, y]");
        return std::nullopt;
    }
    auto items = node.list();
    Vec3 p;
    // The second number is z, not y: [12, -40, 3] becomes x 12, z -40 and height 3. Each take
    // stands before ok so that all coordinates get checked.
    bool ok = take((*items)[0].number(-kWorldLimit, kWorldLimit), p.x);
    ok = take((*items)[1].number(-kWorldLimit, kWorldLimit), p.z) && ok;
    if (items->size() == 3) ok = take((*items)[2].number(-kWorldLimit, kWorldLimit), p.y) && ok;
    if (!ok) return std::nullopt;
    return p;
}

std::optional<Vec3> readSpacePoint(const Node& node) {
    if (!node.object({"x", "y", "z"})) return std::nullopt;
    Vec3 p;
    bool ok = take(node.member("x").number(-kWorldLimit, kWorldLimit), p.x);
    ok = take(node.member("y").number(-kWorldLimit, kWorldLimit), p.y) && ok;
    ok = take(node.member("z").number(-kWorldLimit, kWorldLimit), p.z) && ok;
    if (!ok) return std::nullopt;
    return p;
}

std::optional<std::vector<Vec3>> readPointList(const Node& node) {
    auto items = node.listOfAtLeast(2, "points");
    if (!items) return std::nullopt;
    std::vector<Vec3> points;
    bool ok = true;
    for (const Node& item : *items) {
        auto p = readGroundPoint(item);
        if (!p) {
            ok = false;
            // The bad point is not stored, so the next one would be measured against the wrong
            // neighbour; clearing ok ends the spacing checks while the remaining points are still
            // read.
            continue;
        }
        // Points on top of each other give the curve no direction there.
        if (ok && !points.empty() && distance(points.back(), *p) < kMinPointSpacing) {
            item.fault("must be at least 0.5 from the previous point");
            ok = false;
        }
        points.push_back(*p);
    }
    if (!ok) return std::nullopt;
    return points;
}

bool isHexText(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text) {
        // The cast matters because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool isColourText(std::string_view text) {
    // The length test comes first, so text[0] is never read from an empty view.
    return text.size() == 7 && text[0] == '#' && isHexText(text.substr(1), 6);
}

}  // namespace bc::content
