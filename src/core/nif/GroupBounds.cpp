/*
 * Computes the centre and radius of groups and handles group names and texts for the converter
 * window. Vertices widen a box per group, and Finish turns that box into a rounded centre in the
 * picture and a radius in the marks. The single and the list form share both steps, which is why
 * their results agree.
 */
#include "nif/GroupBounds.h"

#include <algorithm>
#include <cmath>

#include "files/TextCodec.h"
#include "model/Geometry.h"
#include "model/ModelOps.h"
#include "nif/NumberText.h"

namespace kel::nif {

namespace {

// The box of a group's in-use vertices, widened vertex by vertex in ascending order.
struct Box {
  bool any = false;
  double up[3] = {0, 0, 0};
  double low[3] = {0, 0, 0};

  void Widen(const VertexData& d) {
    const double c[3] = {d.x, d.y, d.z};
    // The first vertex sets both corners. Starting from the zeros instead would pull the origin
    // into the box: a lone vertex at x = 5 would span 0 to 5.
    if (!any) {
      any = true;
      for (int a = 0; a < 3; ++a) up[a] = low[a] = c[a];
    }
    for (int a = 0; a < 3; ++a) {
      if (c[a] > up[a])
        up[a] = c[a];
      else if (c[a] < low[a])
        low[a] = c[a];
    }
  }
};

void Finish(ConverterState& s, std::int32_t g, const Box& box) {
  GroupMarks& marks = s.marks[static_cast<std::size_t>(g)];
  if (!box.any) {
    marks.radius = 0;
    return;
  }
  const double* up = box.up;
  const double* low = box.low;
  const double centre[3] = {Round4((up[0] + low[0]) / 2), Round4((up[1] + low[1]) / 2),
                            Round4((up[2] + low[2]) / 2)};
  s.picture.groups[static_cast<std::size_t>(g)].centre = {centre[0], centre[1], centre[2]};

  // Only the two largest axes enter the radius, not all three; the squares are held in single
  // precision.
  float e[3];
  for (int a = 0; a < 3; ++a) {
    // Rounding can move the centre off the exact middle, so the distances to both ends are
    // compared and the larger square counts.
    const double du = up[a] - centre[a], dl = low[a] - centre[a];
    e[a] = static_cast<float>(std::max(du * du, dl * dl));
  }
  std::sort(e, e + 3);
  const float large = e[2], second = e[1];
  // With squares 9, 16 and 1 the sorted order is 1, 9, 16, and the radius is the root of 9 + 16,
  // which is 5.
  marks.radius = RoundSingle(std::sqrt(static_cast<double>(second + large)), kSet);
}

}  // namespace

void GroupBounds(ConverterState& s, std::int32_t g) {
  const Picture& p = s.picture;
  Box box;
  // Vertex numbers start at 1; slot 0 holds no vertex from the file.
  for (std::int32_t i = 1; i <= p.vertexCount(); ++i) {
    const Vertex& v = p.vertices[static_cast<std::size_t>(i)];
    if (v.group == g && IsSet(v.inUse)) box.Widen(v.data);
  }
  Finish(s, g, box);
}

void GroupBoundsOf(ConverterState& s, const std::vector<std::int32_t>& groups) {
  const Picture& p = s.picture;
  std::vector<Box> boxes(static_cast<std::size_t>(p.groupCount()) + 1);
  for (std::int32_t i = 1; i <= p.vertexCount(); ++i) {
    const Vertex& v = p.vertices[static_cast<std::size_t>(i)];
    // The loader takes a vertex's group number as it stands in the file, so it is tested before it
    // serves as an index.
    if (v.group >= 0 && v.group <= p.groupCount() && IsSet(v.inUse))
      boxes[static_cast<std::size_t>(v.group)].Widen(v.data);
  }
  // Boxes exist for all groups, but just the listed ones are written back. The listed numbers must
  // lie within 0 to groupCount.
  for (std::int32_t g : groups) Finish(s, g, boxes[static_cast<std::size_t>(g)]);
}

std::string MeshNameFor(const std::string& pictureName) {
  std::string name = pictureName;
  if (CharCount(name) > 28) {
    // Cut after 28 characters, not bytes: the text is UTF-8 in memory.
    std::size_t chars = 0, pos = 0;
    while (pos < name.size() && chars < 28) {
      const unsigned char c = static_cast<unsigned char>(name[pos]);
      // The lead byte tells the length of the character: below 0x80 one byte, below 0xE0 two,
      // below 0xF0 three, otherwise four. Thirty letters "ä" take 60 bytes and are cut at byte 56.
      pos += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      ++chars;
    }
    // A character broken off at the end of the text can carry pos past the size, and resize would
    // then append zero bytes.
    name.resize(std::min(pos, name.size()));
  }
  // Tested after the cut, because the shortened text is the one that will be used.
  if (IsValidPictureName(name) != 0) name = kUntitled;
  return name;
}

std::int32_t FindGroupByName(const Picture& p, const std::string& name) {
  for (std::int32_t g = 0; g <= p.groupCount(); ++g)
    if (p.groups[static_cast<std::size_t>(g)].name == name) return g;
  return -1;
}

void MarkCollision(ConverterState& s, const std::string& name, Flag ticked) {
  const Picture& p = s.picture;
  for (std::int32_t g = 0; g <= p.groupCount(); ++g)
    if (p.groups[static_cast<std::size_t>(g)].name == name)
      s.marks[static_cast<std::size_t>(g)].collision = ticked;
}

std::string GroupInfoText(const ConverterState& s, std::int32_t g, bool collisionByGroups,
                          char32_t decimalSign) {
  const Group& gr = s.picture.groups[static_cast<std::size_t>(g)];
  const GroupMarks& marks = s.marks[static_cast<std::size_t>(g)];
  std::string t = "Mitglieder:        " + std::to_string(gr.memberCount) + "\r\n";
  if (IsSet(marks.collision) && collisionByGroups) t += "(Kollision)\r\n";
  t += "Mitte X:   " + ShowNumber(gr.centre.x, decimalSign) + "\r\n";
  t += "Mitte Y:   " + ShowNumber(gr.centre.y, decimalSign) + "\r\n";
  t += "Mitte Z:   " + ShowNumber(gr.centre.z, decimalSign) + "\r\n";
  t += "Radius:    " + ShowNumber(marks.radius, decimalSign) + "\r\n";
  t += "Textur:    " + gr.textureFile;
  return t;
}

}  // namespace kel::nif
