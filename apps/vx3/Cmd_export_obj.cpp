// vx3 export-obj: writes a picture file as an .obj mesh with its .mtl library into a folder,
// replacing files of the same name. The compaction before the export changes only the loaded
// copy; the picture file stays as it is.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "CommandLine.h"
#include "files/PictureFile.h"
#include "files/export/ObjExport.h"

namespace kel::vx3 {

int RunExportObj(const std::vector<std::string>& args) {
  if (args.size() != 2) return Fail("Aufruf: vx3 export-obj DATEI.Vx3 ZIELORDNER");
  const std::string& source = args[0];
  const std::string& folder = args[1];
  try {
    AppState app;
    if (const std::int32_t code = LoadPictureFile(app, source))
      return FailLoad(code, source);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder))
      return Fail(folder + ": Ordner kann nicht angelegt werden");
    switch (const std::int32_t result = ExportObj(app, kSet, folder)) {
      case kObjWritten:
        std::cout << folder << ": " << app.statusText << "\n";
        return 0;
      case kObjNothingLeft:
        return Fail(source +
                    ": Nach dem Bereinigen des Bildes ist Nichts zu Speichern übriggeblieben");
      default:
        return Fail(WithCause(folder + ": Fehler beim Speichern! #" + std::to_string(result)));
    }
  } catch (const std::exception& e) {
    return Fail("Fehler beim Speichern nach " + folder + ": " + ExceptionText(e));
  }
}

}  // namespace kel::vx3
