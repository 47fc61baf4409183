/*
 * Turns a picture of a character into the outline segments that the extrusion uses.
 * ZeichenUebernehmen runs the chain: LinienSuchen collects the pixel edges between ink and
 * background as directed runs, LinienVerbinden joins runs that meet, and the survivors are scaled
 * into the new-triangle state. Each run is directed with the ink on its left as seen in the
 * picture, so the end of one meets the start of the next. Joined segments are not erased but
 * marked kMergedAway, which keeps the indices valid.
 */
#include "create/GlyphTracing.h"

#include <algorithm>
#include <random>
#include <unordered_map>

namespace kel {

namespace {

constexpr std::int64_t kHalf = 5000;   // half a pixel in fixed point
constexpr std::int64_t kPixel = 10000;

bool IsStraight(std::int32_t kind) { return kind >= 1 && kind <= 8; }

// The two kinds of a pair slant the same way, as the notch diagonals show: 1000 and 3000 both run
// right and down.
std::int32_t Partner(std::int32_t kind) {
  switch (kind) {
    case 1000: return 3000;
    case 3000: return 1000;
    case 2000: return 7000;
    case 7000: return 2000;
    case 4000: return 5000;
    case 5000: return 4000;
    case 6000: return 8000;
    case 8000: return 6000;
    default: return -1;
  }
}

// Coordinates here are multiples of one half, so the conversion is exact: 2.5 becomes 25000. Exact
// values let the joining compare end points with ==.
RawSegment Seg(double x1, double y1, double x2, double y2, std::int32_t kind, std::int32_t len) {
  auto f = [](double v) { return static_cast<std::int64_t>(v * kPixel); };
  return {f(x1), f(x2), f(y1), f(y2), kind, len};
}

// Rounds num / den to the nearest integer, halves to even (den > 0).
std::int64_t DivideToEven(std::int64_t num, std::int64_t den) {
  // Division truncates towards zero, so a negative remainder is shifted first: -150 / 100 gives q
  // = -1, r = -50, then q = -2, r = 50. This is a tie and q is even, so -2 stays.
  std::int64_t q = num / den, r = num % den;
  if (r < 0) r += den, --q;
  if (2 * r > den || (2 * r == den && (q & 1))) ++q;
  return q;
}

}  // namespace

void LinienSuchen(const InkPicture& pic, GlyphTrace& trace) {
  constexpr int n = kGlyphTraceSize;
  // The top left pixel defines the background; any other value counts as ink.
  const std::uint32_t background = pic.At(0, 0);
  auto ink = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) return false;
    return pic.At(x, y) != background;
  };
  trace.edgeCodes.assign(n * n, 0);
  trace.rawSegments.clear();
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (ink(x, y)) continue;
      // One bit for each side that has ink. Ink pixels are skipped and keep 0, so a border is
      // recorded once, from its background side.
      std::int32_t code = (ink(x, y - 1) ? 1 : 0) + (ink(x + 1, y) ? 2 : 0) +
                          (ink(x, y + 1) ? 4 : 0) + (ink(x - 1, y) ? 8 : 0);
      // A background pixel with ink on three sides is a notch, cut by two diagonals.
      switch (code) {
        // The new code replaces the side bits, so straight runs stop at a notch. Code 7 has ink
        // above, right and below and is open to the left.
        case 7: code = 128; break;
        case 11: code = 64; break;
        case 13: code = 32; break;
        case 14: code = 16; break;
        default: break;
      }
      trace.edgeCodes[y * n + x] = code;
    }
  }

  // Bits are cleared as runs take them, so each pixel edge belongs to one run.
  std::vector<std::int32_t> bits = trace.edgeCodes;
  auto has = [&](int x, int y, int bit) {
    return x < n && y < n && (bits[y * n + x] & bit) != 0;
  };
  auto take = [&](int x, int y, int bit) { bits[y * n + x] &= ~bit; };
  auto& out = trace.rawSegments;
  // Columns go left to right and rows downwards, so the first pixel met with a side bit is the
  // left or upper end of its run.
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      if (has(x, y, 1)) {
        // For pixels 3 to 5 in row 2, k stops at 6 and the segment runs from (2.5, 1.5) to (5.5,
        // 1.5) with length 3.
        int k = x;
        while (has(k, y, 1)) take(k++, y, 1);
        out.push_back(Seg(x - 0.5, y - 0.5, k - 1 + 0.5, y - 0.5, kInkAbove, k - x));
      }
      if (has(x, y, 2)) {
        int k = y;
        while (has(x, k, 2)) take(x, k++, 2);
        out.push_back(Seg(x + 0.5, y - 0.5, x + 0.5, k - 1 + 0.5, kInkRight, k - y));
      }
      if (has(x, y, 4)) {
        int k = x;
        while (has(k, y, 4)) take(k++, y, 4);
        out.push_back(Seg(k - 1 + 0.5, y + 0.5, x - 0.5, y + 0.5, kInkBelow, k - x));
      }
      if (has(x, y, 8)) {
        int k = y;
        while (has(x, k, 8)) take(x, k++, 8);
        out.push_back(Seg(x - 0.5, k - 1 + 0.5, x - 0.5, y - 0.5, kInkLeft, k - y));
      }
      const std::int32_t code = bits[y * n + x];
      if (code & 16) {
        out.push_back(Seg(x + 0.5, y - 0.5, x, y, 4000, 1));
        out.push_back(Seg(x, y, x - 0.5, y - 0.5, 8000, 1));
      } else if (code & 32) {
        out.push_back(Seg(x, y, x + 0.5, y - 0.5, 2000, 1));
        out.push_back(Seg(x + 0.5, y + 0.5, x, y, 6000, 1));
      } else if (code & 64) {
        out.push_back(Seg(x, y, x + 0.5, y + 0.5, 3000, 1));
        out.push_back(Seg(x - 0.5, y + 0.5, x, y, 7000, 1));
      } else if (code & 128) {
        out.push_back(Seg(x - 0.5, y - 0.5, x, y, 1000, 1));
        out.push_back(Seg(x, y, x - 0.5, y + 0.5, 5000, 1));
      }
    }
  }
}

