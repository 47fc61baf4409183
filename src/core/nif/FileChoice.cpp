/*
 * Reads the chosen picture and prepares what the window shows of it. The three entry points differ
 * in where the bytes come from; each clears the ready flag, loads, and hands the step code to
 * AfterReading. That function turns a failure or an empty picture into text, and otherwise fills
 * the group lists and has centres and radii computed.
 */
#include "nif/FileChoice.h"

#include "model/Geometry.h"
#include "nif/ConversionLoad.h"
#include "nif/GroupBounds.h"

namespace kel::nif {

namespace {

FileChoice AfterReading(ConverterState& s, const std::string& entry, std::int32_t code) {
  FileChoice c;
  c.code = code;
  if (code != 0) {
    c.summary = "Fehler (" + std::to_string(code) + ") beim Laden der Datei '" + entry + "'";
    return c;
  }
  Picture& p = s.picture;
  if (p.triangleCount() == 0) {
    c.message = Message{"Leeres Bild", "Das Bild enthält keine Dreiecke!"};
    return c;
  }
  if (p.groupCount() == 0) {
    c.message = Message{"Leeres Bild", "Das Bild enthält keine Gruppen!"};
    return c;
  }
  // Built before the name is replaced below, so the summary shows the picture's full name and not
  // the shortened mesh name.
  c.summary = "Bild '" + p.name + "' geladen\r\nGruppen:" + std::to_string(p.groupCount()) +
              "\r\nDreiecke:" + std::to_string(p.triangleCount()) +
              "\r\nVertizen:" + std::to_string(p.vertexCount());
  p.name = MeshNameFor(p.name);
  c.meshName = p.name;
  std::vector<std::int32_t> withMembers;
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    const Group& gr = p.groups[static_cast<std::size_t>(g)];
    if (gr.memberCount <= 0) continue;
    if (gr.textureFile == kNoFile || gr.textureFile.empty())
      c.collisionCandidates.push_back(gr.name);
    c.groupChoices.push_back(gr.name);
    withMembers.push_back(g);
  }
  try {
    // Must follow a successful load, which sizes the marks to match the groups.
    GroupBoundsOf(s, withMembers);
  } catch (const RoundingOverflow&) {
    // Coordinates beyond what the picture model can round: reported like a failed recount.
    FileChoice failed;
    // A fresh result is returned so that the lists and the mesh name already collected do not
    // reach the window.
    failed.code = 25;
    failed.summary = "Fehler (25) beim Laden der Datei '" + entry + "'";
    return failed;
  }
  s.pictureReady = kSet;
  c.ready = true;
  return c;
}

}  // namespace

FileChoice ChooseFile(ConverterState& s, const std::string& entry) {
  // Cleared before reading, so any early return leaves the flag clear, even when an empty picture
  // has already replaced the old one.
  s.pictureReady = kClear;
  return AfterReading(s, entry, LoadForConversion(s, entry));
}

FileChoice ChooseFilePath(ConverterState& s, const std::string& shownName,
                          const std::filesystem::path& path) {
  s.pictureReady = kClear;
  return AfterReading(s, shownName, LoadForConversionFrom(s, path));
}

FileChoice ChooseFileBytes(ConverterState& s, const std::string& shownName,
                           std::span<const std::uint8_t> bytes) {
  s.pictureReady = kClear;
  return AfterReading(s, shownName, LoadForConversionBytes(s, bytes));
}

}  // namespace kel::nif
