#pragma once

// Numbers of the text exports. They never depend on the locale: a decimal point always, at
// least one integer digit and exactly six decimals ("0.000000", -0.500000); integers in plain
// decimal.

#include <cstdint>
#include <string>

namespace kel {

// Rounds the exact value to six decimals (a tie to the even digit). A value that rounds to zero
// is written without a sign.
void AppendFixed6(std::string& out, double value);
std::string Fixed6(double value);

void AppendInteger(std::string& out, std::int64_t value);

}  // namespace kel
