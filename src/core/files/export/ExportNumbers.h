#pragma once

// Numbers of the text exports. They never depend on the locale: a decimal point always, at
// least one integer digit and exactly six decimals ("0.000000", -0.500000); integers in plain
// decimal.

#include <cstddef>
#include <cstdint>
#include <string>

namespace kel {

// Room that one number may take (the largest double written with six decimals).
inline constexpr std::size_t kMaxNumberChars = 320;

// Rounds the exact value to six decimals (a tie to the even digit). A value that rounds to zero
// is written without a sign. Writes at p and returns the end.
char* WriteFixed6(char* p, double value);
char* WriteInteger(char* p, std::int64_t value);

void AppendFixed6(std::string& out, double value);
std::string Fixed6(double value);
void AppendInteger(std::string& out, std::int64_t value);

}  // namespace kel
