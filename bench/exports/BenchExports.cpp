// ExportX and ExportObj on the full benchmark picture, at 8192 and at 4096 triangles, the
// writing of the .obj files after their compaction and lists on its own, and the literal forms
// (the recount and compaction of the reference model, the .obj value lists searched from their
// start) at 4096 triangles, where the full size would take minutes. Closes with the ratio of
// literal to fast time and the growth of each fast export from 8192 to the full picture.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchTimings.h"
#include "ObjListsLiteral.h"
#include "ReferenceModel.h"
#include "TempFolder.h"
#include "TestPictures.h"
#include "files/export/ExportFile.h"
#include "files/export/ObjExport.h"
#include "files/export/XExport.h"
#include "model/ModelOps.h"

namespace kel::bench {
namespace {

constexpr std::int64_t kTiny = 4096;
constexpr std::int64_t kSmall = 8192;
constexpr std::int64_t kFull = kMaxTriangles;

const Picture& BenchPicture(std::int64_t triangles) {
  static std::map<std::int64_t, Picture> pictures;
  auto it = pictures.find(triangles);
  if (it == pictures.end())
    it = pictures
             .emplace(triangles, test::MakeBenchmarkPicture(static_cast<std::int32_t>(triangles)))
             .first;
  return it->second;
}

const test::TempFolder& Folder() {
  static const test::TempFolder dir;
  return dir;
}

std::chrono::system_clock::time_point Now() {
  return std::chrono::system_clock::now();
}

void ExportX(benchmark::State& s) {
  AppState app;
  app.picture = BenchPicture(s.range(0));
  const auto path = Folder().path() / "Messbild.X";
  for (auto _ : s)
    if (!IsSet(kel::ExportX(app, path))) s.SkipWithError("Export fehlgeschlagen");
  s.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  s.counters["Vertizen"] = app.picture.vertexCount();
}

void ExportXLiteral(benchmark::State& s) {
  AppState app;
  app.picture = BenchPicture(s.range(0));
  const auto path = Folder().path() / "Woertlich.X";
  for (auto _ : s) {
    test::RefRecount(app.picture);
    if (!ReplaceFileWith(path, XFileText(app.picture, app.picture.name)))
      s.SkipWithError("Schreiben fehlgeschlagen");
  }
}

// The export compacts the picture, so every pass starts again from the uncompacted one.
void ExportObj(benchmark::State& s) {
  AppState app;
  for (auto _ : s) {
    s.PauseTiming();
    app.picture = BenchPicture(s.range(0));
    s.ResumeTiming();
    if (kel::ExportObj(app, kSet, Folder().path(), Now) != kObjWritten)
      s.SkipWithError("Export fehlgeschlagen");
  }
  s.counters["MB"] =
      static_cast<double>(std::filesystem::file_size(Folder().path() / "Messbild.obj")) / 1e6;
}

void ExportObjLiteral(benchmark::State& s) {
  AppState app;
  const auto folder = Folder().path() / "woertlich";
  std::filesystem::create_directories(folder);
  for (auto _ : s) {
    s.PauseTiming();
    app.picture = BenchPicture(s.range(0));
    s.ResumeTiming();
    test::RefRemoveDeleted(app, kSet);
    const ObjFileTexts texts = ObjFileTextsOf(app.picture, test::BuildObjListsLiteral(app.picture),
                                              app.picture.name, DateTimeText(Now()));
    if (!ReplaceFileWith(folder / "Messbild.mtl", texts.mtl) ||
        !ReplaceFileWith(folder / "Messbild.obj", texts.obj))
      s.SkipWithError("Schreiben fehlgeschlagen");
  }
}

// The parts of ExportObj on their own: the compaction it starts with, and the value lists built
// through hash maps and by the literal search.
void ObjCompaction(benchmark::State& s) {
  AppState app;
  for (auto _ : s) {
    s.PauseTiming();
    app.picture = BenchPicture(s.range(0));
    s.ResumeTiming();
    RemoveDeleted(app, kSet);
  }
}

void ObjLists(benchmark::State& s) {
  AppState app;
  app.picture = BenchPicture(s.range(0));
  RemoveDeleted(app, kSet);
  for (auto _ : s) benchmark::DoNotOptimize(BuildObjLists(app.picture));
}

void ObjListsLiteral(benchmark::State& s) {
  AppState app;
  app.picture = BenchPicture(s.range(0));
  RemoveDeleted(app, kSet);
  for (auto _ : s) benchmark::DoNotOptimize(test::BuildObjListsLiteral(app.picture));
}

// ExportObj after its compaction and value lists: the text of both files and their writing.
void ObjFiles(benchmark::State& s) {
  AppState app;
  app.picture = BenchPicture(s.range(0));
  RemoveDeleted(app, kSet);
  const kel::ObjLists lists = BuildObjLists(app.picture);
  const std::string created = DateTimeText(Now());
  for (auto _ : s)
    if (!WriteObjFiles(app.picture, lists, Folder().path(), "Messbild", created))
      s.SkipWithError("Schreiben fehlgeschlagen");
}

BENCHMARK(ExportX)->Name("ExportX")->Arg(kTiny)->Arg(kSmall)->Arg(kFull)->Unit(
    benchmark::kMillisecond);
BENCHMARK(ExportXLiteral)
    ->Name("ExportXLiteral")
    ->Arg(kTiny)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ExportObj)
    ->Name("ExportObj")
    ->Arg(kTiny)
    ->Arg(kSmall)
    ->Arg(kFull)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ExportObjLiteral)
    ->Name("ExportObjLiteral")
    ->Arg(kTiny)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ObjCompaction)
    ->Name("ObjCompaction")
    ->Arg(kTiny)
    ->Arg(kSmall)
    ->Arg(kFull)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ObjLists)
    ->Name("ObjLists")
    ->Arg(kTiny)
    ->Arg(kSmall)
    ->Arg(kFull)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ObjFiles)
    ->Name("ObjFiles")
    ->Arg(kTiny)
    ->Arg(kSmall)
    ->Arg(kFull)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ObjListsLiteral)
    ->Name("ObjListsLiteral")
    ->Arg(kTiny)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The closing table: fast and literal forms and the goals of the full picture.
void Summary(const TimingReporter& t) {
  PrintSummary(
      t, "Export", {kTiny, kSmall, kFull},
      {{.fast = "ExportX",
        .reference = "ExportXLiteral",
        .referenceSize = kTiny,
        .goalMs = 12,
        .maxGrowth = 5},
       {.fast = "ExportObj",
        .reference = "ExportObjLiteral",
        .referenceSize = kTiny,
        .goalMs = 10,
        .maxGrowth = 5},
       {.fast = "ObjCompaction", .goalMs = 4, .maxGrowth = 5},
       {.fast = "ObjLists", .reference = "ObjListsLiteral", .referenceSize = kTiny, .maxGrowth = 5},
       {.fast = "ObjFiles", .goalMs = 2.5, .maxGrowth = 5}});
}

}  // namespace
}  // namespace kel::bench

int main(int argc, char** argv) {
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
