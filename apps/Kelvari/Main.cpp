/*
 * Runs one editor through to its exit code; a failed start skips the loop but still goes through
 * Shutdown.
 */
#include "Main.h"

#include "Editor.h"
#include "FramePacer.h"

namespace kel {

int Main(const std::filesystem::path& programFolder, MainHooks hooks) {
  auto perPass = hooks.perPass;
  Editor editor(programFolder, std::move(hooks));
  AppState& app = editor.app();
  app.shell.running = editor.Initialisieren();
  // Saved now, because running is clear once the loop ends.
  const bool started = IsSet(app.shell.running);
  FramePacer pacer;
  while (IsSet(app.shell.running)) {
    editor.Pass();
    if (perPass) perPass(editor);
    pacer.Wait();
  }
  editor.Shutdown();
  return started ? 0 : 1;
}

}  // namespace kel
