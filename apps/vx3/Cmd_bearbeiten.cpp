// vx3 bearbeiten: runs the edit window's whole-picture operations on a picture file, in the
// order given, and saves the result under a new name. Each step is what its button in the
// editor does on the loaded picture; the stored pointer position and viewing direction are
// kept (moved with the origin by --nullpunkt).

#include <charconv>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "edit/PictureEdits.h"
#include "files/PictureFile.h"
#include "model/ModelOps.h"

namespace kel::vx3 {
namespace {

// One line, as every failure of the tool; `vx3 --help` lists the steps.
const char* kUsage =
    "Aufruf: vx3 bearbeiten DATEI.Vx3 ZIEL.Vx3 SCHRITT... (vx3 --help zeigt die Schritte)";

// One step: an edit button with its option value, or the renaming.
struct Step {
  std::string option;  // as given, for the messages
  int button = -1;     // 0..8, or -1 for the renaming
  int value = 0;
  Vec3d point;         // pointer (--nullpunkt) or camera (--sortiere-gruppen)
  std::string name;
};

std::optional<double> ParseNumber(std::string_view s) {
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<Vec3d> ParsePoint(const std::string& s) {
  const auto a = s.find(','), b = s.find(',', a == std::string::npos ? a : a + 1);
  if (a == std::string::npos || b == std::string::npos || s.find(',', b + 1) != std::string::npos)
    return std::nullopt;
  const auto x = ParseNumber(std::string_view(s).substr(0, a));
  const auto y = ParseNumber(std::string_view(s).substr(a + 1, b - a - 1));
  const auto z = ParseNumber(std::string_view(s).substr(b + 1));
  if (!x || !y || !z) return std::nullopt;
  try {
    // The pointer and the camera stand on four decimals, as in the editor.
    return Vec3d{Round4(*x), Round4(*y), Round4(*z)};
  } catch (const RoundingOverflow&) {
    return std::nullopt;
  }
}

// A tolerance in thousandths: "0.05", "0.050" and "1" are fine, "0.0505" and "2" are not.
std::optional<int> ParseThousandths(const std::string& s) {
  const auto dot = s.find('.');
  const std::string whole = s.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
  if (whole.empty() && frac.empty()) return std::nullopt;
  for (char c : whole + frac)
    if (c < '0' || c > '9') return std::nullopt;
  while (frac.size() > 3 && frac.back() == '0') frac.pop_back();
  if (frac.size() > 3 || whole.size() > 4) return std::nullopt;
  frac.resize(3, '0');
  const int v = (whole.empty() ? 0 : std::stoi(whole)) * 1000 + std::stoi(frac);
  if (v < 1 || v > 1000) return std::nullopt;
  return v;
}

int IndexOf(const std::string& s, std::initializer_list<const char*> words) {
  int i = 0;
  for (const char* w : words) {
    if (s == w) return i;
    ++i;
  }
  return -1;
}

// The steps in order, or the message for the first one that cannot be run.
bool ParseSteps(const std::vector<std::string>& args, std::size_t from, std::vector<Step>& steps,
                std::string& error) {
  for (std::size_t i = from; i < args.size(); ++i) {
    Step s;
    s.option = args[i];
    const std::string& o = args[i];
    auto argument = [&]() -> const std::string* {
      if (i + 1 >= args.size()) return nullptr;
      return &args[++i];
    };
    auto bad = [&](const std::string* a) {
      error = a ? "unzulässiger Wert \"" + *a + "\" für " + o : o + " braucht einen Wert";
      return false;
    };
    if (o == "--entfernen" || o == "--entfernen-gruppen") {
      s.button = 0;
      s.value = o == "--entfernen" ? 0 : 1;
    } else if (o == "--hart" || o == "--weich") {
      s.button = 2;
      s.value = o == "--hart" ? 0 : 1;
    } else if (o == "--umdrehen") {
      s.button = 7;
    } else if (o == "--runden") {
      const std::string* a = argument();
      const int d = a ? IndexOf(*a, {"0", "1", "2", "3"}) : -1;
      if (d < 0) return bad(a);
      s.button = 1;
      s.value = 3 - d;
    } else if (o == "--glaetten") {
      const std::string* a = argument();
      const std::optional<int> t = a ? ParseThousandths(*a) : std::nullopt;
      if (!t) return bad(a);
      s.button = 3;
      s.value = *t;
    } else if (o == "--spiegeln") {
      const std::string* a = argument();
      s.value = a ? IndexOf(*a, {"x", "y", "z"}) : -1;
      if (s.value < 0) return bad(a);
      s.button = 4;
    } else if (o == "--sortiere-dreiecke") {
      const std::string* a = argument();
      s.value = a ? IndexOf(*a, {"x", "-x", "y", "-y", "z", "-z"}) : -1;
      if (s.value < 0) return bad(a);
      s.button = 5;
    } else if (o == "--nullpunkt" || o == "--sortiere-gruppen") {
      const std::string* a = argument();
      const std::optional<Vec3d> p = a ? ParsePoint(*a) : std::nullopt;
      if (!p) return bad(a);
      s.button = o == "--nullpunkt" ? 6 : 8;
      s.point = *p;
    } else if (o == "--name") {
      const std::string* a = argument();
      if (!a) return bad(a);
      s.name = *a;
    } else {
      error = "unbekannter Schritt \"" + o + "\"";
      return false;
    }
    steps.push_back(s);
  }
  if (steps.empty()) {
    error = "kein Schritt angegeben";
    return false;
  }
  return true;
}

}  // namespace

int RunBearbeiten(const std::vector<std::string>& args) {
  if (args.size() < 2 || args[0].starts_with("--") || args[1].starts_with("--"))
    return Fail(kUsage);
  const std::string& source = args[0];
  const std::string& target = args[1];
  std::vector<Step> steps;
  std::string error;
  if (!ParseSteps(args, 2, steps, error)) return Fail(error);
  try {
    AppState app;
    if (const std::int32_t code = LoadPictureFile(app, source))
      return FailLoad(code, source);
    Picture& p = app.picture;
    // The stored pointer fields of the file; the edits' undo snapshots would overwrite them
    // with the pointer's, so they are kept aside and put back after every step.
    Vec3d storedPointer = p.pointerPosition;
    const std::int16_t storedAngle = p.viewAngle;
    for (const Step& s : steps) {
      app.pointer.position = app.pointer.exactPosition = storedPointer;
      app.pointer.renderPosition = ToVec3f(storedPointer);
      app.pointer.viewAngle = storedAngle;
      if (s.button < 0) {
        if (!RenamePicture(app, s.name)) return Fail(s.name + " ist als Bildname unzulässig!");
        continue;
      }
      if (s.button == 6) {
        app.pointer.position = app.pointer.exactPosition = s.point;
        app.pointer.renderPosition = ToVec3f(s.point);
      } else if (s.button == 8) {
        app.camera.eyeExact = s.point;
        app.camera.eye = ToVec3f(s.point);
      }
      const EditOutcome r = RunEdit(app, s.button, s.value);
      if (r.failed) return Fail(s.option + ": " + app.statusText);
      if (s.button == 6 && r.changed)
        storedPointer = {Round4(storedPointer.x - s.point.x), Round4(storedPointer.y - s.point.y),
                         Round4(storedPointer.z - s.point.z)};
      p.pointerPosition = storedPointer;
      p.viewAngle = storedAngle;
    }
    if (const std::int32_t code = SavePictureFile(app, target, kSet))
      return FailSave(code, target);
    std::cout << target << ": " << p.triangleCount() << " Dreiecke, " << p.vertexCount()
              << " Vertizen, " << p.groupCount() << " Gruppen\n";
    return 0;
  } catch (const std::exception& e) {
    return Fail("Fehler beim Bearbeiten von " + source + ": " + ExceptionText(e));
  }
}

}  // namespace kel::vx3
