#pragma once

// Decisions of the frame that depend only on the state: which guide grids are drawn where and
// in which material, and which pointer mesh is drawn with which material per subset.

#include <array>
#include <cstdint>
#include <vector>

#include "model/Geometry.h"

namespace kel {

struct AppState;

struct GridDraw {
  int grid = 1;          // 1 tenths .. 5 thousands
  Vec3f anchor;          // translation of the grid
  int material = 2;      // display material: 2 at the pointer's height, 3 above or below
  bool baseQuad = false; // grid 1 far away: the solid base quad instead of the lines
  bool labels = false;   // draw the scale labels first (camera button held)
};

// The grids round pointer position P at pointer distance d, in drawing order. Labels are
// marked when the camera button is held; whether the label texture exists is the caller's.
std::vector<GridDraw> PlanGuideGrids(const Vec3d& position, double d, bool rasterOn,
                                     double rasterWidth, bool cameraButtonHeld);

// Refreshes app.frameInputs from the window directory, when there is one.
void ReadWindowInputs(AppState& app);

// Pointer mesh 0..3 (small to largest) for pointer distance d.
int PointerMeshFor(double d);

// Whether the pointer is drawn while the window activeWindow is active.
bool PointerShown(const AppState& app);

// Material of each of the six subsets: a display material index, or kPointerMaterial for the
// subset's own material from the small pointer mesh.
inline constexpr int kPointerMaterial = -1;
std::array<int, 6> PointerSubsetMaterials(const AppState& app);

// Subset of the pointer that points along axis (0 x, 1 y, 2 z) in direction sign (+1 or -1).
int SubsetOfAxis(int axis, int sign);

}  // namespace kel
