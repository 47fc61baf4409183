/*
 * Keeps the whole topic tree in one constant table whose row order is also the numbering of the
 * nodes, counted from 1. Parents are named by key, and each parent's row stands above those of its
 * children, so a tree filled from top to bottom finds the parent already there. Topics hands out
 * the rows, and NodeOfKey turns a key back into its number. Inserting or moving a row renumbers
 * other nodes, so a key is the steadier way to refer to a topic.
 */
#include "help/HelpTopics.h"

#include <array>

namespace kel::help {
namespace {

using K = TopicKind;

// The captions of the button nodes have two blanks after the number.
constexpr std::array<Topic, 52> kTopics = {{
    {"Vorraussetzung", "1. Vorraussetzungen", "", false, K::File},
    {"Installation", "2. Installation", "", false, K::File},
    {"ErsterStart", "3. Erster Start", "", false, K::File},
    {"GamePad", "4. Das GamePad", "", true, K::File},
    {"Fokus", "Der Fokus", "GamePad", false, K::File},
    {"GPFenster", "Schnell-Übersicht", "GamePad", false, K::GamePad},
    {"Joysticks", "Die Joysticks", "GamePad", false, K::File},
    {"Steuerkreuz", "Das Steuerkreuz", "GamePad", false, K::File},
    {"Buttons", "Die Buttons", "GamePad", true, K::File},
    {"Button1", "1  Auswahl-Button", "Buttons", false, K::File},
    {"Button2", "2  OK-Button", "Buttons", false, K::File},
    {"Button3", "3  Vertex-Zugriffs-Button", "Buttons", false, K::File},
    {"Button4", "4  Abbrechen-Button", "Buttons", false, K::File},
    {"Button5", "5  Kamera-Button", "Buttons", false, K::File},
    {"Button6", "6  Rotieren-Button", "Buttons", false, K::File},
    {"Button7", "7  Skalieren-Button", "Buttons", false, K::File},
    {"Button8", "8  Geschwindigkeits-Button", "Buttons", false, K::File},
    {"Button9", "9  Menu-Button", "Buttons", false, K::File},
    {"Button10", "10  Dreiecks-Liste-Button", "Buttons", false, K::File},
    {"Button11", "11  Zoom-In-Button", "Buttons", false, K::Builtin},
    {"Button12", "12  Zoom-Out-Button", "Buttons", false, K::Builtin},
    {"Geometrie", "5. Geometrie", "", true, K::File},
    {"BildInfo1", "Vx3-Bild-Eigenschaften", "Geometrie", true, K::File},
    {"BildInfoG", "Gruppen-Eigenschaften", "BildInfo1", false, K::File},
    {"BildInfoD", "Dreiecks-Eigenschaften", "BildInfo1", false, K::File},
    {"BildInfoV", "Vertex-Eigenschaften", "BildInfo1", false, K::File},
    {"Fenster", "6. Die Fenster", "", true, K::Builtin},
    {"FBild", "Bild-Fenster", "Fenster", false, K::File},
    {"FMenu1", "Menu-Fenster", "Fenster", true, K::File},
    {"FMenuDatei", "Datei-Fenster", "FMenu1", false, K::File},
    {"FMenuAnsicht", "Ansicht-Fenster", "FMenu1", false, K::File},
    {"FMenuEdit", "Bearbeiten-Fenster", "FMenu1", false, K::File},
    {"FMenuRaster", "Raster-Fenster", "FMenu1", false, K::File},
    {"FNeuD1", "Neues Dreieck-Fenster", "Fenster", true, K::File},
    {"FNeuDGitter", "Gitter", "FNeuD1", false, K::File},
    {"FNeuDKugel", "Kugel", "FNeuD1", false, K::File},
    {"FNeuDVieleck", "Vieleck", "FNeuD1", false, K::File},
    {"FNeuDRing", "Ring", "FNeuD1", false, K::File},
    {"FNeuDStern", "Stern", "FNeuD1", false, K::File},
    {"FNeuDOpt", "ND-Optionen-Fenster", "FNeuD1", false, K::File},
    {"FNeuDZeichen", "Zeichen-Fenster", "FNeuD1", false, K::File},
    {"FGruppen1", "Gruppen-Fenster", "Fenster", true, K::File},
    {"FGListe", "Gruppen-Übersicht-Fenster", "FGruppen1", false, K::File},
    {"FGTextur", "Textur-Fenster", "FGruppen1", false, K::File},
    {"FGRGBA", "Materialsammlung-Fenster", "FGruppen1", false, K::File},
    {"FDListe1", "Dreiecks-Liste-Fenster", "Fenster", true, K::File},
    {"FDListeAlle", "Alle-Dreiecke-Fenster", "FDListe1", false, K::File},
    {"FDTexel", "Texel-Fenster", "FDListe1", false, K::File},
    {"FVertex1", "Vertex-Liste-Fenster", "Fenster", true, K::File},
    {"FVRechner", "Rechner-Fenster", "FVertex1", false, K::File},
    {"FAblage", "Ablage-Fenster", "Fenster", false, K::File},
    {"Kleingedruckt", "7. Kleingedrucktes", "", false, K::File},
}};

}  // namespace

// The span refers to the constant table itself, which lasts for the whole run, so it may be kept
// and nothing is copied. Row i of the span is node i + 1.
std::span<const Topic> Topics() {
  return kTopics;
}

// Searches from the top and compares whole keys, with regard to case: "Button1" is found at index
// 9 and gives node 10, and "Button10" is a different key.
int NodeOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kTopics.size(); ++i) {
    // Adding 1 turns the index into a node number and keeps 0 free for "not found": "GamePad" at
    // index 3 is node 4, "Kleingedruckt" at index 51 is node 52.
    if (kTopics[i].key == key) return static_cast<int>(i) + 1;
  }
  // No row has an empty key, so looking up the empty parent of a top node also ends here.
  return 0;
}

}  // namespace kel::help
