#pragma once

// The direction pad in the edit window. Focus index -1 is the name box, 0..9 the buttons; on
// buttons 0..5 left and right step the option scroll bar behind the button, wrapping round.

#include <optional>

#include "create/CreateFocus.h"

namespace kel {

// The pad's hat in hundredths of a degree clockwise from up; none between the four directions.
std::optional<PadDirection> DirectionOfHat(int hat);

struct EditPadStep {
  int focus;
  int value;  // the focused row's option value afterwards (unchanged off the rows)
};

// fastHeld: logical button 7 is held, which steps "Glätten" (row 3) by ten within 10..990.
EditPadStep BearbeitenFokus(int focus, PadDirection d, int value, int minimum, int maximum,
                            bool fastHeld);

}  // namespace kel
