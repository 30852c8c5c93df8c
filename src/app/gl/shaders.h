#pragma once
// The renderer's GLSL ES 3.00 shaders, one set for OpenGL ES 3.0 and WebGL 2.

namespace bc::gl::shaders {

// Lit world meshes: a directional sun, light from the sky above and the ground below, and
// distance fog towards the horizon's colour.
inline constexpr const char* kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kWorldFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColour;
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
    vec3 lit = uColour.rgb * (ambient * 0.72 + uSun * sun * 0.62);
    float fog = clamp((length(toEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1.0), 0.0, 1.0);
    outColour = vec4(mix(lit, uFog, fog * fog), uColour.a);
}
)";

// Soft dark ellipses on the ground: a unit square stretched to the shadow's radii.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec2 uRadii;
out vec2 vLocal;
void main() {
    vLocal = aCorner;
    vec3 world = uCentre + vec3(aCorner.x * uRadii.x, 0.0, aCorner.y * uRadii.y);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
uniform float uStrength;
out vec4 outColour;
void main() {
    float r = length(vLocal);
    float a = uStrength * (1.0 - smoothstep(0.35, 1.0, r));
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
