// The joining of raw glyph segments in its literal form: after every merge the whole list is
// scanned again for the first segment that continues the current one.

#include <algorithm>
#include <random>

#include "CreateTestSupport.h"

namespace kel::test {

// Joins segs in place, in alternating forward and backward sweeps. Each sweep visits every segment
// not merged away, following neighbours where it can. The fixed seed makes the random starts
// repeatable.
void ReferenceLinienVerbinden(std::vector<RawSegment>& segs, int fontSize) {
  const int count = static_cast<int>(segs.size());
  if (count == 0) return;
  int wt, ct;
  JoinThresholds(fontSize, wt, ct);
  std::mt19937 random(kGlyphJoinSeed);
  std::vector<char> done(count, 0);
  auto firstOpen = [&] {
    for (int i = 0; i < count; ++i)
      if (!done[i] && segs[i].kind != kMergedAway) return i;
    return -1;
  };
  auto randomStart = [&] {
    // One random number is drawn per finished sweep, over the full count including merged
    // segments; a merged one is skipped by walking on from there.
    const int start = static_cast<int>(random() % static_cast<std::uint32_t>(count));
    for (int k = 0; k < count; ++k)
      if (segs[(start + k) % count].kind != kMergedAway) return (start + k) % count;
    return -1;
  };
  int c = segs[0].kind != kMergedAway ? 0 : firstOpen();
  bool forward = true, idle = false, finalPhase = false;
  while (c >= 0) {
    int neighbour = -1;
    bool again = true;
    while (again) {
      again = false;
      for (int i = 0; i < count; ++i) {
        if (i == c || segs[i].kind == kMergedAway) continue;
        const int code = EndenVergleichen(segs[c], segs[i]);
        // Code 10 continues the current segment forward, 1 backward. Only the first match counts:
        // it is merged and the scan restarts, or it becomes the neighbour to visit next.
        if (code != (forward ? 10 : 1)) continue;
        if (MergeRule(segs[c], segs[i], forward, finalPhase, wt, ct)) {
          ZweiLinienVerbinden(segs[c], segs[i], code);
          idle = false;
          again = true;
        } else {
          neighbour = i;
        }
        break;
      }
    }
    done[c] = 1;
    if (neighbour >= 0 && !done[neighbour]) {
      c = neighbour;
      continue;
    }
    c = firstOpen();
    if (c >= 0) continue;
    std::fill(done.begin(), done.end(), 0);
    if (forward) {
      forward = false;
    } else {
      // Ends a phase after a forward and backward pair without a merge that follows an earlier
      // pair. If nothing ever merges, that makes two pairs per phase, eight sweeps in all.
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

}  // namespace kel::test
