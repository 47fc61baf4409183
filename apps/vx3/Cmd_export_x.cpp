// vx3 export-x: writes a picture file as a DirectX .X text mesh.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "files/PictureFile.h"
#include "files/export/XExport.h"

namespace kel::vx3 {

int RunExportX(const std::vector<std::string>& args) {
  if (args.size() != 2) return Fail("Aufruf: vx3 export-x DATEI.Vx3 ZIEL.X");
  const std::string& source = args[0];
  const std::string& target = args[1];
  try {
    AppState app;
    if (const std::int32_t code = LoadPictureFile(app, source))
      return FailLoad(code, source);
    if (!IsSet(ExportX(app, target))) return Fail(WithCause(target + ": " + app.statusText));
    std::cout << target << " gespeichert\n";
    return 0;
  } catch (const std::exception& e) {
    return Fail("Fehler beim Speichern von " + target + ": " + ExceptionText(e));
  }
}

}  // namespace kel::vx3
