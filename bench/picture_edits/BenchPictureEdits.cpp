// The whole-picture edits that reach the literal results through an index or a sort, on the
// full picture (32766 triangles) and smaller, each beside its literal form at a size where that
// finishes: "Glätten 0.050" (a pairwise scan that starts again after every merge) on a picture
// where about a third of the positions merge, "Weich beleuchten" (a search through the later
// vertices of each position), sorting the triangles and the groups (insertion sorts).

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

#include "BenchTimings.h"
#include "ReferenceEdits.h"
#include "TestPictures.h"
#include "edit/PictureEdits.h"
#include "model/ModelOps.h"
#include "model/VertexIndex.h"

namespace kel::bench {
namespace {

// A wavy sheet of quads 0.2 apart; every ninth quad is shifted by (0.03, 0, 0.02), so that its
// four corners are positions of their own within 0.05 of the sheet's: about a third of all
// positions merge at the tolerance 0.050.
Picture SmoothingPicture(std::int32_t triangles) {
  AppState app;
  const std::int32_t quads = triangles / 2;
  const auto width = static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<double>(quads))));
  VertexIndex index(app.picture, static_cast<std::size_t>(triangles) * 3);
  for (std::int32_t q = 0; q < quads; ++q) {
    const std::int32_t i = q % width, j = q / width;
    const bool shifted = q % 9 == 4;
    auto corner = [&](std::int32_t a, std::int32_t b) {
      double x = (i + a) * 0.2 + (shifted ? 0.03 : 0), z = (j + b) * 0.2 + (shifted ? 0.02 : 0);
      double y = Round4(0.1 * std::sin((i + a) * 0.7) * std::cos((j + b) * 0.3));
      double nx = 0, ny = 1, nz = 0, tu = a, tv = b;
      return index.FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, 0);
    };
    const std::int32_t c00 = corner(0, 0), c10 = corner(1, 0), c01 = corner(0, 1), c11 = corner(1, 1);
    AddTriangle(app, c00, c01, c10, 0, 1, 0);
    AddTriangle(app, c10, c01, c11, 0, 1, 0);
  }
  Recount(app.picture);
  BuildAllGroupMembers(app.picture);
  return app.picture;
}

const Picture& Prepared(std::int64_t triangles, bool smoothing) {
  static std::map<std::pair<std::int64_t, bool>, Picture> cache;
  const auto key = std::make_pair(triangles, smoothing);
  auto it = cache.find(key);
  if (it == cache.end()) {
    const auto n = static_cast<std::int32_t>(triangles);
    it = cache.emplace(key, smoothing ? SmoothingPicture(n) : test::MakeBenchmarkPicture(n)).first;
  }
  return it->second;
}

// Runs op on a fresh copy of the picture in every iteration; the copy is not timed.
template <class Op>
void OnFreshCopies(benchmark::State& state, bool smoothing, Op op) {
  const Picture& source = Prepared(state.range(0), smoothing);
  AppState app;
  for (auto _ : state) {
    state.PauseTiming();
    app.picture = source;
    app.camera.eyeExact = {3, 4, -20};
    state.ResumeTiming();
    op(app);
    benchmark::ClobberMemory();
  }
  state.counters["positions"] = source.positionCount;
  state.counters["afterwards"] = app.picture.positionCount;
}

void Smooth(benchmark::State& s) {
  OnFreshCopies(s, true, [](AppState& a) { MergeClosePositions(a, 0.05); });
}
void SmoothLiteral(benchmark::State& s) {
  OnFreshCopies(s, true, [](AppState& a) { test::RefMergeClosePositions(a, 0.05); });
}
void SoftLight(benchmark::State& s) {
  OnFreshCopies(s, false, [](AppState& a) { SoftLighting(a); });
}
void SoftLightLiteral(benchmark::State& s) {
  OnFreshCopies(s, false, [](AppState& a) { test::RefSoftLighting(a); });
}
void SortTris(benchmark::State& s) {
  OnFreshCopies(s, false, [](AppState& a) { SortTriangles(a, 5); });
}
void SortTrisLiteral(benchmark::State& s) {
  OnFreshCopies(s, false, [](AppState& a) { test::RefSortTriangles(a, 5); });
}
void SortGrps(benchmark::State& s) {
  OnFreshCopies(s, false, [](AppState& a) { SortGroups(a); });
}
void SortGrpsLiteral(benchmark::State& s) {
  OnFreshCopies(s, false, [](AppState& a) { test::RefSortGroups(a); });
}

// The machine is shared: each figure is the median of five repetitions (literal forms: two).
#define KEL_FAST(fn, n) \
  BENCHMARK(fn)->Name(#fn)->Arg(n)->Unit(benchmark::kMillisecond)->Repetitions(5)
#define KEL_LITERAL(fn, n) \
  BENCHMARK(fn)->Name(#fn)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2)

KEL_FAST(Smooth, 1024);
KEL_FAST(Smooth, 8192);
KEL_FAST(Smooth, 32766);
KEL_LITERAL(SmoothLiteral, 1024);
KEL_FAST(SoftLight, 4096);
KEL_FAST(SoftLight, 8192);
KEL_FAST(SoftLight, 32766);
KEL_LITERAL(SoftLightLiteral, 4096);
KEL_FAST(SortTris, 8192);
KEL_FAST(SortTris, 32766);
KEL_LITERAL(SortTrisLiteral, 8192);
KEL_FAST(SortGrps, 8192);
KEL_FAST(SortGrps, 32766);
KEL_LITERAL(SortGrpsLiteral, 8192);

void Summary(const TimingReporter& t) {
  PrintSummary(t, "Bearbeiten", {8192, 32766},
               {{.fast = "Smooth", .label = "Glätten 0.050", .reference = "SmoothLiteral",
                 .referenceSize = 1024, .goalMs = 50, .maxGrowth = 5},
                {.fast = "SoftLight", .label = "Weich beleuchten", .reference = "SoftLightLiteral",
                 .referenceSize = 4096, .goalMs = 50, .maxGrowth = 5},
                {.fast = "SortTris", .label = "Sortiere Dreiecke", .reference = "SortTrisLiteral",
                 .referenceSize = 8192, .goalMs = 50, .maxGrowth = 5},
                {.fast = "SortGrps", .label = "Sortiere Gruppen", .reference = "SortGrpsLiteral",
                 .referenceSize = 8192, .goalMs = 50, .maxGrowth = 5}});
}

}  // namespace
}  // namespace kel::bench

int main(int argc, char** argv) {
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
