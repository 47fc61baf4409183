#pragma once

// The texture chooser's list: "(keine)" followed by the texture files of "Textures" (.bmp,
// .dds, .jpg, .tga, sorted by name without regard to case), the first entry of each initial
// letter, the highlighted entry, the page of 60 entries that the tile wall shows, the d-pad
// steps and the preview picture of an entry.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"

namespace kel {

inline constexpr int kTileRows = 20;   // a column of the list and of the tile wall
inline constexpr int kPageEntries = 60;
inline constexpr int kMaxTextureFiles = 32767;

struct TextureListState {
  std::vector<std::string> entries{std::string(kNoFile)};  // [0] "(keine)"
  std::array<std::int16_t, 27> letterStart{};  // [0] "@", [1..26] A..Z: first entry, 0 none
  std::int32_t chosenIndex = 0;
  std::int32_t firstVisible = 0;  // first entry of the visible page (a multiple of 20)
  std::int32_t pageTop = -1;      // firstVisible when the tile textures were last made
  std::string previewName;
  bool previewAvailable = false;
  std::int32_t fileCount() const { return static_cast<std::int32_t>(entries.size()) - 1; }
};

enum class ListingResult { Files, NoFiles, TooMany };

// The texture files of a folder in list order; names that could lead outside it are left out.
ListingResult ListTextureFiles(const std::filesystem::path& folder, std::vector<std::string>& out);

// Fills the list from the names (in list order): entries, letterStart, and the entry equal to
// the group's texture file as chosenIndex (0 when none).
void FillTextureList(TextureListState& s, const std::vector<std::string>& files,
                     std::string_view groupTexture);

// The d-pad in the list: the index afterwards.
enum class ListPad { Up, Down, Left, Right };
std::int32_t TextureListStep(const TextureListState& s, ListPad d, bool scaleHeld);

// Scrolls firstVisible by whole columns so that the entry lies on the visible page.
void KeepVisible(TextureListState& s, std::int32_t index);

// The page position of an entry (0..59), or -1 when it is not on the visible page.
std::int32_t TileOfEntry(const TextureListState& s, std::int32_t index);

// The names tried for the preview of an entry: the entry itself for .bmp and .jpg, else the
// name ending in "BMP"; then the name ending in "JPG".
std::array<std::string, 2> PreviewCandidates(std::string_view entry);

// The pointer and camera on tile t: the pointer at (tile x - 1, tile y - 2.25, 0), viewing
// direction 90, camera distance 12, camera height the pointer's y.
void PointerToTile(AppState& app, std::int32_t tile);
// The pointer and camera in front of the tile wall as the groups window opens the chooser.
void PointerToWall(AppState& app);

// Choosing the highlighted entry for the group. false (with beep and status) when the texture
// file cannot be made into a texture: the chooser then stays open.
bool ChooseTexture(AppState& app, const TextureListState& s, std::int32_t group);

}  // namespace kel