// The tens digit stands for the end of p and the ones digit for the end of q, 0 for start and 1
// for finish: 10 means that p finishes where q starts. If the two touch at both ends to form a
// loop, 1 is found before 10, so only the backward pass sees them.
int EndenVergleichen(const RawSegment& p, const RawSegment& q) {
  if (p.x1 == q.x1 && p.y1 == q.y1) return 0;
  if (p.x1 == q.x2 && p.y1 == q.y2) return 1;
  if (p.x2 == q.x1 && p.y2 == q.y1) return 10;
  if (p.x2 == q.x2 && p.y2 == q.y2) return 11;
  return -1;
}

// p takes over the far end of q. Kind and length are not touched here; MergeRule has set them
// before.
void ZweiLinienVerbinden(RawSegment& p, RawSegment& q, int code) {
  switch (code) {
    case 10: p.x2 = q.x2, p.y2 = q.y2; break;
    case 11: p.x2 = q.x1, p.y2 = q.y1; break;
    case 0: p.x1 = q.x2, p.y1 = q.y2; break;
    case 1: p.x1 = q.x1, p.y1 = q.y1; break;
    default: break;
  }
  q.kind = kMergedAway;
}

// Where two straight runs form a step, wt caps the horizontal run and ct the vertical one. Size 36
// gives 3 and 4; small sizes give at least 1.
void JoinThresholds(int fontSize, int& wt, int& ct) {
  wt = std::max(1, fontSize / 12);
  ct = std::max(1, fontSize / 9);
}

