// Saving, loading and the undo ring on the full benchmark picture and at 8192 triangles, each
// beside its literal form. Closes with the ratio of literal to fast time per operation and the
// growth of each fast operation from 8192 to the full picture.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchTimings.h"
#include "LiteralFileForms.h"
#include "ReferenceModel.h"
#include "TempFolder.h"
#include "TestPictures.h"
#include "files/PictureFile.h"
#include "files/Undo.h"

namespace kel::bench {
namespace {

constexpr std::int64_t kSmall = 8192;
constexpr std::int64_t kFull = kMaxTriangles;

const Picture& BenchPicture(std::int64_t triangles) {
  static const Picture small = test::MakeBenchmarkPicture(kSmall);
  static const Picture full = test::MakeBenchmarkPicture(kFull);
  return triangles == kSmall ? small : full;
}

const test::TempFolder& Folder() {
  static const test::TempFolder dir;
  static const bool laidOut = (dir.MakeProgramFolders(), true);
  (void)laidOut;
  return dir;
}

void Prepare(AppState& app, std::int64_t triangles) {
  app.programFolder = Folder().path();
  app.picture = BenchPicture(triangles);
}

std::filesystem::path LiteralFile() {
  return Folder().path() / "VexoBilder" / "Woertlich.Vx3";
}

// ---------------------------------------------------------------- save and load

void SavePicture(benchmark::State& s) {
  AppState app;
  Prepare(app, s.range(0));
  for (auto _ : s)
    if (kel::SavePicture(app, "Messbild") != 0) s.SkipWithError("Speichern fehlgeschlagen");
}

void SavePictureLiteral(benchmark::State& s) {
  AppState app;
  Prepare(app, s.range(0));
  for (auto _ : s) {
    test::RefRecount(app.picture);
    if (!LiteralWritePicture(app.picture, LiteralFile())) s.SkipWithError("Schreiben");
  }
}

void LoadPicture(benchmark::State& s) {
  AppState app;
  Prepare(app, s.range(0));
  kel::SavePicture(app, "Messbild");
  for (auto _ : s)
    if (kel::LoadPicture(app, "Messbild") != 0) s.SkipWithError("Laden fehlgeschlagen");
}

void LoadPictureLiteral(benchmark::State& s) {
  AppState app;
  Prepare(app, s.range(0));
  LiteralWritePicture(app.picture, LiteralFile());
  for (auto _ : s) {
    Picture p;
    if (!LiteralReadPicture(LiteralFile(), p)) s.SkipWithError("Lesen");
    test::RefRecount(p);
    LiteralBuildAllGroupMembers(p);
    app.picture = std::move(p);
  }
}

// ---------------------------------------------------------------- undo ring

// In the editor the ring is full after a while of work: both forms are measured on a ring that
// went round once, so that they copy into slots that hold a picture already.
void TakeUndoSnapshot(benchmark::State& s) {
  AppState app;
  Prepare(app, s.range(0));
  for (int k = 0; k < kUndoSlots; ++k) kel::TakeUndoSnapshot(app);
  for (auto _ : s) kel::TakeUndoSnapshot(app);
}

void TakeUndoSnapshotLiteral(benchmark::State& s) {
  AppState app;
  Prepare(app, s.range(0));
  for (Picture& slot : app.undo.snapshots) FieldByFieldCopy(app.picture, slot);
  int slot = 0;
  for (auto _ : s) {
    FieldByFieldCopy(app.picture, app.undo.snapshots[slot]);
    slot = (slot + 1) % kUndoSlots;
  }
}

void RestoreUndoSnapshot(benchmark::State& s) {
  AppState app;
  Prepare(app, s.range(0));
  kel::TakeUndoSnapshot(app);
  for (auto _ : s) kel::RestoreUndoSnapshot(app, 0);
}

void RestoreUndoSnapshotLiteral(benchmark::State& s) {
  AppState app;
  Prepare(app, s.range(0));
  kel::TakeUndoSnapshot(app);
  for (auto _ : s) {
    FieldByFieldCopy(app.undo.snapshots[0], app.picture);
    LiteralBuildAllGroupMembers(app.picture);
  }
}

#define KEL_BENCH(fn) \
  BENCHMARK(fn)->Name(#fn)->Arg(kSmall)->Arg(kFull)->Unit(benchmark::kMillisecond)
KEL_BENCH(SavePicture);
KEL_BENCH(SavePictureLiteral)->Iterations(2);
KEL_BENCH(LoadPicture);
KEL_BENCH(LoadPictureLiteral)->Iterations(2);
KEL_BENCH(TakeUndoSnapshot);
KEL_BENCH(TakeUndoSnapshotLiteral);
KEL_BENCH(RestoreUndoSnapshot);
KEL_BENCH(RestoreUndoSnapshotLiteral);

// The closing table: fast and literal forms and the two goals.
void Summary(const TimingReporter& t) {
  std::vector<SummaryRow> rows;
  for (const char* op : {"SavePicture", "LoadPicture", "TakeUndoSnapshot", "RestoreUndoSnapshot"})
    rows.push_back({.fast = op, .reference = std::string(op) + "Literal", .goalMs = 20,
                    .maxGrowth = 5});
  PrintSummary(t, "Operation", {kSmall, kFull}, rows);
}

}  // namespace
}  // namespace kel::bench

int main(int argc, char** argv) {
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
