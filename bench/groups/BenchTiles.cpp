// A page of the texture wall: 60 textures of 512 x 512 pixels, as JPEG and as DXT1 DDS files,
// ready for drawing. The chooser's way decodes them on worker threads and makes them into
// textures a few per frame while the frames go on; the reference decodes and uploads them one
// after another on the GL thread, as a texture from a file is made on its own. Besides the
// medians, the longest frame while the page loads is reported.

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>

#include "BenchTimings.h"
#include "Renderer.h"
#include "TempFolder.h"
#include "TileLoader.h"
#include "app/AppState.h"
#include "files/BinaryIo.h"

namespace kel::bench {
namespace {

constexpr int kSide = 512;
constexpr int kTiles = 60;
// As the chooser: uploads per pass stop once this much time has gone.
constexpr std::chrono::microseconds kUploadBudget{4000};

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void Finish() { QOpenGLContext::currentContext()->functions()->glFinish(); }

// A picture with detail all over, so that the JPEG coder has work to do.
QImage Pattern(int seed) {
  QImage img(kSide, kSide, QImage::Format_RGB32);
  std::mt19937 rng(static_cast<unsigned>(seed));
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kSide; ++x)
      row[x] = qRgb((x * 3 + seed * 17) & 255, (y * 5 + x) & 255, static_cast<int>(rng() & 255));
  }
  return img;
}

void WriteDxt1(const std::filesystem::path& path, int seed) {
  BinaryWriter w;
  w.Bytes("DDS ");
  const std::uint32_t header[31] = {124, 0x1 | 0x2 | 0x4 | 0x1000, kSide, kSide, kSide * kSide / 2,
                                    0, 1};
  for (std::uint32_t v : header) w.U32(v);
  // The pixel format lies at offset 76 of the file: size 32, a four-character code.
  std::vector<std::uint8_t>& b = w.data();
  auto put = [&](std::size_t at, std::uint32_t v) { StoreI32(b.data() + at, static_cast<std::int32_t>(v)); };
  put(76, 32);
  put(80, 0x4);
  b[84] = 'D', b[85] = 'X', b[86] = 'T', b[87] = '1';
  put(108, 0x1000);
  std::mt19937 rng(static_cast<unsigned>(seed));
  const std::size_t blocks = (kSide / 4) * (kSide / 4);
  for (std::size_t i = 0; i < blocks * 2; ++i) w.U32(rng());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                              static_cast<std::streamsize>(b.size()));
}

struct Page {
  test::TempFolder folder;
  std::vector<std::filesystem::path> jpeg, dds;
  Page() {
    for (int i = 0; i < kTiles; ++i) {
      jpeg.push_back(folder.path() / ("t" + std::to_string(i) + ".jpg"));
      Pattern(i).save(QString::fromStdString(jpeg.back().string()), "JPG", 90);
      dds.push_back(folder.path() / ("t" + std::to_string(i) + ".dds"));
      WriteDxt1(dds.back(), i);
    }
  }
  const std::vector<std::filesystem::path>& Files(int kind) const { return kind == 0 ? jpeg : dds; }
};

const Page& ThePage() {
  static const Page page;
  return page;
}

struct View {
  AppState app;
  Renderer renderer;
  bool ok = false;
  View() {
    app.programFolder = KELVARI_PROGRAM_DIR;
    renderer.UseOffscreenTarget(1024, 768);
    renderer.SetPresentEnabled(false);
    ok = renderer.InitDevice(app) && renderer.LoadPointerMeshes(app) && renderer.LoadTileMesh(app);
    renderer.BuildScene(app);
    // The wall is drawn while the chooser is the active window.
    app.activeWindow = "Textur";
    app.pointer.renderPosition = {-1, 33.5f, 0};
    app.camera.eye = {-1, 35.5f, -14};
  }
};

std::map<std::string, double> longestFrame;  // by benchmark, the longest frame of all its runs

bool AllTiles(const AppState& app) {
  for (Flag f : app.scene.tileLoaded)
    if (!IsSet(f)) return false;
  return true;
}

void BM_TilePageThreaded(benchmark::State& state) {
  const Page& page = ThePage();
  View view;
  if (!view.ok) return state.SkipWithError("keine 3D-Ansicht");
  const int kind = static_cast<int>(state.range(0));
  double longest = 0;
  for (auto _ : state) {
    TileLoader tiles(view.app);
    tiles.Start(page.Files(kind));
    // One pass of the main loop after the other: the uploads of the pass, then its frame.
    while (true) {
      const auto frame = Clock::now();
      const bool more = tiles.Upload(kUploadBudget);
      view.renderer.DrawFrame(view.app);
      Finish();
      longest = std::max(longest, MsSince(frame));
      if (!more) break;
    }
    if (!AllTiles(view.app)) return state.SkipWithError("Kacheln fehlen");
  }
  auto& l = longestFrame[std::string(__func__) + "/" + std::to_string(kind)];
  l = std::max(l, longest);
  state.counters["laengstes_Bild_ms"] = longest;
}

void BM_TilePageSequential(benchmark::State& state) {
  const Page& page = ThePage();
  View view;
  if (!view.ok) return state.SkipWithError("keine 3D-Ansicht");
  const int kind = static_cast<int>(state.range(0));
  double longest = 0;
  for (auto _ : state) {
    view.app.scene.tileLoaded.fill(kClear);
    const auto frame = Clock::now();
    const auto& files = page.Files(kind);
    for (std::size_t t = 0; t < files.size(); ++t) {
      view.app.scene.tileTextures[t] = view.renderer.CreateTexture(files[t]);
      view.app.scene.tileLoaded[t] = ToFlag(view.app.scene.tileTextures[t] != nullptr);
    }
    view.renderer.DrawFrame(view.app);
    Finish();
    longest = std::max(longest, MsSince(frame));
    if (!AllTiles(view.app)) return state.SkipWithError("Kacheln fehlen");
  }
  auto& l = longestFrame[std::string(__func__) + "/" + std::to_string(kind)];
  l = std::max(l, longest);
  state.counters["laengstes_Bild_ms"] = longest;
}

BENCHMARK(BM_TilePageThreaded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->UseRealTime();
BENCHMARK(BM_TilePageSequential)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->UseRealTime();

}  // namespace

void Summary(const TimingReporter& t) {
  PrintSummary(t, "Texturwand (60 Kacheln 512 x 512)", {},
               {{.fast = "BM_TilePageThreaded/0", .label = "JPEG, Arbeitsthreads",
                 .reference = "BM_TilePageSequential/0", .goalMs = 150},
                {.fast = "BM_TilePageThreaded/1", .label = "DDS, Arbeitsthreads",
                 .reference = "BM_TilePageSequential/1", .goalMs = 150}});
  std::printf("\nLängstes Bild während des Ladens (Ziel: höchstens 50 ms):\n");
  for (const auto& [name, ms] : longestFrame)
    std::printf("  %-44s %8.1f ms%s\n", name.c_str(), ms,
                name.find("Threaded") != std::string::npos ? (ms <= 50 ? "  ok" : "  VERFEHLT") : "");
}

}  // namespace kel::bench

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
