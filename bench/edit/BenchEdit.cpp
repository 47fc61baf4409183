// The overview's commands on every triangle of the full picture (32766, all ticked) and at
// 8192, beside their literal form at 4096 triangles (its vertex searches and shared-vertex
// questions scan the whole picture per corner). Closes with the speed-up and the growth from
// 8192 to 32766 triangles.

#include <benchmark/benchmark.h>

#include <map>

#include "BenchTimings.h"
#include "LiteralOverview.h"
#include "TestPictures.h"
#include "edit/TriangleOverview.h"

namespace kel::bench {

namespace {

// The picture is shared and const, so a benchmark that changes it has to work on a copy, as
// AllTicked does; Tick reads it in place.
const Picture& Prepared(std::int64_t triangles) {
  return test::SharedBenchmarkPicture(static_cast<std::int32_t>(triangles));
}

// Command k on a fresh copy with every triangle ticked; the copy is not timed.
template <class Op>
void AllTicked(benchmark::State& state, Op op) {
  const Picture& source = Prepared(static_cast<std::int32_t>(state.range(0)));
  // Triangles are numbered from 1, so the ticks need one entry more than there are triangles: 4096
  // triangles take 4097 entries, and entry 0 belongs to none.
  const TriangleTicks ticks(static_cast<std::size_t>(source.triangleCount()) + 1, 1);
  AppState app;
  for (auto _ : state) {
    state.PauseTiming();
    // A command changes the picture and may leave something in the undo state. Without this reset
    // the second pass would start from the result of the first and measure different work.
    app.picture = source;
    app.undo = {};
    state.ResumeTiming();
    op(app, ticks);
    // Makes the compiler assume that memory is read here, so that the command's writes count as
    // needed.
    benchmark::ClobberMemory();
  }
}

// k is fixed at compile time, so the lambda can use it without a capture. The label is made afresh
// in each pass and its cost is part of the measured time.
template <int k>
void Fast(benchmark::State& s) {
  AllTicked(s, [](AppState& a, const TriangleTicks& t) {
    std::string label;
    UebersichtBefehl(a, k, t, 1, label);
  });
}
template <int k>
void Literal(benchmark::State& s) {
  AllTicked(s, [](AppState& a, const TriangleTicks& t) { test::LiteralOverviewCommand(a, k, t, 1); });
}

// BENCHMARK registers a function under the name written in the macro, so these plain wrappers give
// the templates short names, such as Visible/4096.
void Visible(benchmark::State& s) { Fast<kOverviewVisible>(s); }
void VisibleLiteral(benchmark::State& s) { Literal<kOverviewVisible>(s); }
void Deleted(benchmark::State& s) { Fast<kOverviewDeleted>(s); }
void DeletedLiteral(benchmark::State& s) { Literal<kOverviewDeleted>(s); }
void Flip(benchmark::State& s) { Fast<kOverviewFlip>(s); }
void FlipLiteral(benchmark::State& s) { Literal<kOverviewFlip>(s); }
void ToGroup(benchmark::State& s) { Fast<kOverviewGroup>(s); }
void ToGroupLiteral(benchmark::State& s) { Literal<kOverviewGroup>(s); }
void LightHard(benchmark::State& s) { Fast<kOverviewLightHard>(s); }
void LightHardLiteral(benchmark::State& s) { Literal<kOverviewLightHard>(s); }
void Select(benchmark::State& s) {
  AllTicked(s, [](AppState& a, const TriangleTicks& t) {
    std::string label;
    UebersichtAuswaehlen(a, t, label);
  });
}
// Needs no copy of the picture, since only the ticks are written; they start empty and are kept
// from pass to pass.
void Tick(benchmark::State& s) {
  const Picture& source = Prepared(static_cast<std::int32_t>(s.range(0)));
  TriangleTicks ticks;
  for (auto _ : s) {
    DreieckeAnkreuzen(source, ticks, 1, 1);
    benchmark::ClobberMemory();
  }
}

}  // namespace

#define KEL_FAST(fn)                  \
  BENCHMARK(fn)                       \
      ->Arg(4096)                     \
      ->Arg(8192)                     \
      ->Arg(32766)                    \
      ->Unit(benchmark::kMillisecond) \
      ->ReportAggregatesOnly(true)
// A scan of the whole picture per corner grows with the square of the triangle count: 32766
// triangles are 8 times 4096 and would take about 64 times as long. Hence the one small size and
// the fixed two passes.
#define KEL_LITERAL(fn) BENCHMARK(fn)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(2)

KEL_FAST(Tick);
KEL_FAST(Visible);
KEL_LITERAL(VisibleLiteral);
KEL_FAST(Deleted);
KEL_LITERAL(DeletedLiteral);
KEL_FAST(Flip);
KEL_LITERAL(FlipLiteral);
KEL_FAST(ToGroup);
KEL_LITERAL(ToGroupLiteral);
KEL_FAST(LightHard);
KEL_LITERAL(LightHardLiteral);
KEL_FAST(Select);

// The strings have to match the registered function names. From 8192 to 32766 the triangles grow
// fourfold, so a command with linear cost grows by about 4.
void Summary(const TimingReporter& t) {
  PrintSummary(t, "Befehl", {4096, 8192, 32766},
               {{.fast = "Tick", .goalMs = 50},
                {.fast = "Visible", .reference = "VisibleLiteral", .referenceSize = 4096, .goalMs = 50},
                {.fast = "Deleted", .reference = "DeletedLiteral", .referenceSize = 4096, .goalMs = 50},
                {.fast = "Flip", .reference = "FlipLiteral", .referenceSize = 4096, .goalMs = 50},
                {.fast = "ToGroup", .reference = "ToGroupLiteral", .referenceSize = 4096, .goalMs = 50},
                {.fast = "LightHard", .reference = "LightHardLiteral", .referenceSize = 4096,
                 .goalMs = 50},
                {.fast = "Select", .goalMs = 50}});
}

}  // namespace kel::bench

int main(int argc, char** argv) {
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
