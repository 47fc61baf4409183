// Frames per second of the 3D view on the full picture (32766 triangles in 8 groups) at
// 1280 x 1024: the picture unchanged, and one group changed every frame, beside the bare
// reference that draws the same triangles from one static buffer; faces with the edge display
// beside faces alone, and the wire frame beside the bare reference drawing the same segments
// as one static line list. Prints the ratios at the end.

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "BenchTimings.h"
#include "RasteriserThreads.h"
#include "ReferenceDraw.h"
#include "Renderer.h"
#include "TestPictures.h"
#include "app/AppState.h"
#include "render/Matrices.h"

namespace kel::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 1024;

// Many short runs rather than a few long ones: the machine's speed changes from one second to
// the next, and a frame takes about 10 ms, so twenty runs of a fifth of a second each, mixed
// among the other benchmarks' runs, give each form and its reference medians taken over the
// same moments (with five runs of a second, the ratio of faces and edges to faces alone moved
// between 0.70 and 0.92 from one start of the program to the next; with these, between 0.77
// and 0.81 in five starts).
constexpr double kMinSeconds = 0.2;
constexpr int kRepetitions = 20;

// The camera looks at the middle of the picture from far enough to see all of it, from below:
// the sheets of the benchmark picture face downwards, and from above every triangle would be
// culled.
void AimAtPicture(AppState& app) {
  Vec3d lo{1e30, 1e30, 1e30}, hi{-1e30, -1e30, -1e30};
  for (std::size_t v = 1; v < app.picture.vertices.size(); ++v) {
    const VertexData& d = app.picture.vertices[v].data;
    lo = {std::min(lo.x, d.x), std::min(lo.y, d.y), std::min(lo.z, d.z)};
    hi = {std::max(hi.x, d.x), std::max(hi.y, d.y), std::max(hi.z, d.z)};
  }
  const Vec3f centre{static_cast<float>((lo.x + hi.x) / 2), static_cast<float>((lo.y + hi.y) / 2),
                     static_cast<float>((lo.z + hi.z) / 2)};
  const float size = static_cast<float>(std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}));
  app.pointer.renderPosition = centre;
  app.pointer.position = ToVec3d(centre);
  app.camera.eye = {centre.x - 0.1f * size, centre.y - 0.9f * size, centre.z - 0.9f * size};
  app.camera.eyeExact = ToVec3d(app.camera.eye);
  app.shell.pointerDistance = Distance(app.pointer.position, app.camera.eyeExact);
  app.activeWindow = "Bild";
}

std::vector<RenderVertex> AllTriangles(const Picture& p) {
  std::vector<RenderVertex> out;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
    if (IsSet(tri.deleted) || tri.visible != kSet) continue;
    for (const std::int32_t c : tri.corners) out.push_back(p.vertices[static_cast<std::size_t>(c)].render);
  }
  return out;
}

// The three segments of every live triangle, as the edge display and the wire frame draw them.
std::vector<RenderVertex> AllSegments(const Picture& p) {
  std::vector<RenderVertex> out;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
    if (IsSet(tri.deleted) || tri.visible != kSet) continue;
    for (int k = 0; k < 3; ++k) {
      out.push_back(p.vertices[static_cast<std::size_t>(tri.corners[k])].render);
      out.push_back(p.vertices[static_cast<std::size_t>(tri.corners[(k + 1) % 3])].render);
    }
  }
  return out;
}

void Finish() { QOpenGLContext::currentContext()->functions()->glFinish(); }

struct View {
  AppState app;
  Renderer renderer;
  bool ok = false;
  View() {
    app.programFolder = KELVARI_PROGRAM_DIR;
    renderer.UseOffscreenTarget(kWidth, kHeight);
    renderer.SetPresentEnabled(false);
    ok = renderer.InitDevice(app) && renderer.LoadPointerMeshes(app) && renderer.LoadTileMesh(app);
    renderer.LoadOptionalTextures(app);
    renderer.BuildScene(app);
    test::LoadIntoApp(app, test::MakeBenchmarkPicture());
    AimAtPicture(app);
  }
};

