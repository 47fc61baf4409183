#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace kel {

struct TextureHandle;
struct DecodedImage;

// Effects of core operations on things the core does not own: windows and the renderer.
// The editor fills these in; in tests and in the command-line tool they stay empty and
// do nothing. Window names are the window classes ("frmVertizen", "frmGruppen", ...).
struct CoreHooks {
  std::function<void(std::string_view window)> closeWindow;
  std::function<void(std::string_view window)> refreshWindow;
  // The window named by activeWindow, or the 3D view, gets the focus back.
  std::function<void()> restoreActiveWindow;
  // The main loop rebuilds the whole view in its next pass.
  std::function<void()> requestFullRebuild;
  // The renderer's per-group table gets one empty entry per group 0..groupCount.
  std::function<void(std::int32_t groupCount)> resizeGroupTable;
  // Creates a texture object from an image file; empty result when the file cannot be read.
  std::function<std::shared_ptr<TextureHandle>(const std::filesystem::path&)> createTexture;
  // The two halves of createTexture, for many files at once: decodeTexture reads and decodes
  // a file, touches nothing else and may run on any thread (empty when the file cannot be
  // decoded; maxSide > 0 decodes a large picture at a size that fits it); uploadTexture makes
  // the texture object and runs on the renderer's thread.
  std::function<std::shared_ptr<DecodedImage>(const std::filesystem::path&, int maxSide)> decodeTexture;
  std::function<std::shared_ptr<TextureHandle>(const std::shared_ptr<DecodedImage>&)> uploadTexture;

  void CloseWindow(std::string_view w) const { if (closeWindow) closeWindow(w); }
  void RefreshWindow(std::string_view w) const { if (refreshWindow) refreshWindow(w); }
  void RestoreActiveWindow() const { if (restoreActiveWindow) restoreActiveWindow(); }
  void RequestFullRebuild() const { if (requestFullRebuild) requestFullRebuild(); }
  void ResizeGroupTable(std::int32_t n) const { if (resizeGroupTable) resizeGroupTable(n); }
};

}  // namespace kel
