/*
 * Settles which texture file a mesh's material will use, by comparing the folder of the mesh with
 * the program's texture folder. BringTexture works on one name at a time and copies a file only
 * when no file with the same name and bytes is there already. Its result carries the `copied`
 * mark, which RemoveCopiedTextures later needs to take back exactly the files that were written.
 */
#include "files/import/ImportTextures.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "files/AtomicFile.h"
#include "files/FileBytes.h"
#include "files/PictureFile.h"
#include "files/TextCodec.h"

namespace kel {

namespace fs = std::filesystem;

namespace {

// A file that can't be read counts as different, so BringTexture then goes on to a copy under a
// free name.
bool SameBytes(const fs::path& a, const fs::path& b) {
  const FileBytes x(a), y(b);
  return x.ok() && y.ok() && x.bytes().size() == y.bytes().size() &&
         std::equal(x.bytes().begin(), x.bytes().end(), y.bytes().begin());
}

bool IsRegular(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone still occupies its
  // name.
  return fs::exists(fs::symlink_status(p, ec));
}

// "Holz.jpg" -> "Holz[1].jpg", "Holz[2].jpg", ... until a name is free.
std::string FreeName(const fs::path& folder, const std::string& name) {
  const fs::path n(name);
  const std::string stem = n.stem().string(), ext = n.extension().string();
  for (int k = 1;; ++k) {
    std::string candidate = stem + "[" + std::to_string(k) + "]" + ext;
    if (!Exists(folder / candidate)) return candidate;
  }
}

bool CopyInto(const fs::path& from, const fs::path& to) {
  // The source is read completely before the target is opened, so an unreadable source never
  // touches the target.
  const FileBytes bytes(from);
  if (!bytes.ok()) return false;
  AtomicFile out(to);
  return out.Open() && out.Write(bytes.bytes()) && out.Commit();
}

}  // namespace

std::string PlainTextureName(const std::string& texturePath) {
  const std::size_t cut = texturePath.find_last_of("/\\");
  return cut == std::string::npos ? texturePath : texturePath.substr(cut + 1);
}

TextureImport BringTexture(const std::string& texturePath, const fs::path& sourceFolder,
                           const fs::path& textureFolder) {
  TextureImport t;
  if (texturePath.empty()) return t;
  const std::string plain = PlainTextureName(texturePath);
  // The name as the picture file will keep it: Windows-1252, directly inside "Textures".
  if (plain.size() < 4 || !IsPlainTextureName(plain) ||
      Cp1252ToUtf8(Utf8ToCp1252(plain)) != plain || plain.front() == '*') {
    t.note = "Textur \"" + texturePath + "\" nicht übernommen (kein einfacher Dateiname)";
    return t;
  }
  const fs::path beside = sourceFolder / plain;
  const fs::path there = textureFolder / plain;
  if (!IsRegular(beside)) {
    if (IsRegular(there)) {
      t.fileName = plain;
      return t;
    }
    t.note = "Textur \"" + plain + "\" nicht neben der Quelle gefunden, die Gruppe bleibt ohne Textur";
    return t;
  }
  std::error_code ec;
  // The first test covers a mesh that lies in the texture folder itself, where both paths are one
  // file. It yields false when `there` is missing, and the name is then free.
  if (fs::equivalent(beside, there, ec) || (IsRegular(there) && SameBytes(beside, there))) {
    t.fileName = plain;
    return t;
  }
  std::string name = Exists(there) ? FreeName(textureFolder, plain) : plain;
  // A failure here is not tested, because it shows up as a failed copy just below.
  fs::create_directories(textureFolder, ec);
  if (!CopyInto(beside, textureFolder / name)) {
    t.note = "Textur \"" + plain + "\" konnte nicht nach Textures kopiert werden";
    return t;
  }
  t.fileName = name;
  t.copied = true;
  return t;
}

void RemoveCopiedTextures(const std::vector<TextureImport>& textures,
                          const fs::path& textureFolder) {
  for (const TextureImport& t : textures) {
    // Files that were used as found have no mark and stay. When two materials name the same
    // texture, the entry that copied it carries the mark.
    if (!t.copied) continue;
    std::error_code ec;
    fs::remove(textureFolder / t.fileName, ec);
  }
}

}  // namespace kel
