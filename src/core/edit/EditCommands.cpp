/*
 * Runs the editing window's whole-picture commands and supplies the caption and help text for a
 * button and its value. RunEdit goes through its checks in order: a running selection, paste or
 * cut, then the button range, then an empty picture; once past them it takes one undo snapshot and
 * hands over to a single operation. A std::exception from the operation ends in a status text and
 * out.failed rather than reaching the caller. The same button and value pair drives all three
 * functions, so their switches must be changed together.
 */
#include <cstdio>
#include <exception>

#include "edit/PictureEdits.h"
#include "files/Undo.h"
#include "model/ModelOps.h"

namespace kel {

namespace {

constexpr const char* kAxes[3] = {"X", "Y", "Z"};
constexpr const char* kSortKeys[6] = {"<X", ">X", "<Y", ">Y", "<Z", ">Z"};

std::string ThreeDecimals(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// Pauses the main loop's passes while a long operation runs, and shows the busy pointer.
class Busy {
 public:
  explicit Busy(AppState& app) : app_(app) {
    app_.reporter->SetBusy(true);
    app_.view.windowActive = kClear;
  }
  // Runs on an exception too, and before the catch block in RunEdit, so the passes resume and the
  // pointer is normal again by the time the failure is reported.
  ~Busy() {
    app_.view.windowActive = kSet;
    app_.reporter->SetBusy(false);
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  AppState& app_;
};

// Sorting groups additionally needs a groupCount() of at least 2; the other buttons need just one
// vertex and one triangle.
bool NothingToDo(const Picture& p, int button) {
  return p.vertexCount() == 0 || p.triangleCount() == 0 || (button == 8 && p.groupCount() < 2);
}

}  // namespace

std::string EditCaption(int button, int value) {
  switch (button) {
    case 0: return "Gelöschtes Entfernen " + std::to_string(value + 1);
    case 1: {
      constexpr const char* k[4] = {"Runden 0.003", "Runden 0.02", "Runden 0.1", "Koordinaten runden"};
      return value >= 0 && value <= 3 ? k[value] : k[3];
    }
    case 2: return value == 1 ? "Weich beleuchten" : "Hart beleuchten";
    // The value counts thousandths, the same scale RunEdit uses for the merge distance: 25 shows
    // as 0.025.
    case 3: return "Glätten: " + ThreeDecimals(value / 1000.0);
    case 4: return std::string("Spiegle alle ") + kAxes[value >= 0 && value <= 2 ? value : 0];
    case 5: return std::string("Sortiere Dreiecke ") + kSortKeys[value >= 0 && value <= 5 ? value : 0];
    case 6: return "Nullpunkt verlegen";
    case 7: return "Alle Dreiecke umdrehen";
    case 8: return "Sortiere Gruppen";
    case 9: return "Weg damit";
    default: return {};
  }
}

std::string EditHelp(const AppState& app, int button, int value) {
  switch (button) {
    case -1:
      return "Der Name des aktuellen Bildes. Enter-Taste um Eingaben zu bestätigen (keine "
             "Leer- u. Sonderzeichen)";
    case 0:
      return value == 1 ? "Entfernt 'Gelöscht' markierte Dreiecke, unbenutzte Vertizen und Gruppen"
                        : "Entfernt nur 'Gelöscht' markierte Dreiecke und unbenutzte Vertizen aus "
                          "dem Bild";
    case 1:
      if (value == 3) return "Rundet alle Koordinaten auf glatte Zahlen";
      if (value == 2) return "Rundet alle Koordinaten auf eine Nachkommastelle";
      // Value 0 gives 3 places and 1 gives 2, the same 3 - value that RunEdit passes on; 2 and 3
      // have returned above with texts of their own.
      return "Rundet alle Koordinaten auf " + std::to_string(3 - value) + " Nachkommastellen";
    case 2:
      return value == 1 ? "Durschnittswerte für Beleuchtung (letzter Schritt)"
                        : "Orientierung der Flächen für Beleuchtung (Arbeitsansicht)";
    case 3:
      return "Legt Vertizen die " + ThreeDecimals(value / 1000.0) +
             " oder näher beieinander liegen auf den gleichen Punkt";
    case 4:
      return std::string("Alle ") + kAxes[value >= 0 && value <= 2 ? value : 0] +
             "-Koordinaten mit -1 multiplizieren";
    case 5: {
      constexpr const char* k[6] = {
          "Sortiert alle Dreiecke von links nach rechts", "Sortiert alle Dreiecke von rechts nach links",
          "Sortiert alle Dreiecke von unten nach oben",  "Sortiert alle Dreiecke von oben nach unten",
          "Sortiert alle Dreiecke von vorn nach hinten", "Sortiert alle Dreiecke von hinten nach vorn"};
      std::string s = k[value >= 0 && value <= 5 ? value : 0];
      if (IsSet(app.view.sortGroups)) s += "\n(deaktiviert die Optimierte Ansicht)";
      return s;
    }
    case 6: return "Zieht von allen Vertizen die aktuelle Zeigerposition ab";
    case 7: return "Tauscht die Ecken 2 und 3 aller Dreiecke";
    case 8:
      return "Sortiert die Gruppen um - die am weitesten von der Kamera weg ist wird dann die "
             "erste Gruppe sein";
    case 9: return "Schliesst dieses Fenster";
    default: return {};
  }
}

EditOutcome RunEdit(AppState& app, int button, int value) {
  EditOutcome out;
  // Returns a copy of out that carries the text as its label, so each check can refuse in one
  // statement.
  auto refuse = [&](const char* text) {
    out.label = text;
    SetStatus(app, text);
    app.reporter->Beep();
    return out;
  };
  if (IsSet(app.cursor.active)) return refuse("Bitte erst die Auswahl beenden");
  if (IsSet(app.piece.active)) return refuse("Bitte erst das Einsetzen beenden");
  if (IsSet(app.cutBox.active)) return refuse("Bitte erst das Ausschneiden beenden");
  if (button < 0 || button > 8) return out;
  // Unlike a refusal this sets just the label, with no beep or status text, and it comes before
  // the snapshot so that a command without effect takes none.
  if (NothingToDo(app.picture, button)) {
    out.label = kNothingToDo;
    return out;
  }

  TakeUndoSnapshot(app);
  // Declared outside the try so that the handler can read how far SoftLighting got, 11 to 14; for
  // other commands the status reports 0.
  int step = 0;
  try {
    Busy busy(app);
    out.label = "Erledigt";
    switch (button) {
      case 0:
        // kSet keeps unused groups, so value 0 clears away triangles and vertices but leaves the
        // groups.
        RemoveDeleted(app, value == 0 ? kSet : kClear);
        SetStatus(app, std::string("Alles wurde neu indiziert") +
                           (value == 0 ? " (unbenutzte Gruppen wurden erhalten)" : ""));
        out.closeWindow = true;
        out.label.clear();
        break;
      case 1:
        RoundCoordinates(app, 3 - value);
        out.label = "Erledigt ";
        break;
      case 2:
        if (value == 1)
          SoftLighting(app, &step);
        else
          HardLighting(app);
        break;
      case 3:
        MergeClosePositions(app, value / 1000.0);
        break;
      case 4:
        MirrorPicture(app, value);
        break;
      case 5:
        SortTriangles(app, value);
        break;
      case 6:
        MoveOrigin(app);
        break;
      case 7:
        TurnAllOver(app);
        break;
      case 8:
        SortGroups(app);
        out.label = "Erledigt...\noptimierte Ansicht wurde deaktiviert";
        break;
      default:
        break;
    }
    // Reached only when the chosen operation ran to its end without throwing.
    out.changed = true;
  } catch (const std::exception&) {
    // Whatever ran before the failure stays; the snapshot taken above brings the picture back.
    SetStatus(app, "Fehler aufgetreten (cmdEdit_Click) " + std::to_string(button == 2 && value == 1 ? step : 0));
    app.reporter->Beep();
    out.failed = true;
    out.label.clear();
  }
  return out;
}

}  // namespace kel
