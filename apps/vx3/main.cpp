// vx3: pictures in batch: information, .X and .obj export, compaction, NIF conversion.

#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "files/FileProblem.h"
#include "model/AllocatorSteps.h"

namespace {

const char* kUsage =
    "Aufruf: vx3 BEFEHL ...\n"
    "\n"
    "Befehle:\n"
    "  info DATEI.Vx3 [--json [--alles]]  Name, Zahlen und Gruppen eines 3d-Bildes\n"
    "                                     (--alles: mit allen Vertizen und Dreiecken)\n"
    "  export-x DATEI.Vx3 ZIEL.X          als DirectX-Mesh (.X, Text) speichern\n"
    "  export-obj DATEI.Vx3 ZIELORDNER    als .obj mit .mtl speichern (überschreibt)\n"
    "  compact DATEI.Vx3 ZIEL.Vx3 [--gruppen-entfernen]\n"
    "                                     Gelöschtes entfernen und speichern\n"
    "  nif DATEI.Vx3 ZIEL.nif [--kollision keine|alle|gruppen] [--gruppe NAME]...\n"
    "      [--name MESHNAME]              als NIF-Mesh speichern\n"
    "  import QUELLE ZIEL.Vx3 [--name BILDNAME] [--skalieren F]\n"
    "                                     Mesh eines anderen Programms (.obj, .stl, .ply,\n"
    "                                     .glb, .3ds, .x, .dae, ...) als 3d-Bild speichern\n"
    "  bearbeiten DATEI.Vx3 ZIEL.Vx3 SCHRITT...\n"
    "      Schritte: --entfernen, --entfernen-gruppen, --runden 0..3, --hart, --weich,\n"
    "      --glaetten 0.001..1.000, --spiegeln x|y|z, --sortiere-dreiecke x|-x|y|-y|z|-z,\n"
    "      --nullpunkt X,Y,Z, --umdrehen, --sortiere-gruppen X,Y,Z, --name NAME\n"
    "                                     Bearbeiten wie im Fenster und speichern\n"
    "  --help                             diese Hilfe\n"
    "\n"
    "Rückgabewert 0 bei Erfolg, sonst eine Zeile mit dem Fehler auf der Fehlerausgabe.\n";

}  // namespace

int main(int argc, char** argv) {
  kel::SetAllocatorSteps();
  using namespace kel::vx3;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "hilfe") {
    std::cout << kUsage;
    return args.empty() ? 2 : 0;
  }
  const std::map<std::string, std::function<int(const std::vector<std::string>&)>> commands{
      {"info", RunInfo},       {"export-x", RunExportX}, {"export-obj", RunExportObj},
      {"compact", RunCompact}, {"nif", RunNif},          {"import", RunImport},
      {"bearbeiten", RunBearbeiten}};
  auto it = commands.find(args[0]);
  if (it == commands.end()) {
    std::cerr << "vx3: unbekannter Befehl \"" << args[0] << "\" (vx3 --help zeigt die Befehle)\n";
    return 2;
  }
  // Whatever a command does not catch itself still ends in one German line and exit 1.
  kel::ClearFileProblem();
  try {
    return it->second(std::vector<std::string>(args.begin() + 1, args.end()));
  } catch (const std::exception& e) {
    return Fail(args[0] + ": " + ExceptionText(e));
  } catch (...) {
    return Fail(args[0] + ": unerwarteter Fehler");
  }
}
