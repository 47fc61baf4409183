#pragma once

// Numbers as the converter shows them: the shortest decimal form (up to 15 significant digits
// for doubles, 7 for singles) with the given decimal sign.

#include <string>

namespace kel::nif {

std::string ShowNumber(double v, char32_t decimalSign = U'.');
std::string ShowNumber(float v, char32_t decimalSign = U'.');

}  // namespace kel::nif
