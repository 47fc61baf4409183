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
