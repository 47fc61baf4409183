// Planning the mesh of a full-size picture (32766 triangles) through the group index, against
// the literal per-group scans; both run here, and the closing table gives their ratio.

#include <benchmark/benchmark.h>

#include <map>

#include "BenchTimings.h"
#include "LiteralShapeData.h"
#include "PictureBuilder.h"
#include "nif/BuildMesh.h"
#include "nif/FileChoice.h"
#include "nif/MeshWriter.h"

namespace {

using namespace kel;

// Builds the picture for a group count on the first request and keeps it, so Indexed and Literal
// work on the same state at each count. The returned reference stays good because std::map does
// not move its elements when others are added.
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

// The state is fetched before the loop, so preparing the picture is not timed; the iterations
// share it without a reset.
void Indexed(benchmark::State& st) {
  nif::ConverterState& s = FullPicture(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    const nif::BuildResult r = nif::BuildMesh(s, nif::CollisionMode::kNone, "Voll");
    benchmark::DoNotOptimize(r.planned);
  }
}

void Literal(benchmark::State& st) {
  nif::ConverterState& s = FullPicture(static_cast<int>(st.range(0)));
  // One iteration goes through the groups from 1 to groupCount(), to stand beside one whole
  // BuildMesh call.
  for (auto _ : st)
    for (std::int32_t g = 1; g <= s.picture.groupCount(); ++g)
      benchmark::DoNotOptimize(test::LiteralShapeData(s, g).triangleCount);
}

void ReadAndWrite(benchmark::State& st) {
  const auto bytes = test::FullSizePicture(static_cast<int>(st.range(0))).Bytes();
  for (auto _ : st) {
    // A fresh state each time, so choosing the file is timed too; only the bytes are made
    // beforehand. EncodeMesh takes the plan from this state, so it comes after BuildMesh.
    nif::ConverterState s;
    nif::ChooseFileBytes(s, "Voll.Vx3", bytes);
    nif::BuildMesh(s, nif::CollisionMode::kNone, "Voll");
    benchmark::DoNotOptimize(nif::EncodeMesh(s.plan).size());
  }
}

BENCHMARK(Indexed)->Arg(4)->Arg(16)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(Literal)->Arg(4)->Arg(16)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndWrite)->Arg(16)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kel::bench::RunWithSummary(argc, argv, [](const kel::bench::TimingReporter& t) {
    // Each name is the registered function plus its Arg, as in Indexed/16, and must change with
    // the registrations above.
    kel::bench::PrintSummary(t, "Gruppen", {},
                             {{.fast = "Indexed/4", .reference = "Literal/4"},
                              {.fast = "Indexed/16", .reference = "Literal/16"},
                              {.fast = "Indexed/512", .reference = "Literal/512"},
                              {.fast = "ReadAndWrite/16"},
                              {.fast = "ReadAndWrite/512"}});
  });
}
