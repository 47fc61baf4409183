#pragma once

// An independent reader of written mesh files for the tests: walks the file block by block
// by the layout, checks the fixed values of every block and that every reference points at an
// existing block of a kind allowed there, and that nothing is left over after the footer.

#include <cstdint>
#include <string>
#include <vector>

namespace kel::test {

struct NifShapeData {
  std::int16_t vertexCount = 0;
  std::vector<float> positions;  // x, z, y per vertex as stored
  std::vector<float> normals;
  float centre[3] = {0, 0, 0};
  float radius = 0;
  std::int16_t uvSets = 0;
  std::int32_t uvMarker = 0;
  std::vector<float> uvs;
  std::vector<std::int16_t> triangles;
};

struct NifBlock {
  std::string type;
  std::string name;
  std::int16_t flags = 0;
  std::vector<std::int32_t> properties;
  std::vector<std::int32_t> children;
  std::int32_t data = -1;      // shape: its data block
  std::int32_t source = -1;    // texturing property: its source texture
  std::string textureFile;     // source texture
  std::vector<float> colours;  // material: the 14 written values
  NifShapeData shape;
};

struct NifFile {
  std::int32_t blockCount = 0;
  std::vector<NifBlock> blocks;
  std::vector<std::string> errors;  // empty when the file is sound
};

NifFile ReadNifStructure(const std::vector<std::uint8_t>& bytes);

}  // namespace kel::test
