#pragma once

// The pad evaluation and the pointer step hand work on to the button dispatch, the
// direction-pad routing, the held objects and the draw order, which live in other libraries.
// The editor fills these in; an empty entry does nothing (and reports "did not act").

#include <cstdint>
#include <functional>

namespace kel {

struct AppState;

struct ShellHooks {
  // Direction pad and edge-triggered buttons of one pass; true when they acted (or the brake
  // swallowed the pass), which ends the pad evaluation.
  std::function<bool(AppState&)> steuerkreuzAuswerten;
  std::function<bool(AppState&)> buttonsAuswerten;

  // Held vertices and the selection cursor, with the direction code and the deflection.
  std::function<void(AppState&, std::int32_t code, std::int32_t v)> festhaltenSkalieren;
  std::function<void(AppState&, std::int32_t code, std::int32_t v)> festhaltenDrehen;
  std::function<void(AppState&, std::int32_t code, std::int32_t v)> auswahlRadiusAendern;

  // Follow-up of a pointer step.
  std::function<void(AppState&)> auswahlAktualisieren;
  std::function<bool(AppState&)> ausschnittBewegen;  // true when it acted
  std::function<void(AppState&)> begrenzungAnpassen;

  // The piece being placed and the cut box.
  std::function<bool(const AppState&)> piecePlaced;     // a piece is being placed
  std::function<bool(const AppState&)> pieceAtPointer;  // ... and held at the pointer
  std::function<void(AppState&)> markPieceMoved;        // the piece's one-pass skip flag
  std::function<bool(const AppState&)> cutBoxActive;

  // Draw order of the groups by distance from the camera, after a camera update while groups
  // are drawn sorted and the camera rose or fell or moved; the hook itself looks at the
  // picture's sceneDirty and the viewing octant.
  std::function<void(AppState&)> updateDrawOrder;

  // Light 0 is set again on the device after its direction changed.
  std::function<void(AppState&)> lightChanged;
};

}  // namespace kel
