/*
 * Draws a whole frame with OpenGL: the letterbox, the sky, the meshes, the contact shadows and
 * then the user interface on top. start() must succeed before draw() shows more than the letterbox
 * colour, and the GL context has to be current for both. Sky, shapes and text gather triangles in
 * flatVertices_, which flushFlat() uploads, draws and empties. Meshes and shadows are drawn as
 * instances and take turns with instanceData_, each clearing it before filling it. After a lost
 * context, contextLost() drops the old names and start() builds everything again.
 */
#include "app/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "app/gl/shaders.h"
#include "app/view/shape_geometry.h"
#include "platform/ui/ui_rect.h"

namespace bc::gl {

namespace {

constexpr int kFlatFloats = 8;  // x, y, u, v, r, g, b, a
// A mesh instance: its placement (4 columns), normal matrix (3 columns) and colour.
constexpr int kInstanceFloats = 16 + 9 + 4;
constexpr int kShadowFloats = 6;  // centre, radii, strength
// Steps per quarter circle. Both ends are included, so a corner has 7 points and a rounded
// rectangle 28, which makes 26 triangles.
constexpr int kCornerSteps = 6;
constexpr Shape kShapes[] = {Shape::Box,     Shape::Sphere, Shape::Cylinder,
                             Shape::Capsule, Shape::Plane,  Shape::Quad};

// The enum's value is used directly as the index into meshes_, so the built-in shapes' values must
// stay within that array.
size_t slot(Shape shape) {
    return static_cast<size_t>(shape);
}

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // GL's, from the bottom
};

// Finds the canvas's rectangle in the window. Both edges are rounded and then subtracted, so the
// size agrees with the rounded edges. GL counts y from the bottom: in a window 1000 high, a canvas
// with its top at 40 and a height of 900 gets y = 1000 - 40 - 900 = 60.
PixelRect screenIn(const WindowFit& fit) {
    const Vec2 a = fit.toWindow({0, 0}), b = fit.toWindow({kCanvasWidth, kCanvasHeight});
    PixelRect r;
    r.x = static_cast<int>(std::lround(a.x));
    r.width = static_cast<int>(std::lround(b.x)) - r.x;
    const int top = static_cast<int>(std::lround(a.y));
    r.height = static_cast<int>(std::lround(b.y)) - top;
    r.y = fit.windowHeight - top - r.height;
    return r;
}

void setColour(GLint where, Colour c) {
    glUniform3f(where, c.r, c.g, c.b);
}

}  // namespace

Renderer::~Renderer() {
    stop();
}

// Can be called again, as whatever an earlier start made is let go first. The atlas is kept by
// pointer for addText(), so it must outlive its use here. A false return leaves ready_ false, and
// draw() then stops after clearing the window.
bool Renderer::start(const GlyphAtlas& atlas, std::string& why) {
    stop();
    atlas_ = &atlas;
    if (!world_.build(shaders::kWorldVertex, shaders::kWorldFragment, why) ||
        !shadow_.build(shaders::kShadowVertex, shaders::kShadowFragment, why) ||
        !flat_.build(shaders::kFlatVertex, shaders::kFlatFragment, why)) {
        return false;
    }
    uploadMeshes();

    // Two triangles covering the square from -1 to 1, shared by all the shadows; what differs
    // between shadows comes from the instance buffer.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &shadowArray_);
    glBindVertexArray(shadowArray_);
    glGenBuffers(1, &shadowBuffer_);
    // glVertexAttribPointer records whichever buffer is bound at that moment, so each buffer is
    // bound just before its attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &shadowInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances_);
    const auto shadowStride = static_cast<GLsizei>(kShadowFloats * sizeof(float));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, shadowStride, nullptr);
    // A divisor of 1 moves the attribute on once per shadow instead of once per corner. The six
    // floats are read as two groups of three: the centre, then both radii and the strength.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, shadowStride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glVertexAttribDivisor(2, 1);
    // No attributes are set up for this buffer here, because drawInstances() points them at a
    // different place for each run.
    glGenBuffers(1, &meshInstances_);

    glGenVertexArrays(1, &flatArray_);
    glBindVertexArray(flatArray_);
    glGenBuffers(1, &flatBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer_);
    const auto stride = static_cast<GLsizei>(kFlatFloats * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    glGenTextures(1, &glyphs_);
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    // Atlas rows are tightly packed single bytes. With GL's default alignment of 4, a width such
    // as 101 would be read as if each row had 3 bytes of padding, and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (atlas.ready()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas.pixels().data());
        glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        // Without an atlas a single black texel stands in, so the flat shader still has a valid
        // texture to sample for plain shapes.
        const std::uint8_t blank = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &blank);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    atlas.ready() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL holds an error until it is read, so one check here covers the buffer and texture calls
    // above.
    ready_ = glGetError() == GL_NO_ERROR;
    if (!ready_) why = "the GPU refused the renderer's buffers";
    return ready_;
}

