#pragma once

// .tga pictures in all their common forms: true colour (15, 16, 24, 32 bits), grey and
// colour-mapped, plain or run-length encoded, rows from the bottom or the top. The toolkit's own
// reader refuses files without the newer footer, which most texture files lack.

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

struct TgaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
};

// false with a message when the bytes are no .tga picture of a supported form or are cut short.
bool ParseTga(const std::vector<std::uint8_t>& bytes, TgaImage& out, std::string& error);

}  // namespace kel