// Decides whether i may be joined to c, and on success updates the kind and length of c but not
// its points. A refusal changes nothing. With wt 3, a run of kind 1 and length 3 followed by one
// of kind 2 and length 1 becomes kind 1000 with length 3. Steps of 1 by 1 wait for the final
// phase.
bool MergeRule(RawSegment& c, const RawSegment& i, bool forward, bool finalPhase, int wt,
               int ct) {
  const std::int32_t lc = c.length, li = i.length;
  if (c.kind == i.kind) {
    if (IsStraight(c.kind)) {
      c.length = lc + li;
      return true;
    }
    return lc == li;  // slants of equal step length continue each other
  }
  if (!IsStraight(c.kind)) return Partner(c.kind) == i.kind && lc == li;
  // A straight run and a step of another kind become one slanted line.
  if (lc == 1 && li == 1 && !finalPhase) return false;
  std::int32_t kind = 0;
  switch (c.kind) {
    case 1:
      if (forward && ((lc == 1 && li <= ct) || (li == 1 && lc <= wt && i.kind == 2))) kind = 1000;
      else if (!forward && ((lc == 1 && li <= ct) || (li == 1 && lc <= wt && i.kind == 8)))
        kind = 2000;
      break;
    case 2:
      if (forward && ((lc == 1 && li <= wt) || (lc <= ct && li == 1 && i.kind == 4))) kind = 4000;
      else if (!forward && ((lc == 1 && li <= wt) || (lc <= ct && li == 1 && i.kind == 1)))
        kind = 3000;
      break;
    case 4:
      if (forward && ((lc == 1 && li <= ct) || (li == 1 && lc <= wt && i.kind == 8))) kind = 6000;
      else if (!forward && ((lc == 1 && li <= ct) || (li == 1 && lc <= wt && i.kind == 2)))
        kind = 5000;
      break;
    case 8:
      if (forward && ((lc == 1 && li <= wt) || (lc <= ct && li == 1 && i.kind == 1))) kind = 7000;
      else if (!forward && ((lc == 1 && li <= wt) || (lc <= ct && li == 1 && i.kind == 4)))
        kind = 8000;
      break;
    default:
      break;
  }
  if (kind == 0) return false;
  c.kind = kind;
  // A slant keeps its longer run as the step length, not the sum, because slants are later joined
  // only when these lengths are equal.
  c.length = std::max(lc, li);
  return true;
}

namespace {

struct PointKey {
  std::int64_t x, y;
  friend bool operator==(const PointKey&, const PointKey&) = default;
};
struct PointHash {
  std::size_t operator()(const PointKey& k) const {
    return std::hash<std::int64_t>()(k.x * 1000003 + k.y);
  }
};

// Segments by their start and by their end point. Entries are added when a point changes and
// never removed: a lookup checks that the segment still starts (or ends) there.
class EndIndex {
 public:
  // Keeps a reference, so the vector must outlive the index and must not be reordered.
  explicit EndIndex(const std::vector<RawSegment>& s) : segs_(s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      starts_[{s[i].x1, s[i].y1}].push_back(static_cast<int>(i));
      ends_[{s[i].x2, s[i].y2}].push_back(static_cast<int>(i));
    }
  }
  void StartMoved(int i) { starts_[{segs_[i].x1, segs_[i].y1}].push_back(i); }
  void EndMoved(int i) { ends_[{segs_[i].x2, segs_[i].y2}].push_back(i); }

  // The lowest live segment other than c for which EndenVergleichen(c, i) gives the code that
  // the pass looks for: 10 forward, 1 backward; -1 when there is none.
  int Find(int c, bool forward) const {
    const RawSegment& sc = segs_[c];
    const auto& map = forward ? starts_ : ends_;
    const auto it = map.find(forward ? PointKey{sc.x2, sc.y2} : PointKey{sc.x1, sc.y1});
    if (it == map.end()) return -1;
    const int wanted = forward ? 10 : 1;
    int best = -1;
    for (int i : it->second) {
      // Old entries and repeated ones do no harm: only a lower index is looked at, and the end
      // points are compared again.
      if (i == c || segs_[i].kind == kMergedAway || (best >= 0 && i >= best)) continue;
      if (EndenVergleichen(sc, segs_[i]) == wanted) best = i;
    }
    return best;
  }

 private:
  const std::vector<RawSegment>& segs_;
  std::unordered_map<PointKey, std::vector<int>, PointHash> starts_, ends_;
};

}  // namespace

