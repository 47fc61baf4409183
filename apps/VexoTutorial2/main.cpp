// VexoTutorial2: the second tutorial viewer. It lives in the editor's program folder and pages
// through the pictures and texts in "Daten".

#include <QApplication>
#include <filesystem>

#include "Form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
  kel::help::Form1 window(folder, kel::help::Tutorial::Two);
  window.show();
  return app.exec();
}
