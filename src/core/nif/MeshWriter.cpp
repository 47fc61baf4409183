#include "nif/MeshWriter.h"

#include "files/BinaryIo.h"

namespace kel::nif {

namespace {

// Name, extra data and controller: the start of every block but the shape data.
void ObjectPart(BinaryWriter& w, const std::string& name) {
  w.Text(name);
  w.I32(-1);
  w.I32(-1);
}

// Flags, an identity placement at the origin, no velocity, the properties, no bounding box.
void PlacementPart(BinaryWriter& w, std::int16_t flags, const std::vector<std::int32_t>& props) {
  w.I16(flags);
  for (int i = 0; i < 3; ++i) w.F32(0);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) w.F32(r == c ? 1.0f : 0.0f);
  w.F32(1.0f);
  for (int i = 0; i < 3; ++i) w.F32(0);
  w.I32(static_cast<std::int32_t>(props.size()));
  for (std::int32_t p : props) w.I32(p);
  w.I32(0);
}

void Node(BinaryWriter& w, const NodeBlock& n, std::int16_t kind) {
  w.Text(BlockTypeName(kind));
  ObjectPart(w, n.name);
  PlacementPart(w, n.flags, {});
  w.I32(static_cast<std::int32_t>(n.children.size()));
  for (std::int32_t c : n.children) w.I32(c);
  w.I32(0);  // effects
}

void Shape(BinaryWriter& w, const ShapeBlock& s) {
  w.Text(BlockTypeName(kShape));
  ObjectPart(w, s.name);
  PlacementPart(w, s.flags, s.properties);
  w.I32(s.data);
  w.I32(-1);  // skin instance
}

void Texturing(BinaryWriter& w, const TexturingBlock& t) {
  w.Text(BlockTypeName(kTexturing));
  ObjectPart(w, "");
  w.I16(0);                   // flags
  w.I32(2);                   // apply mode
  w.I32(7);                   // texture count
  w.I32(kBaseTextureMarker);  // base texture present: this value, not 1
  w.I32(t.source);
  w.I32(3);  // clamp mode
  w.I32(2);  // filter mode
  w.I32(0);  // UV set
  w.I16(0);
  w.I16(-75);
  w.I16(0);
  for (int i = 0; i < 6; ++i) w.I32(0);  // dark, detail, gloss, glow, bump map, decal
}

void SourceTexture(BinaryWriter& w, const SourceTextureBlock& t) {
  w.Text(BlockTypeName(kSourceTexture));
  ObjectPart(w, "");
  w.U8(1);  // external file
  w.Text(t.textureFile);
  w.I32(5);  // pixel layout
  w.I32(1);  // use mipmaps
  w.I32(3);  // alpha format
  w.U8(1);   // static
}

// The power is not written; glossiness comes from the emissive alpha, alpha from the ambient.
void MaterialProp(BinaryWriter& w, const MaterialBlock& m) {
  w.Text(BlockTypeName(kMaterialBlock));
  ObjectPart(w, m.name);
  w.I16(m.flags);
  const Material& c = m.colours;
  for (const ColourValue* v : {&c.ambient, &c.diffuse, &c.specular, &c.emissive}) {
    w.F32(v->r);
    w.F32(v->g);
    w.F32(v->b);
  }
  w.F32(c.emissive.a);
  w.F32(c.ambient.a);
}

void ShapeData(BinaryWriter& w, const ShapeDataBlock& d) {
  w.Text(BlockTypeName(kShapeData));
  w.I16(d.vertexCount);
  w.I32(kVerticesMarker);  // vertices present: this value, not 1
  for (const FileVertex& v : d.vertices) {
    w.F32(v.x);
    w.F32(v.z);
    w.F32(v.y);
  }
  w.I32(d.normalsMarker);
  for (const FileVertex& v : d.vertices) {
    w.F32(v.nx);
    w.F32(v.nz);
    w.F32(v.ny);
  }
  w.F32(d.centreX);
  w.F32(d.centreZ);
  w.F32(d.centreY);
  w.F32(d.radius);
  w.I32(0);  // no vertex colours
  w.I16(d.uvSetCount);
  w.I32(d.uvMarker);
  if (d.uvSetCount == 1)
    for (const FileVertex& v : d.vertices) {
      w.F32(v.tu);
      w.F32(v.tv);
    }
  w.I16(d.triangleCount);
  w.I32(3 * static_cast<std::int32_t>(d.triangleCount));
  for (std::int16_t c : d.triangles) w.I16(c);
  w.I16(0);  // match groups
}

}  // namespace

std::vector<std::uint8_t> EncodeMesh(const MeshPlan& plan) {
  BinaryWriter w;
  w.Text("NetImmerse File Format, Version 4.0.0.2", true);
  w.U8(0x0A);
  for (std::uint8_t b : {0x02, 0x00, 0x00, 0x04}) w.U8(b);
  w.I32(plan.blockCount);
  for (std::int32_t n = 0; n < plan.blockCount; ++n) {
    switch (plan.KindOf(n)) {
      case kRootNode:
        Node(w, plan.nodes[0], kRootNode);
        break;
      case kCollisionRoot:
        Node(w, plan.nodes[1], kCollisionRoot);
        break;
      case kShape:
        Shape(w, *plan.Shape(n));
        break;
      case kTexturing:
        Texturing(w, *plan.Texturing(n));
        break;
      case kSourceTexture:
        SourceTexture(w, *plan.SourceTexture(n));
        break;
      case kMaterialBlock:
        MaterialProp(w, *plan.MaterialOf(n));
        break;
      case kShapeData:
        ShapeData(w, *plan.ShapeData(n));
        break;
      default:
        break;
    }
  }
  w.I32(1);  // one root
  w.I32(0);  // the root is block 0
  return std::move(w.data());
}

std::filesystem::path MeshPath(const ConverterState& s) {
  return MeshFolder(s) / (s.plan.nodes[0].name + ".nif");
}

std::optional<Message> WriteMeshFile(const MeshPlan& plan, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = EncodeMesh(plan);
  if (WriteFileAtomically(path, bytes)) return std::nullopt;
  return Message{"Fehler!", "Das Mesh konnte nicht gespeichert werden:\r\n" + path.string()};
}

Message SavedMessage(const std::filesystem::path& path) {
  return Message{"Fertig", path.string() + "\r\ngespeichert", FocusTarget::kFileList};
}

}  // namespace kel::nif
