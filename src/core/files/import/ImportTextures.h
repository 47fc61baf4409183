#pragma once

// Brings the textures an imported mesh names into the program folder's "Textures" under plain
// names: a file found beside the source is copied (a file of that name already there with the
// same bytes is used as it is; one with other bytes keeps its name and the copy gets a free
// one); a name not found beside the source that "Textures" already holds is used as it is, so
// that a mesh exported by the editor comes back with its textures. Anything else leaves the
// group without a texture, and a note says why.

#include <filesystem>
#include <string>
#include <vector>

namespace kel {

struct TextureImport {
  std::string fileName = "(keine)";  // plain name in "Textures", or "(keine)"
  std::string note;                  // German, empty when the texture came in
  bool copied = false;               // a new file was written into "Textures"
};

// The plain name of a texture path of any tool: the part after the last "/" or "\".
std::string PlainTextureName(const std::string& texturePath);

// Finds or copies one texture. sourceFolder holds the mesh file.
TextureImport BringTexture(const std::string& texturePath, const std::filesystem::path& sourceFolder,
                           const std::filesystem::path& textureFolder);

// Removes what BringTexture copied, when the import fails after all.
void RemoveCopiedTextures(const std::vector<TextureImport>& textures,
                          const std::filesystem::path& textureFolder);

}  // namespace kel