namespace {

// Takes 16-bit or 32-bit indices. The index size picks the type stored in the mesh, which the draw
// call must use to read the buffer correctly.
template <typename Index>
void uploadInto(GpuMesh& m, const std::vector<MeshVertex>& vertices,
                const std::vector<Index>& indices) {
    glGenVertexArrays(1, &m.vertexArray);
    glBindVertexArray(m.vertexArray);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &m.indices);
    // The index buffer's binding is part of the vertex array's state, so it is made while that
    // array is bound. Unbinding the array at the end keeps later index bindings from changing this
    // mesh.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(Index)),
                 indices.data(), GL_STATIC_DRAW);
    m.count = static_cast<GLsizei>(indices.size());
    m.indexType = sizeof(Index) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    glBindVertexArray(0);
}

// Skips zero names and resets the mesh afterwards, so an empty or already released mesh may be
// passed in.
void release(GpuMesh& m) {
    if (m.vertexArray) glDeleteVertexArrays(1, &m.vertexArray);
    if (m.vertices) glDeleteBuffers(1, &m.vertices);
    if (m.indices) glDeleteBuffers(1, &m.indices);
    m = {};
}

}  // namespace

void Renderer::uploadMeshes() {
    for (Shape shape : kShapes) {
        const ShapeGeometry g = geometryOf(shape);
        uploadInto(meshes_[slot(shape)], g.vertices, g.indices);
        ++meshUploads_;
    }
}

// Gives the GPU copy of an object's mesh, uploading a custom one the first time it is seen, or
// null when there is no geometry. drawWorld() keeps the returned pointers in its queues, so
// entries may not be erased until its draws are done.
const GpuMesh* Renderer::meshFor(const MeshDraw& m) {
    if (m.shape != Shape::Mesh) return &meshes_[slot(m.shape)];
    if (!m.mesh || m.mesh->empty()) return nullptr;
    // A first request creates an empty entry here. Its weak pointer locks to null, which differs
    // from the mesh, so the upload below runs.
    CustomMesh& entry = custom_[m.mesh.get()];
    if (entry.geometry.lock() != m.mesh) {
        // New, or a freed geometry's address taken by another one.
        release(entry.gpu);
        entry.geometry = m.mesh;
        uploadInto(entry.gpu, m.mesh->vertices(), m.mesh->indices());
        ++customUploads_;
    }
    return &entry.gpu;
}

