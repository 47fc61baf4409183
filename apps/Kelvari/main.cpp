#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "EndSignals.h"
#include "Main.h"
#include "StartAhead.h"

int main(int argc, char** argv) {
  // Without a 3D accelerator (a virtual X server) the view is drawn by Mesa's software
  // rasteriser, which starts one thread per core; for one view their synchronisation costs more
  // than it saves, and the idle editor would keep half a core busy. Two threads draw it as fast.
  // Hardware drivers ignore the variable; a value set by the user stays.
  setenv("LP_NUM_THREADS", "2", 0);
  kel::StartAhead ahead;
  QApplication application(argc, argv);
  ahead.Finish();
  kel::InstallEndSignals();
  // The program folder is the folder of the running program.
  const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
  return kel::Main(folder);
}
