#pragma once

// The scene state of the 3D view: the per-group render lists, the edge list, the draw order,
// the fixed guide geometry, and the lists and textures that other parts of the editor hand to
// the frame (selection markers, texture-wall tiles, shape previews).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/PointerState.h"
#include "model/Flag.h"
#include "model/Material.h"
#include "render/FaceEdges.h"
#include "render/RenderList.h"

namespace kel {

struct AppState;
struct TextureHandle;
class DrawSink;

inline constexpr int kTextureTiles = 60;

struct RenderScene {
  std::vector<RenderList> renderLists = std::vector<RenderList>(1);  // per group 0..groupCount
  Flag listsHoldFaces = kClear;  // -1 filled triangles, 0 wire-frame lines
  RenderList edgeList;           // three segments per live triangle
  // The face lists drawn in the last frame, and the segments of edgeList that were drawn as
  // lines over them because the faces did not paint them whole (render/FaceEdges.h).
  std::vector<RenderList*> drawnFaceLists;
  FaceEdgeLines faceEdgeLines;
  std::vector<std::int32_t> drawOrder = std::vector<std::int32_t>(1);  // groups, far first
  std::vector<double> groupDistance = std::vector<double>(1);
  std::array<std::int16_t, 4> viewKey{};  // x sign, y sign, z sign, primary axis code

  std::array<RenderList, 6> guideGrids;     // 0 the base quad, 1..5 the line grids
  std::array<Matrix4, 6> gridWorlds{};      // 1..5, set every frame
  std::array<RenderList, 5> scaleLabels;    // 1..4, labels of the grids 2..5
  RenderList tileOutline;                   // the frame round the chosen texture tile
  std::array<Matrix4, kTextureTiles> tileWorlds{};

  // The six materials of the small pointer mesh as loaded, one per subset.
  std::array<Material, 6> pointerMaterials{};

  // Filled by the selection cursor: eight vertices (four short diagonals) per marked vertex.
  RenderList selectionMarkers;

  // The texture wall of the texture chooser: a texture per tile of the visible page, the
  // tile flags, and the highlighted tile (-1 none).
  std::array<std::shared_ptr<TextureHandle>, kTextureTiles> tileTextures;
  std::array<Flag, kTextureTiles> tileLoaded{};
  std::int32_t chosenTile = -1;

  // The shape preview of the new-triangle window, drawn once per frame while corner entry is
  // active, after the overlays and before the pointer. Empty: nothing is drawn.
  std::function<void(AppState&, DrawSink&)> drawShapePreview;

  // Lists of the piece being placed, one per group of its slot's picture.
  std::vector<RenderList> pieceBuffers;
  // The three face lists of the cut box, rebuilt when drawn.
  std::array<RenderList, 3> cutBoxFaces;
  RenderList cursorBox;     // the 12 edges of the selection cursor
  RenderList highlight;     // the triangle shown in the triangle list
  RenderList digits;        // the coordinate digits
};

// Gives the scene one render list per group 0..groupCount. Appending keeps the existing lists;
// any other change empties all of them, and each is rebuilt before it is drawn again.
void ResizeGroupTable(RenderScene& scene, std::int32_t groupCount);

}  // namespace kel
