// The whole-picture operations of the model on the full picture (32766 triangles) and at 8192,
// each beside its literal form (at 4096 triangles where the literal form would take minutes at
// full size). Closes with the speed-up over the literal form at the same size and the growth of
// each indexed operation from 8192 to 32766 triangles.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "ReferenceModel.h"
#include "TestPictures.h"
#include "model/ModelOps.h"

namespace kel::bench {

namespace {

const Picture& Prepared(std::int32_t triangles) {
  static std::map<std::int32_t, Picture> cache;
  auto it = cache.find(triangles);
  if (it == cache.end()) it = cache.emplace(triangles, test::MakeBenchmarkPicture(triangles)).first;
  return it->second;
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

// The machine is shared: each fast figure is the median of five runs.
#define KEL_FAST(fn)                  \
  BENCHMARK(fn)                       \
      ->Arg(4096)                     \
      ->Arg(8192)                     \
      ->Arg(32766)                    \
      ->Unit(benchmark::kMillisecond) \
      ->Repetitions(5)                \
      ->ReportAggregatesOnly(true)
#define KEL_LITERAL(fn, n) BENCHMARK(fn)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(2)

KEL_FAST(RemoveDeletedFast);
KEL_LITERAL(RemoveDeletedLiteral, 4096);
KEL_FAST(RecountFast);
KEL_LITERAL(RecountLiteral, 8192);
KEL_FAST(ComputeFaceNormalsFast);
KEL_LITERAL(ComputeFaceNormalsLiteral, 4096);

// Prints the table of the console reporter, then the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (!median && (r.run_type != Run::RT_Iteration || r.iterations == 0)) continue;
      std::string name = r.run_name.function_name + "/" + r.run_name.args;
      ms_[name] = r.GetAdjustedRealTime();  // every benchmark here reports milliseconds
    }
  }

  void Summary() const {
    std::printf("\n%-20s %10s %10s %10s %12s %14s %16s\n", "operation", "4096 [ms]", "8192 [ms]",
                "32766 [ms]", "literal [ms]", "literal/fast", "32766/8192 fast");
    for (const char* op : {"RemoveDeleted", "Recount", "ComputeFaceNormals"}) {
      const std::string fast = std::string(op) + "Fast/", lit = std::string(op) + "Literal/";
      const double f4 = Get(fast + "4096"), f8 = Get(fast + "8192"), f32 = Get(fast + "32766");
      const bool litAt8 = ms_.count(lit + "8192") > 0;
      const double l = litAt8 ? Get(lit + "8192") : Get(lit + "4096");
      const double same = litAt8 ? f8 : f4;
      std::printf("%-20s %10.3f %10.3f %10.3f %7.1f@%-4s %14.1f %16.2f\n", op, f4, f8, f32, l,
                  litAt8 ? "8192" : "4096", same > 0 ? l / same : 0.0, f8 > 0 ? f32 / f8 : 0.0);
    }
  }

 private:
  double Get(const std::string& name) const {
    const auto it = ms_.find(name);
    return it == ms_.end() ? 0.0 : it->second;
  }
  std::map<std::string, double> ms_;
};

}  // namespace kel::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  kel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summary();
  benchmark::Shutdown();
  return 0;
}
