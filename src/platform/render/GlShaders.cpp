#include "GlShaders.h"

namespace kel {

// The per-draw constants come from the device: base = emissive + ambient x global ambient,
// diffuseLight = diffuse x light diffuse, and the direction towards the light carried into
// the draw's object space, so that a normal needs only one dot product.
const char* const kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 uWorldViewProjection;
uniform vec3 uToLightInObject;
uniform vec3 uBase;
uniform vec3 uDiffuseLight;
uniform float uAlpha;
out vec4 vColour;
out vec2 vTexCoord;
void main() {
  vec4 p = uWorldViewProjection * vec4(aPosition, 1.0);
  p.z = 2.0 * p.z - p.w;
  gl_Position = p;
  float lambert = max(dot(aNormal, uToLightInObject), 0.0);
  vColour = vec4(clamp(uBase + uDiffuseLight * lambert, 0.0, 1.0), uAlpha);
  vTexCoord = aTexCoord;
}
)";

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

const char* const kSceneEdgesVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 uWorldViewProjection;
uniform vec3 uToLightInObject;
uniform vec3 uBase;
uniform vec3 uDiffuseLight;
uniform float uAlpha;
uniform vec3 uEdgeBase;
uniform vec3 uEdgeDiffuseLight;
uniform float uEdgeAlpha;
out vec4 vColour;
out vec2 vTexCoord;
out vec4 vEdgeColour;
noperspective out vec3 vCorner;
void main() {
  vec4 p = uWorldViewProjection * vec4(aPosition, 1.0);
  p.z = 2.0 * p.z - p.w;
  gl_Position = p;
  float lambert = max(dot(aNormal, uToLightInObject), 0.0);
  vColour = vec4(clamp(uBase + uDiffuseLight * lambert, 0.0, 1.0), uAlpha);
  vEdgeColour = vec4(clamp(uEdgeBase + uEdgeDiffuseLight * lambert, 0.0, 1.0), uEdgeAlpha);
  vTexCoord = aTexCoord;
  int corner = gl_VertexID % 3;
  vCorner = vec3(corner == 0, corner == 1, corner == 2);
}
)";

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
