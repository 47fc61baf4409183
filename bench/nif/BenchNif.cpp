// Planning the mesh of a full-size picture (32766 triangles) through the group index, against
// the literal per-group scans; both run here, and the ratio is printed at the end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>

#include "LiteralShapeData.h"
#include "PictureBuilder.h"
#include "nif/BuildMesh.h"
#include "nif/FileChoice.h"
#include "nif/MeshWriter.h"

namespace {

using namespace kel;

nif::ConverterState& FullPicture(int groups) {
  static std::map<int, nif::ConverterState> states;
  auto it = states.find(groups);
  if (it == states.end()) {
    nif::ConverterState s;
    nif::ChooseFileBytes(s, "Voll.Vx3", test::FullSizePicture(groups).Bytes());
    it = states.emplace(groups, std::move(s)).first;
  }
  return it->second;
}

void Indexed(benchmark::State& st) {
  nif::ConverterState& s = FullPicture(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    const nif::BuildResult r = nif::BuildMesh(s, nif::CollisionMode::kNone, "Voll");
    benchmark::DoNotOptimize(r.planned);
  }
}

void Literal(benchmark::State& st) {
  nif::ConverterState& s = FullPicture(static_cast<int>(st.range(0)));
  for (auto _ : st)
    for (std::int32_t g = 1; g <= s.picture.groupCount(); ++g)
      benchmark::DoNotOptimize(test::LiteralShapeData(s, g).triangleCount);
}

void ReadAndWrite(benchmark::State& st) {
  const auto bytes = test::FullSizePicture(static_cast<int>(st.range(0))).Bytes();
  for (auto _ : st) {
    nif::ConverterState s;
    nif::ChooseFileBytes(s, "Voll.Vx3", bytes);
    nif::BuildMesh(s, nif::CollisionMode::kNone, "Voll");
    benchmark::DoNotOptimize(nif::EncodeMesh(s.plan).size());
  }
}

BENCHMARK(Indexed)->Arg(4)->Arg(16)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(Literal)->Arg(4)->Arg(16)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndWrite)->Arg(16)->Arg(512)->Unit(benchmark::kMillisecond);

double Seconds(void (*f)(nif::ConverterState&), nif::ConverterState& s) {
  const auto t0 = std::chrono::steady_clock::now();
  f(s);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (int groups : {4, 16, 512}) {
    nif::ConverterState& s = FullPicture(groups);
    const double fast = Seconds(
        [](nif::ConverterState& x) { nif::BuildMesh(x, nif::CollisionMode::kNone, "Voll"); }, s);
    const double slow = Seconds(
        [](nif::ConverterState& x) {
          for (std::int32_t g = 1; g <= x.picture.groupCount(); ++g) test::LiteralShapeData(x, g);
        },
        s);
    std::printf("Gruppen %3d: Index %.2f ms, wörtlich %.2f ms, Verhältnis %.0f\n", groups,
                fast * 1000, slow * 1000, slow / fast);
  }
  benchmark::Shutdown();
  return 0;
}
