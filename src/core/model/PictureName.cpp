/*
 * Decides whether a picture name may be used, through a chain of tests that stops at the first
 * failure. Length, forbidden characters and first letter are tested on decoded characters, while
 * the D3D prefix and the reserved words are compared on the UTF-8 text, which EqualsIgnoringCase
 * decodes itself.
 */
#include <algorithm>
#include <array>

#include "model/ModelOps.h"
#include "model/TextCase.h"

namespace kel {

namespace {

// Characters no picture name may hold, compared without regard to case (the upper-case umlauts
// follow from the lower-case ones).
constexpr std::u32string_view kForbidden = U" äöü#'\";.,:-+*~ß/\\()=}{!§$%&[]^°@€<>|";

// The reserved words of the text mesh format the picture is exported to.
// clang-format off
constexpr std::array<std::string_view, 81> kReserved = {
    "DWORD", "WORD", "MESH", "TEMPLATE", "FRAME", "MESHFACE", "MATERIAL", "XSKINMESHHEADER",
    "FLOAT", "MESHMATERIALLIST", "MESHFACEWRAPS", "MESHTEXTURECOORDS", "ARRAY", "MATRIX4X4",
    "COLORRGB", "COLORRGBA", "INDEXEDCOLOR", "STRING", "TEXTUREFILENAME", "POWER", "FACENORMALS",
    "BOOLEAN", "BOOLEAN2D", "MATERIALWRAP", "NFACEVERTEXINDICES", "NFACEINDEXES",
    "FACEVERTEXINDICES", "SPECULARCOLOR", "EMISSIVECOLOR", "NNORMALS", "NFACENORMALS",
    "MESHNORMALS", "MESHVERTEXCOLORS", "FACEINDEXES", "NMATERIALS", "ANIMATIONKEY",
    "ANIMATIONOPTIONS", "DIRECTX", "NVERTEXCOLORS", "VERTEXCOLORS", "NVERTICES", "VERTICES",
    "FACES", "NFACES", "FRAMEMATRIX", "ANIMATIONSET", "FRAMETRANSFORMMATRIX", "HEADER", "DOUBLE",
    "CHAR", "UCHAR", "BYTE", "CSTRING", "UNICODE", "ANIMATION", "COORDS2D", "DECLDATA",
    "EFFECTDWORD", "EFFECTFLOATS", "EFFECTINSTANCE", "EFFECTPARAMDWORD", "EFFECTPARAMFLOATS",
    "EFFECTPARAMSTRING", "EFFECTSTRING", "FADEADJACENCY", "FLOATKEYS", "ANIMTICKSPERSECOND",
    "FVFDATA", "GUID", "PATCH", "PATCHMESH", "PATCHMESH9", "PMATTRIBUTERANGE", "PMINFO",
    "COMPRESSEDANIMATIONSET", "PMVSPLITRECORDS", "SKINWEIGHTS", "TIMEFLOATKEYS", "VECTOR",
    "VERTEXDUPLICATIONINDICES", "VERTEXELEMENT"};
// clang-format on

}  // namespace

// Returns 0 for a valid name and -1 for a rejected one, so the result must not be read as a truth
// value.
std::int32_t IsValidPictureName(std::string_view name) {
  const std::u32string chars = DecodeUtf8(name);
  // Three to 32 characters pass, counted after decoding, so a two-byte letter counts once; the
  // lower bound also guarantees that chars[0] exists below.
  if (chars.size() <= 2 || chars.size() >= 33) return -1;
  for (char32_t c : chars)
    if (kForbidden.find(LowerChar(c)) != std::u32string_view::npos) return -1;
  const char32_t first = UpperChar(chars[0]);
  if (first < U'A' || first > U'Z') return -1;
  if (EqualsIgnoringCase(name.substr(0, 3), "D3D")) return -1;
  // Only a match of the whole name rejects: "Frame" fails against FRAME, but "Frame2" passes.
  for (std::string_view word : kReserved)
    if (EqualsIgnoringCase(name, word)) return -1;
  return 0;
}

}  // namespace kel
