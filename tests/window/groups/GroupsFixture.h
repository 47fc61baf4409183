/*
 * Gives each test its own editor state and drives it through the dispatch code that serves the
 * gamepad. The constructor adds the groups before their triangles, recounts and rebuilds the
 * member lists once all triangles exist, and then sets three texture hooks that at most read a
 * file with QImage. A test usually opens the window with Groups, presses with Pad and reads the
 * result with Focus, all on the shared member e.
 */
#pragma once

// The editor's windows with a picture of two groups of two triangles each, and a renderer stand
// in that makes a texture of every file it can read as a picture.

#include <QImage>
#include <QTest>

#include <fstream>

#include <gtest/gtest.h>

#include "EditorWindows.h"
#include "frmGruppen.h"
#include "model/ModelOps.h"
#include "shell/Dispatch.h"
#include "shell/FocusNavigation.h"

namespace kel::test {

struct PictureTexture : TextureHandle {
  std::filesystem::path file;
};
struct PictureImage : DecodedImage {
  std::filesystem::path file;
};

struct GroupsWindows : ::testing::Test {
  GroupsWindows() {
    NewPicture(e.app);
    AddGroup(e.app);
    AddGroup(e.app);
    // Each group is a unit square at z = g cut along one diagonal, so triangles 1 and 2 lie in
    // group 1, and 3 and 4 in group 2.
    for (int g = 1; g <= 2; ++g) {
      const double z = g;
      Tri(g, {0, 0, z}, {1, 0, z}, {0, 1, z});
      Tri(g, {1, 0, z}, {1, 1, z}, {0, 1, z});
    }
    Recount(e.app.picture);
    BuildAllGroupMembers(e.app.picture);
    e.app.hooks.createTexture = [](const std::filesystem::path& f) -> std::shared_ptr<TextureHandle> {
      if (QImage(QString::fromStdString(f.string())).isNull()) return nullptr;
      auto t = std::make_shared<PictureTexture>();
      t->file = f;
      return t;
    };
    e.app.hooks.decodeTexture = [](const std::filesystem::path& f, int) -> std::shared_ptr<DecodedImage> {
      if (QImage(QString::fromStdString(f.string())).isNull()) return nullptr;
      auto d = std::make_shared<PictureImage>();
      d->file = f;
      return d;
    };
    // The cast holds because decodeTexture above makes only PictureImage objects. A null image
    // must not get here, as it is dereferenced.
    e.app.hooks.uploadTexture = [](const std::shared_ptr<DecodedImage>& d) -> std::shared_ptr<TextureHandle> {
      auto t = std::make_shared<PictureTexture>();
      t->file = static_cast<const PictureImage&>(*d).file;
      return t;
    };
  }
  void Tri(int g, Vec3d a, Vec3d b, Vec3d c) {
    auto v = [&](Vec3d p) {
      double nx = 0, ny = 0, nz = 1, tu = p.x, tv = p.y;
      return FindOrAddVertex(e.app, p.x, p.y, p.z, nx, ny, nz, tu, tv, g);
    };
    AddTriangle(e.app, v(a), v(b), v(c), 0, 0, 1, g);
  }
  // A picture file in "Textures" (bmp or jpg by its name), or a file that is no picture.
  void Texture(const std::string& name, bool valid = true) {
    const auto path = e.folder.path() / "Textures" / name;
    if (valid) {
      QImage img(64, 32, QImage::Format_RGB32);
      img.fill(QColor(200, 40, 40));
      ASSERT_TRUE(img.save(QString::fromStdString(path.string())));
    } else {
      std::ofstream(path) << "keine Textur";
    }
  }
  frmGruppen& Groups(int group = 1) {
    e.registry->Open("Gruppen");
    frmGruppen& g = e.Get<frmGruppen>("Gruppen");
    g.SetValue("HScroll1", 0, group);
    g.Focus("txtGruppName");
    return g;
  }
  // hat is an angle in hundredths of a degree, clockwise from up: 9000 is right, 18000 down.
  // padArmed is set again for each press, so no press depends on what the one before left there.
  void Pad(int hat) {
    e.Hat(hat);
    e.app.commands.padArmed = kSet;
    SteuerkreuzAuswerten(e.app);
    e.Hat(-1);
  }
  int Focus() { return e.app.commands.Record(e.app.activeWindow).focusIndex; }

  EditorWindows e;
};

}  // namespace kel::test
