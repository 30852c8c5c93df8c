/*
 * Turns raw vertices and indices into a fixed triangle mesh and answers how high its surface
 * stands over a point on the x-z plane. make filters the triangles and measures their bounds, so
 * that only in-range, finite corners reach the grid code. The first height query has
 * bucketTriangles sort the triangles into a grid kept in mutable members. A query then picks one
 * cell, and highestIn tests just the triangles listed there.
 */
#include "platform/engine/mesh_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/log.h"

namespace bc {

namespace {

// At most this many grid cells along the longer side of a mesh seen from above.
constexpr int kMostCellsAcross = 64;
constexpr float kEdge = -1e-5f;  // a point on a shared edge belongs to both triangles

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
    // The range test has to come first, since it guards the vertex read after it.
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
    // The bounds come from the surviving indices rather than the vertex list, so an unused or
    // non-finite vertex cannot stretch the box the grid is laid over.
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

void MeshGeometry::bucketTriangles() const {
    const Vec3 size = boundsSize();
    // The 1e-3 floor keeps the cell size above zero when the mesh has no extent in x or z. A mesh
    // 128 by 10 gets cells of 2, hence 64 columns and 5 rows.
    cell_ = std::max({size.x, size.z, 1e-3f}) / kMostCellsAcross;
    // Both lambdas read columns_ and rows_ when called, so they may run only once those are set
    // below. The clamp puts a point on the far bound, which can divide out to one past the end,
    // into the last cell.
    auto column = [&](float x) {
        return std::clamp(static_cast<int>((x - low_.x) / cell_), 0, columns_ - 1);
    };
    auto row = [&](float z) {
        return std::clamp(static_cast<int>((z - low_.z) / cell_), 0, rows_ - 1);
    };
    columns_ = std::clamp(static_cast<int>(std::ceil(size.x / cell_)), 1, kMostCellsAcross);
    rows_ = std::clamp(static_cast<int>(std::ceil(size.z / cell_)), 1, kMostCellsAcross);
    // One flat list, cell after cell (counted first, then filled), rather than a list per cell:
    // a level's road is many meshes and each would otherwise allocate a few hundred lists.
    const size_t cellCount = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    // Counts go one place to the right, so the running sum turns them into starts: cells with 2, 0
    // and 3 triangles give 0, 2, 2, 5. The extra last entry closes the final cell and holds the
    // total.
    cellStart_.assign(cellCount + 1, 0);
    // A triangle is listed in each cell its x-z bounding box touches, even one it does not itself
    // cover; highestIn sorts those out by exact test.
    auto eachCell = [&](size_t t, auto&& visit) {
        const Vec3 a = vertices_[indices_[t]].position, b = vertices_[indices_[t + 1]].position,
                   c = vertices_[indices_[t + 2]].position;
        const int x0 = column(std::min({a.x, b.x, c.x})), x1 = column(std::max({a.x, b.x, c.x}));
        const int z0 = row(std::min({a.z, b.z, c.z})), z1 = row(std::max({a.z, b.z, c.z}));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) visit(static_cast<size_t>(z * columns_ + x));
        }
    };
    for (size_t t = 0; t + 2 < indices_.size(); t += 3)
        eachCell(t, [&](size_t cell) { ++cellStart_[cell + 1]; });
    for (size_t cell = 0; cell < cellCount; ++cell) cellStart_[cell + 1] += cellStart_[cell];
    cellTriangles_.resize(cellStart_[cellCount]);
    std::vector<std::uint32_t> filled(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t t = 0; t + 2 < indices_.size(); t += 3)
        eachCell(t, [&](size_t cell) {
            cellTriangles_[filled[cell]++] = static_cast<std::uint32_t>(t);
        });
}

bool MeshGeometry::highestAt(float x, float z, float& height) const {
    if (indices_.empty() || !std::isfinite(x) || !std::isfinite(z)) return false;
    // Built at the first look-up: only drawn frames cast shadows, so a headless run and a
    // scene's building never pay for the grid.
    if (cellStart_.empty()) bucketTriangles();
    // A little past the bounds still finds the triangles on their edge.
    const float slack = cell_ * 1e-3f;
    if (x < low_.x - slack || x > high_.x + slack || z < low_.z - slack || z > high_.z + slack)
        return false;
    const int column = std::clamp(static_cast<int>((x - low_.x) / cell_), 0, columns_ - 1);
    const int row = std::clamp(static_cast<int>((z - low_.z) / cell_), 0, rows_ - 1);
    const size_t cell = static_cast<size_t>(row * columns_ + column);
    return highestIn(cellTriangles_.data() + cellStart_[cell],
                     cellTriangles_.data() + cellStart_[cell + 1], x, z, height);
}

bool MeshGeometry::highestIn(const std::uint32_t* first, const std::uint32_t* last, float x,
                             float z, float& height) const {
    bool found = false;
    for (const std::uint32_t* each = first; each != last; ++each) {
        const std::uint32_t t = *each;
        const Vec3 a = vertices_[indices_[t]].position, b = vertices_[indices_[t + 1]].position,
                   c = vertices_[indices_[t + 2]].position;
        // Twice the signed area seen from above. Its sign depends on the winding, but dividing by
        // it cancels that, so triangles facing up or down both count.
        const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::fabs(area) < 1e-9f) continue;  // seen edge on from above
        // Barycentric weights of the point. With corners (0, 0), (4, 0) and (0, 4) in x-z, area is
        // 16 and the point (1, 1) gets wb = wc = 0.25 and wa = 0.5; corner heights 0, 4 and 8 then
        // give 3.
        const float wb = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
        const float wc = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
        const float wa = 1 - wb - wc;
        if (wa < kEdge || wb < kEdge || wc < kEdge) continue;
        const float y = wa * a.y + wb * b.y + wc * c.y;
        if (!found || y > height) height = y;
        found = true;
    }
    return found;
}

}  // namespace bc
