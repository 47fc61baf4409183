/*
 * Carries out the pointer's part of a pass. ZeigerBewegen changes exactPosition according to
 * passCode, derives the shown positions from it, hands over to the selection, piece or cut box
 * that follows the pointer, then lets the camera follow and clears passCode. Steps are added to
 * exactPosition and not to the snapped position, so movements smaller than the raster width still
 * add up.
 */
#include "shell/PointerMotion.h"

#include <cmath>
#include <exception>

#include "shell/CameraMotion.h"
#include "shell/PadEvaluation.h"

namespace kel {

namespace {

void MoveExact(AppState& app, std::int32_t code) {
  Vec3d& p = app.pointer.exactPosition;
  const int a = TableDegree(app.pointer.viewAngle);
  const double c = Degrees().cos[a], s = Degrees().sin[a];
  const double step = app.shell.stepSize;
  switch (code) {
    // At view angle 0 the cosine is 1 and the sine 0: code 5 moves along +x, 6 along -x, 1 along
    // +z and 3 along -z.
    case 1:
      p.x -= s * step;
      p.z += c * step;
      break;
    case 3:
      p.x += s * step;
      p.z -= c * step;
      break;
    case 5:
      p.x += c * step;
      p.z += s * step;
      break;
    case 6:
      p.x -= c * step;
      p.z -= s * step;
      break;
    case 2:
      p.y += step;
      // The eye rises and sinks with the pointer, so their height difference stays the same.
      app.camera.eye.y = static_cast<float>(app.camera.eye.y + step);
      break;
    case 4:
      p.y -= step;
      app.camera.eye.y = static_cast<float>(app.camera.eye.y - step);
      break;
    case 7:
    case 8:
      ZeigerDrehen(app);
      break;
    default:
      break;
  }
}

}  // namespace

int TableDegree(int angle) {
  if (angle >= 0 && angle <= 360) return angle;
  // A C++ remainder keeps the sign, so -30 stays -30 and then becomes 330; 725 gives 5.
  return ((angle % 360) + 360) % 360;
}

double SnapToRaster(double value, double width) {
  // Written as a negation so that a NaN width is turned away too.
  if (!(width > 0)) return value;
  // 2.6 with width 0.5 is 5.2 widths, rounded to 5, which gives 2.5.
  return std::nearbyint(value / width) * width;
}

void DerivePosition(AppState& app) {
  PointerState& ptr = app.pointer;
  if (IsSet(app.view.rasterOn)) {
    const double w = app.view.rasterWidth;
    ptr.position = {SnapToRaster(ptr.exactPosition.x, w), SnapToRaster(ptr.exactPosition.y, w),
                    SnapToRaster(ptr.exactPosition.z, w)};
    ptr.renderPosition = ToVec3f(ptr.position);
  } else {
    ptr.renderPosition = ToVec3f(ptr.exactPosition);
    ptr.position = ptr.exactPosition;
  }
  // Rounded last, so renderPosition does not take part in the four-decimal rounding.
  ptr.position = {Round4(ptr.position.x), Round4(ptr.position.y), Round4(ptr.position.z)};
}

void ZeigerDrehen(AppState& app) {
  PointerState& ptr = app.pointer;
  int entry;
  if (app.shell.passCode == 8) {
    ptr.viewAngle = ptr.viewAngle <= 0 ? 359 : static_cast<std::int16_t>(ptr.viewAngle - 1);
    entry = 2;
  } else {
    // On the way up 360 is shown once and 0 is skipped.
    ptr.viewAngle = ptr.viewAngle >= 360 ? 1 : static_cast<std::int16_t>(ptr.viewAngle + 1);
    entry = 3;
  }
  const Vec3d& e = app.camera.eyeExact;
  // The pointer swings around the eye: its offset from the eye is rotated and then added back.
  const Vec3d rel{ptr.exactPosition.x - e.x, ptr.exactPosition.y - e.y, ptr.exactPosition.z - e.z};
  const Vec3d r = RotatePoint(app.shell.rotationSteps[entry], rel);
  ptr.exactPosition = {e.x + r.x, e.y + r.y, e.z + r.z};
}

void ZeigerBewegen(AppState& app) {
  const ShellHooks& h = app.shellHooks;
  std::int32_t& code = app.shell.passCode;
  try {
    // A piece held at the pointer turns or scales with buttons 6 and 7 instead of moving.
    bool translatePiece = false;
    const bool placed = h.piecePlaced && h.piecePlaced(app);
    if (placed && h.pieceAtPointer && h.pieceAtPointer(app)) {
      if (LogicalPressed(app, 6) || LogicalPressed(app, 7)) {
        // A true result means the hook used the input; with code cleared, MoveExact does not move
        // the pointer as well.
        if (h.ausschnittBewegen && h.ausschnittBewegen(app)) code = 0;
      } else {
        // Only noted here, because the pointer has not moved yet; the piece follows once the new
        // position is derived.
        translatePiece = true;
      }
    } else if (!placed && h.markPieceMoved) {
      h.markPieceMoved(app);
    }

    if (code == 18) {
      if (h.auswahlAktualisieren) h.auswahlAktualisieren(app);
      code = 0;
      // This path skips the camera follow-up and the reset at the end, so code has to be cleared
      // just above.
      return;
    }
    MoveExact(app, code);

    PointerState& ptr = app.pointer;
    if (code == 10) {
      // Typed coordinates stand as typed; the camera keeps its offset.
      ptr.renderPosition = ToVec3f(ptr.exactPosition);
      ptr.position = ptr.exactPosition;
      const Vec3f& o = app.camera.offset;
      app.camera.eye = {ptr.renderPosition.x - o.x, ptr.renderPosition.y + o.y,
                        ptr.renderPosition.z - o.z};
    } else {
      DerivePosition(app);
    }

    const bool cutBox = h.cutBoxActive ? h.cutBoxActive(app) : IsSet(app.cutMode);
    // One follower per pass: the selection or held vertices first, then the piece, then the cut
    // box.
    if (IsSet(app.cursor.active) || IsSet(app.cursor.verticesHeld)) {
      if (h.auswahlAktualisieren) h.auswahlAktualisieren(app);
    } else if (translatePiece) {
      if (h.ausschnittBewegen) h.ausschnittBewegen(app);
    } else if (cutBox) {
      if (h.begrenzungAnpassen) h.begrenzungAnpassen(app);
    }
  } catch (const std::exception&) {
    // The step is abandoned; the camera still follows and the pass ends as usual.
  }
  KameraNachfuehren(app);
  // GamepadAbfragen evaluates nothing while passCode is non-zero, so a code left standing would
  // block the pad.
  code = 0;
}

}  // namespace kel
