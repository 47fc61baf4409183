#include "files/export/XExport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/TextBlocks.h"
#include "files/export/TextLineBuilder.h"
#include "model/ModelOps.h"
#include "model/WorkerParts.h"

namespace kel {

namespace {

// Below this many vertices per worker thread, starting the thread costs more than it saves.
constexpr std::size_t kVerticesPerPart = 16384;

// The picture as the file shows it, everything numbered from 0. The values are rounded as
// their lines are written.
struct XCopy {
  std::vector<std::int32_t> groups;       // old index of each exported group
  std::vector<std::int32_t> groupNumber;  // old group -> exported number, -1 when left out
  // Made without zeroing them first, as every element is written.
  std::unique_ptr<std::int32_t[]> used;             // old index of each exported vertex
  std::unique_ptr<std::int32_t[]> firstAtPosition;  // old index of each one's first there
  std::unique_ptr<std::int32_t[]> vertexNumber;     // old vertex -> exported number, -1: unused
  std::size_t vertexCount = 0;
  std::vector<std::int32_t> triangles;  // old index of each live triangle
  std::int32_t duplicates = 0;          // vertices that are not the first at their position
  bool anyNormal = false;               // a normal that does not round to zero
  bool anyTexel = false;                // a texture pair that does not round to zero
};

// The file's values: single precision rounded to four decimals.
float Rounded(float v) {
  return RoundSingle(v);
}

bool HasNormal(const RenderVertex& r) {
  return Rounded(r.nx) != 0 || Rounded(r.ny) != 0 || Rounded(r.nz) != 0;
}

bool HasTexel(const RenderVertex& r) {
  return Rounded(r.tu) != 0 || Rounded(r.tv) != 0;
}

XCopy BuildCopy(const Picture& p) {
  XCopy c;
  // The vertices 1..vertexCount and the triangles 1..triangleCount go in parts to a few worker
  // threads on a large picture. Each part counts its used vertices and live triangles first,
  // so that it knows the numbers its first ones get; then every part numbers its own.
  const auto count = static_cast<std::size_t>(p.vertexCount());
  const auto triangleCount = static_cast<std::size_t>(p.triangleCount());
  const std::size_t parts = WorkerParts(count, kVerticesPerPart);
  const auto range = [&](std::size_t items, std::size_t part) {
    const PartRange r = RangeOfPart(items, part, parts);
    return PartRange{r.first + 1, r.last + 1};
  };
  std::vector<std::size_t> firstNumber(parts + 1, 0), firstTriangle(parts + 1, 0);
  // A group is exported when a live triangle belongs to it; with current member lists that is
  // exactly the groups whose member count is above zero.
  std::vector<std::vector<char>> hasMembers(parts);
  RunParts(parts, [&](std::size_t part) {
    const PartRange vertices = range(count, part);
    std::size_t used = 0;
    for (std::size_t v = vertices.first; v < vertices.last; ++v) used += IsSet(p.vertices[v].inUse);
    firstNumber[part + 1] = used;
    std::vector<char>& members = hasMembers[part];
    members.assign(p.groups.size(), 0);
    const PartRange triangles = range(triangleCount, part);
    std::size_t live = 0;
    for (std::size_t t = triangles.first; t < triangles.last; ++t) {
      const Triangle& tri = p.triangles[t];
      if (IsSet(tri.deleted)) continue;
      ++live;
      members[tri.group] = 1;
    }
    firstTriangle[part + 1] = live;
  });
  for (std::size_t part = 0; part < parts; ++part) {
    firstNumber[part + 1] += firstNumber[part];
    firstTriangle[part + 1] += firstTriangle[part];
  }
  c.groupNumber.assign(p.groups.size(), -1);
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    bool any = false;
    for (const std::vector<char>& members : hasMembers) any = any || members[g];
    if (!any) continue;
    c.groupNumber[g] = static_cast<std::int32_t>(c.groups.size());
    c.groups.push_back(g);
  }
  c.triangles.resize(firstTriangle[parts]);
  c.vertexCount = firstNumber[parts];
  c.used = std::make_unique_for_overwrite<std::int32_t[]>(c.vertexCount);
  c.firstAtPosition = std::make_unique_for_overwrite<std::int32_t[]>(c.vertexCount);
  // The parts number the vertices 1..count; index 0 and the slots beyond hold none.
  const std::size_t slots = p.vertices.size();
  c.vertexNumber = std::make_unique_for_overwrite<std::int32_t[]>(slots);
  std::fill(c.vertexNumber.get() + std::min(slots, count + 1), c.vertexNumber.get() + slots, -1);
  if (slots > 0) c.vertexNumber[0] = -1;
  std::vector<std::int32_t> duplicates(parts, 0);
  std::vector<char> normals(parts, 0), texels(parts, 0);
  RunParts(parts, [&](std::size_t part) {
    const PartRange triangles = range(triangleCount, part);
    std::size_t live = firstTriangle[part];
    for (std::size_t t = triangles.first; t < triangles.last; ++t)
      if (!IsSet(p.triangles[t].deleted)) c.triangles[live++] = static_cast<std::int32_t>(t);
    const PartRange vertices = range(count, part);
    std::size_t number = firstNumber[part];
    std::int32_t notFirst = 0;
    bool normal = false, texel = false;
    for (std::size_t v = vertices.first; v < vertices.last; ++v) {
      const Vertex& vx = p.vertices[v];
      if (!IsSet(vx.inUse)) {
        c.vertexNumber[v] = -1;
        continue;
      }
      c.vertexNumber[v] = static_cast<std::int32_t>(number);
      c.used[number] = static_cast<std::int32_t>(v);
      // Numbers keep the order of the vertices: a vertex is its position's first exactly when
      // the first's number is its own.
      c.firstAtPosition[number] = vx.firstAtPosition;
      notFirst += vx.firstAtPosition != static_cast<std::int32_t>(v);
      // Rounded only until one is found.
      normal = normal || HasNormal(vx.render);
      texel = texel || HasTexel(vx.render);
      ++number;
    }
    duplicates[part] = notFirst;
    normals[part] = normal;
    texels[part] = texel;
  });
  for (std::size_t part = 0; part < parts; ++part) {
    c.duplicates += duplicates[part];
    c.anyNormal = c.anyNormal || normals[part];
    c.anyTexel = c.anyTexel || texels[part];
  }
  return c;
}

std::string GroupTag(std::int32_t i) {
  std::string s = "Gruppe";
  if (i < 100) s.push_back('0');
  if (i < 10) s.push_back('0');
  AppendInteger(s, i);
  return s;
}

void WriteMaterial(TextLineBuilder& x, const Group& g, std::int32_t i) {
  const Material& m = g.material;
  x << "Material " << GroupTag(i) << " {";
  x.End();
  // The .X face colour takes the ambient colour, its specular slot the emissive colour and its
  // emissive slot the diffuse colour; the specular colour only goes into a comment.
  x.Num(m.ambient.r) << ";";
  x.Num(m.ambient.g) << ";";
  x.Num(m.ambient.b) << ";";
  x.Num(m.ambient.a) << ";;";
  x.End();
  x.Num(m.power) << ";";
  x.End();
  x.Num(m.emissive.r) << ";";
  x.Num(m.emissive.g) << ";";
  x.Num(m.emissive.b) << ";;";
  x.End();
  x.Num(m.diffuse.r) << ";";
  x.Num(m.diffuse.g) << ";";
  x.Num(m.diffuse.b) << ";;";
  x.End();
  if (g.textureFile != kNoFile) {
    x << "TextureFilename {";
    x.End();
    // A file name is written as it is: turning a comma in it into a point would name another
    // file.
    x << "\"" << g.textureFile << "\";";
    x.End(kSet);
    x << "}";
    x.End();
  }
  x << "// ";
  x.Num(m.specular.r) << ";";
  x.Num(m.specular.g) << ";";
  x.Num(m.specular.b) << ";;";
  x.End();
  x << "// dies ist die Specular-Materialkomponente. Eventuell ist es notwendig";
  x.End();
  x << "// die unterste Zeile vom Material auszutauschen";
  x.End();
  x << "}";
  x.End();
}

// One line of a vertex list: the rounded values separated by ";", then ";," or, for the last
// line, ";;". The line rules leave such a line as it is, so it goes straight into the buffer.
template <std::size_t N>
void WriteValueLine(TextLineBuilder& x, std::array<Fixed6Cache, N>& columns,
                    const std::array<float, N>& values, bool last) {
  x.PlainLine(N * (kMaxNumberChars + 1) + 1, [&](char* out) {
    for (std::size_t k = 0; k < N; ++k) {
      out = columns[k].Write(out, values[k], Rounded);
      *out++ = ';';
    }
    *out++ = last ? ';' : ',';
    return out;
  });
}

// The lines of a vertex list, in blocks of their own; values(v) gives a vertex's numbers
// before they are rounded.
template <std::size_t N, class Values>
void AddValueLines(TextBlocks& blocks, const Picture& p, const XCopy& c, Values values) {
  const std::size_t nv = c.vertexCount;
  AddLines(blocks, nv, N * 10 + 2, [&p, &c, values, nv](TextLineBuilder& x, std::size_t i) {
    // Each worker thread keeps the texts of the values it wrote, a table per column.
    thread_local std::unique_ptr<std::array<Fixed6Cache, N>> columns;
    if (!columns) columns = std::make_unique<std::array<Fixed6Cache, N>>();
    WriteValueLine<N>(x, *columns, values(p.vertices[c.used[i]].render), i + 1 == nv);
  });
}

// The mesh in blocks: the head with the materials, the positions, the faces (once more after
// the normals), the normals, the texture pairs, the duplication indices and the material list.
void AddMesh(TextBlocks& blocks, const Picture& p, const XCopy& c, std::string_view meshName) {
  const std::size_t nv = c.vertexCount;
  const std::size_t nt = c.triangles.size();
  // The widest vertex and group numbers, for the sizes of the lines that hold them.
  const std::size_t vertexDigits = DigitCount(static_cast<std::uint32_t>(nv));
  const std::size_t groupDigits = DigitCount(static_cast<std::uint32_t>(c.groups.size()));
  blocks.Add(c.groups.size() * 400 + 256, [&p, &c, meshName, nv](TextLineBuilder& x) {
    x << "xof 0302txt 0064\r\nHeader {\r\n 1;\r\n 0;\r\n 1;\r\n}\r\n";
    x.End();
    for (std::size_t i = 0; i < c.groups.size(); ++i)
      WriteMaterial(x, p.groups[c.groups[i]], static_cast<std::int32_t>(i));
    x << "Mesh " << meshName << " {";
    x.End();
    x.End();
    x.Int(static_cast<std::int64_t>(nv)) << ";";
    x.End();
  });
  // Lines "x;y;z;," and, for the last, "x;y;z;;".
  AddValueLines<3>(blocks, p, c, [](const RenderVertex& v) {
    return std::array<float, 3>{v.x, v.y, v.z};
  });
  const auto blank = [](TextLineBuilder& x) { x.End(); };
  blocks.Add(8, blank);

  // The face lines, built once: the normals repeat them. Lines "3;a,b,c;," whose commas stay,
  // and "3;a,b,c;;" for the last.
  const std::size_t firstFaces = blocks.Add(32, [nt](TextLineBuilder& x) {
    x.Int(static_cast<std::int64_t>(nt)) << ";";
    x.End();
  });
  std::vector<std::size_t> faces{firstFaces};
  for (std::size_t from = 0; from < nt; from += TextBlocks::kLinesPerBlock) {
    const std::size_t to = std::min(nt, from + TextBlocks::kLinesPerBlock);
    faces.push_back(blocks.Add((to - from) * (3 * vertexDigits + 8),
                               [&p, &c, from, to, nt](TextLineBuilder& x) {
                                 for (std::size_t i = from; i < to; ++i) {
                                   const Triangle& t = p.triangles[c.triangles[i]];
                                   x.PlainLine(3 * kMaxNumberChars + 6, [&](char* q) {
                                     *q++ = '3';
                                     *q++ = ';';
                                     q = WriteInteger(q, c.vertexNumber[t.corners[0]]);
                                     *q++ = ',';
                                     q = WriteInteger(q, c.vertexNumber[t.corners[1]]);
                                     *q++ = ',';
                                     q = WriteInteger(q, c.vertexNumber[t.corners[2]]);
                                     *q++ = ';';
                                     *q++ = i + 1 < nt ? ',' : ';';
                                     return q;
                                   });
                                 }
                               }));
  }
  blocks.Add(8, blank);

  if (c.anyNormal) {
    blocks.Add(64, [nv](TextLineBuilder& x) {
      x << "MeshNormals {";
      x.End();
      x.Int(static_cast<std::int64_t>(nv)) << ";";
      x.End();
    });
    AddValueLines<3>(blocks, p, c, [](const RenderVertex& v) {
      return std::array<float, 3>{v.nx, v.ny, v.nz};
    });
    blocks.Add(8, blank);
    for (const std::size_t f : faces) blocks.Repeat(f);
    blocks.Add(8, [](TextLineBuilder& x) {
      x << "}";
      x.End();
    });
  }
  if (c.anyTexel) {
    blocks.Add(64, [nv](TextLineBuilder& x) {
      x << "MeshTextureCoords {";
      x.End();
      x.Int(static_cast<std::int64_t>(nv)) << ";";
      x.End();
    });
    AddValueLines<2>(blocks, p, c, [](const RenderVertex& v) {
      return std::array<float, 2>{v.tu, v.tv};
    });
    blocks.Add(8, [](TextLineBuilder& x) {
      x << "}";
      x.End();
    });
  }
  if (c.duplicates > 0) {
    blocks.Add(96, [&c, nv](TextLineBuilder& x) {
      x << "VertexDuplicationIndices {";
      x.End();
      x.Int(static_cast<std::int64_t>(nv)) << ";";
      x.End();
      x.Int(static_cast<std::int64_t>(nv) - c.duplicates) << ";";
      x.End();
    });
    AddLines(blocks, nv, vertexDigits + 3, [&c, nv](TextLineBuilder& x, std::size_t i) {
      x.PlainLine(kMaxNumberChars + 1, [&](char* q) {
        q = WriteInteger(q, c.vertexNumber[c.firstAtPosition[i]]);
        *q++ = i + 1 < nv ? ',' : ';';
        return q;
      });
    });
    blocks.Add(8, [](TextLineBuilder& x) {
      x << "}";
      x.End();
      x.End();
    });
  }

  blocks.Add(64, [&c, nt](TextLineBuilder& x) {
    x << "MeshMaterialList {";
    x.End();
    x.Int(static_cast<std::int64_t>(c.groups.size())) << ";";
    x.End();
    x.Int(static_cast<std::int64_t>(nt)) << ";";
    x.End();
  });
  // Lines "g," and "g;;" for the last.
  AddLines(blocks, nt, groupDigits + 3, [&p, &c, nt](TextLineBuilder& x, std::size_t i) {
    x.PlainLine(kMaxNumberChars + 2, [&](char* q) {
      q = WriteInteger(q, c.groupNumber[p.triangles[c.triangles[i]].group]);
      if (i + 1 < nt) {
        *q++ = ',';
      } else {
        *q++ = ';';
        *q++ = ';';
      }
      return q;
    });
  });
  blocks.Add(c.groups.size() * 16 + 16, [&c](TextLineBuilder& x) {
    for (std::size_t i = 0; i < c.groups.size(); ++i) {
      x << "{" << GroupTag(static_cast<std::int32_t>(i)) << "}";
      x.End();
    }
    x << "}";
    x.End();
    x << "}";
    x.End();
  });
}

bool IsMesh(const XCopy& c) {
  return c.vertexCount >= 3 && !c.triangles.empty();
}

}  // namespace

std::string XFileText(const Picture& p, std::string_view meshName) {
  const XCopy c = BuildCopy(p);
  if (!IsMesh(c)) return {};
  TextBlocks blocks;
  AddMesh(blocks, p, c, meshName);
  return blocks.Text();
}

Flag ExportX(AppState& app, const std::filesystem::path& path) {
  Picture& p = app.picture;
  const std::string meshName = IsValidPictureName(p.name) == 0 ? p.name : kUntitled;
  Recount(p);
  const XCopy copy = BuildCopy(p);
  if (!IsMesh(copy)) {
    SetStatus(app, "Das ist kein Mesh!");
    app.reporter->Beep();
    return kClear;
  }
  ReplacingFile file(path);
  TextBlocks blocks;
  AddMesh(blocks, p, copy, meshName);
  if (!blocks.WriteTo(file) || !file.Commit()) {
    SetStatus(app, "Fehler beim Speichern!");
    app.reporter->Beep();
    return kClear;
  }
  return kSet;
}

}  // namespace kel
