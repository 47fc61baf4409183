/*
 * Builds the list of the texture chooser and puts the chosen entry on a group. The folder's files
 * are collected and sorted, then FillTextureList places them behind the "no file" entry and notes
 * where each initial letter begins. Stepping, scrolling and tile lookup all work on these entry
 * numbers, and the step function relies on the sorted order. Two further functions place the
 * pointer and camera at a tile or at the wall.
 */
#include "groups/TextureList.h"

#include <algorithm>
#include <system_error>

#include "files/PictureFile.h"
#include "groups/GroupTexture.h"
#include "model/TextCase.h"
#include "render/GuideGeometry.h"
#include "shell/CameraMotion.h"

namespace kel {

namespace {

// Changes ASCII letters only, so the order does not depend on the locale and UTF-8 bytes pass
// unaltered.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool HasTextureExtension(std::string_view name) {
  if (name.size() < 4) return false;
  std::string ext(name.substr(name.size() - 4));
  for (char& c : ext) c = Lower(c);
  return ext == ".bmp" || ext == ".dds" || ext == ".jpg" || ext == ".tga";
}

bool ListOrder(const std::string& a, const std::string& b) {
  const auto n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = Lower(a[i]), y = Lower(b[i]);
    // Compared as unsigned bytes, so names with non-ASCII letters sort behind the ASCII ones
    // whether or not char is signed.
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Names that differ only in letter case still get a fixed order: "A.bmp" comes before "a.bmp".
  return a < b;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() &&
         EqualsIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

}  // namespace

ListingResult ListTextureFiles(const std::filesystem::path& folder, std::vector<std::string>& out) {
  out.clear();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A code of its own keeps trouble with one file apart from ec, which ends the whole listing.
    std::error_code fileEc;
    if (!HasTextureExtension(name) || !IsPlainTextureName(name) || !it->is_regular_file(fileEc))
      continue;
    out.push_back(name);
    // One file over the limit ends the search; out then holds kMaxTextureFiles + 1 names, still
    // unsorted.
    if (out.size() > static_cast<std::size_t>(kMaxTextureFiles)) return ListingResult::TooMany;
  }
  std::sort(out.begin(), out.end(), ListOrder);
  return out.empty() ? ListingResult::NoFiles : ListingResult::Files;
}

void FillTextureList(TextureListState& s, const std::vector<std::string>& files,
                     std::string_view groupTexture) {
  // Entry 0 means no texture, so file k of the vector is entry k + 1.
  s.entries.assign(1, std::string(kNoFile));
  s.letterStart.fill(0);
  s.chosenIndex = 0;
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string& name = files[k];
    const std::int32_t entry = static_cast<std::int32_t>(k) + 1;
    if (!name.empty()) {
      const int code = static_cast<unsigned char>(name[0]) >= 'a' && name[0] <= 'z'
                           ? name[0] - 'a' + 'A'
                           : static_cast<unsigned char>(name[0]);
      // 'h' is folded to 72 and marks index 8. Digits and non-ASCII bytes fall outside 64..90 and
      // leave no mark. As file entries start at 1, a 0 means "not seen yet", and the first file of
      // a letter keeps the mark.
      if (code >= 64 && code <= 90 && s.letterStart[static_cast<std::size_t>(code - 64)] == 0)
        s.letterStart[static_cast<std::size_t>(code - 64)] = static_cast<std::int16_t>(entry);
    }
    s.entries.push_back(name);
    if (name == groupTexture) s.chosenIndex = entry;
  }
}

std::int32_t TextureListStep(const TextureListState& s, ListPad d, bool scaleHeld) {
  const std::int32_t n = s.fileCount();
  const std::int32_t i = s.chosenIndex;
  const std::int32_t page = n <= kPageEntries ? 22 : scaleHeld ? kPageEntries : 20;
  switch (d) {
    // Overshooting does not carry the remainder over: from entry 90 of 100 a page of 20 leads to
    // 0, and to the left anything below 0 leads to the last entry.
    case ListPad::Right: return i + page > n ? 0 : i + page;
    case ListPad::Left: return i - page < 0 ? n : i - page;
    case ListPad::Down:
      if (scaleHeld) {
        // The marks rise with the sorted list, so the first one beyond i is the next letter.
        // Letters without files hold 0 and can never exceed i.
        for (std::int16_t e : s.letterStart)
          if (e > i) return e;
        return i;
      }
      return i >= n ? 0 : i + 1;
    case ListPad::Up:
      if (scaleHeld) {
        // Looks for the largest mark before i. With marks 1, 5 and 9, entry 7 goes to 5, the start
        // of its own letter, and from there to 1. Before the first mark the index stays.
        std::int32_t best = 0;
        for (std::int16_t e : s.letterStart)
          if (e != 0 && e < i && e > best) best = e;
        return best != 0 ? best : i;
      }
      return i <= 0 ? n : i - 1;
  }
  return i;
}

