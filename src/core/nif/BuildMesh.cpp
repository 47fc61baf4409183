/*
 * Plans the blocks of a mesh file from the picture's groups. BuildMesh first counts and checks,
 * and returns a refusal before PlanMesh replaces the old plan; after that it lays out the blocks
 * one after the other. While it does so, plan.blockCount is the number of the last block given
 * out, and each new block raises it before using it; only the last step turns it into a real
 * count. GroupIndex supplies each shape with its vertices and triangles, and CheckShape ensures
 * that they fit the 16-bit fields filled by BuildShapeData.
 */
#include "nif/BuildMesh.h"

#include <cstdio>

#include "model/Geometry.h"
#include "model/ModelOps.h"

namespace kel::nif {

namespace {

// The picture's vertices and live triangles sorted by group once, so that each shape takes its
// own in ascending order without scanning the whole picture again.
struct GroupIndex {
  std::vector<std::vector<std::int32_t>> vertices;   // per group, ascending
  std::vector<std::vector<std::int32_t>> triangles;  // per group, live ones, ascending
  // Counts from 0, unlike picture vertices: if a group holds vertices 5, 8 and 9, their entries
  // are 0, 1 and 2. A vertex without a valid group keeps -1.
  std::vector<std::int32_t> local;  // per vertex: its number within its group's list

  explicit GroupIndex(const Picture& p) {
    const std::size_t groups = static_cast<std::size_t>(p.groupCount()) + 1;
    // One list more than groupCount(), because group 0, the ungrouped part, can serve as
    // collision.
    vertices.resize(groups);
    triangles.resize(groups);
    local.assign(static_cast<std::size_t>(p.vertexCount()) + 1, -1);
    for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
      const std::int32_t g = p.vertices[static_cast<std::size_t>(v)].group;
      if (g < 0 || g > p.groupCount()) continue;
      auto& list = vertices[static_cast<std::size_t>(g)];
      local[static_cast<std::size_t>(v)] = static_cast<std::int32_t>(list.size());
      list.push_back(v);
    }
    for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
      const Triangle& tr = p.triangles[static_cast<std::size_t>(t)];
      if (IsSet(tr.deleted)) continue;
      if (tr.group < 0 || tr.group > p.groupCount()) continue;
      triangles[static_cast<std::size_t>(tr.group)].push_back(t);
    }
  }
};

bool Textured(const Group& g) {
  return g.textureFile != kNoFile;
}

std::string Trim(const std::string& t) {
  const auto b = t.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  const auto e = t.find_last_not_of(' ');
  return t.substr(b, e - b + 1);
}

// The shape data of group g; its number is the next block.
void BuildShapeData(ConverterState& s, const GroupIndex& index, std::int32_t g, ShapeBlock& shape) {
  MeshPlan& plan = s.plan;
  const Picture& p = s.picture;
  const Group& gr = p.groups[static_cast<std::size_t>(g)];
  plan.blockCount += 1;
  plan.blockKind[static_cast<std::size_t>(plan.blockCount)] = kShapeData;
  shape.data = plan.blockCount;

  ShapeDataBlock d;
  d.group = g;
  d.number = plan.blockCount;
  for (std::int32_t v : index.vertices[static_cast<std::size_t>(g)]) {
    const RenderVertex& r = p.vertices[static_cast<std::size_t>(v)].render;
    // Y and Z change places in positions and normals alike.
    d.vertices.push_back({r.x, r.z, r.y, r.nx, r.nz, r.ny, r.tu, r.tv});
  }
  for (std::int32_t t : index.triangles[static_cast<std::size_t>(g)]) {
    const auto& c = p.triangles[static_cast<std::size_t>(t)].corners;
    // Swapping two axes mirrors the shape, which would turn its triangles inside out; taking the
    // corners as 0, 2, 1 reverses the winding and makes up for it.
    for (int k : {0, 2, 1})
      d.triangles.push_back(static_cast<std::int16_t>(index.local[static_cast<std::size_t>(c[k])]));
  }
  d.vertexCount = static_cast<std::int16_t>(d.vertices.size());
  // The list holds three corner numbers per triangle, so 12 entries are 4 triangles.
  d.triangleCount = static_cast<std::int16_t>(d.triangles.size() / 3);
  d.normalsMarker = kNormalsMarker;
  d.uvSetCount = Textured(gr) ? 1 : 0;
  d.uvMarker = Textured(gr) ? kUvMarker : 0;
  d.centreX = RoundSingle(gr.centre.x);
  d.centreZ = RoundSingle(gr.centre.z);
  d.centreY = RoundSingle(gr.centre.y);
  d.radius = s.marks[static_cast<std::size_t>(g)].radius;
  plan.shapeData.push_back(std::move(d));
}

