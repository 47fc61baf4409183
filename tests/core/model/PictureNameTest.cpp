#include <gtest/gtest.h>

#include <string>

#include "model/ModelOps.h"

namespace kel {
namespace {

TEST(PictureName, FollowsTheNameRule) {
  const struct {
    std::string name;
    std::int32_t result;
  } cases[] = {
      {"Abc", 0},
      {std::string(32, 'a'), 0},
      {"Haus_2", 0},
      {"Z9", -1},
      {std::string(33, 'a'), -1},
      {"1Haus", -1},
      {"_Haus", -1},
      {"d3dHaus", -1},
      {"D3Dx", -1},
      {"xD3D", 0},
      {"mesh", -1},
      {"MeSh", -1},
      {"Meshes", 0},
      {"VertexDuplicationIndices", -1},
      {"Haus-Dach", -1},
      {"Haus Dach", -1},
      {"Hausdach.x", -1},
      {"Straße", -1},
      {"Müll", -1},
      {"MÜLL", -1},
      {"Preis€", -1},
      {"Grad°", -1},
      {"Pfad/x", -1},
      {"Pfad\\x", -1},
      {"Wer?", 0},
      {"Ära", -1},
      {"Éclair", -1},  // upper-cased, the first letter is no letter A to Z
      {"Ñame", -1},
      {"Café", 0},  // é is not in the list
      {"Äb", -1},   // two characters, more bytes
      {"Käfer", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidPictureName(c.name), c.result) << c.name;
}

}  // namespace
}  // namespace kel
