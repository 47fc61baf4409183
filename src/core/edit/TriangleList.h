#pragma once

// The single-triangle edits of the triangle list ("Dreiecks-Liste"): flipping, splitting at the
// pointer, the fourth corner opposite a corner, going to a corner, typed texture coordinates,
// the group of the triangle with name completion, and selecting its three vertices. The window
// checks its own guards (texel editor open, group list open) and calls these; the guards on the
// program state are checked here. Refusals go to the status text with a beep.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"

namespace kel {

// Everything the window shows for one triangle.
struct TriangleListTexts {
  std::string number;  // "12"
  std::string total;   // "von 40"
  std::string groupName;
  std::int32_t group = 0;
  bool visible = false;
  bool deleted = false;
  struct Corner {
    std::string caption;  // " 1. Vertex 17"
    std::string copyOf;   // "Erster an der Position" / "Kopie von 3"
    std::array<std::string, 3> position;
    std::string u, v;
  };
  std::array<Corner, 3> corners;
};

TriangleListTexts DreieckBeschriften(const AppState& app, std::int32_t t);

// The scroll bar's pad step: right (+1) and left (-1) wrap round between 1 and the maximum;
// with the scale button the step is 50 when it stays inside.
std::int32_t DreieckNummerSchritt(std::int32_t value, std::int32_t maximum, int direction,
                                  bool large);

// Visible and deleted flags. The visible toggle does not count as an unsaved change.
bool SichtbarUmschalten(AppState& app, std::int32_t t);
bool GeloeschtUmschalten(AppState& app, std::int32_t t);

// "Wenden": corners 2 and 3 swap, the normals follow. No undo snapshot.
bool DreieckWenden(AppState& app, std::int32_t t);

// "Aufteilen": three triangles meet at the pointer, the split one stays as a deleted triangle.
bool DreieckTeilen(AppState& app, std::int32_t t);

// "Ecke 4 gegenüber": the new-triangle slots get the parallelogram that continues the triangle
// across the edge opposite `corner` (1..3). The caller has checked that the new-triangle window
// holds no data of its own.
bool EckeGegenueber(AppState& app, std::int32_t t, int corner);

// "<<< Zeiger da hin".
bool ZeigerZuEcke(AppState& app, std::int32_t t, int corner);

// A typed texture coordinate (axis 0 U, 1 V) of a corner; an empty number keeps the stored one.
// Returns the value to show again.
std::string TexelEingeben(AppState& app, std::int32_t t, int corner, int axis,
                          std::optional<double> number);

// Moves triangle t to group g, its corners re-found among g's vertices.
void InGruppeVerschieben(AppState& app, std::int32_t t, std::int32_t g);

// Name completion in the group box: the group whose name alone begins with the typed text
// (letter case ignored), or nothing.
std::optional<std::int32_t> GruppeZumText(const Picture& p, std::string_view typed);

// "Alle Vertizen auswählen": the corners join the selection. False when refused.
bool DreieckVertizenAuswaehlen(AppState& app, std::int32_t t, int selectionButtonNumber);

// Numbers in the window: four decimals with the decimal sign of the view.
std::string Decimal4(const AppState& app, double v);

}  // namespace kel
