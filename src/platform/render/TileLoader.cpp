/*
 * Turns a page of texture files into tile textures in two stages. Start empties the tiles and
 * queues one decode per file, then repeated Upload calls take the finished decodes out of jobs_
 * and put their textures into the scene. A tile's place in the file list is also its place in the
 * scene, so decodes may finish in any order.
 */
#include "TileLoader.h"

#include <QtConcurrent/QtConcurrentRun>

#include "render/RenderScene.h"

namespace kel {

TileLoader::~TileLoader() {
  // The workers hold copies of what they need; their results are simply dropped.
  for (Job& j : jobs_) j.decoding.waitForFinished();
}

void TileLoader::Start(const std::vector<std::filesystem::path>& files) {
  RenderScene& scene = app_.scene;
  for (Job& j : jobs_) j.decoding.cancel();
  jobs_.clear();
  scene.tileLoaded.fill(kClear);
  for (auto& t : scene.tileTextures) t.reset();
  const auto decode = app_.hooks.decodeTexture;
  for (std::size_t t = 0; t < files.size() && t < static_cast<std::size_t>(kTextureTiles); ++t) {
    if (files[t].empty()) continue;
    if (!decode) {
      // A renderer without the split: the file is made into a texture at once.
      if (app_.hooks.createTexture) {
        scene.tileTextures[t] = app_.hooks.createTexture(files[t]);
        scene.tileLoaded[t] = ToFlag(scene.tileTextures[t] != nullptr);
      }
      continue;
    }
    jobs_.push_back({static_cast<int>(t), QtConcurrent::run([decode, file = files[t]] {
                       return decode(file, kTileSide);
                     })});
  }
}

bool TileLoader::Upload(std::chrono::microseconds budget) {
  const auto start = std::chrono::steady_clock::now();
  RenderScene& scene = app_.scene;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (!it->decoding.isFinished()) {
      ++it;
      continue;
    }
    const std::shared_ptr<DecodedImage> image = it->decoding.result();
    const auto t = static_cast<std::size_t>(it->tile);
    // A failed decode or a missing upload hook leaves the tile without a texture and its flag
    // clear; the job is still removed, so it is not tried again.
    scene.tileTextures[t] = image && app_.hooks.uploadTexture ? app_.hooks.uploadTexture(image) : nullptr;
    scene.tileLoaded[t] = ToFlag(scene.tileTextures[t] != nullptr);
    it = jobs_.erase(it);
    // The budget is checked after the upload, so even a budget of zero makes one texture when a
    // decode is ready.
    if (std::chrono::steady_clock::now() - start >= budget) break;
  }
  return !jobs_.empty();
}

void TileLoader::Finish() {
  for (Job& j : jobs_) j.decoding.waitForFinished();
  Upload(std::chrono::hours(1));
}

}  // namespace kel