// The cache holds geometry weakly, so it does not prolong its life: once the last outside owner
// lets go, the GPU copy is released here. drawWorld() calls this after drawing, when its queued
// mesh pointers are no longer needed.
void Renderer::dropUnheldMeshes() {
    for (auto it = custom_.begin(); it != custom_.end();) {
        if (it->second.geometry.expired()) {
            release(it->second.gpu);
            it = custom_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::stop() {
    // start() builds the world program before anything else, so a zero id means there are no
    // buffers to delete. This also makes a second stop(), or one after contextLost(), do nothing.
    if (!world_.id()) return;
    for (GpuMesh& m : meshes_) release(m);
    for (auto& [address, entry] : custom_) release(entry.gpu);
    if (shadowArray_) glDeleteVertexArrays(1, &shadowArray_);
    if (shadowBuffer_) glDeleteBuffers(1, &shadowBuffer_);
    if (shadowInstances_) glDeleteBuffers(1, &shadowInstances_);
    if (meshInstances_) glDeleteBuffers(1, &meshInstances_);
    if (flatArray_) glDeleteVertexArrays(1, &flatArray_);
    if (flatBuffer_) glDeleteBuffers(1, &flatBuffer_);
    if (glyphs_) glDeleteTextures(1, &glyphs_);
    contextLost();
}

// Clears the names without any GL call. They belonged to a context that is gone, and in a new
// context the same numbers could name other objects.
void Renderer::contextLost() {
    meshes_ = {};
    custom_.clear();
    shadowArray_ = shadowBuffer_ = shadowInstances_ = meshInstances_ = 0;
    flatArray_ = flatBuffer_ = glyphs_ = 0;
    world_.forget();
    shadow_.forget();
    flat_.forget();
    ready_ = false;
}

void Renderer::draw(const WorldFrame& world, const DrawList& list) {
    drawCalls_ = 0;
    const WindowFit& fit = list.fit;
    // Clearing obeys the scissor rectangle and the depth mask, so the one is switched off and the
    // other on before the whole window is cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, fit.windowWidth, fit.windowHeight);
    glClearColor(list.letterbox.r, list.letterbox.g, list.letterbox.b, 1);
    glClearDepthf(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready_) return;
    const PixelRect screen = screenIn(fit);
    // Rounding can leave no canvas at all in a tiny window, and then the letterbox colour is the
    // whole picture.
    if (screen.width <= 0 || screen.height <= 0) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(screen.x, screen.y, screen.width, screen.height);
    glViewport(screen.x, screen.y, screen.width, screen.height);
    // The second clear is cut by the scissor to the canvas, leaving the letterbox colour around
    // it. Depth was already cleared for the full window.
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    if (world.hasCamera) {
        drawSky(world);
        drawWorld(world);
        drawShadows(world);
    }
    drawUi(list);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::drawSky(const WorldFrame& world) {
    // A horizon above or below the canvas is brought to its edge. At 0 the upper quad has no
    // height and the horizon colour fills the canvas; at the full height the lower quad vanishes
    // instead.
    const float h = std::clamp(world.horizonY, 0.0f, kCanvasHeight);
    const Vec2 top[4] = {{0, 0}, {kCanvasWidth, 0}, {kCanvasWidth, h}, {0, h}};
    const size_t start = flatVertices_.size();
    addUiTriangles(top, world.skyTop);
    // The gradient: the top row takes the sky's colour overhead, the horizon's row its own.
    for (size_t i = start; i < flatVertices_.size(); i += kFlatFloats) {
        // In a flat vertex, i + 1 is y and i + 4 to i + 6 are the colour. Vertices at y = 0 keep
        // the top colour, the others get the horizon's, and the GPU blends between them.
        if (flatVertices_[i + 1] > 0) {
            flatVertices_[i + 4] = world.skyHorizon.r;
            flatVertices_[i + 5] = world.skyHorizon.g;
            flatVertices_[i + 6] = world.skyHorizon.b;
        }
    }
    const Vec2 below[4] = {
        {0, h}, {kCanvasWidth, h}, {kCanvasWidth, kCanvasHeight}, {0, kCanvasHeight}};
    addUiTriangles(below, world.skyHorizon);
    // The sky neither tests nor writes depth, so meshes at any distance are drawn over it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    flushFlat();
}

// Appends one instance of 29 floats: 16 for the placement, 9 for the normal matrix and 4 for the
// colour. This order must match the attribute table in drawInstances().
void Renderer::addInstance(const MeshDraw& m) {
    const Mat4 placement = Mat4::placement(m.position, m.rotation, m.size);
    const std::array<float, 9> normal = normalMatrix(m.rotation, m.size);
    instanceData_.insert(instanceData_.end(), placement.m.begin(), placement.m.end());
    instanceData_.insert(instanceData_.end(), normal.begin(), normal.end());
    instanceData_.insert(instanceData_.end(),
                         {m.colour.r, m.colour.g, m.colour.b, clamp01(m.colour.a)});
}

// The instance attributes point into the frame's instance buffer at `first`: GL ES 3.0 has no
// base instance, so each run of one mesh moves the pointers instead.
void Renderer::drawInstances(const GpuMesh& mesh, size_t first, size_t count) {
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, meshInstances_);
    constexpr auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
    // With 29 floats of 4 bytes each, an instance takes 116 bytes. For first = 3 the base is 348,
    // and the colour, 25 floats in, starts at byte 448.
    const size_t base = first * kInstanceFloats * sizeof(float);
    struct Attribute {
        GLuint location;
        GLint floats;
        size_t offset;  // in floats
    };
    // An attribute holds at most four floats, so each matrix is passed as columns: locations 2 to
    // 5 for the placement and 6 to 8 for the normal matrix. Locations 0 and 1 are the mesh's own
    // position and normal, set in uploadInto().
    constexpr Attribute kAttributes[] = {{2, 4, 0},  {3, 4, 4},  {4, 4, 8},  {5, 4, 12},
                                         {6, 3, 16}, {7, 3, 19}, {8, 3, 22}, {9, 4, 25}};
    for (const Attribute& a : kAttributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.floats, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + a.offset * sizeof(float)));
        glVertexAttribDivisor(a.location, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.count, mesh.indexType, nullptr,
                            static_cast<GLsizei>(count));
    ++drawCalls_;
}

void Renderer::drawWorld(const WorldFrame& world) {
    const Vec3 eye = world.camera.pose.position;
    opaque_.clear();
    translucent_.clear();
    for (const MeshDraw& m : world.meshes) {
        const GpuMesh* mesh = meshFor(m);
        // Objects without geometry or indices are passed over. The rest are split by alpha: below
        // 1 counts as see-through, 1 or more as solid.
        if (!mesh || !mesh->count) continue;
        (m.colour.a < 1 ? translucent_ : opaque_).push_back({mesh, &m});
    }
    // Objects of one mesh side by side, each run one call; the depth buffer makes their order
    // no matter.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) {
        // The pointers may belong to separate allocations, where a plain < promises no consistent
        // order; std::less does, and the sort depends on it.
        return std::less<>()(a.mesh, b.mesh);
    });
    // See-through things last, far to near, over what is behind them.
    std::stable_sort(translucent_.begin(), translucent_.end(),
                     [&](const Queued& a, const Queued& b) {
                         // Distance is measured from the eye to the object's position, not to its
                         // nearest surface. Objects equally far away keep the order they came in.
                         return distance(a.draw->position, eye) > distance(b.draw->position, eye);
                     });
    instanceData_.clear();
    // Instances go in exactly as the queues are sorted, solid ones first. So opaque_[i] is
    // instance i, and translucent_[i] is instance opaque_.size() + i.
    for (const Queued& q : opaque_) addInstance(*q.draw);
    for (const Queued& q : translucent_) addInstance(*q.draw);
    // With nothing to draw, abandoned meshes are still released, or they would stay on the GPU
    // while the scene is empty.
    if (instanceData_.empty()) {
        dropUnheldMeshes();
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, meshInstances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);

    // The view is applied to a point first and the projection second, so the projection stands on
    // the left.
    const Mat4 viewProjection = world.camera.projection * world.camera.view;
    glUseProgram(world_.id());
    glUniformMatrix4fv(world_.uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    glUniform3f(world_.uniform("uEye"), eye.x, eye.y, eye.z);
    const FrameLighting& l = world.light;
    glUniform3f(world_.uniform("uTowardsSun"), l.towardsSun.x, l.towardsSun.y, l.towardsSun.z);
    setColour(world_.uniform("uSun"), l.sun);
    setColour(world_.uniform("uSkyAmbient"), l.skyAmbient);
    setColour(world_.uniform("uGroundAmbient"), l.groundAmbient);
    setColour(world_.uniform("uFog"), l.fog);
    glUniform2f(world_.uniform("uFogRange"), l.fogStart, l.fogEnd);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Finds each run of equal meshes and draws it in one call. Solid meshes A, A, A, B give runs
    // (first 0, count 3) and (first 3, count 1). With instancing_ off, each object gets its own
    // call from the same buffer.
    for (size_t first = 0; first < opaque_.size();) {
        size_t end = first + 1;
        while (instancing_ && end < opaque_.size() && opaque_[end].mesh == opaque_[first].mesh)
            ++end;
        drawInstances(*opaque_[first].mesh, first, end - first);
        first = end;
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending over a solid pixel leaves it solid: 0.25 drawn
    // over 1 gives 0.25 + 0.75 * 1 = 1. Using the colour factors for alpha would give 0.8125.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through objects are still tested against solid ones but leave no depth behind, so one
    // cannot hide another drawn after it.
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < translucent_.size(); ++i)
        drawInstances(*translucent_[i].mesh, opaque_.size() + i, 1);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    dropUnheldMeshes();
}

// Runs after drawWorld(), because the depth test needs the solid meshes' depth to hide shadows
// that lie behind them.
void Renderer::drawShadows(const WorldFrame& world) {
    if (world.shadows.empty()) return;
    instanceData_.clear();
    for (const ContactShadow& s : world.shadows) {
        instanceData_.insert(instanceData_.end(), {s.centre.x, s.centre.y, s.centre.z, s.radiusX,
                                                   s.radiusZ, s.strength});
    }
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
    const Mat4 viewProjection = world.camera.projection * world.camera.view;
    glUseProgram(shadow_.id());
    glUniformMatrix4fv(shadow_.uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour is blended, while the factors zero and one leave the alpha already in the picture
    // untouched.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the shadow slightly towards the viewer in depth. Without them a shadow
    // lying on the ground would have nearly the ground's own depth and flicker against it.
    glPolygonOffset(-1, -4);
    glBindVertexArray(shadowArray_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(world.shadows.size()));
    ++drawCalls_;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Turns the commands into triangles in list order and draws them in one call. GL blends a buffer's
// triangles in the order they are stored, so later commands still cover earlier ones, text and
// shapes alike.
void Renderer::drawUi(const DrawList& list) {
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case DrawKind::Polygon:
                addUiTriangles(list.polygon(c), c.colour);
                break;
            case DrawKind::Rect:
                addRoundedRect(c.rect, c.radius, c.colour);
                break;
            case DrawKind::Text:
                addText(list, c);
                break;
        }
    }
    // Depth testing is off so that the interface covers the world whatever was drawn there.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    flushFlat();
}

// Splits an outline into triangles that share its first point, so the outline must be convex or at
// least fully visible from that point. Four points give 2 triangles, or 6 vertices. Plain shapes
// carry -1, -1 where text has its glyph coordinates.
void Renderer::addUiTriangles(std::span<const Vec2> fan, Colour colour) {
    if (fan.size() < 3 || colour.a <= 0) return;
    auto vertex = [&](Vec2 p) {
        flatVertices_.insert(flatVertices_.end(),
                             {p.x, p.y, -1, -1, colour.r, colour.g, colour.b, clamp01(colour.a)});
    };
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        vertex(fan[0]);
        vertex(fan[i]);
        vertex(fan[i + 1]);
    }
}

