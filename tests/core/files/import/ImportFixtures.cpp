/*
 * Takes one mesh file through the import in a fixed order: read, check the limits, bring the
 * textures, build the picture. Either of the first two steps can end the run with ok still false
 * and the reason in message, so a refused mesh copies no texture and leaves app alone.
 */
#include "ImportFixtures.h"

#include <fstream>
#include <vector>

#include "MeshFileReader.h"
#include "files/import/ImportTextures.h"
#include "files/import/MeshImport.h"

namespace kel::test {

ImportRun ImportInto(AppState& app, const std::filesystem::path& file,
                     const std::filesystem::path& textureFolder, double scale) {
  ImportRun run;
  MeshFileRead read = ReadMeshFile(file);
  if (!read.ok) {
    run.message = read.message;
    return run;
  }
  ImportOptions options;
  options.scale = scale;
  options.pictureName = "Eingelesen";
  run.message = CheckImportLimits(read.mesh, options);
  if (!run.message.empty()) return run;
  // One name per material in the mesh's own order, because BuildImportedPicture gets this list
  // apart from the materials.
  std::vector<std::string> names;
  for (const ImportMaterial& m : read.mesh.materials) {
    const TextureImport t = BringTexture(m.texturePath, file.parent_path(), textureFolder);
    names.push_back(t.fileName);
    run.notes += t.note;
  }
  const ImportOutcome built = BuildImportedPicture(app, read.mesh, names, options);
  run.ok = built.ok;
  run.message = built.message;
  return run;
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace kel::test
