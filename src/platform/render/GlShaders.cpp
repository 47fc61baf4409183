#include "GlShaders.h"

namespace kel {

const char* const kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 uWorldViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uDiffuse;
uniform vec4 uAmbient;
uniform vec4 uEmissive;
uniform vec3 uToLight;
uniform vec4 uLightDiffuse;
uniform vec4 uGlobalAmbient;
out vec4 vColour;
out vec2 vTexCoord;
void main() {
  vec4 p = uWorldViewProjection * vec4(aPosition, 1.0);
  p.z = 2.0 * p.z - p.w;
  gl_Position = p;
  vec3 n = uNormalMatrix * aNormal;
  float lambert = max(dot(n, uToLight), 0.0);
  vec3 c = uEmissive.rgb + uAmbient.rgb * uGlobalAmbient.rgb + uDiffuse.rgb * uLightDiffuse.rgb * lambert;
  vColour = vec4(clamp(c, 0.0, 1.0), clamp(uDiffuse.a, 0.0, 1.0));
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
