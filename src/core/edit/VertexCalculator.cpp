/*
 * Converts the calculator's scroll-bar values to box texts and back, and applies them to the
 * ticked vertices. A bar is a whole number whose start value means no change: rotation counts
 * degrees from it, movement hundredths, and scale is a percentage. The text functions touch
 * neither picture nor settings; RechnerBefehl does the editing. It refuses while the pointer holds
 * vertices, takes the undo snapshot for every command but closing, changes the ticked vertices in
 * one pass and then updates what depends on them. The outcome it returns tells the window what to
 * do next.
 */
#include "edit/VertexCalculator.h"

#include <cmath>
#include <set>

#include "create/CreateText.h"
#include "edit/EditGuards.h"
#include "files/Undo.h"
#include "model/ModelOps.h"
#include "shell/CoordinateFields.h"

namespace kel {

namespace {

// A number as typed: digits, one "," or ".", a leading "-".
std::optional<double> Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  return ParseCoordinate(text);
}

// The sign must be the one FormatFixed wrote, since it stops the zero stripping: "100,00" shrinks
// to "100," and then to "100", keeping its own zeros.
std::string Trimmed(double v, char sign) {
  // Up to two decimals, without trailing zeros: "1", "1,5", "0,25".
  std::string s = FormatFixed(v, 2, sign);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == sign) s.pop_back();
  // A tiny negative value that rounds to "-0,00" would otherwise be shown as "-0".
  if (s == "-0") s = "0";
  return s;
}

std::int32_t CountTicked(const Picture& p) {
  std::int32_t n = 0;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v)
    if (IsSet(p.vertices[static_cast<std::size_t>(v)].checked)) ++n;
  return n;
}

}  // namespace

// Bar 270 reads "90°", bar 0 reads "-180°".
std::string RotationText(int bar) { return std::to_string(bar - kRotationStart) + "°"; }

std::string ScaleText(int bar, char decimalSign) {
  if (bar == kScaleStart) return "*1";
  return "* " + Trimmed(bar / 100.0, decimalSign);
}

// A negative number brings its own minus, so only the plus is added: 12950 gives "+1,5", 12800
// gives "+0" and 12700 gives "-1".
std::string MoveText(int bar, char decimalSign) {
  const double d = (bar - kMoveStart) / 100.0;
  return (d >= 0 ? "+" : "") + Trimmed(d, decimalSign);
}

std::optional<int> RotationTyped(std::string_view text, bool& beep) {
  // Assumes a refusal and is lowered only on success; ScaleTyped, in contrast, refuses silently.
  beep = true;
  constexpr std::string_view degree = "°";
  // Compared as a string because the degree sign takes more than one byte in UTF-8.
  if (text.size() >= degree.size() && text.substr(text.size() - degree.size()) == degree)
    text.remove_suffix(degree.size());
  const auto n = Number(text);
  // Bounds the value before lround. The second test below catches 32767.5, which rounds up to
  // 32768. Only then is the angle folded into -180..180: 270 becomes -90 and bar 90, while 180
  // itself stays.
  if (!n || std::fabs(*n) > 32767.5) return std::nullopt;
  long a = std::lround(std::nearbyint(*n));
  if (a > 32767 || a < -32767) return std::nullopt;
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  beep = false;
  return static_cast<int>(a + kRotationStart);
}

std::optional<int> ScaleTyped(std::string_view text, bool& beep) {
  beep = false;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '*') text.remove_prefix(1);
  const auto n = Number(text);
  if (!n) return std::nullopt;
  const double x = *n * 100;
  // Written as a negation so that NaN is refused too. The lower limit applies before rounding, the
  // upper one after it: 0.999 percent is refused, but a factor of 10.004 still gives bar 1000.
  if (!(x >= 1)) return std::nullopt;
  const double bar = std::nearbyint(x);
  if (bar > 1000) return std::nullopt;
  return static_cast<int>(bar);
}

std::optional<int> MoveTyped(std::string_view text, bool& beep) {
  beep = true;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto n = Number(text);
  if (!n) return std::nullopt;
  // "+1,5" becomes 150 + 12800 = 12950. The bar's ends, 0 and 25600, stand for -128 and +128.
  const double bar = std::nearbyint(*n * 100 + kMoveStart);
  if (bar < 0 || bar > 25600) return std::nullopt;
  beep = false;
  return static_cast<int>(bar);
}

std::string TexelTyped(std::string_view text, char decimalSign) {
  if (text == "*") return "*";
  const auto n = Number(text);
  return FormatFixed(n ? *n : 0.0, 4, decimalSign);
}