// The unchanged picture drawn in full every frame, with faces, edges or both.
void DrawUnchanged(benchmark::State& state, Flag faces, Flag edges) {
  View view;
  if (!view.ok) return state.SkipWithError("keine 3D-Ansicht");
  view.app.view.showFaces = faces;
  view.app.view.showEdges = edges;
  view.renderer.DrawFrame(view.app);
  Finish();
  for (auto _ : state) {
    view.renderer.ForgetShownFrame();  // drawn in full although nothing changed
    view.renderer.DrawFrame(view.app);
    Finish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ViewUnchanged(benchmark::State& state) { DrawUnchanged(state, kSet, kClear); }
void BM_ViewFacesAndEdges(benchmark::State& state) { DrawUnchanged(state, kSet, kSet); }
// Without faces the groups are drawn as wire frames: the same segments as the edge display.
void BM_ViewEdgesOnly(benchmark::State& state) { DrawUnchanged(state, kClear, kClear); }

void BM_ViewOneGroupChanged(benchmark::State& state) {
  View view;
  if (!view.ok) return state.SkipWithError("keine 3D-Ansicht");
  std::int32_t g = 0;
  for (auto _ : state) {
    view.app.picture.groups[static_cast<std::size_t>(g)].dirty = kSet;
    g = (g + 1) % (view.app.picture.groupCount() + 1);
    view.renderer.DrawFrame(view.app);
    Finish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void Reference(benchmark::State& state, bool lines) {
  View view;  // the same picture and camera
  view.renderer.DrawFrame(view.app);
  const Matrix4 vp = Multiply(view.app.camera.view, view.app.view.projection);
  ReferenceDraw reference;
  const auto vertices = lines ? AllSegments(view.app.picture) : AllTriangles(view.app.picture);
  if (!reference.Create(kWidth, kHeight, vertices, vp.data(), lines))
    return state.SkipWithError("keine Referenz");
  reference.Frame();
  for (auto _ : state) reference.Frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ReferenceStaticBuffer(benchmark::State& state) { Reference(state, false); }
void BM_ReferenceLines(benchmark::State& state) { Reference(state, true); }

BENCHMARK(BM_ViewUnchanged)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)->UseRealTime();
BENCHMARK(BM_ViewOneGroupChanged)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)->UseRealTime();
BENCHMARK(BM_ReferenceStaticBuffer)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)->UseRealTime();
BENCHMARK(BM_ViewFacesAndEdges)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)->UseRealTime();
BENCHMARK(BM_ViewEdgesOnly)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)->UseRealTime();
BENCHMARK(BM_ReferenceLines)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)->UseRealTime();

}  // namespace

// Frame times of each form against the bare reference; reference / form is the ratio of their
// frame rates.
void Summary(const TimingReporter& t) {
  PrintSummary(t, "Ansicht", {},
               {{.fast = "BM_ViewUnchanged", .reference = "BM_ReferenceStaticBuffer"},
                {.fast = "BM_ViewOneGroupChanged", .reference = "BM_ReferenceStaticBuffer"},
                {.fast = "BM_ViewFacesAndEdges", .label = "BM_ViewFacesAndEdges (zu Flächen)",
                 .reference = "BM_ViewUnchanged", .minRatio = 0.7},
                {.fast = "BM_ViewEdgesOnly", .reference = "BM_ReferenceLines", .minRatio = 1}});
}

}  // namespace kel::bench

int main(int argc, char** argv) {
  // As the editor's main does, so that the frames are the editor's own (with one thread per
  // core they come about a quarter sooner).
  kel::UseTwoRasteriserThreads();
  QGuiApplication app(argc, argv);
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary,
                                   {.repetitions = kel::bench::kRepetitions});
}
