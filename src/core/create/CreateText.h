#pragma once

// Small text and number helpers of the creation windows: texts are UTF-8 in memory, group names
// are compared without regard to letter case (umlauts included), numbers are shown with a
// chosen decimal sign whatever the process locale says.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Picture.h"
#include "model/TextCase.h"

namespace kel {

// The first n characters (not bytes) of a UTF-8 text.
std::string FirstCharacters(std::string_view text, int n);
// The characters in lower case, for comparisons without regard to letter case.
std::u32string FoldCase(std::string_view text);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// v with a fixed number of decimals ("0.0000" for 4), locale independent.
std::string FormatFixed(double v, int decimals, char decimalSign = '.');

// Nearest whole number with halves to even.
std::int32_t RoundToEven(double v);

// Texture coordinates are computed only for a group with a texture file.
bool HasTexture(const Group& g);
// The same test that also treats an empty file name as no texture.
bool HasTextureOrName(const Group& g);

}  // namespace kel
