#pragma once

// Pictures for the file tests, filled record by record so that every field the file carries
// holds a value of its own (unrounded coordinates, odd flags, deleted triangles).

#include <random>
#include <string>

#include "model/Picture.h"

namespace kel::test {

// Two groups, four vertices, three triangles (the last one deleted), named "Haus".
Picture MakeSmallPicture();

// Random groups, vertices and triangles that obey the index rules of a picture file.
Picture MakeRandomFilePicture(std::mt19937& rng, int triangles);

// Appends a triangle whose three corners lie around (x, 0, 0) in group g.
void AppendMarkedTriangle(Picture& p, double x, std::int32_t g = 0);

// The fields a picture file carries, as one comparable string of bytes plus the name.
std::string FileImage(const Picture& p);

}  // namespace kel::test
