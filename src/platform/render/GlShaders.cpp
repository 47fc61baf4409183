#include "GlShaders.h"

namespace kel {

// The per-draw constants come from the device: base = emissive + ambient x global ambient,
// diffuseLight = diffuse x light diffuse, and the direction towards the light carried into
// the draw's object space, so that a normal needs only one dot product. The inputs and
// constants of the vertex stage, and its transform and lighting, are shared with the
// edge-painting stage below.
#define KEL_SCENE_VERTEX_INPUTS                  \
  "#version 330 core\n"                          \
  "layout(location = 0) in vec3 aPosition;\n"    \
  "layout(location = 1) in vec3 aNormal;\n"      \
  "layout(location = 2) in vec2 aTexCoord;\n"    \
  "uniform mat4 uWorldViewProjection;\n"         \
  "uniform vec3 uToLightInObject;\n"             \
  "uniform vec3 uBase;\n"                        \
  "uniform vec3 uDiffuseLight;\n"                \
  "uniform float uAlpha;\n"
#define KEL_SCENE_VERTEX_LIGHT                                                   \
  "  vec4 p = uWorldViewProjection * vec4(aPosition, 1.0);\n"                    \
  "  p.z = 2.0 * p.z - p.w;\n"                                                   \
  "  gl_Position = p;\n"                                                         \
  "  float lambert = max(dot(aNormal, uToLightInObject), 0.0);\n"                \
  "  vColour = vec4(clamp(uBase + uDiffuseLight * lambert, 0.0, 1.0), uAlpha);\n" \
  "  vTexCoord = aTexCoord;\n"

const char* const kSceneVertexShader = KEL_SCENE_VERTEX_INPUTS
    "out vec4 vColour;\n"
    "out vec2 vTexCoord;\n"
    "void main() {\n" KEL_SCENE_VERTEX_LIGHT "}\n";

const char* const kSceneFragmentShader = R"(#version 330 core
in vec4 vColour;
in vec2 vTexCoord;
out vec4 fragColour;
void main() {
  fragColour = vColour;
}
)";

const char* const kSceneTexturedFragmentShader = R"(#version 330 core
in vec4 vColour;
in vec2 vTexCoord;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  fragColour = vColour * texture(uTexture, vTexCoord);
}
)";

const char* const kSceneEdgesVertexShader = KEL_SCENE_VERTEX_INPUTS
    "uniform vec3 uEdgeBase;\n"
    "uniform vec3 uEdgeDiffuseLight;\n"
    "uniform float uEdgeAlpha;\n"
    "out vec4 vColour;\n"
    "out vec2 vTexCoord;\n"
    "out vec4 vEdgeColour;\n"
    "noperspective out vec3 vCorner;\n"
    "void main() {\n" KEL_SCENE_VERTEX_LIGHT
    "  vEdgeColour = vec4(clamp(uEdgeBase + uEdgeDiffuseLight * lambert, 0.0, 1.0), uEdgeAlpha);\n"
    "  int corner = gl_VertexID % 3;\n"
    "  vCorner = vec3(corner == 0, corner == 1, corner == 2);\n"
    "}\n";

#undef KEL_SCENE_VERTEX_INPUTS
#undef KEL_SCENE_VERTEX_LIGHT

// vCorner is 0 on the edge opposite a corner and changes evenly across the screen; a pixel lies
// within half a pixel row or column of that edge when it is below half its larger step per
// pixel. A pixel centre half a pixel from an edge on both sides is taken by the side towards
// which that step runs positive, so that exactly one of the two paints it.
#define KEL_EDGE_DISTANCE                                                                        \
  "  vec3 dx = dFdx(vCorner), dy = dFdy(vCorner);\n"                                            \
  "  bvec3 xMajor = greaterThan(abs(dx), abs(dy));\n"                                           \
  "  vec3 major = mix(dy, dx, xMajor);\n"                                                        \
  "  vec3 reach = (vec3(0.499) + 0.002 * vec3(greaterThan(major, vec3(0.0)))) * abs(major);\n"   \
  "  bool onEdge = any(lessThan(vCorner, reach));\n"

const char* const kSceneEdgesFragmentShader =
    "#version 330 core\n"
    "in vec4 vColour;\n"
    "in vec2 vTexCoord;\n"
    "in vec4 vEdgeColour;\n"
    "noperspective in vec3 vCorner;\n"
    "out vec4 fragColour;\n"
    "void main() {\n" KEL_EDGE_DISTANCE
    "  if (onEdge) { fragColour = vEdgeColour; return; }\n"
    "  if (!gl_FrontFacing) discard;\n"
    "  fragColour = vColour;\n"
    "}\n";

const char* const kSceneEdgesTexturedFragmentShader =
    "#version 330 core\n"
    "in vec4 vColour;\n"
    "in vec2 vTexCoord;\n"
    "in vec4 vEdgeColour;\n"
    "noperspective in vec3 vCorner;\n"
    "uniform sampler2D uTexture;\n"
    "out vec4 fragColour;\n"
    "void main() {\n"
    // Sampled before the branches, where the texture coordinates' steps are known.
    "  vec4 texel = texture(uTexture, vTexCoord);\n" KEL_EDGE_DISTANCE
    "  if (onEdge) { fragColour = vEdgeColour; return; }\n"
    "  if (!gl_FrontFacing) discard;\n"
    "  fragColour = vColour * texel;\n"
    "}\n";

#undef KEL_EDGE_DISTANCE

const char* const kTextVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
out vec2 vTexCoord;
void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  vTexCoord = aTexCoord;
}
)";

const char* const kTextFragmentShader = R"(#version 330 core
in vec2 vTexCoord;
uniform sampler2D uMask;
uniform vec4 uColour;
out vec4 fragColour;
void main() {
  fragColour = vec4(uColour.rgb, uColour.a * texture(uMask, vTexCoord).a);
}
)";

}  // namespace kel
