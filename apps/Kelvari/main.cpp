#include <QApplication>

#include <filesystem>

#include "EndSignals.h"
#include "Main.h"
#include "RasteriserThreads.h"
#include "StartAhead.h"

int main(int argc, char** argv) {
  kel::UseTwoRasteriserThreads();
  kel::StartAhead ahead;
  QApplication application(argc, argv);
  ahead.Finish();
  kel::InstallEndSignals();
  // The program folder is the folder of the running program.
  const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
  return kel::Main(folder);
}
