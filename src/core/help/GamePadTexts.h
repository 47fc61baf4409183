#pragma once

// The texts of the help viewer's pad window: the text shown on opening and the explanation of
// each clickable label of the drawn pad, lines joined by CR LF.

#include <string>

namespace kel::help {

// Labels 0..11 are the pad's buttons 1..12, label 12 the direction pad.
inline constexpr int kPadLabels = 13;

std::string GamePadOpeningText();
std::string GamePadExplanation(int label);

}  // namespace kel::help
