#pragma once

// The editor's windows as a test sees them: the program-wide state, the registry with every
// window of the catalog, the main window and the menu opened as at start-up.

#include <memory>

#include "RecordingReporter.h"
#include "TempFolder.h"
#include "WindowRegistry.h"
#include "app/AppState.h"
#include "frmKelvari.h"
#include "shell/Dispatch.h"
#include "shell/JoyState.h"

namespace kel::test {

struct EditorWindows {
  EditorWindows() {
    folder.MakeProgramFolders();
    app.programFolder = folder.path();
    app.reporter = &reporter;
    app.shell.running = kSet;
    registry = std::make_unique<WindowRegistry>(app);
    main = std::make_unique<frmKelvari>(app, registry.get());
    registry->Adopt(*main, "frmKelvari");
    registry->SetMainWidget(main.get());
    InstallCommandHooks(app);
    registry->Open("Menu");
    main->Load();
    main->FocusView();
  }
  ~EditorWindows() {
    main.reset();
    registry.reset();
  }
  template <class T>
  T& Get(const char* name) {
    T* w = registry->Get<T>(name);
    if (!w) w = dynamic_cast<T*>(registry->Create(name));
    return *w;
  }
  void Hold(int logical, bool down = true) {
    app.shell.joy
        .buttons[static_cast<std::size_t>(app.shell.buttonMap[static_cast<std::size_t>(logical)])] =
        down ? 1 : 0;
  }
  void Hat(int v) { app.shell.joy.pov[0] = v; }

  TempFolder folder;
  AppState app;
  RecordingReporter reporter;
  std::unique_ptr<WindowRegistry> registry;
  std::unique_ptr<frmKelvari> main;
};

}  // namespace kel::test