// Refuses a shape whose counts or corners cannot be stored: the file holds 16-bit vertex and
// triangle counts and local vertex numbers within the shape.
std::optional<Message> CheckShape(const Picture& p, const GroupIndex& index, std::int32_t g,
                                  std::int32_t ordinal) {
  const auto& verts = index.vertices[static_cast<std::size_t>(g)];
  const auto& tris = index.triangles[static_cast<std::size_t>(g)];
  // ordinal counts from 1 in the order the shapes are made, so collision groups are numbered on
  // after the visible ones.
  const std::string prefix = "Ungültig! Die " + std::to_string(ordinal) + ". sichtbare Gruppe hat ";
  if (verts.size() > static_cast<std::size_t>(kMaxShapeVertices))
    return Message{"Zu viele Vertizen", prefix + "zu viele Vertizen. (max 32767)"};
  if (tris.size() > static_cast<std::size_t>(kMaxShapeVertices))
    return Message{"Zu viele Dreiecke", prefix + "zu viele Dreiecke. (max 32767)"};
  // A corner from another group would get a local number that belongs to that group's list and
  // point to a wrong vertex here.
  for (std::int32_t t : tris)
    for (std::int32_t c : p.triangles[static_cast<std::size_t>(t)].corners)
      if (p.vertices[static_cast<std::size_t>(c)].group != g)
        return Message{"Ungültige Ecken", prefix + "Dreiecke mit Vertizen anderer Gruppen."};
  return std::nullopt;
}

}  // namespace

std::string FourDigits(std::int32_t n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(n));
  return buf;
}

void PlanMesh(MeshPlan& plan, std::int32_t visible, std::int32_t collision) {
  plan = MeshPlan{};
  // Room for the largest case: a visible group takes up to five blocks (shape, texturing, source
  // texture, material, data), a collision group two, and the two nodes come on top. For 2 visible
  // and 1 collision group that is 15 entries, of which at most 14 are used. BuildMesh cuts off the
  // rest.
  plan.blockKind.assign(static_cast<std::size_t>(5 * visible + 2 * collision + 3), kNoBlock);
  plan.shapes.reserve(static_cast<std::size_t>(visible + collision));
  plan.shapeData.reserve(static_cast<std::size_t>(visible + collision));
  // The root is block 0, so the last number given out is 0 and the next block becomes 1.
  plan.blockCount = 0;
  plan.blockKind[0] = kRootNode;
  plan.nodes[0].number = 0;
  plan.nodes[0].flags = 10;
}

std::vector<std::string> BlockListEntries(const MeshPlan& plan) {
  std::vector<std::string> list{"Header"};
  // Needs the finished blockCount; during planning it is one less, and the last block would be
  // missing.
  for (std::int32_t n = 0; n < plan.blockCount; ++n)
    list.push_back(FourDigits(n) + BlockLabel(plan.KindOf(n)));
  list.push_back("Footer");
  return list;
}

