// Beschreibung: the help viewer. It lives in the editor's program folder and reads its topic
// texts from "Reserven".

#include <QApplication>
#include <filesystem>

#include "frmBeschreibung.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
  kel::help::frmBeschreibung window(folder);
  window.Start();
  return app.exec();
}
