// vx3 compact: removes deleted triangles and unused vertices and saves the result, keeping the
// stored pointer position and viewing direction.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "files/PictureFile.h"
#include "model/ModelOps.h"

namespace kel::vx3 {

int RunCompact(const std::vector<std::string>& args) {
  const char* usage = "Aufruf: vx3 compact DATEI.Vx3 ZIEL.Vx3 [--gruppen-entfernen]";
  std::vector<std::string> files;
  bool dropGroups = false;
  for (const std::string& a : args) {
    if (a == "--gruppen-entfernen")
      dropGroups = true;
    else if (a.starts_with("--"))
      return Fail(usage);
    else
      files.push_back(a);
  }
  if (files.size() != 2) return Fail(usage);
  const std::string& source = files[0];
  const std::string& target = files[1];
  try {
    AppState app;
    if (const std::int32_t code = LoadPictureFile(app, source))
      return FailLoad(code, source);
    // Groups without members go only when asked; otherwise every group keeps its number.
    RemoveDeleted(app, dropGroups ? kClear : kSet);
    if (const std::int32_t code = SavePictureFile(app, target, kSet))
      return FailSave(code, target);
    const Picture& p = app.picture;
    std::cout << target << ": " << p.triangleCount() << " Dreiecke, " << p.vertexCount()
              << " Vertizen, " << p.groupCount() << " Gruppen\n";
    return 0;
  } catch (const std::exception& e) {
    return Fail("Fehler beim Verdichten von " + source + ": " + ExceptionText(e));
  }
}

}  // namespace kel::vx3
