#pragma once

// The textures of the texture wall's page: the files are decoded on worker threads, which read
// the files only and touch no program state; the finished ones are made into textures on the GL
// thread a few at a time, so that no pass of the main loop waits long. A new page drops what is
// still coming for the old one.

#include <QFuture>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/AppState.h"

namespace kel {

// A tile covers a small square of the view: its texture is decoded at most this large on
// either side, and its mip levels come with it from the worker.
inline constexpr int kTileSide = 256;

class TileLoader {
 public:
  explicit TileLoader(AppState& app) : app_(app) {}
  ~TileLoader();
  TileLoader(const TileLoader&) = delete;
  TileLoader& operator=(const TileLoader&) = delete;

  // A new page: tile t gets the file files[t] (an empty path: the tile stays empty). All 60
  // tile flags are cleared until their texture is made.
  void Start(const std::vector<std::filesystem::path>& files);
  // Makes the decoded textures into tile textures until the budget is used up; true while
  // tiles are still to come.
  bool Upload(std::chrono::microseconds budget);
  bool Pending() const { return !jobs_.empty(); }
  // Waits for every decoding and uploads all (tests).
  void Finish();

 private:
  struct Job {
    int tile;
    QFuture<std::shared_ptr<DecodedImage>> decoding;
  };
  AppState& app_;
  std::vector<Job> jobs_;
};

}  // namespace kel
