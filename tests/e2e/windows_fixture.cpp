// Prepares the program folder of a pad script: pictures in "VexoBilder" and a settings file.
//   windows_fixture FOLDER picture NAME TRIANGLES [GROUP]   (the triangles in a group of that name)
//   windows_fixture FOLDER settings BUTTON=PHYSICAL...   (logical button 1..12, physical 0..31)

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/AppState.h"
#include "files/PictureFile.h"
#include "model/ModelOps.h"
#include "shell/Settings.h"

// Returns 2 for a request it cannot use, 1 when the result was not written and 0 on success.
int main(int argc, char** argv) {
  using namespace kel;
  if (argc < 3) {
    std::cerr << "windows_fixture ORDNER picture NAME DREIECKE | settings TASTE=KNOPF...\n";
    return 2;
  }
  AppState app;
  // Must be set before the folder functions are called, since they get their location from app.
  app.programFolder = argv[1];
  std::filesystem::create_directories(PictureFolder(app));
  std::filesystem::create_directories(ResourceFolder(app));
  const std::string what = argv[2];
  if (what == "picture" && (argc == 5 || argc == 6)) {
    NewPicture(app);
    // Text that is not a number gives 0, and so a picture without triangles.
    const int n = std::atoi(argv[4]);
    // Stays 0 without a GROUP argument; the vertices and the triangles get the same value.
    std::int32_t group = 0;
    if (argc == 6) {
      std::string name = argv[5];
      group = AddGroup(app, name);
    }
    for (int t = 0; t < n; ++t) {
      // Triangle t has its corners at (t,0,0), (t+1,0,0) and (t,1,0), so the triangles form a row
      // along x. For t = 2 they are (2,0,0), (3,0,0) and (2,1,0). Neighbours meet at a point, but
      // their vertices there differ in the last two values: 1,0 for the one on the left and 0,0
      // for the next.
      double c[3][8] = {{double(t), 0, 0, 0, 1, 0, 0, 0},
                        {double(t) + 1, 0, 0, 0, 1, 0, 1, 0},
                        {double(t), 0, 1, 0, 1, 0, 0, 1}};
      std::int32_t v[3];
      for (int k = 0; k < 3; ++k)
        v[k] = FindOrAddVertex(app, c[k][0], c[k][1], c[k][2], c[k][3], c[k][4], c[k][5], c[k][6],
                               c[k][7], group);
      AddTriangle(app, v[0], v[1], v[2], 0, 1, 0, group);
    }
    const std::int32_t code = SavePicture(app, argv[3]);
    if (code != 0)
      std::cerr << "windows_fixture: Speichern fehlgeschlagen, Schritt " << code << "\n";
    return code == 0 ? 0 : 1;
  }
  if (what == "settings") {
    for (int i = 3; i < argc; ++i) {
      const std::string a = argv[i];
      const auto eq = a.find('=');
      if (eq == std::string::npos) return 2;
      // "3=17" gives logical 3 and physical 17.
      const int logical = std::atoi(a.substr(0, eq).c_str());
      const int physical = std::atoi(a.substr(eq + 1).c_str());
      // Checked before it is used as an index. The number is the index itself, without subtracting
      // 1, so entry 0 is left alone. A bad argument ends the run before anything is saved, even if
      // earlier ones were good.
      if (logical < 1 || logical > 12) return 2;
      app.shell.buttonMap[static_cast<std::size_t>(logical)] = static_cast<std::int16_t>(physical);
    }
    EinstellungenSpeichern(app);
    return std::filesystem::exists(SettingsPath(app)) ? 0 : 1;
  }
  std::cerr << "windows_fixture: unbekannter Auftrag " << what << "\n";
  return 2;
}
