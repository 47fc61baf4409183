// The whole-picture operations of the model on the full picture (32766 triangles) and at 8192,
// each beside its literal form (at 4096 triangles where the literal form would take minutes at
// full size). Closes with the speed-up over the literal form at the same size and the growth of
// each indexed operation from 8192 to 32766 triangles.

#include <benchmark/benchmark.h>

#include <map>

#include "BenchTimings.h"
#include "ReferenceModel.h"
#include "TestPictures.h"
#include "model/ModelOps.h"

namespace kel::bench {

namespace {

const Picture& Prepared(std::int64_t triangles) {
  return test::SharedBenchmarkPicture(static_cast<std::int32_t>(triangles));
}

// Runs op on a fresh copy of the picture in every iteration; the copy is not timed.
template <class Op>
void OnFreshCopies(benchmark::State& state, Op op) {
  const Picture& source = Prepared(static_cast<std::int32_t>(state.range(0)));
  AppState app;
  for (auto _ : state) {
    state.PauseTiming();
    app.picture = source;
    state.ResumeTiming();
    op(app);
    benchmark::ClobberMemory();
  }
  state.counters["vertices"] = source.vertexCount();
}

void RemoveDeletedFast(benchmark::State& s) {
  OnFreshCopies(s, [](AppState& a) { RemoveDeleted(a); });
}
void RemoveDeletedLiteral(benchmark::State& s) {
  OnFreshCopies(s, [](AppState& a) { test::RefRemoveDeleted(a); });
}
void RecountFast(benchmark::State& s) {
  OnFreshCopies(s, [](AppState& a) { Recount(a.picture); });
}
void RecountLiteral(benchmark::State& s) {
  OnFreshCopies(s, [](AppState& a) { test::RefRecount(a.picture); });
}
void ComputeFaceNormalsFast(benchmark::State& s) {
  OnFreshCopies(s, [](AppState& a) { ComputeFaceNormals(a); });
}
void ComputeFaceNormalsLiteral(benchmark::State& s) {
  OnFreshCopies(s, [](AppState& a) { test::RefComputeFaceNormals(a); });
}

}  // namespace

#define KEL_FAST(fn)                  \
  BENCHMARK(fn)                       \
      ->Arg(4096)                     \
      ->Arg(8192)                     \
      ->Arg(32766)                    \
      ->Unit(benchmark::kMillisecond) \
      ->ReportAggregatesOnly(true)
#define KEL_LITERAL(fn, n) BENCHMARK(fn)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(2)

KEL_FAST(RemoveDeletedFast);
KEL_LITERAL(RemoveDeletedLiteral, 4096);
KEL_FAST(RecountFast);
KEL_LITERAL(RecountLiteral, 8192);
KEL_FAST(ComputeFaceNormalsFast);
KEL_LITERAL(ComputeFaceNormalsLiteral, 4096);

// The closing table: each indexed operation beside its literal form at the size the literal
// form ran at.
void Summary(const TimingReporter& t) {
  PrintSummary(t, "Operation", {4096, 8192, 32766},
               {{.fast = "RemoveDeletedFast", .reference = "RemoveDeletedLiteral",
                 .referenceSize = 4096, .goalMs = 4},
                {.fast = "RecountFast", .reference = "RecountLiteral", .referenceSize = 8192,
                },
                {.fast = "ComputeFaceNormalsFast", .reference = "ComputeFaceNormalsLiteral",
                 .referenceSize = 4096,}});
}

}  // namespace kel::bench

int main(int argc, char** argv) {
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
