#pragma once

namespace kel {

// The fixed-function pipeline of the editor's 3D interface as a shader pair: row-vector
// transforms, depth 0..1 moved to OpenGL's -1..1, per-vertex lighting with one directional
// light and the global ambient (emissive + ambient x global ambient + diffuse x light x N.L,
// clamped, no specular), normals used as they are, and stage 0 modulating the texture.
extern const char* const kSceneVertexShader;
// Two fragment stages, without and with a texture: a uniform switch would make a software
// rasteriser sample the texture for every pixel anyway.
extern const char* const kSceneFragmentShader;
extern const char* const kSceneTexturedFragmentShader;

// The status text: a quad in normalised device coordinates whose texture's alpha masks the
// text colour.
extern const char* const kTextVertexShader;
extern const char* const kTextFragmentShader;

}  // namespace kel
