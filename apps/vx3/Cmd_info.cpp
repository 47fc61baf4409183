// vx3 info: name, counts and groups of a picture file, as text or as one JSON object.

#include <charconv>
#include <cmath>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "files/PictureFile.h"

namespace kel::vx3 {
namespace {

// Numbers never depend on the locale.
template <typename T>
std::string Number(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(v)) return "null";
  }
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string Fixed4(double v) {
  if (!std::isfinite(v)) return std::to_string(v);
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
  return std::string(buf, res.ptr);
}

std::string JsonText(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (u < 0x20) {
          static const char* hex = "0123456789abcdef";
          out += "\\u00";
          out += hex[u >> 4];
          out += hex[u & 15];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string JsonVec(const Vec3d& v) {
  return "[" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + "]";
}

std::string JsonColour(const ColourValue& c) {
  return "[" + Number(c.r) + ", " + Number(c.g) + ", " + Number(c.b) + ", " + Number(c.a) + "]";
}

std::int32_t DeletedCount(const Picture& p) {
  std::int32_t n = 0;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) n += IsSet(p.triangles[t].deleted);
  return n;
}

// Every vertex and triangle record, for scripts that read a picture without parsing the file.
void WriteRecords(const Picture& p, std::ostream& out) {
  out << ",\n  \"vertices\": [";
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    const Vertex& vx = p.vertices[v];
    const VertexData& d = vx.data;
    out << (v > 1 ? ",\n" : "\n") << "    {\"index\": " << v << ", \"position\": "
        << JsonVec({d.x, d.y, d.z}) << ", \"normal\": " << JsonVec({d.nx, d.ny, d.nz})
        << ", \"uv\": [" << Number(d.tu) << ", " << Number(d.tv) << "], \"group\": " << vx.group
        << ", \"firstAtPosition\": " << vx.firstAtPosition
        << ", \"inUse\": " << ToFlag(IsSet(vx.inUse)) << "}";
  }
  out << "\n  ],\n  \"triangles\": [";
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    out << (t > 1 ? ",\n" : "\n") << "    {\"index\": " << t << ", \"corners\": ["
        << tri.corners[0] << ", " << tri.corners[1] << ", " << tri.corners[2]
        << "], \"normal\": " << JsonVec(tri.normal) << ", \"group\": " << tri.group
        << ", \"visible\": " << ToFlag(IsSet(tri.visible))
        << ", \"deleted\": " << ToFlag(IsSet(tri.deleted)) << "}";
  }
  out << "\n  ]";
}

void WriteJson(const Picture& p, std::ostream& out, bool all) {
  out << "{\n";
  out << "  \"name\": " << JsonText(p.name) << ",\n";
  out << "  \"groupCount\": " << p.groupCount() << ",\n";
  out << "  \"vertexCount\": " << p.vertexCount() << ",\n";
  out << "  \"triangleCount\": " << p.triangleCount() << ",\n";
  out << "  \"deletedCount\": " << DeletedCount(p) << ",\n";
  out << "  \"positionCount\": " << p.positionCount << ",\n";
  out << "  \"sharedPositionCount\": " << p.sharedPositionCount << ",\n";
  out << "  \"centre\": " << JsonVec(p.centre) << ",\n";
  out << "  \"pointerPosition\": " << JsonVec(p.pointerPosition) << ",\n";
  out << "  \"viewAngle\": " << p.viewAngle << ",\n";
  out << "  \"groups\": [";
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    const Group& gr = p.groups[g];
    const Material& m = gr.material;
    out << (g ? ",\n" : "\n");
    out << "    {\"index\": " << g << ", \"name\": " << JsonText(gr.name)
        << ", \"memberCount\": " << gr.memberCount
        << ", \"textureFile\": " << JsonText(gr.textureFile)
        << ", \"previewFile\": " << JsonText(gr.previewFile)
        << ", \"visible\": " << ToFlag(IsSet(gr.visible)) << ",\n"
        << "     \"material\": {\"diffuse\": " << JsonColour(m.diffuse)
        << ", \"ambient\": " << JsonColour(m.ambient)
        << ", \"specular\": " << JsonColour(m.specular)
        << ", \"emissive\": " << JsonColour(m.emissive) << ", \"power\": " << Number(m.power)
        << "}}";
  }
  out << "\n  ]";
  if (all) WriteRecords(p, out);
  out << "\n}\n";
}

void WriteText(const Picture& p, std::ostream& out) {
  auto vec = [](const Vec3d& v) { return Fixed4(v.x) + " " + Fixed4(v.y) + " " + Fixed4(v.z); };
  out << "Name: " << p.name << "\n";
  out << "Gruppen: " << p.groupCount() << "\n";
  out << "Vertizen: " << p.vertexCount() << " (Positionen: " << p.positionCount
      << ", an geteilter Position: " << p.sharedPositionCount << ")\n";
  out << "Dreiecke: " << p.triangleCount() << " (davon gelöscht: " << DeletedCount(p) << ")\n";
  out << "Mitte: " << vec(p.centre) << "\n";
  out << "Zeiger: " << vec(p.pointerPosition) << ", Blickrichtung: " << p.viewAngle << "\n";
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    const Group& gr = p.groups[g];
    out << "Gruppe " << g << " \"" << gr.name << "\": " << gr.memberCount << " Dreiecke, Textur "
        << gr.textureFile << ", Vorschau " << gr.previewFile
        << (IsSet(gr.visible) ? ", sichtbar" : ", unsichtbar") << "\n";
  }
}

}  // namespace

int RunInfo(const std::vector<std::string>& args) {
  std::string file;
  bool json = false, all = false;
  for (const std::string& a : args) {
    if (a == "--json") {
      json = true;
    } else if (a == "--alles") {
      all = true;
    } else if (a.starts_with("--") || !file.empty()) {
      return Fail("Aufruf: vx3 info DATEI.Vx3 [--json [--alles]]");
    } else {
      file = a;
    }
  }
  if (file.empty() || (all && !json)) return Fail("Aufruf: vx3 info DATEI.Vx3 [--json [--alles]]");
  try {
    AppState app;
    if (const std::int32_t code = LoadPictureFile(app, file))
      return FailLoad(code, file);
    std::ostringstream out;
    if (json)
      WriteJson(app.picture, out, all);
    else
      WriteText(app.picture, out);
    std::cout << out.str();
    return 0;
  } catch (const std::exception& e) {
    return Fail("Fehler beim Lesen von " + file + ": " + ExceptionText(e));
  }
}

}  // namespace kel::vx3
