#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "RecordingReporter.h"
#include "TempFolder.h"
#include "app/AppState.h"
#include "model/ModelOps.h"

namespace kel::test {

// A texture as the tests' renderer makes it: it remembers its file.
struct FakeTexture : TextureHandle {
  explicit FakeTexture(std::filesystem::path f) : file(std::move(f)) {}
  std::filesystem::path file;
};

// A fresh program state in a program folder of its own, whose renderer accepts every texture
// file except those whose name holds "kaputt".
class GroupsFixture : public ::testing::Test {
 protected:
  GroupsFixture() {
    app.reporter = &reporter;
    folder.MakeProgramFolders();
    app.programFolder = folder.path();
    NewPicture(app);
    app.hooks.createTexture = [](const std::filesystem::path& f) -> std::shared_ptr<TextureHandle> {
      if (f.filename().string().find("kaputt") != std::string::npos) return nullptr;
      if (!std::filesystem::is_regular_file(f)) return nullptr;
      return std::make_shared<FakeTexture>(f);
    };
  }

  void TextureFile(const std::string& name, const std::string& content = "x") {
    std::ofstream(folder.path() / "Textures" / name) << content;
  }

  std::int32_t MakeVertex(Vec3d p, std::int32_t group, Vec3d n = {0, 0, 1}) {
    double nx = n.x, ny = n.y, nz = n.z, tu = p.x, tv = p.y;
    return FindOrAddVertex(app, p.x, p.y, p.z, nx, ny, nz, tu, tv, group);
  }
  std::int32_t MakeTriangle(Vec3d a, Vec3d b, Vec3d c, std::int32_t group) {
    return AddTriangle(app, MakeVertex(a, group), MakeVertex(b, group), MakeVertex(c, group), 0,
                       0, 1, group);
  }
  // Two triangles of a group sharing the edge (1,0)-(0,1).
  void Square(std::int32_t group, double z = 0) {
    MakeTriangle({0, 0, z}, {1, 0, z}, {0, 1, z}, group);
    MakeTriangle({1, 0, z}, {1, 1, z}, {0, 1, z}, group);
    Recount(app.picture);
    BuildAllGroupMembers(app.picture);
  }

  TempFolder folder;
  RecordingReporter reporter;
  AppState app;
};

}  // namespace kel::test