void KeepVisible(TextureListState& s, std::int32_t index) {
  // firstVisible is kept at a multiple of kTileRows, so the list scrolls by whole blocks. Going
  // back, the entry's block comes first; going forward, two blocks remain in front of it.
  if (index < s.firstVisible) s.firstVisible = index / kTileRows * kTileRows;
  else if (index >= s.firstVisible + kPageEntries)
    s.firstVisible = (index / kTileRows - 2) * kTileRows;
}

std::int32_t TileOfEntry(const TextureListState& s, std::int32_t index) {
  const std::int32_t t = index - s.firstVisible;
  return t >= 0 && t < kPageEntries ? t : -1;
}

std::array<std::string, 2> PreviewCandidates(std::string_view entry) {
  // Keeps the dot: "Holz.dds" yields "Holz.BMP" and "Holz.JPG". An entry under three characters
  // has an empty head, which avoids a wrapped length.
  const std::string head(entry.substr(0, entry.size() >= 3 ? entry.size() - 3 : 0));
  const bool picture = EndsWithIgnoringCase(entry, ".BMP") || EndsWithIgnoringCase(entry, ".JPG");
  return {picture ? std::string(entry) : head + "BMP", head + "JPG"};
}

void PointerToTile(AppState& app, std::int32_t tile) {
  if (tile < 0 || tile >= kPageEntries) return;
  const Matrix4 w = TileWorld(tile);
  const float x = w[12] - 1.0f, y = w[13] - 2.25f;
  app.pointer.renderPosition = {x, y, 0};
  app.pointer.exactPosition = {x, y, 0};
  app.pointer.position = app.pointer.exactPosition;
  app.pointer.viewAngle = 90;
  app.camera.distance = 12;
  app.camera.eye.y = y;
  KameraNachfuehren(app);
}

void PointerToWall(AppState& app) {
  app.pointer.renderPosition = {-1, 33.5f, 0};
  app.pointer.exactPosition = {-1, 33.5, 0};
  app.pointer.position = app.pointer.exactPosition;
  app.pointer.viewAngle = 90;
  app.camera.distance = 14.0f;
  app.camera.eye.y = 35.5f;
  KameraNachfuehren(app);
}

bool ChooseTexture(AppState& app, const TextureListState& s, std::int32_t group) {
  Picture& p = app.picture;
  if (group < 1 || group > p.groupCount()) return false;
  if (s.chosenIndex < 0 || s.chosenIndex > s.fileCount()) return false;
  const std::string& name = s.entries[static_cast<std::size_t>(s.chosenIndex)];
  Group& g = p.groups[group];
  const bool none = name == kNoFile;
  // The preview comes from the state and is not looked up here, so previewAvailable and
  // previewName must already belong to the chosen entry.
  g.previewFile = !none && s.previewAvailable ? s.previewName : std::string(kNoFile);
  // Stored before the texture is created, unlike in AssignTextureByName: after a refusal the group
  // has the new name, a cleared loaded flag and an unsaved change.
  g.textureFile = name;
  g.dirty = kSet;
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  if (none) {
    g.texture.reset();
    g.textureLoaded = kClear;
    return true;
  }
  std::shared_ptr<TextureHandle> texture = CreateFolderTexture(app, name);
  if (!texture) {
    app.reporter->Beep();
    g.textureLoaded = kClear;
    SetStatus(app, "Diese Textur wird von DirectX nicht akzeptiert!");
    return false;
  }
  g.texture = std::move(texture);
  g.textureLoaded = kSet;
  return true;
}

}  // namespace kel
