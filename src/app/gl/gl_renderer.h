#pragma once
// Draws a frame on OpenGL ES 3.0 / WebGL 2: the sky, the world's meshes with a depth buffer,
// lights, fog and contact shadows, then the UI's panels, images and text on top, all inside
// the letterboxed logical screen. Each shape's mesh, and each object's own geometry, is
// uploaded once and kept on the GPU; only the UI's triangles go up each frame. Knows nothing
// of windows: the front end makes a context current and presents it.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/gl/gl_api.h"
#include "app/gl/gl_program.h"
#include "app/view/draw_list.h"
#include "app/view/glyph_atlas.h"
#include "app/view/world_frame.h"

namespace bc::gl {

// A mesh's names on the GPU.
struct GpuMesh {
    GLuint vertexArray = 0, vertices = 0, indices = 0;
    GLsizei count = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
};

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the shaders, the shapes' meshes and the glyph texture in the current context;
    // false with `why`. The atlas must outlive the renderer.
    bool start(const GlyphAtlas& atlas, std::string& why);
    bool ready() const { return ready_; }

    // Draws into the current framebuffer, which is list.fit's window size.
    void draw(const WorldFrame& world, const DrawList& list);

    // Deletes what it made in the current context (before that context is destroyed).
    void stop();
    // The context is gone with everything in it: forget the names without deleting them, so
    // start() can build them again in the next one.
    void contextLost();

    // How many times a shape's mesh has been sent to the GPU (once per shape per context).
    size_t meshUploads() const { return meshUploads_; }
    // How many times an object's own triangles have been sent (once per geometry per
    // context), and how many are on the GPU now.
    size_t customMeshUploads() const { return customUploads_; }
    size_t customMeshesKept() const { return custom_.size(); }
    // Calls that drew something in the last frame (one per mesh for the opaque world, one per
    // see-through object, one for all shadows, one per flat batch).
    size_t lastDrawCalls() const { return drawCalls_; }
    // Off, every object is its own call (one instance each): the baseline the benchmark
    // compares instancing with.
    void setInstancing(bool on) { instancing_ = on; }

private:
    // Kept while any object still holds the geometry; the weak handle tells a freed
    // geometry from a new one that happens to land at the same address.
    struct CustomMesh {
        std::weak_ptr<const MeshGeometry> geometry;
        GpuMesh gpu;
    };

    void uploadMeshes();
    const GpuMesh* meshFor(const MeshDraw& m);
    void dropUnheldMeshes();
    void addInstance(const MeshDraw& m);
    void drawInstances(const GpuMesh& mesh, size_t first, size_t count);
    void drawSky(const WorldFrame& world);
    void drawWorld(const WorldFrame& world);
    void drawShadows(const WorldFrame& world);
    void drawUi(const DrawList& list);
    void addUiTriangles(std::span<const Vec2> fan, Colour colour);
    void addRoundedRect(const UiRect& rect, float radius, Colour colour);
    void addText(const DrawList& list, const DrawCommand& command);
    void flushFlat();

    const GlyphAtlas* atlas_ = nullptr;
    Program world_, shadow_, flat_;
    std::array<GpuMesh, 8> meshes_{};  // by Shape
    std::unordered_map<const MeshGeometry*, CustomMesh> custom_;
    GLuint shadowArray_ = 0, shadowBuffer_ = 0, shadowInstances_ = 0;
    GLuint meshInstances_ = 0;  // placements, normal matrices and colours, refilled each frame
    GLuint flatArray_ = 0, flatBuffer_ = 0;
    GLuint glyphs_ = 0;
    std::vector<float> flatVertices_;
    std::vector<Vec2> scratch_;
    std::vector<GlyphQuad> glyphScratch_;
    struct Queued {
        const GpuMesh* mesh;
        const MeshDraw* draw;
    };
    std::vector<Queued> opaque_, translucent_;
    std::vector<float> instanceData_;
    size_t meshUploads_ = 0, customUploads_ = 0, drawCalls_ = 0;
    bool ready_ = false;
    bool instancing_ = true;
};

}  // namespace bc::gl
