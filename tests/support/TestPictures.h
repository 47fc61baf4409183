#pragma once

// Builders of test pictures: seeded random pictures with the awkward cases the model has to get
// right, and the full-size picture the benchmarks work on. Every picture comes back recounted
// and with current member lists, as the editor leaves a picture after an edit.

#include <cstdint>
#include <string>

#include "app/AppState.h"
#include "model/Picture.h"

namespace kel::test {

struct RandomPictureSpec {
  std::uint32_t seed = 1;
  std::int32_t triangles = 300;  // records, deleted ones included
  std::int32_t groups = 3;       // besides group 0
  int deletedPercent = 10;       // share of triangles marked deleted
  // Coordinates come from a grid of (2 * gridSteps + 1) values per axis, so that positions
  // repeat: one position in several groups, and with different normals or texture pairs.
  int gridSteps = 3;
  // Beyond what the editor's own operations leave: unused vertices whose firstAtPosition is
  // stale or points elsewhere, unused vertices moved away from their first, duplicate records,
  // -0.0 beside +0.0, ticked and selected vertices, hidden triangles and groups, repeated corners.
  bool irregular = false;
};

// A random picture. The same spec always gives the same picture.
Picture MakeRandomPicture(const RandomPictureSpec& spec);
Picture MakeRandomPicture(std::uint32_t seed, std::int32_t triangles = 300);

// The benchmark picture: `triangles` triangles (the limit of 32766 by default) on eight wavy
// sheets, one per group 0..7, each triangle with its own face normal, so that about three vertex
// records per triangle share their positions with the neighbouring triangles; about 2 % of the
// triangles are deleted. Named "Messbild".
Picture MakeBenchmarkPicture(std::int32_t triangles = kMaxTriangles);
// The benchmark picture of that size, made once per process and kept, for benchmarks that copy
// it into every run.
const Picture& SharedBenchmarkPicture(std::int32_t triangles);

// A fresh program state holding the picture as the current one.
void LoadIntoApp(AppState& app, Picture picture);

// Empty when the two pictures agree in every field (doubles compared with ==, NaN equal to NaN,
// textures by identity); otherwise a description of the first difference.
std::string PictureDifference(const Picture& a, const Picture& b);

}  // namespace kel::test
