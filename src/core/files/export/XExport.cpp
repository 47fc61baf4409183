#include "files/export/XExport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/TextBlocks.h"
#include "files/export/TextLineBuilder.h"
#include "model/ModelOps.h"
#include "model/RepeatedRound4.h"
#include "model/WorkerParts.h"

namespace kel {

namespace {

// Below this many vertices per worker thread, starting the thread costs more than it saves.
constexpr std::size_t kVerticesPerPart = 16384;

// The picture as the file shows it, everything numbered from 0.
struct XCopy {
  std::vector<std::int32_t> groups;           // old index of each exported group
  std::vector<std::int32_t> groupNumber;      // old group -> exported number, -1 when left out
  std::vector<RenderVertex> vertices;         // values rounded to four decimals in single precision
  std::vector<std::int32_t> firstAtPosition;  // in the new numbering
  std::vector<std::int32_t> vertexNumber;     // old vertex -> exported number, -1 when unused
  std::vector<std::int32_t> triangles;        // old index of each live triangle
  std::int32_t duplicates = 0;                // vertices that are not the first at their position
};

float RoundSingle4(float v) { return RoundSingle(v); }

// RoundSingle with four decimals, remembering the last value of one component.
using RoundedComponent = RepeatedRounding<float, &RoundSingle4>;

XCopy BuildCopy(const Picture& p) {
  XCopy c;
  c.triangles.reserve(static_cast<std::size_t>(p.triangleCount()));
  // A group is exported when a live triangle belongs to it; with current member lists that is
  // exactly the groups whose member count is above zero.
  std::vector<char> hasMembers(p.groups.size(), 0);
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted)) continue;
    c.triangles.push_back(t);
    hasMembers[tri.group] = 1;
  }
  c.groupNumber.assign(p.groups.size(), -1);
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    if (!hasMembers[g]) continue;
    c.groupNumber[g] = static_cast<std::int32_t>(c.groups.size());
    c.groups.push_back(g);
  }
  c.vertexNumber.assign(p.vertices.size(), -1);
  c.firstAtPosition.reserve(static_cast<std::size_t>(p.vertexCount()));
  std::vector<std::int32_t> used;  // the vertices in use, in their order
  used.reserve(static_cast<std::size_t>(p.vertexCount()));
  // A first vertex at a position is never above the vertex (after a recount), so its number
  // is known in the same pass; only a picture that says otherwise takes a second pass.
  bool firstsAhead = false;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    const Vertex& vx = p.vertices[v];
    if (!IsSet(vx.inUse)) continue;
    const std::int32_t number = static_cast<std::int32_t>(used.size());
    c.vertexNumber[v] = number;
    used.push_back(v);
    if (vx.firstAtPosition > v) {
      firstsAhead = true;
    } else if (!firstsAhead) {
      const std::int32_t first = c.vertexNumber[vx.firstAtPosition];
      c.firstAtPosition.push_back(first);
      if (first != number) ++c.duplicates;
    }
  }
  // The values are rounded on a few worker threads on a large picture.
  c.vertices.resize(used.size());
  const std::size_t parts = WorkerParts(used.size(), kVerticesPerPart);
  RunParts(parts, [&](std::size_t part) {
    RoundedComponent x, y, z, nx, ny, nz, tu, tv;
    const PartRange range = RangeOfPart(used.size(), part, parts);
    for (std::size_t k = range.first; k < range.last; ++k) {
      const RenderVertex& r = p.vertices[used[k]].render;
      c.vertices[k] = MakeRenderVertex(x(r.x), y(r.y), z(r.z), nx(r.nx), ny(r.ny), nz(r.nz),
                                       tu(r.tu), tv(r.tv));
    }
  });
  if (firstsAhead) {
    c.firstAtPosition.clear();
    c.duplicates = 0;
    for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
      if (c.vertexNumber[v] < 0) continue;
      const std::int32_t first = c.vertexNumber[p.vertices[v].firstAtPosition];
      c.firstAtPosition.push_back(first);
      if (first != c.vertexNumber[v]) ++c.duplicates;
    }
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

// One line of a vertex list: the values separated by ";", then ";," or, for the last line,
// ";;". The line rules leave such a line as it is, so it goes straight into the buffer.
template <std::size_t N>
void WriteValueLine(TextLineBuilder& x, std::array<RepeatedFixed6, N>& columns,
                    const std::array<float, N>& values, bool last) {
  x.PlainLine(N * (kMaxNumberChars + 1) + 1, [&](char* out) {
    for (std::size_t k = 0; k < N; ++k) {
      out = columns[k].Write(out, values[k]);
      *out++ = ';';
    }
    *out++ = last ? ';' : ',';
    return out;
  });
}

// The lines of a vertex list, in blocks of their own; values(v) gives a vertex's numbers.
template <std::size_t N, class Values>
void AddValueLines(TextBlocks& blocks, const XCopy& c, Values values) {
  const std::size_t nv = c.vertices.size();
  AddLines(blocks, nv, N * 12 + 4, [&c, values, nv](TextLineBuilder& x, std::size_t i) {
    // Each block starts its own columns: a repeated value is only copied, never different.
    thread_local std::array<RepeatedFixed6, N> columns;
    if (i % TextBlocks::kLinesPerBlock == 0) columns = {};
    WriteValueLine<N>(x, columns, values(c.vertices[i]), i + 1 == nv);
  });
}

// The mesh in blocks: the head with the materials, the positions, the faces (once more after
// the normals), the normals, the texture pairs, the duplication indices and the material list.
void AddMesh(TextBlocks& blocks, const Picture& p, const XCopy& c, std::string_view meshName) {
  const std::size_t nv = c.vertices.size();
  const std::size_t nt = c.triangles.size();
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
  AddValueLines<3>(blocks, c, [](const RenderVertex& v) {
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
    faces.push_back(blocks.Add((to - from) * 30, [&p, &c, from, to, nt](TextLineBuilder& x) {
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

  bool anyNormal = false, anyTexel = false;
  for (const RenderVertex& v : c.vertices) {
    anyNormal = anyNormal || v.nx != 0 || v.ny != 0 || v.nz != 0;
    anyTexel = anyTexel || v.tu != 0 || v.tv != 0;
  }
  if (anyNormal) {
    blocks.Add(64, [nv](TextLineBuilder& x) {
      x << "MeshNormals {";
      x.End();
      x.Int(static_cast<std::int64_t>(nv)) << ";";
      x.End();
    });
    AddValueLines<3>(blocks, c, [](const RenderVertex& v) {
      return std::array<float, 3>{v.nx, v.ny, v.nz};
    });
    blocks.Add(8, blank);
    for (const std::size_t f : faces) blocks.Repeat(f);
    blocks.Add(8, [](TextLineBuilder& x) {
      x << "}";
      x.End();
    });
  }
  if (anyTexel) {
    blocks.Add(64, [nv](TextLineBuilder& x) {
      x << "MeshTextureCoords {";
      x.End();
      x.Int(static_cast<std::int64_t>(nv)) << ";";
      x.End();
    });
    AddValueLines<2>(blocks, c, [](const RenderVertex& v) {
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
    AddLines(blocks, nv, 8, [&c, nv](TextLineBuilder& x, std::size_t i) {
      x.PlainLine(kMaxNumberChars + 1, [&](char* q) {
        q = WriteInteger(q, c.firstAtPosition[i]);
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
  AddLines(blocks, nt, 6, [&p, &c, nt](TextLineBuilder& x, std::size_t i) {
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
  return c.vertices.size() >= 3 && !c.triangles.empty();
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
