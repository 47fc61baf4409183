#pragma once

// The selection cursor and the held objects: the box round the pointer that selects vertices,
// the ticked vertices held at the pointer (moved, turned about and scaled from it), and the
// input side of the cut box and of the piece being placed.

#include <cstdint>
#include <string>

#include "app/AppState.h"
#include "model/Flag.h"

namespace kel {

// Starts or ends the selection cursor (button 1); both clear the markers and the
// vertex-window-shown mark.
void AuswahlStarten(AppState& app);
void AuswahlBeenden(AppState& app);

// Pointer step while the cursor is on or vertices are held; also for passCode 18.
void AuswahlAktualisieren(AppState& app);
// Button 7 and a stick while only the cursor is on: one radius step by the deflection v.
void AuswahlRadiusAendern(AppState& app, std::int32_t code, std::int32_t v);
// Button 7 and a stick while vertices are held: scale along one axis about the pointer.
void FesthaltenSkalieren(AppState& app, std::int32_t code, std::int32_t v);
// Button 6 and a stick while vertices are held: one degree about an axis through the pointer.
void FesthaltenDrehen(AppState& app, std::int32_t code, std::int32_t v);
// Button 7 and the pad up (1.005) or down (0.995): scale on all axes about the pointer.
void FesthaltenSkalierenAlle(AppState& app, double factor);

// Pointer step while the cut box is active: the box follows, a held face is dragged, a face is
// chosen with button 7 and a stick direction.
void BegrenzungAnpassen(AppState& app);
// Pointer step while a piece is being placed: turn (button 6), scale (button 7) or follow.
// -1 when it turned or scaled.
Flag AusschnittBewegen(AppState& app);

// The numbers of the status line in the locale's format ("0,35" in a German locale).
std::string LocaleNumber(double value);

}  // namespace kel