// Alternates forward passes, which extend segments at their end, with backward passes, which
// extend them at their start. A round of both without a join starts the final phase, and another
// such round there ends the work. It terminates because each join takes one segment out.
void LinienVerbinden(std::vector<RawSegment>& segs, int fontSize) {
  const int count = static_cast<int>(segs.size());
  if (count == 0) return;
  int wt, ct;
  JoinThresholds(fontSize, wt, ct);
  EndIndex index(segs);
  // The fixed seed and the plain remainder below make the same picture give the same segments on
  // each run.
  std::mt19937 random(kGlyphJoinSeed);
  std::vector<char> done(count, 0);
  // Merged-away segments never become the current one again.
  auto firstOpen = [&](int from) {
    for (int i = from; i < count; ++i)
      if (!done[i] && segs[i].kind != kMergedAway) return i;
    return -1;
  };
  auto randomStart = [&] {
    const int start = static_cast<int>(random() % static_cast<std::uint32_t>(count));
    for (int k = 0; k < count; ++k) {
      const int i = (start + k) % count;
      if (segs[i].kind != kMergedAway) return i;
    }
    return -1;
  };

  int c = 0;
  if (segs[c].kind == kMergedAway) c = firstOpen(0);
  bool forward = true, idle = false, finalPhase = false;
  int scanFrom = 0;  // segments below are all done in this pass
  while (c >= 0) {
    int neighbour = -1;
    // Extends c until nothing touches it or a neighbour is refused. The refused neighbour is taken
    // up next if it is still open, so the pass follows the outline.
    for (;;) {
      const int i = index.Find(c, forward);
      if (i < 0) break;
      if (!MergeRule(segs[c], segs[i], forward, finalPhase, wt, ct)) {
        neighbour = i;
        break;
      }
      const int code = forward ? 10 : 1;
      ZweiLinienVerbinden(segs[c], segs[i], code);
      // Must come after the points have changed, because the index reads the new point from the
      // segment.
      if (forward) index.EndMoved(c);
      else index.StartMoved(c);
      idle = false;
    }
    done[c] = 1;
    if (neighbour >= 0 && !done[neighbour]) {
      c = neighbour;
      continue;
    }
    c = firstOpen(scanFrom);
    if (c >= 0) {
      scanFrom = c;
      continue;
    }
    std::fill(done.begin(), done.end(), 0);
    scanFrom = 0;
    if (forward) {
      forward = false;
    } else {
      // A join clears idle, so finding it still set after a backward pass means that the whole
      // round joined nothing.
      if (idle) {
        if (finalPhase) return;
        finalPhase = true;
        idle = false;
      } else {
        idle = true;
      }
      forward = true;
    }
    c = randomStart();
  }
}

// Clears the old segments first, so a picture without any lines leaves the list empty and
// ZeichenErstellen then refuses.
NewTriangleEffect ZeichenUebernehmen(AppState& app, const InkPicture& picture, int characterValue,
                                     int fontSize, int scale) {
  NewTriangleState& s = app.newTriangle;
  app.reporter->SetBusy(true);
  // Clamped to 32..255 so that it fits the byte: 8364 is stored as 255.
  s.glyphCode = static_cast<std::uint8_t>(characterValue <= 32 ? 32 : std::min(characterValue, 255));
  s.glyphSegments.clear();

  GlyphTrace trace;
  LinienSuchen(picture, trace);
  if (trace.rawSegments.empty()) {
    SetStatus(app, "Konnte daraus keine Linien bilden :(");
  } else {
    LinienVerbinden(trace.rawSegments, fontSize);
    const auto live = std::count_if(trace.rawSegments.begin(), trace.rawSegments.end(),
                                    [](const RawSegment& r) { return r.kind > 0; });
    if (live > kMaxGlyphSegments)
      SetStatus(app, "Zu viele Linien! Es können nicht alle verwendet werden!");
    // (c + 0.5) x scale x 0.01 moves pixel edges onto whole numbers and scales to units.
    auto scaled = [&](std::int64_t c) { return DivideToEven((c + kHalf) * scale, 100); };
    for (const RawSegment& r : trace.rawSegments) {
      if (r.kind <= 0) continue;
      if (s.glyphSegmentCount() >= kMaxGlyphSegments) break;
      s.glyphSegments.push_back({scaled(r.x1), scaled(r.x2), scaled(r.y1), scaled(r.y2)});
    }
  }
  app.reporter->SetBusy(false);
  NewTriangleEffect effect;
  effect.focus = NdFocus::Coordinates;
  return effect;
}

}  // namespace kel
