#include "platform/engine/mesh_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/log.h"

namespace bc {

namespace {

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::shared_ptr<const MeshGeometry> MeshGeometry::make(std::vector<MeshVertex> vertices,
                                                       std::vector<std::uint32_t> indices,
                                                       Log* log) {
    // make_shared cannot reach the private constructor.
    std::shared_ptr<MeshGeometry> g(new MeshGeometry());
    g->vertices_ = std::move(vertices);
    const size_t count = g->vertices_.size();
    auto usable = [&](std::uint32_t i) { return i < count && finite(g->vertices_[i].position); };
    size_t dropped = indices.size() % 3 != 0 ? 1 : 0;
    g->indices_.reserve(indices.size() - indices.size() % 3);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (!usable(a) || !usable(b) || !usable(c)) {
            ++dropped;
            continue;
        }
        g->indices_.insert(g->indices_.end(), {a, b, c});
    }
    if (dropped && log) {
        log->warn("mesh: left out " + std::to_string(dropped) +
                  " triangle(s) naming a missing or broken vertex (of " + std::to_string(count) +
                  " vertices)");
    }
    bool first = true;
    for (std::uint32_t i : g->indices_) {
        const Vec3 p = g->vertices_[i].position;
        if (first) g->low_ = g->high_ = p;
        first = false;
        g->low_ = {std::min(g->low_.x, p.x), std::min(g->low_.y, p.y), std::min(g->low_.z, p.z)};
        g->high_ = {std::max(g->high_.x, p.x), std::max(g->high_.y, p.y),
                    std::max(g->high_.z, p.z)};
    }
    return g;
}

}  // namespace bc
