// Vx3toMW: turns the editor's picture files into NIF meshes. It lives in the editor's program
// folder, reads "VexoBilder" and writes "MW-Meshes".

#include <QApplication>
#include <filesystem>

#include "Form1.h"
#include "model/AllocatorSteps.h"

int main(int argc, char** argv) {
  kel::SetAllocatorSteps();
  QApplication app(argc, argv);
  const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
  kel::Form1 window(folder);
  if (!window.Start()) return 1;
  window.show();
  return app.exec();
}
