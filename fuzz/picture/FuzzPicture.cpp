// Feeds arbitrary bytes to the picture loader, into the current picture and into a storage
// slot. A refused file must leave its target exactly as it was; an accepted one must come out
// as a picture whose indices all hold and that writes and reads back again: what the writer
// makes of an accepted picture, loaded again and written again, is the same bytes.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "files/PictureFile.h"
#include "model/ModelOps.h"

namespace {

using namespace kel;

Picture MakeInitial() {
  Picture p;
  p.name = "Vorher";
  p.groups.push_back(Group{});
  p.groups[1].name = "Eins";
  for (int v = 0; v < 3; ++v) {
    Vertex vx;
    vx.data = MakeVertexData(v, v * 2, 0, 0, 1, 0, 0, 0);
    vx.render = ToRenderVertex(vx.data);
    vx.group = 1;
    p.vertices.push_back(vx);
  }
  Triangle t;
  t.corners[0] = 1;
  t.corners[1] = 2;
  t.corners[2] = 3;
  t.group = 1;
  p.triangles.push_back(t);
  return p;
}

std::string Image(const Picture& p) {
  const auto bytes = SerializePicture(p);
  return p.fileName + "|" + std::string(bytes.begin(), bytes.end());
}

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckIndices(const Picture& p) {
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v)
    Check(p.vertices[v].group >= 0 && p.vertices[v].group <= p.groupCount());
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tr = p.triangles[t];
    Check(tr.group >= 0 && tr.group <= p.groupCount());
    for (std::int32_t c : tr.corners) Check(c >= 1 && c <= p.vertexCount());
  }
}

void CheckRoundTrip(const Picture& p) {
  const std::vector<std::uint8_t> once = SerializePicture(p);
  Picture again;
  Check(ParsePicture(once, Material{}, again) == 0);
  Check(SerializePicture(again) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Picture initial = MakeInitial();
  static const std::string initialImage = Image(initial);
  static const std::string emptyImage = Image(Picture{});
  const std::span<const std::uint8_t> bytes(data, size);

  AppState app;
  app.picture = initial;
  app.pointer.position = {1, 2, 3};
  if (LoadPictureBytes(app, bytes, "Fuzz") != 0) {
    Check(Image(app.picture) == initialImage);
    Check(app.pointer.position == (Vec3d{1, 2, 3}));
    Check(app.view.lastPictureName != "Fuzz");
  } else {
    CheckIndices(app.picture);
    Check(IsValidPictureName(app.picture.name) == 0 || app.picture.name == kUntitled);
    CheckRoundTrip(app.picture);
  }

  Picture parsed;
  if (ParsePicture(bytes, Material{}, parsed) == 0) CheckRoundTrip(parsed);

  if (LoadPictureBytes(app, bytes, "Fuzz", 1) != 0)
    Check(Image(app.storageSlots[1]) == emptyImage);
  else
    CheckIndices(app.storageSlots[1]);
  return 0;
}
