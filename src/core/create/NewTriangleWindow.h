#pragma once

// The operations of the new-triangle window ("Neues Dreieck") that do not need a window: the
// corner slots, fill proposals, the building of a single triangle, the start of the shape
// generators and what every label shows. The window reads its controls, calls these and
// carries out the returned effect.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"
#include "create/NewTriangleEffect.h"

namespace kel {

// The two held buttons the window looks at (logical buttons 7 and 8), with the physical
// numbers that messages show (index + 1).
struct HeldButtons {
  bool button7 = false;
  bool button8 = false;
  int number7 = 7;
  int number8 = 8;
};
// The held state from the pad of the current pass and the button mapping.
HeldButtons HeldButtonsOf(const AppState& app);

// The shape's button caption and corner label ("Label1").
std::string_view ShapeCaption(int shape);
std::string_view ShapeCornerLabel(int shape);

// Opening the window: the shape becomes the single triangle, corner choices and proposals are
// emptied.
void NeuesDreieckOeffnen(AppState& app);
// Closing in any way: corner entry ends, the slots are unfilled (their positions stay); "Weg
// damit" also resets the shape and the corner choice.
void NeuesDreieckSchliessen(AppState& app, bool wegDamit);

// Change of the shape scroll bar (0..6).
void FormWaehlen(AppState& app, int shape);
// Change of the group scroll bar; returns the side-group label when the side group followed
// the group, else an empty text.
std::string GruppeWaehlen(AppState& app, std::int32_t group);
// Typing into the group box: the only group whose name starts with the text (letter case
// ignored), if there is one; group 0 whatever was typed while it is the only group.
std::optional<std::int32_t> GruppeNachAnfang(const AppState& app, std::string_view typed);
// Enter in a coordinate box of slot 1..3, axis 0..2, with the typed number (none when the
// text is no number). Returns the value the box shows, none for an empty box.
std::optional<double> KoordinateEingeben(AppState& app, int slot, int axis,
                                         std::optional<double> number);

NewTriangleEffect EckeEinsetzen(AppState& app, double x, double y, double z,
                                const HeldButtons& held);
NewTriangleEffect EckeVerwerfen(AppState& app);
// Fill proposals at slot 1's position: -1 when proposals were made (slots 2 and 3 hold the
// first), else 0 with a message where one is due.
Flag EckeFuellen(AppState& app);

// Click of cmdNeuDreieck(k): 0 "OK, Nächstes", 1 "OK, Öffnen", 2 "Erst Wenden", 3 the shape
// button, 4 "Optionen", 5 "Weg damit".
NewTriangleEffect NeuesDreieckBefehl(AppState& app, int k, const HeldButtons& held);

// What Beschriften shows, after the repairs it makes (a target group beyond the last group
// becomes 0, a side group beyond the last group becomes "erstellen").
struct NewTriangleLabels {
  std::array<bool, 3> slotShown{};        // the boxes of slot i show its coordinates
  std::int32_t groupMaximum = 0;          // VScroll1
  std::int32_t group = 0;
  std::string groupName;
  std::int16_t shape = 0;                 // VScroll2
  std::string shapeCaption, cornerLabel;
  std::string sideGroupLabel;             // lblSeitengruppe
  std::string topTextureLabel;            // lblObereTextur
  std::string sideTextureLabel;           // lblSeitenTextur
  bool sideFramesVisible = false;         // FrameSeitenG, FrameSeitenT
  bool topTextureVisible = false;         // FrameObereTextur
  std::string textureName;                // lblTexturName
  bool textureVisible = false;            // FrameTextur
  std::string topLabel;                   // lblOben
  bool topLabelVisible = false;
  std::string cornersLabel;               // lblnEcken
  bool cornersVisible = false;
  std::string fieldsLabel;                // lblFelder
  bool fieldsVisible = false;
  std::string beltLabel;                  // lblGürtel
  bool beltVisible = false;
};
NewTriangleLabels NeuesDreieckBeschriften(AppState& app);

}  // namespace kel
