#pragma once

// The program-wide state: one object, owned by the program's main procedure and passed by
// reference to every operation. Tests build a fresh one for every case.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/CoreHooks.h"
#include "app/CutBox.h"
#include "app/PastePiece.h"
#include "app/Reporter.h"
#include "create/NewTriangleState.h"
#include "create/ShapePreviewLists.h"
#include "files/UndoHistory.h"
#include "model/Geometry.h"
#include "model/Picture.h"
#include "render/FrameState.h"
#include "render/RenderScene.h"
#include "app/PointerState.h"
#include "app/SelectionCursor.h"
#include "app/ShellState.h"
#include "app/ViewSettings.h"
#include "shell/CommandState.h"
#include "shell/ShellHooks.h"

namespace kel {

inline constexpr int kStorageSlots = 30;

struct AppState {
  AppState() = default;
  AppState(const AppState&) = delete;  // reporter points into the object itself
  AppState& operator=(const AppState&) = delete;

  Picture picture;               // the current picture
  Flag unsavedChanges = kClear;  // set by every change; cleared by a new picture or a save
  std::string statusText;        // the status message drawn into the 3D view
  std::int32_t statusAge = 0;    // frames since statusText was last set (the text fades)
  std::string activeWindow;      // name of the window holding the focus

  Group groupTemplate;                    // filled before AddGroup or FindEqualGroup
  std::vector<std::int32_t> vertexTriangles;  // result of TrianglesOfVertex

  PointerState pointer;
  CameraState camera;
  SelectionCursor cursor;
  ViewSettings view;
  Light light;
  ShellState shell;
  NewTriangleState newTriangle;
  UndoHistory undo;
  std::vector<Picture> storageSlots = std::vector<Picture>(kStorageSlots + 1);  // [0] unused
  std::int32_t selectedSlot = 0;
  std::int32_t texelCorner = 0;       // the corner whose texture coordinates the texel editor edits
  std::int32_t listChosenVertex = 0;  // the vertex chosen in the vertex list
  Flag cutMode = kClear;  // the cut box is being placed
  CutBox cutBox;
  PastePiece piece;

  RenderScene scene;        // render lists, draw order, guide geometry of the 3D view
  FrameState frame;         // status fading and the counters of the frame routine
  FrameInputs frameInputs;  // what the windows tell the frame about themselves
  ShapePreviewLists shapePreview;  // the shape preview of the new-triangle window

  RotationMatrix rotation;  // the program-wide rotation of SetRotation

  std::filesystem::path programFolder;  // directory of the running program
  Reporter* reporter = &silentReporter;
  CoreHooks hooks;
  CommandState commands;  // armed buttons, window records and directory, held-object state
  ShellHooks shellHooks;  // the pad evaluation and the pointer step reach other areas here

  Reporter silentReporter;
};

// Sets the status text; the view draws it at full strength again.
void SetStatus(AppState& app, std::string_view text);

// Folders below the program folder.
std::filesystem::path ResourceFolder(const AppState& app);  // "Reserven"
std::filesystem::path PictureFolder(const AppState& app);   // "VexoBilder"
std::filesystem::path TextureFolder(const AppState& app);   // "Textures"
std::filesystem::path XMeshFolder(const AppState& app);     // "DirectX-Meshes"
std::filesystem::path ObjMeshFolder(const AppState& app);   // "OBJ-Meshes"

}  // namespace kel
