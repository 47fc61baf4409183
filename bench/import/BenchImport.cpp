// Importing an .obj of 32000 triangles (the benchmark picture exported by the editor): the whole
// import as vx3 does it (reading through Assimp, building the picture through the vertex index,
// saving the picture file) beside Assimp's reading of the file alone as the reference.

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "BenchTimings.h"
#include "MeshFileReader.h"
#include "TestPictures.h"
#include "files/PictureFile.h"
#include "files/export/ObjExport.h"
#include "files/import/MeshImport.h"

namespace kel::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kTriangles = 32000;

// The source file, written once into a temporary folder.
const fs::path& Source() {
  static const fs::path file = [] {
    const fs::path folder = fs::temp_directory_path() / "kelvari_bench_import";
    fs::create_directories(folder);
    AppState app;
    app.picture = test::MakeBenchmarkPicture(static_cast<std::int32_t>(kTriangles));
    app.picture.name = "Messbild";
    ExportObj(app, kSet, folder);
    return folder / "Messbild.obj";
  }();
  return file;
}

void AssimpRead(benchmark::State& s) {
  for (auto _ : s) {
    Assimp::Importer importer;
    benchmark::DoNotOptimize(importer.ReadFile(Source().string(), aiProcess_Triangulate));
  }
}

void Import(benchmark::State& s) {
  const fs::path target = Source().parent_path() / "Importiert.Vx3";
  for (auto _ : s) {
    MeshFileRead read = ReadMeshFile(Source());
    std::vector<std::string> textures(read.mesh.materials.size(), kNoFile);
    AppState app;
    ImportOptions options;
    options.pictureName = "Importiert";
    BuildImportedPicture(app, read.mesh, textures, options);
    benchmark::DoNotOptimize(SavePictureFile(app, target, kSet));
  }
}

// The three steps of the import apart.
void ImportRead(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(ReadMeshFile(Source()));
}

void ImportBuild(benchmark::State& s) {
  const MeshFileRead read = ReadMeshFile(Source());
  const std::vector<std::string> textures(read.mesh.materials.size(), kNoFile);
  for (auto _ : s) {
    AppState app;
    BuildImportedPicture(app, read.mesh, textures, ImportOptions{});
    benchmark::DoNotOptimize(app.picture.vertexCount());
  }
}

void ImportSave(benchmark::State& s) {
  const MeshFileRead read = ReadMeshFile(Source());
  const std::vector<std::string> textures(read.mesh.materials.size(), kNoFile);
  AppState app;
  BuildImportedPicture(app, read.mesh, textures, ImportOptions{});
  const fs::path target = Source().parent_path() / "Gespeichert.Vx3";
  for (auto _ : s) benchmark::DoNotOptimize(SavePictureFile(app, target, kSet));
}

BENCHMARK(AssimpRead)->Name("AssimpRead")->Arg(kTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(Import)->Name("Import")->Arg(kTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportRead)->Name("ImportRead")->Arg(kTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportBuild)->Name("ImportBuild")->Arg(kTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportSave)->Name("ImportSave")->Arg(kTriangles)->Unit(benchmark::kMillisecond);

// The goal: the whole import at most three times Assimp's reading, so the reference (Assimp)
// over the import is at least 1/3.
void Summary(const TimingReporter& t) {
  PrintSummary(t, "Import", {kTriangles},
               {{.fast = "Import", .reference = "AssimpRead", .minRatio = 1.0 / 3.0},
                {.fast = "ImportRead", .label = "  Lesen"},
                {.fast = "ImportBuild", .label = "  Aufbauen"},
                {.fast = "ImportSave", .label = "  Speichern"}});
}

}  // namespace
}  // namespace kel::bench

int main(int argc, char** argv) {
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