CalculatorOutcome RechnerBefehl(AppState& app, CalculatorState& s, int k, bool buttonFocused) {
  CalculatorOutcome out;
  // An index that names no command (OK on a texel box) does nothing, as OK on the texel boxes
  // of the triangle list.
  if (k < kCalcRotate || k > kCalcClose) return out;
  Picture& p = app.picture;
  if (PointerHolds(app)) {
    Refuse(app, "Bitte erst die Vertizen loslassen!");
    out.hide = true;
    return out;
  }
  if (k != kCalcClose) TakeUndoSnapshot(app);
  const std::int32_t count = CountTicked(p);
  // The pivot for rotating and scaling; moving does not use it.
  const Vec3d c = app.pointer.position;
  if (p.vertexCount() < 1) {
    Refuse(app, "Programmfehler! cmdRechner_Click-> keine Vertizen!");
  } else if (k == kCalcRotate || k == kCalcScale || k == kCalcMove) {
    const bool noop =
        (k == kCalcRotate && s.rotation == std::array<int, 3>{180, 180, 180}) ||
        (k == kCalcScale && s.scale == std::array<int, 3>{100, 100, 100}) ||
        (k == kCalcMove && s.move == std::array<int, 3>{12800, 12800, 12800});
    // Settings still at their start values are refused before any vertex is changed.
    if (noop) {
      Refuse(app, k == kCalcRotate  ? "Es ist keine Rotation eingestellt"
                  : k == kCalcScale ? "Es ist keine Skalierung eingestellt"
                                    : "Es ist keine Bewegung eingestellt");
      return out;  // the calculator stays
    }
    if (count > 0) {
      if (k == kCalcRotate) {
        std::int16_t ax = static_cast<std::int16_t>(s.rotation[0] - kRotationStart);
        std::int16_t ay = static_cast<std::int16_t>(s.rotation[1] - kRotationStart);
        std::int16_t az = static_cast<std::int16_t>(s.rotation[2] - kRotationStart);
        // Set once before the loop; RotateVertexData then reads app.rotation for each vertex.
        SetRotation(app.rotation, ax, ay, az);
      }
      const double f[3] = {s.scale[0] / 100.0, s.scale[1] / 100.0, s.scale[2] / 100.0};
      const double d[3] = {(s.move[0] - kMoveStart) / 100.0, (s.move[1] - kMoveStart) / 100.0,
                           (s.move[2] - kMoveStart) / 100.0};
      for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
        Vertex& vx = p.vertices[static_cast<std::size_t>(v)];
        if (!IsSet(vx.checked)) continue;
        VertexData& q = vx.data;
        if (k == kCalcRotate) {
          VertexData rel = q;
          // The rotation turns about the origin, so the vertex is first taken relative to the
          // pointer and shifted back afterwards.
          rel.x -= c.x, rel.y -= c.y, rel.z -= c.z;
          VertexData r = RotateVertexData(app.rotation, rel);
          r.x += c.x, r.y += c.y, r.z += c.z;
          q = r;
          vx.render = ToRenderVertex(q);
        } else if (k == kCalcScale) {
          // With the pointer at 10 and a factor of 1.5, x = 14 becomes (14 - 10) * 1.5 + 10 = 16.
          // Only the position is copied to the render vertex here; normals follow after the loop.
          q.x = Round4((q.x - c.x) * f[0] + c.x);
          q.y = Round4((q.y - c.y) * f[1] + c.y);
          q.z = Round4((q.z - c.z) * f[2] + c.z);
          vx.render.x = static_cast<float>(q.x), vx.render.y = static_cast<float>(q.y),
          vx.render.z = static_cast<float>(q.z);
        } else {
          q.x = Round4(q.x + d[0]);
          q.y = Round4(q.y + d[1]);
          q.z = Round4(q.z + d[2]);
          vx.render.x = static_cast<float>(q.x), vx.render.y = static_cast<float>(q.y),
          vx.render.z = static_cast<float>(q.z);
        }
        MarkChanged(app, vx.group);
      }
      const std::string n = std::to_string(count);
      SetStatus(app, n + (k == kCalcRotate  ? " angekreuzte Vertizen rotiert"
                          : k == kCalcScale ? " angekreuzte Vertizen skaliert"
                                            : " angekreuzte Vertizen bewegt"));
      // A rotated vertex keeps the data RotateVertexData returned, so the face normals are not
      // computed anew for it.
      if (k == kCalcRotate) {
        out.refreshLists = true;
      } else {
        // Scaled and moved vertices take the orientation of their faces again.
        ComputeFaceNormals(app);
        RemoveDeleted(app, kSet);
        out.refreshLists = true;
      }
    }
  } else if (k == kCalcTexel) {
    // Two stars leave nothing to write, so the calculator stays open and the focus goes to U.
    if (s.texel[0] == "*" && s.texel[1] == "*") {
      Refuse(app, "Das mach keinen Sinn...");
      out.focusTexelU = true;
      return out;
    }
    // An empty optional means the coordinate is kept, while unreadable text counts as 0. With U
    // "*" and V "0,5" only tv changes.
    std::optional<double> tu, tv;
    if (s.texel[0] != "*") tu = Number(s.texel[0]).value_or(0.0);
    if (s.texel[1] != "*") tv = Number(s.texel[1]).value_or(0.0);
    std::set<std::int32_t> groups;
    for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
      Vertex& vx = p.vertices[static_cast<std::size_t>(v)];
      if (!IsSet(vx.checked)) continue;
      if (tu) vx.data.tu = *tu;
      if (tv) vx.data.tv = *tv;
      vx.render = ToRenderVertex(vx.data);
      groups.insert(vx.group);
      MarkChanged(app, vx.group);
    }
    // Each affected group is rebuilt once, however many of its vertices were ticked.
    for (std::int32_t g : groups) BuildGroupMembers(p, g);
    SetStatus(app, std::to_string(count) + " angekreuzten Vertizen andere Texel-Werte eingesetzt");
    out.hide = true;
    out.refreshLists = true;
    return out;
  } else {
    // Resets the nine bars only; the texel texts keep their content.
    if (buttonFocused) {
      s.rotation = {kRotationStart, kRotationStart, kRotationStart};
      s.scale = {kScaleStart, kScaleStart, kScaleStart};
      s.move = {kMoveStart, kMoveStart, kMoveStart};
    }
  }
  if (count == 0 && k != kCalcClose) Refuse(app, "Es ist Nichts angekreuzt!");
  out.hide = true;
  return out;
}

}  // namespace kel
