// Copying the whole benchmark picture into a slot, and taking a piece over into a picture so
// that both together are the size measured (a 16000-triangle piece into a picture of 16766 at
// full size), each beside its literal form
// (a search through the copied vertices per corner, a search through the picture's vertices per
// corner). Closes with the ratio of literal to fast time and the growth with the size.

#include <benchmark/benchmark.h>

#include <map>

#include "BenchTimings.h"
#include "ReferenceEdits.h"
#include "TestPictures.h"
#include "storage/Storage.h"

namespace kel::bench {
namespace {

const Picture& Prepared(std::int64_t triangles) {
  return test::SharedBenchmarkPicture(static_cast<std::int32_t>(triangles));
}

// A box around the whole picture: everything live is copied.
void WholeBox(AppState& app) {
  app.cutBox.centre = app.picture.centre;
  app.cutBox.minOffset = {-1e4, -1e4, -1e4};
  app.cutBox.maxOffset = {1e4, 1e4, 1e4};
}

template <class Copy>
void CopyWhole(benchmark::State& s, Copy copy) {
  AppState app;
  app.picture = Prepared(s.range(0));
  WholeBox(app);
  for (auto _ : s) {
    copy(app);
    benchmark::DoNotOptimize(app.storageSlots[1].vertices.data());
  }
}

void CopyToSlot(benchmark::State& s) {
  CopyWhole(s, [](AppState& a) { kel::CopyToSlot(a, 1, {}); });
}
void CopyToSlotLiteral(benchmark::State& s) {
  CopyWhole(s, [](AppState& a) { test::RefCopyToSlot(a, 1, {}); });
}

// Of n triangles in all, 16000 / 32766 are the piece: a benchmark picture of its own, placed
// half a unit beside where it was copied, so that few positions meet the picture's.
template <class TakeOver>
void TakeOverPieceOf(benchmark::State& s, TakeOver takeOver) {
  const auto n = s.range(0);
  const auto pieceTriangles = n * 16000 / kMaxTriangles;
  AppState source;
  source.picture = Prepared(pieceTriangles);
  WholeBox(source);
  kel::CopyToSlot(source, 1, {});
  const Picture picture = Prepared(n - pieceTriangles);
  AppState app;
  for (auto _ : s) {
    s.PauseTiming();
    app.picture = picture;
    app.storageSlots[1] = source.storageSlots[1];
    app.selectedSlot = 1;
    app.pointer.position = {source.cutBox.centre.x + 0.5, source.cutBox.centre.y, source.cutBox.centre.z};
    PreparePiece(app);
    s.ResumeTiming();
    takeOver(app);
    benchmark::ClobberMemory();
  }
  s.counters["triangles"] = static_cast<double>(app.picture.triangleCount());
}

void TakeOverPiece(benchmark::State& s) {
  TakeOverPieceOf(s, [](AppState& a) { kel::TakeOverPiece(a); });
}
void TakeOverPieceLiteral(benchmark::State& s) {
  TakeOverPieceOf(s, [](AppState& a) { test::RefTakeOverPiece(a); });
}

// The machine is shared: each figure is the median of five repetitions (literal forms: two).
#define KEL_FAST(fn, ...) \
  BENCHMARK(fn)->Name(#fn)->Args({__VA_ARGS__})->Unit(benchmark::kMillisecond)->Repetitions(5)
#define KEL_LITERAL(fn, n) \
  BENCHMARK(fn)->Name(#fn)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2)

KEL_FAST(CopyToSlot, 4096);
KEL_FAST(CopyToSlot, 8192);
KEL_FAST(CopyToSlot, 32766);
KEL_LITERAL(CopyToSlotLiteral, 4096);
KEL_FAST(TakeOverPiece, 4096);
KEL_FAST(TakeOverPiece, 8192);
KEL_FAST(TakeOverPiece, 32766);
KEL_LITERAL(TakeOverPieceLiteral, 4096);

void Summary(const TimingReporter& t) {
  PrintSummary(t, "Ablage", {8192, 32766},
               {{.fast = "CopyToSlot", .label = "ganzes Bild kopieren",
                 .reference = "CopyToSlotLiteral", .referenceSize = 4096, .goalMs = 50,
                 .maxGrowth = 5},
                {.fast = "TakeOverPiece", .label = "Einsatz übernehmen",
                 .reference = "TakeOverPieceLiteral", .referenceSize = 4096, .goalMs = 50,
                 .maxGrowth = 5}});
}

}  // namespace
}  // namespace kel::bench

int main(int argc, char** argv) {
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
