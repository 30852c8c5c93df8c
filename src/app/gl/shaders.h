#pragma once
// The renderer's GLSL ES 3.00 shaders, one set for OpenGL ES 3.0 and WebGL 2.

namespace bc::gl::shaders {

// Lit world meshes: a directional sun, light from the sky above and the ground below, and
// distance fog towards the horizon's colour.
// Each object is an instance: its placement, normal matrix and colour come per instance, so
// every object of one mesh is drawn in a single call.
inline constexpr const char* kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormals0;
layout(location = 7) in vec3 aNormals1;
layout(location = 8) in vec3 aNormals2;
layout(location = 9) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormals0, aNormals1, aNormals2) * aNormal;
    vColour = aColour;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kWorldFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
uniform vec3 uEye;
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFog;
uniform vec2 uFogRange;
out vec4 outColour;
void main() {
    vec3 toEye = uEye - vWorld;
    vec3 n = length(vNormal) > 1e-6 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    // Flat shapes are seen from both sides: light the side that faces the eye.
    if (dot(n, toEye) < 0.0) n = -n;
    float sun = max(dot(n, uTowardsSun), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 lit = vColour.rgb * (ambient * 0.72 + uSun * sun * 0.62);
    float fog = clamp((length(toEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1.0), 0.0, 1.0);
    outColour = vec4(mix(lit, uFog, fog * fog), vColour.a);
}
)";

// Soft dark ellipses on the ground: a unit square stretched to each shadow's radii, all the
// frame's shadows in one instanced call.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 aCentre;
layout(location = 2) in vec3 aRadiiStrength;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vStrength;
void main() {
    vLocal = aCorner;
    vStrength = aRadiiStrength.z;
    vec3 world = aCentre + vec3(aCorner.x * aRadiiStrength.x, 0.0, aCorner.y * aRadiiStrength.y);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in float vStrength;
out vec4 outColour;
void main() {
    float r = length(vLocal);
    float a = vStrength * (1.0 - smoothstep(0.35, 1.0, r));
    outColour = vec4(0.05, 0.06, 0.1, a);
}
)";

// The UI and the sky: coloured triangles in the logical screen's units, textured from the
// glyph atlas where the texture coordinates are not negative.
inline constexpr const char* kFlatVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kFlatFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uGlyphs;
out vec4 outColour;
void main() {
    float coverage = vUv.x < 0.0 ? 1.0 : texture(uGlyphs, vUv).r;
    outColour = vec4(vColour.rgb, vColour.a * coverage);
}
)";

}  // namespace bc::gl::shaders
