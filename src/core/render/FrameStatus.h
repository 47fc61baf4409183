#pragma once

// The per-frame bookkeeping of the view: the status text that is drawn and its fading, the
// pulsing alarm colour and materials, and the count of frames between status refreshes.

namespace kel {

struct AppState;

// A new statusText is drawn at once.
void TakeStatusText(AppState& app);

// One frame of the pulsing: the alarm colour runs from opaque red to light orange in 63 frames,
// material 5 brightens from dark to yellow, material 4 follows it with a blue cast, and
// material 6 carries the alarm colour.
void AnimateColours(AppState& app);

// Counts a frame; true when the status refresh is due: every tenth frame, and not while an end
// request waits (the count then runs on, and the refresh comes in the first frame after).
bool CountFrame(AppState& app);

// The status refresh's fading: a message stands for sixteen refreshes, then loses its first
// character at each refresh until it is gone. Also restarts the frame count.
void FadeStatus(AppState& app);

}  // namespace kel
