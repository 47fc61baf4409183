#pragma once

// The records of one picture ("3d-Bild"): a triangle mesh whose triangles are sorted into
// groups, each with one material and at most one texture. The same record serves the current
// picture, each storage slot and each undo snapshot; copying a picture copies its arrays.
//
// Numbering: vertices and triangles run from 1 (element 0 of their arrays is an unused
// placeholder), groups from 0; group 0 "ungruppiert" always exists.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Flag.h"
#include "model/Geometry.h"
#include "model/Material.h"

namespace kel {

inline constexpr std::int32_t kMaxTriangles = 32766;
inline constexpr std::int32_t kMaxGroups = 512;  // besides group 0
inline constexpr const char* kNoFile = "(keine)";
inline constexpr const char* kUngrouped = "ungruppiert";
inline constexpr const char* kUntitled = "Unbenannt";

// The renderer's texture object. Owned by the groups that name it and shared by copies of a
// picture; released when the last copy lets go.
struct TextureHandle {
  virtual ~TextureHandle() = default;
};

// A texture file read and decoded but not yet given to the renderer (see CoreHooks).
struct DecodedImage {
  virtual ~DecodedImage() = default;
};

struct Vertex {
  RenderVertex render;  // always equals data in single precision
  VertexData data;      // master copy
  Flag checked = kClear;   // ticked in the vertex list; ticked vertices move when held
  Flag selected = kClear;  // inside the selection box
  Flag inUse = kClear;     // referenced by a live triangle (current after a recount)
  std::int32_t firstAtPosition = 0;  // lowest in-use vertex with exactly this x, y, z
  std::int32_t group = 0;            // the group whose vertex buffer holds this vertex
};

struct Triangle {
  std::int32_t corners[3] = {0, 0, 0};  // vertex indices in drawing order
  Flag deleted = kClear;                // "Gelöscht": kept until compaction, else ignored
  std::int32_t group = 0;
  Flag visible = kSet;  // only triangles whose flag equals -1 are drawn
  Vec3d centre;         // mean of the three corner positions
  Vec3d normal;         // face normal as the creator supplied it
};

struct Group {
  Flag dirty = kClear;  // the group's vertex buffer must be rebuilt
  std::string name;     // unique among the groups, compared without regard to case
  std::int32_t memberCount = 0;
  Material material;
  std::vector<std::int32_t> members;  // live member triangles in ascending order
  Vec3d centre;                       // centre of the bounding box of the members' centroids
  Flag visible = kSet;
  Flag textureLoaded = kClear;
  std::string textureFile = kNoFile;  // file name in "Textures", or "(keine)"
  std::shared_ptr<TextureHandle> texture;
  std::string previewFile = kNoFile;  // .bmp or .jpg preview in "Textures", or "(keine)"
};

struct Picture {
  std::string name = kUntitled;
  std::string fileName = kUntitled;
  std::vector<Triangle> triangles = std::vector<Triangle>(1);  // [0] unused
  Flag sceneDirty = kSet;
  std::vector<Group> groups = std::vector<Group>(1);  // [0] is "ungruppiert"
  Vec3d centre;
  std::int32_t sharedPositionCount = 0;
  std::int32_t positionCount = 0;
  std::vector<Vertex> vertices = std::vector<Vertex>(1);  // [0] unused
  Vec3d pointerPosition;
  std::int16_t viewAngle = 111;

  std::int32_t triangleCount() const { return static_cast<std::int32_t>(triangles.size()) - 1; }
  std::int32_t vertexCount() const { return static_cast<std::int32_t>(vertices.size()) - 1; }
  std::int32_t groupCount() const { return static_cast<std::int32_t>(groups.size()) - 1; }
};

// Group 0 as every new or loaded picture has it.
Group MakeUngroupedGroup(const Material& defaultMaterial);

}  // namespace kel
