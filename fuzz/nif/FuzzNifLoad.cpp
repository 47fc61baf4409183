// Any bytes as a picture file for the converter: reading, the group bounds, planning in the
// three collision modes and writing must neither crash nor read outside the data.

#include <cstddef>
#include <cstdint>
#include <span>

#include "nif/BuildMesh.h"
#include "nif/ConverterState.h"
#include "nif/FileChoice.h"
#include "nif/MeshWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kel;
  nif::ConverterState s;
  const nif::FileChoice c = nif::ChooseFileBytes(s, "fuzz.Vx3", std::span(data, size));
  if (!c.ready) return 0;
  for (std::size_t g = 0; g < s.marks.size(); ++g) s.marks[g].collision = ToFlag(g % 2 == 0);
  for (auto mode : {nif::CollisionMode::kByGroups, nif::CollisionMode::kNone,
                    nif::CollisionMode::kAllVisible}) {
    const nif::BuildResult r = nif::BuildMesh(s, mode, c.meshName);
    if (r.planned) (void)nif::EncodeMesh(s.plan);
  }
  return 0;
}