BuildResult BuildMesh(ConverterState& s, CollisionMode mode, const std::string& meshName) {
  BuildResult result;
  if (s.pictureReady != kSet) return result;
  Picture& p = s.picture;
  if (p.groupCount() == 0) {
    result.refusal = Message{"'Ungruppiert' allein genügt nicht", "Das 3d-Bild hat keine Gruppen!",
                             FocusTarget::kFileList};
    return result;
  }

  // Counting.
  std::int32_t visible = 0, collision = 0;
  // Starts at group 0, which counts when it is marked for collision but never as a visible group.
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    GroupMarks& m = s.marks[static_cast<std::size_t>(g)];
    const Group& gr = p.groups[static_cast<std::size_t>(g)];
    m.placed = kClear;
    // In the other modes old collision marks are cleared, so the later loop can go by the mark
    // alone without asking for the mode.
    if (mode != CollisionMode::kByGroups) m.collision = kClear;
    if (gr.memberCount <= 0) continue;
    if (mode == CollisionMode::kByGroups && IsSet(m.collision))
      ++collision;
    else if (g >= 1)
      ++visible;
  }
  if (mode == CollisionMode::kByGroups && collision == 0) {
    result.refusal =
        Message{"Kollisions-Optionen ungültig!",
                "Es sind keine Gruppen für die Kollision festgelegt", FocusTarget::kCollisionCheck};
    return result;
  }
  if (visible == 0) {
    result.refusal = Message{"Keine sichtbaren Gruppen!",
                             "Es gibt keine Gruppen die irgendwelche Dreiecke enthalten"};
    return result;
  }
  const std::string name = Trim(meshName);
  // 0 stands for a valid name; the check is made on the trimmed name, which is also the one used
  // in the plan.
  if (IsValidPictureName(name) != 0) {
    result.refusal =
        Message{"Ungültiger Name!", "Der Name für das Mesh ist ungültig", FocusTarget::kMeshName};
    return result;
  }

  // The groups in the order their shapes will be made: visible ones from group 1 upward, then
  // the collision groups from group 0 upward.
  std::vector<std::int32_t> visibleGroups, collisionGroups;
  // Tests the same conditions as the counting above, so the lists have exactly visible and
  // collision entries; the loops below index them by those counts.
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    const bool members = p.groups[static_cast<std::size_t>(g)].memberCount > 0;
    const bool coll = IsSet(s.marks[static_cast<std::size_t>(g)].collision);
    if (!members) continue;
    if (coll)
      collisionGroups.push_back(g);
    else if (g >= 1)
      visibleGroups.push_back(g);
  }
  const GroupIndex index(p);
  std::int32_t ordinal = 0;
  for (const auto* list : {&visibleGroups, &collisionGroups})
    for (std::int32_t g : *list)
      if (auto bad = CheckShape(p, index, g, ++ordinal)) {
        result.refusal = bad;
        return result;
      }

  MeshPlan& plan = s.plan;
  const std::int32_t c = mode == CollisionMode::kByGroups ? collision : 0;
  PlanMesh(plan, visible, c);
  NodeBlock& root = plan.nodes[0];
  root.name = name;
  std::int32_t firstPlace = 0;
  // Places not filled later stay -1. Without collision the children start with one empty place.
  // With collision groups there are c empty places, then the visible shapes, then the collision
  // root: 2 collision and 3 visible groups give six places, with shapes in 2 to 4 and the root
  // node for collision in 5. With all visible, only the shapes are listed.
  switch (mode) {
    case CollisionMode::kNone:
      root.children.assign(static_cast<std::size_t>(visible) + 1, -1);
      firstPlace = 1;
      break;
    case CollisionMode::kByGroups:
      root.children.assign(static_cast<std::size_t>(c + visible) + 1, -1);
      firstPlace = c;
      break;
    case CollisionMode::kAllVisible:
      root.children.assign(static_cast<std::size_t>(visible), -1);
      firstPlace = 0;
      break;
  }

  std::int32_t materialCount = 0;
  for (std::int32_t k = 0; k < visible; ++k) {
    const std::int32_t g = visibleGroups[static_cast<std::size_t>(k)];
    const Group& gr = p.groups[static_cast<std::size_t>(g)];
    // The order of the blocks fixes their numbers. A single textured group gives shape 1,
    // texturing 2, source texture 3, material 4 and data 5; without a texture the material is 2
    // and the data 3.
    plan.blockCount += 1;
    plan.blockKind[static_cast<std::size_t>(plan.blockCount)] = kShape;
    root.children[static_cast<std::size_t>(firstPlace + k)] = plan.blockCount;
    ShapeBlock shape;
    shape.group = g;
    shape.number = plan.blockCount;
    shape.name = "Tri " + name + " " + std::to_string(k);
    shape.flags = 4;
    if (Textured(gr)) {
      plan.blockCount += 1;
      plan.blockKind[static_cast<std::size_t>(plan.blockCount)] = kTexturing;
      shape.properties.push_back(plan.blockCount);
      // Names its source texture in advance as the next number, so that block has to follow
      // directly.
      plan.texturing.push_back({g, plan.blockCount, plan.blockCount + 1});
      plan.blockCount += 1;
      plan.blockKind[static_cast<std::size_t>(plan.blockCount)] = kSourceTexture;
      plan.sourceTextures.push_back({g, plan.blockCount, gr.textureFile});
    }
    plan.blockCount += 1;
    plan.blockKind[static_cast<std::size_t>(plan.blockCount)] = kMaterialBlock;
    shape.properties.push_back(plan.blockCount);
    plan.materials.push_back(
        {g, plan.blockCount, "Material #" + FourDigits(++materialCount), 1, gr.material});
    // Fills in shape.data, so it has to run before the shape is moved into the plan.
    BuildShapeData(s, index, g, shape);
    plan.shapes.push_back(std::move(shape));
    s.marks[static_cast<std::size_t>(g)].placed = kSet;
  }

  if (mode == CollisionMode::kByGroups) {
    plan.blockCount += 1;
    plan.blockKind[static_cast<std::size_t>(plan.blockCount)] = kCollisionRoot;
    NodeBlock& rc = plan.nodes[1];
    rc.number = plan.blockCount;
    rc.name.clear();
    rc.flags = 3;
    rc.children.assign(static_cast<std::size_t>(c), -1);
    // The last place among the root's children was kept free for this node.
    root.children.back() = rc.number;
    for (std::int32_t j = 0; j < c; ++j) {
      const std::int32_t g = collisionGroups[static_cast<std::size_t>(j)];
      plan.blockCount += 1;
      plan.blockKind[static_cast<std::size_t>(plan.blockCount)] = kShape;
      rc.children[static_cast<std::size_t>(j)] = plan.blockCount;
      // Collision shapes get neither name nor properties, and so no texture or material blocks.
      ShapeBlock shape;
      shape.group = g;
      shape.number = plan.blockCount;
      shape.flags = 2;
      BuildShapeData(s, index, g, shape);
      plan.shapes.push_back(std::move(shape));
      s.marks[static_cast<std::size_t>(g)].placed = kSet;
    }
  }

  // From last number to count: with blocks 0 to 5 the value goes from 5 to 6. blockKind is then
  // cut to exactly that length.
  plan.blockCount += 1;
  plan.blockKind.resize(static_cast<std::size_t>(plan.blockCount));
  result.planned = true;
  // Built after the final count, which the list and the caption text both depend on.
  result.blockList = BlockListEntries(plan);
  result.blockCountText = "Blocks: " + std::to_string(plan.blockCount);
  result.saveCaption = "5. " + name + ".nif speichern";
  return result;
}

}  // namespace kel::nif
