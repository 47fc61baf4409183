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

// The same for triangles that paint their edges: the vertex stage adds the edge material's lit
// colour and each corner's place in its triangle (the triangle lists are drawn unindexed, so the
// corner is the vertex number modulo 3); the fragment stage paints the pixels within half a pixel
// of an edge, measured across it along the axis a one-pixel line is one pixel thick in, in the
// edge colour, and of a triangle seen from the back only those.
extern const char* const kSceneEdgesVertexShader;
extern const char* const kSceneEdgesFragmentShader;
extern const char* const kSceneEdgesTexturedFragmentShader;

// The status text: a quad in normalised device coordinates whose texture's alpha masks the
// text colour.
extern const char* const kTextVertexShader;
extern const char* const kTextFragmentShader;

}  // namespace kel
