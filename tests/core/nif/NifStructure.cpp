/*
 * Turns the bytes of a mesh file into a list of blocks plus a list of errors. ReadNifStructure
 * drives one Cursor through header, blocks and footer; Block reads the type name and hands the
 * shared pieces to ObjectPart, PlacementPart and ShapeData. The Cursor writes into the error list
 * of the NifFile being filled and stops at its first failure. Only after a complete walk are the
 * references between blocks checked, and that second pass can report several errors at once.
 */
#include "NifStructure.h"

#include <cstring>
#include <map>
#include <set>

namespace kel::test {

namespace {

// A reading position with a sticky failure: once ok_ is false, reads return zero or empty text,
// the position stays put and further messages are dropped. It keeps references only, so the bytes
// and the error list must outlive it.
class Cursor {
 public:
  Cursor(const std::vector<std::uint8_t>& b, std::vector<std::string>& errors)
      : b_(b), errors_(errors) {}
  bool ok() const { return ok_; }
  std::size_t pos() const { return pos_; }
  std::size_t left() const { return b_.size() - pos_; }

  template <class T>
  T Get() {
    T v{};
    if (!ok_ || left() < sizeof(T)) {
      Fail("file ends early at " + std::to_string(pos_));
      return v;
    }
    std::memcpy(&v, b_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  std::string Raw(std::size_t n) {
    if (!ok_ || left() < n) {
      Fail("file ends early at " + std::to_string(pos_));
      return "";
    }
    std::string s(reinterpret_cast<const char*>(b_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  std::string Text() {
    const auto n = Get<std::int32_t>();
    // The sign is tested before the cast, since a negative length would become a huge unsigned
    // one. If reading the length failed, n is 0 and Raw returns empty text.
    if (n < 0 || static_cast<std::size_t>(n) > left()) {
      Fail("bad text length at " + std::to_string(pos_));
      return "";
    }
    return Raw(static_cast<std::size_t>(n));
  }
  template <class T>
  void Expect(T want, const std::string& what) {
    const T got = Get<T>();
    if (ok_ && got != want)
      Fail(what + ": " + std::to_string(got) + " instead of " + std::to_string(want));
  }
  void Fail(const std::string& e) {
    if (ok_) errors_.push_back(e);
    ok_ = false;
  }

 private:
  const std::vector<std::uint8_t>& b_;
  std::vector<std::string>& errors_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

void ObjectPart(Cursor& c, NifBlock& b) {
  b.name = c.Text();
  c.Expect<std::int32_t>(-1, b.type + " extra data");
  c.Expect<std::int32_t>(-1, b.type + " controller");
}

void PlacementPart(Cursor& c, NifBlock& b) {
  b.flags = c.Get<std::int16_t>();
  // Sixteen values: three zeros, the nine of an identity matrix, a 1 and three more zeros. Zero
  // and one are exact as floats, so comparing without a tolerance works.
  const float want[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0};
  for (float w : want) c.Expect<float>(w, b.type + " placement");
  const auto p = c.Get<std::int32_t>();
  // The ok() test ends the loop when the bytes run out, so a corrupt count cannot keep it running;
  // the read that fails still adds one zero.
  for (std::int32_t i = 0; i < p && c.ok(); ++i) b.properties.push_back(c.Get<std::int32_t>());
  c.Expect<std::int32_t>(0, b.type + " bounding box");
}

void ShapeData(Cursor& c, NifShapeData& d) {
  d.vertexCount = c.Get<std::int16_t>();
  // A negative count is taken as zero here, because the cast would otherwise turn it into an
  // enormous loop limit.
  const std::size_t n = d.vertexCount < 0 ? 0 : static_cast<std::size_t>(d.vertexCount);
  c.Expect<std::int32_t>(25708656, "vertices present");
  for (std::size_t i = 0; i < 3 * n && c.ok(); ++i) d.positions.push_back(c.Get<float>());
  c.Expect<std::int32_t>(12120764, "normals present");
  for (std::size_t i = 0; i < 3 * n && c.ok(); ++i) d.normals.push_back(c.Get<float>());
  for (float& v : d.centre) v = c.Get<float>();
  d.radius = c.Get<float>();
  c.Expect<std::int32_t>(0, "vertex colours");
  d.uvSets = c.Get<std::int16_t>();
  d.uvMarker = c.Get<std::int32_t>();
  if (d.uvSets == 1) {
    if (d.uvMarker != 13126844) c.Fail("UV marker with one set");
    for (std::size_t i = 0; i < 2 * n && c.ok(); ++i) d.uvs.push_back(c.Get<float>());
  } else if (d.uvSets != 0 || d.uvMarker != 0) {
    c.Fail("UV sets without texture");
  }
  const auto t = c.Get<std::int16_t>();
  // The product is computed as int and stored in 32 bits: 32766 triangles give 98298 corners, more
  // than an int16 holds.
  c.Expect<std::int32_t>(3 * t, "triangle points");
  for (std::int32_t i = 0; i < 3 * t && c.ok(); ++i) {
    const auto v = c.Get<std::int16_t>();
    // Corners count from 0 within the shape, so four vertices allow 0 to 3.
    if (v < 0 || v >= d.vertexCount) c.Fail("triangle corner outside the shape");
    d.triangles.push_back(v);
  }
  c.Expect<std::int16_t>(0, "match groups");
}

void Block(Cursor& c, NifBlock& b) {
  b.type = c.Text();
  if (b.type == "NiNode" || b.type == "RootCollisionNode") {
    ObjectPart(c, b);
    PlacementPart(c, b);
    if (!b.properties.empty()) c.Fail("node with properties");
    const auto n = c.Get<std::int32_t>();
    for (std::int32_t i = 0; i < n && c.ok(); ++i) b.children.push_back(c.Get<std::int32_t>());
    c.Expect<std::int32_t>(0, "effects");
  } else if (b.type == "NiTriShape") {
    ObjectPart(c, b);
    PlacementPart(c, b);
    b.data = c.Get<std::int32_t>();
    c.Expect<std::int32_t>(-1, "skin instance");
  } else if (b.type == "NiTexturingProperty") {
    ObjectPart(c, b);
    c.Expect<std::int16_t>(0, "texturing flags");
    c.Expect<std::int32_t>(2, "apply mode");
    c.Expect<std::int32_t>(7, "texture count");
    c.Expect<std::int32_t>(12421360, "base texture present");
    b.source = c.Get<std::int32_t>();
    c.Expect<std::int32_t>(3, "clamp mode");
    c.Expect<std::int32_t>(2, "filter mode");
    c.Expect<std::int32_t>(0, "UV set");
    c.Expect<std::int16_t>(0, "texturing value 1");
    c.Expect<std::int16_t>(-75, "texturing value 2");
    c.Expect<std::int16_t>(0, "texturing value 3");
    // The base texture above is the first of the seven announced slots; these six zeros are the
    // rest.
    for (int i = 0; i < 6; ++i) c.Expect<std::int32_t>(0, "further textures");
  } else if (b.type == "NiSourceTexture") {
    ObjectPart(c, b);
    c.Expect<std::uint8_t>(1, "external file");
    b.textureFile = c.Text();
    c.Expect<std::int32_t>(5, "pixel layout");
    c.Expect<std::int32_t>(1, "mipmaps");
    c.Expect<std::int32_t>(3, "alpha format");
    c.Expect<std::uint8_t>(1, "static");
  } else if (b.type == "NiMaterialProperty") {
    ObjectPart(c, b);
    b.flags = c.Get<std::int16_t>();
    // Four colours of three parts each make 12 values, followed by two alphas.
    for (int i = 0; i < 14; ++i) b.colours.push_back(c.Get<float>());
  } else if (b.type == "NiTriShapeData") {
    ShapeData(c, b.shape);
  } else {
    // Blocks carry no length of their own, so an unknown one cannot be skipped and the walk has to
    // end here.
    c.Fail("unknown block type \"" + b.type + "\"");
  }
}

// Checks one reference and counts it in uses. -1 means no reference and passes uncounted, so
// callers that require one test for -1 themselves. A target of the wrong kind is reported but
// still counted, which keeps it from also being reported as unreferenced.
void CheckRef(NifFile& f, std::int32_t ref, const std::set<std::string>& kinds,
              const std::string& where, std::map<std::int32_t, int>& uses) {
  if (ref == -1) return;
  if (ref < 0 || ref >= static_cast<std::int32_t>(f.blocks.size())) {
    f.errors.push_back(where + " points at missing block " + std::to_string(ref));
    return;
  }
  const std::string& t = f.blocks[static_cast<std::size_t>(ref)].type;
  if (!kinds.count(t)) f.errors.push_back(where + " points at a " + t);
  ++uses[ref];
}

}  // namespace

NifFile ReadNifStructure(const std::vector<std::uint8_t>& bytes) {
  NifFile f;
  Cursor c(bytes, f.errors);
  if (c.Raw(39) != "NetImmerse File Format, Version 4.0.0.2") c.Fail("header line");
  c.Expect<std::uint8_t>(0x0A, "line end");
  c.Expect<std::uint32_t>(0x04000002u, "version");
  f.blockCount = c.Get<std::int32_t>();
  for (std::int32_t i = 0; i < f.blockCount && c.ok(); ++i) {
    NifBlock b;
    Block(c, b);
    f.blocks.push_back(std::move(b));
  }
  c.Expect<std::int32_t>(1, "root count");
  c.Expect<std::int32_t>(0, "root block");
  if (c.ok() && c.left() != 0) f.errors.push_back(std::to_string(c.left()) + " bytes left over");
  // With blocks missing after a broken walk, the reference checks would only add errors that
  // follow from the first.
  if (!c.ok()) return f;

  if (f.blocks.empty() || f.blocks[0].type != "NiNode") f.errors.push_back("block 0 is no root");
  std::map<std::int32_t, int> uses;
  for (std::size_t i = 0; i < f.blocks.size(); ++i) {
    const NifBlock& b = f.blocks[i];
    const std::string where = "block " + std::to_string(i);
    for (std::int32_t ch : b.children)
      CheckRef(f, ch, {"NiTriShape", "RootCollisionNode"}, where + " child", uses);
    for (std::int32_t p : b.properties)
      CheckRef(f, p, {"NiTexturingProperty", "NiMaterialProperty"}, where + " property", uses);
    if (b.type == "NiTriShape") {
      if (b.data == -1) f.errors.push_back(where + " has no data");
      CheckRef(f, b.data, {"NiTriShapeData"}, where + " data", uses);
    }
    if (b.type == "NiTexturingProperty") {
      if (b.source == -1) f.errors.push_back(where + " has no source");
      CheckRef(f, b.source, {"NiSourceTexture"}, where + " source", uses);
    }
  }
  // Every block but the root hangs in the tree exactly once.
  for (std::size_t i = 1; i < f.blocks.size(); ++i) {
    // Looking up a block nobody referenced inserts a zero, so it is reported as referenced 0
    // times.
    const int n = uses[static_cast<std::int32_t>(i)];
    if (n != 1)
      f.errors.push_back("block " + std::to_string(i) + " is referenced " + std::to_string(n) +
                         " times");
  }
  return f;
}

}  // namespace kel::test
