#pragma once

// The lists of the shape previews, plain data the renderer draws. The program keeps one set in
// its state; the main window shows the panel text in its status bar.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/DrawSink.h"
#include "render/RenderList.h"

namespace kel {

inline constexpr int kOutlineCapacity = 33;
inline constexpr int kFillCapacity = 4;
inline constexpr int kShapeListCapacity = 9601;

struct ShapePreviewLists {
  RenderList outlineList;  // lines and corner markers of the single triangle and the grid
  RenderList fillList;     // the filled triangle of the single triangle and the grid
  RenderList shapeList;    // grid lines, radius lines, and the meshes of the other shapes

  // The draws of this frame in order, all in display material 5 without texture. A mesh draw
  // first draws the texture-tile mesh at the parking world, then the list at the identity.
  enum class Source : std::int8_t { Outline, Fill, Shape };
  struct DrawStep {
    Source list;
    Primitive primitive;
    bool mesh;
  };
  std::vector<DrawStep> draws;

  // The second status panel: none leaves it as it is, an empty text clears it.
  std::optional<std::string> panel;
  char decimalSign = '.';  // the locale's decimal sign for the measures
};

}  // namespace kel
