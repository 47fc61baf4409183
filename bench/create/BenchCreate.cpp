// The generators at the largest inputs the options allow, each from an empty picture with one
// group (so that the undo snapshot is taken) and with a reporter that counts the progress
// steps and yields: a 64 x 64 grid, a sphere at 2 degrees until the picture is full, a ring and
// a star with 360 corners and every face, a glyph of 1500 segments; then tracing a glyph drawn
// at 128 points, and the joining of its segments beside the literal scan.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "BenchTimings.h"
#include "CreateTestSupport.h"
#include "RecordingReporter.h"
#include "create/Generators.h"
#include "create/GlyphTracing.h"
#include "create/NewTriangleWindow.h"
#include "model/ModelOps.h"

namespace kel::bench {

namespace {

class CountingReporter : public Reporter {
 public:
  void SetProgress(int) override { ++steps; }
  void Yield() override { ++yields; }
  int steps = 0, yields = 0;
};

void Fresh(AppState& app, int shape, std::initializer_list<Vec3d> slots, const Vec3d& pointer) {
  NewPicture(app);
  std::string name = "Bank";
  app.newTriangle.targetGroup = AddGroup(app, name);
  app.picture.groups[1].textureFile = "bank.bmp";
  app.newTriangle.optionValue[kOptSideGroup] = 0;
  FormWaehlen(app, shape);
  int i = 0;
  for (const Vec3d& p : slots) {
    app.newTriangle.slotPosition[i] = p;
    app.newTriangle.slotFilled[i++] = kSet;
  }
  app.pointer.position = pointer;
}

template <class Setup, class Run>
void Generator(benchmark::State& state, Setup setup, Run run) {
  AppState app;
  CountingReporter rep;
  app.reporter = &rep;
  std::int32_t triangles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    setup(app);
    state.ResumeTiming();
    run(app);
    triangles = app.picture.triangleCount();
  }
  state.counters["triangles"] = triangles;
  state.counters["progress"] = rep.steps / static_cast<double>(state.iterations());
}

void Grid64(benchmark::State& s) {
  Generator(
      s,
      [](AppState& app) {
        Fresh(app, kShapeGrid, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {});
        app.newTriangle.optionValue[kOptFieldsAcross] = 64;
        app.newTriangle.optionValue[kOptFieldsDown] = 64;
      },
      [](AppState& app) { GitterErstellen(app); });
}

void Sphere2Degrees(benchmark::State& s) {
  Generator(
      s,
      [](AppState& app) {
        app.newTriangle.optionValue[kOptSphereCorners] = 18;  // 180 corners at 2 degrees
        app.newTriangle.optionValue[kOptSphereMiddle] = 0;
        Fresh(app, kShapeSphere, {{0, 0, 0}, {40, 0, 0}}, {});
      },
      [](AppState& app) { KugelErstellen(app); });
}

void Ring360(benchmark::State& s) {
  Generator(
      s,
      [](AppState& app) {
        app.newTriangle.optionValue[kOptCorners] = 21;
        Fresh(app, kShapeRing, {{0, 0, 0}, {30, 5, 0}, {60, 5, 0}}, {60, 0, 0});
      },
      [](AppState& app) { RingErstellen(app); });
}

void Star360(benchmark::State& s) {
  Generator(
      s,
      [](AppState& app) {
        app.newTriangle.optionValue[kOptCorners] = 21;
        Fresh(app, kShapeStar, {{0, 0, 0}, {60, 0, 0}, {40, -5, 0}}, {});
      },
      [](AppState& app) { SternErstellen(app); });
}

void Glyph1500(benchmark::State& s) {
  Generator(
      s,
      [](AppState& app) {
        Fresh(app, kShapeGlyph, {{0, 0, 0}, {0, 2, 0}}, {});
        app.newTriangle.glyphCode = 81;
        auto& segs = app.newTriangle.glyphSegments;
        segs.clear();
        // A staircase outline of 1500 segments, as a traced character at scale 1:0.25 gives.
        std::int64_t x = 0, y = 0;
        for (int i = 0; i < kMaxGlyphSegments; ++i) {
          const std::int64_t nx = x + (i % 2 ? 2500 : 0), ny = y + (i % 2 ? 0 : 2500);
          segs.push_back({x, nx, y, ny});
          x = nx, y = ny;
        }
      },
      [](AppState& app) { ZeichenErstellen(app); });
}

// A bold "Q" at 128 points: a thick ring with a slanted tail, drawn without antialiasing.
InkPicture Glyph128() {
  InkPicture pic = test::BlankInk();
  const double cx = 96, cy = 92, outer = 70, inner = 44;
  for (int y = 0; y < kGlyphPictureSize; ++y) {
    for (int x = 0; x < kGlyphPictureSize; ++x) {
      const double dx = (x - cx) / 0.85, dy = y - cy;
      const double r = std::sqrt(dx * dx + dy * dy);
      const bool ring = r <= outer && r >= inner;
      const double t = (x - 110) * 0.8 - (y - 140);  // the tail across the lower right
      const bool tail = std::fabs(t) < 14 && x > 100 && x < 175 && y > 120 && y < 190;
      if (ring || tail) pic.Set(x, y, 0);
    }
  }
  return pic;
}

void TraceGlyph128(benchmark::State& state) {
  const InkPicture pic = Glyph128();
  std::size_t segments = 0;
  for (auto _ : state) {
    GlyphTrace trace;
    LinienSuchen(pic, trace);
    LinienVerbinden(trace.rawSegments, 128);
    segments = 0;
    for (const RawSegment& r : trace.rawSegments) segments += r.kind > 0;
    benchmark::DoNotOptimize(trace.rawSegments.data());
  }
  state.counters["segments"] = static_cast<double>(segments);
}

void JoinFast(benchmark::State& state) {
  GlyphTrace trace;
  LinienSuchen(Glyph128(), trace);
  for (auto _ : state) {
    std::vector<RawSegment> segs = trace.rawSegments;
    LinienVerbinden(segs, 128);
    benchmark::DoNotOptimize(segs.data());
  }
  state.counters["raw"] = static_cast<double>(trace.rawSegments.size());
}

void JoinLiteral(benchmark::State& state) {
  GlyphTrace trace;
  LinienSuchen(Glyph128(), trace);
  for (auto _ : state) {
    std::vector<RawSegment> segs = trace.rawSegments;
    test::ReferenceLinienVerbinden(segs, 128);
    benchmark::DoNotOptimize(segs.data());
  }
}

}  // namespace

BENCHMARK(Grid64)->Unit(benchmark::kMillisecond);
BENCHMARK(Sphere2Degrees)->Unit(benchmark::kMillisecond);
BENCHMARK(Ring360)->Unit(benchmark::kMillisecond);
BENCHMARK(Star360)->Unit(benchmark::kMillisecond);
BENCHMARK(Glyph1500)->Unit(benchmark::kMillisecond);
BENCHMARK(TraceGlyph128)->Unit(benchmark::kMillisecond);
BENCHMARK(JoinFast)->Unit(benchmark::kMillisecond);
BENCHMARK(JoinLiteral)->Unit(benchmark::kMillisecond);

void Summary(const TimingReporter& t) {
  PrintSummary(t, "Erzeugung", {},
               {{.fast = "Grid64"},
                {.fast = "Sphere2Degrees"},
                {.fast = "Ring360"},
                {.fast = "Star360"},
                {.fast = "Glyph1500"},
                {.fast = "TraceGlyph128"},
                {.fast = "JoinFast", .reference = "JoinLiteral"}});
}

}  // namespace kel::bench

int main(int argc, char** argv) {
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
