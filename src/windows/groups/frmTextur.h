#pragma once

// The texture chooser ("Textur"): the texture files of "Textures" in a three-column list, a
// preview of the highlighted one, and the 3D view turned into a wall of up to 60 tiles for the
// visible page, with pointer and camera on the highlighted tile. Choosing gives the groups
// window's group the texture.

#include <QTimer>

#include "TileLoader.h"
#include "ToolWindow.h"
#include "groups/TextureList.h"

class QLabel;
class QListWidget;

namespace kel {

class frmTextur : public ToolWindow {
  Q_OBJECT

 public:
  frmTextur(AppState& app, WindowRegistry& registry);
  ~frmTextur() override;

  void BewegeFokus() override;
  // The groups window saves pointer and camera before it opens the chooser; closing restores
  // them.
  void SaveView();
  // Makes the tile textures of the visible page (deferred while the fast button is held).
  void LadeTexturen();

  const TextureListState& State() const { return s_; }
  QListWidget* List() const { return list1_; }
  QLabel* Caption() const { return label2_; }
  QLabel* Preview() const { return image1_; }
  QLabel* PreviewName() const { return label3_; }
  QTimer& Timer1() { return timer1_; }
  TileLoader& Tiles() { return tiles_; }
  void Timer1Tick();

 protected:
  void OnLoad() override;
  void OnClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Highlight(int index);
  void Highlighted(int index);
  void ShowPreview();
  void Choose();
  void UploadTick();

  TextureListState s_;
  std::int32_t group_ = 0;
  bool loadDeferred_ = false;
  bool closeOnTick_ = false;
  bool filling_ = false;
  bool viewSaved_ = false;
  PointerState savedPointer_;
  CameraState savedCamera_;
  QListWidget* list1_ = nullptr;
  QListWidget* file1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* label3_ = nullptr;
  QTimer timer1_;
  QTimer uploadTimer_;
  TileLoader tiles_;
};

}  // namespace kel