void Renderer::addRoundedRect(const UiRect& r, float radius, Colour colour) {
    // The radius is held to half the shorter side, or opposite corners would overlap: a 100 by 20
    // rectangle asked for a radius of 30 gets 10 and has fully round ends.
    radius = std::min({radius, r.width / 2, r.height / 2});
    // Written as a negation so that a radius that is not a number also ends up as a plain
    // rectangle.
    if (!(radius > 0.5f)) {
        const Vec2 corners[4] = {
            {r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
        addUiTriangles(corners, colour);
        return;
    }
    scratch_.clear();
    const Vec2 centres[4] = {{r.right() - radius, r.y + radius},
                             {r.right() - radius, r.bottom() - radius},
                             {r.x + radius, r.bottom() - radius},
                             {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kCornerSteps; ++i) {
            // Each corner sweeps a quarter turn, starting at the top right. Canvas y grows
            // downwards, so -90 degrees points up: corner 0 runs from -90 to 0 degrees, with i = 3
            // at -45, and corner 1 from 0 to 90. The order of the centres must match, or the
            // outline would cross itself.
            const float a =
                (static_cast<float>(corner) - 1 + static_cast<float>(i) / kCornerSteps) * kPi / 2;
            scratch_.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    addUiTriangles(scratch_, colour);
}

void Renderer::addText(const DrawList& list, const DrawCommand& c) {
    if (!atlas_ || !atlas_->ready() || c.colour.a <= 0) return;
    const std::string& text = list.text(c);
    std::vector<std::string_view> lines;
    // The <= keeps the piece after a final line break: "a\n" gives "a" and an empty line, and an
    // empty text gives one empty line. Those lines count when the block is centred.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    const float skip = atlas_->lineSkip(c.fontSize);
    // Centres the whole block vertically. Two lines with a skip of 20 around y = 100 start at 100
    // - 20 * 2 / 2 = 80, and the second follows at 100.
    float y = c.rect.centre().y - skip * static_cast<float>(lines.size()) / 2;
    for (std::string_view line : lines) {
        const float width = atlas_->lineWidth(line, c.fontSize);
        // Left alignment is the starting value, and the two tests below replace it. Each line is
        // aligned by its own width.
        float x = c.rect.x;
        if (c.align == TextAlign::Centre) x = c.rect.centre().x - width / 2;
        if (c.align == TextAlign::Right) x = c.rect.right() - width;
        glyphScratch_.clear();
        atlas_->layLine(line, c.fontSize, {x, y}, glyphScratch_);
        for (const GlyphQuad& q : glyphScratch_) {
            const float corners[4][4] = {{q.x0, q.y0, q.u0, q.v0},
                                         {q.x1, q.y0, q.u1, q.v0},
                                         {q.x1, q.y1, q.u1, q.v1},
                                         {q.x0, q.y1, q.u0, q.v1}};
            // The four corners make two triangles sharing the diagonal from corner 0 to corner 2.
            for (int i : {0, 1, 2, 0, 2, 3}) {
                const float* p = corners[i];
                flatVertices_.insert(flatVertices_.end(),
                                     {p[0], p[1], p[2], p[3], c.colour.r, c.colour.g, c.colour.b,
                                      clamp01(c.colour.a)});
            }
        }
        y += skip;
    }
}

void Renderer::flushFlat() {
    if (flatVertices_.empty()) return;
    glUseProgram(flat_.id());
    // Flat positions are in canvas units, so the canvas size goes to the shader and the viewport
    // set in draw() handles the scaling to the window.
    glUniform2f(flat_.uniform("uScreen"), kCanvasWidth, kCanvasHeight);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    glUniform1i(flat_.uniform("uGlyphs"), 0);
    glBindVertexArray(flatArray_);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(flatVertices_.size() * sizeof(float)),
                 flatVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(flatVertices_.size() / kFlatFloats));
    ++drawCalls_;
    glBindVertexArray(0);
    // Emptied after each draw, since the sky and the interface share this list: sky triangles left
    // in it would be drawn again over the world by drawUi().
    flatVertices_.clear();
}

}  // namespace bc::gl
