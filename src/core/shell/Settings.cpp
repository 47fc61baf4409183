/*
 * Stores the program's settings as a plain sequence of binary fields and reads them back into the
 * application state. The fields carry no names or tags, so ReadAll and SerializeSettings must list
 * the same fields in the same order and with the same widths. Loading runs from file bytes through
 * ReadAll to the fallbacks; saving first writes out the filled storage slots, then the settings.
 */
#include "shell/Settings.h"

#include <array>
#include <cstdio>
#include <string>

#include "files/BinaryIo.h"
#include "files/PictureFile.h"
#include "shell/SettingsFallbacks.h"

namespace kel {

namespace {

// The tool windows whose Left and Top the file keeps, in file order. "Farben" holds a place
// that is written back as read and never used.
constexpr std::array<const char*, 13> kPlacedWindows = {
    "Ansicht", "Datei",  "Dreiecks-Liste", "Gruppen", "Neues Dreieck", "Raster",       "Textur",
    "Texel",   "Ablage", "Bearbeiten",     "Rechner", nullptr,         "Alle Dreiecke"};

// Reads one field; false once the data has run out, so that nothing further is taken.
template <class T, class Read>
bool Take(BinaryReader& in, T& target, Read read) {
  // The read comes before the check because only the attempt shows whether data was left. On
  // failure the target keeps its earlier value.
  auto v = read();
  if (!in.ok()) return false;
  target = static_cast<T>(v);
  return true;
}

// Each return ends the whole reading at the first missing field; what was taken before it stays in
// app.
void ReadAll(BinaryReader& in, AppState& app) {
  auto i32 = [&] { return in.I32(); };
  auto i16 = [&] { return in.I16(); };
  auto f32 = [&] { return in.F32(); };
  CommandState& cs = app.commands;
  WindowRecord& main = cs.Record("Bild");
  if (!Take(in, main.width, i32) || !Take(in, main.height, i32) || !Take(in, main.left, i32) ||
      !Take(in, main.top, i32))
    return;
  WindowRecord& list = cs.Record("Vertex-Liste");
  if (!Take(in, list.width, i32) || !Take(in, list.height, i32) || !Take(in, list.left, i32) ||
      !Take(in, list.top, i32))
    return;
  for (const char* w : kPlacedWindows) {
    // Both numbers are read into locals first, so a file ending between them does not leave a
    // window with a new left and an old top.
    std::int32_t left = 0, top = 0;
    if (!Take(in, left, i32) || !Take(in, top, i32)) return;
    if (w) {
      WindowRecord& r = cs.Record(w);
      r.left = left;
      r.top = top;
    } else {
      // Kept only so that SerializeSettings can write the same two numbers back.
      cs.reservedPlace = {left, top};
    }
  }
  ViewSettings& v = app.view;
  if (!Take(in, v.rasterWidth, [&] { return in.F64(); })) return;
  for (Flag* f : {&v.rasterOn, &v.guideLines, &v.showFaces, &v.showTextures, &v.sortGroups,
                  &v.showCoordinates})
    if (!Take(in, *f, i16)) return;
  if (!Take(in, v.farPlane, f32) || !Take(in, v.fovDivisor, i16) || !Take(in, v.showEdges, i16))
    return;
  for (int c : {kColourBackground, kColourWindowBack, kColourWindowText, kColourFocus,
                kColourControlBack, kColourCaption})
    if (!Take(in, v.colours[static_cast<std::size_t>(c)], i32)) return;
  if (!Take(in, v.statusColour, [&] { return in.U32(); })) return;
  for (ColourValue* c : {&app.light.diffuse, &app.light.specular})
    if (!Take(in, c->r, f32) || !Take(in, c->g, f32) || !Take(in, c->b, f32) ||
        !Take(in, c->a, f32))
      return;
  // Logical buttons count from 1; entry 0 of the map is neither read nor written.
  for (int n = 1; n <= kLogicalButtons; ++n)
    if (!Take(in, app.shell.buttonMap[static_cast<std::size_t>(n)], i16)) return;
  std::string name = in.Text();
  // A name cut short by the end of the data is dropped and the earlier one stays.
  if (in.ok()) v.lastPictureName = name;
}

}  // namespace

std::filesystem::path SettingsPath(const AppState& app) {
  return ResourceFolder(app) / kSettingsFileName;
}

std::vector<std::uint8_t> SerializeSettings(const AppState& app) {
  BinaryWriter out;
  // A window without a record is written with default values. Leaving it out would shift every
  // field behind it.
  auto record = [&](const char* w) {
    auto it = app.commands.records.find(std::string_view(w));
    return it == app.commands.records.end() ? WindowRecord{} : it->second;
  };
  for (const char* w : {"Bild", "Vertex-Liste"}) {
    const WindowRecord r = record(w);
    out.I32(r.width);
    out.I32(r.height);
    out.I32(r.left);
    out.I32(r.top);
  }
  for (const char* w : kPlacedWindows) {
    if (w) {
      const WindowRecord r = record(w);
      out.I32(r.left);
      out.I32(r.top);
    } else {
      out.I32(app.commands.reservedPlace[0]);
      out.I32(app.commands.reservedPlace[1]);
    }
  }
  const ViewSettings& v = app.view;
  out.F64(v.rasterWidth);
  // This order is the file layout and must match the list of flags in ReadAll.
  for (Flag f :
       {v.rasterOn, v.guideLines, v.showFaces, v.showTextures, v.sortGroups, v.showCoordinates})
    out.I16(f);
  out.F32(v.farPlane);
  out.I16(v.fovDivisor);
  out.I16(v.showEdges);
  for (int c : {kColourBackground, kColourWindowBack, kColourWindowText, kColourFocus,
                kColourControlBack, kColourCaption})
    out.I32(v.colours[static_cast<std::size_t>(c)]);
  out.U32(v.statusColour);
  for (const ColourValue& c : {app.light.diffuse, app.light.specular}) {
    out.F32(c.r);
    out.F32(c.g);
    out.F32(c.b);
    out.F32(c.a);
  }
  for (int n = 1; n <= kLogicalButtons; ++n)
    out.I16(app.shell.buttonMap[static_cast<std::size_t>(n)]);
  WriteText(out, v.lastPictureName);
  WriteText(out, kSettingsComment);
  return out.data();
}

void ParseSettings(std::span<const std::uint8_t> bytes, AppState& app) {
  if (bytes.size() < 4) return;
  BinaryReader in(bytes);
  ReadAll(in, app);
  // Runs after an incomplete read too, as the values taken up to then may also need replacing.
  ApplySettingsFallbacks(app);
}

void EinstellungenLaden(AppState& app) {
  std::vector<std::uint8_t> bytes;
  // When the file cannot be read, app keeps the settings it has.
  if (!ReadWholeFile(SettingsPath(app), bytes)) return;
  ParseSettings(bytes, app);
}

// Meant for the end of the program: the loop replaces app.picture with each filled slot and does
// not restore it, so the current picture must no longer be needed.
void EinstellungenSpeichern(AppState& app) {
  for (int slot = 1; slot <= kStorageSlots; ++slot) {
    const Picture& p = app.storageSlots[static_cast<std::size_t>(slot)];
    if (p.triangleCount() < 1 && p.groupCount() < 1) continue;
    // SavePicture receives only app and a name, so the slot's content is put in place as the
    // current picture first.
    app.picture = p;
    char name[32];
    std::snprintf(name, sizeof name, "_alteAblage%02d", slot);
    // A failed slot only beeps; the remaining slots and the settings file are still written.
    if (SavePicture(app, name, kSet) != 0) app.reporter->Beep();
  }
  // Has to precede SerializeSettings, so that the file receives the placeholder instead of an
  // empty name.
  if (app.view.lastPictureName.empty()) app.view.lastPictureName = kNoFile;

  std::vector<std::uint8_t> bytes = SerializeSettings(app);
  // The file is overwritten from its first byte: what an older, longer file held beyond the
  // new end stays where it was.
  std::vector<std::uint8_t> old;
  // The old tail must be fetched before the write. With 500 old and 480 new bytes, the last 20 old
  // ones are appended and the length stays 500.
  if (ReadWholeFile(SettingsPath(app), old) && old.size() > bytes.size())
    bytes.insert(bytes.end(), old.begin() + static_cast<std::ptrdiff_t>(bytes.size()), old.end());
  WriteFileAtomically(SettingsPath(app), bytes);
}

}  // namespace kel
