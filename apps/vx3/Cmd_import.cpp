// vx3 import: brings a mesh of another tool into a picture file: any format the installed
// Assimp reads, one group per material, textures copied into the program folder's "Textures".
// A mesh beyond a picture's limits is refused and nothing is written.

#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "MeshFileReader.h"
#include "files/PictureFile.h"
#include "files/import/ImportTextures.h"
#include "files/import/MeshImport.h"
#include "model/ModelOps.h"

namespace kel::vx3 {

namespace fs = std::filesystem;

namespace {

const char* kUsage = "Aufruf: vx3 import QUELLE ZIEL.Vx3 [--name BILDNAME] [--skalieren F]";

bool ParseFactor(const std::string& text, double& out) {
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  const char* end = t.data() + t.size();
  const auto [ptr, ec] = std::from_chars(t.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// The program folder is the folder of the running program.
fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

std::string DefaultPictureName(const fs::path& target, const fs::path& source) {
  for (const fs::path* p : {&target, &source}) {
    const std::string stem = p->stem().string();
    if (IsValidPictureName(stem) == 0) return stem;
  }
  return kUntitled;
}

}  // namespace

int RunImport(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  std::string name;
  ImportOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--name" || a == "--skalieren") {
      if (i + 1 >= args.size()) return Fail(kUsage);
      const std::string& value = args[++i];
      if (a == "--name") {
        name = value;
      } else if (!ParseFactor(value, options.scale) || !(options.scale > 0)) {
        return Fail("--skalieren " + value + ": eine Zahl grösser als 0, bitte");
      }
    } else if (a.starts_with("--")) {
      return Fail(kUsage);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return Fail(kUsage);
  const fs::path source = files[0];
  const fs::path target = files[1];
  if (!name.empty() && IsValidPictureName(name) != 0)
    return Fail(name + " ist als Bildname unzulässig!");
  options.pictureName = name.empty() ? DefaultPictureName(target, source) : name;

  std::vector<TextureImport> textures;
  const fs::path textureFolder = ProgramFolder() / "Textures";
  try {
    MeshFileRead read = ReadMeshFile(source);
    if (!read.ok) return Fail(read.message);
    if (const std::string why = CheckImportLimits(read.mesh, options); !why.empty())
      return Fail(source.string() + ": " + why + "; nichts geschrieben");

    std::vector<std::string> textureNames;
    std::string notes;
    for (const ImportMaterial& m : read.mesh.materials) {
      textures.push_back(BringTexture(m.texturePath, source.parent_path(), textureFolder));
      textureNames.push_back(textures.back().fileName);
      if (!textures.back().note.empty()) notes += "; " + textures.back().note;
    }
    AppState app;
    app.programFolder = ProgramFolder();
    if (const ImportOutcome built = BuildImportedPicture(app, read.mesh, textureNames, options);
        !built.ok) {
      RemoveCopiedTextures(textures, textureFolder);
      return Fail(source.string() + ": " + built.message + "; nichts geschrieben");
    }
    if (const std::int32_t code = SavePictureFile(app, target, kSet)) {
      RemoveCopiedTextures(textures, textureFolder);
      return FailSave(code, target.string());
    }
    const Picture& p = app.picture;
    std::cout << target.string() << ": " << p.triangleCount() << " Dreiecke, " << p.vertexCount()
              << " Vertizen, " << p.groupCount() << " Gruppen" << notes << "\n";
    return 0;
  } catch (const std::bad_alloc&) {
    RemoveCopiedTextures(textures, textureFolder);
    return Fail(source.string() + ": nicht genug Speicher für diese Quelle; nichts geschrieben");
  } catch (const std::exception&) {
    RemoveCopiedTextures(textures, textureFolder);
    return Fail(source.string() + ": Quelle kann nicht gelesen werden; nichts geschrieben");
  }
}

}  // namespace kel::vx3
