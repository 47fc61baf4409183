// vx3 nif: a picture file as a NIF mesh, with the converter window's planning and writer.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "nif/BuildMesh.h"
#include "nif/ConverterState.h"
#include "nif/FileChoice.h"
#include "nif/GroupBounds.h"
#include "nif/MeshWriter.h"

namespace kel::vx3 {

namespace {

const char* kNifUsage =
    "Aufruf: vx3 nif DATEI.Vx3 ZIEL.nif [--kollision keine|alle|gruppen] [--gruppe NAME]... "
    "[--name MESHNAME]";

// A message box's lines become one line of the error output.
std::string OneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += ' ';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

int RunNif(const std::vector<std::string>& args) {
  std::vector<std::string> files, groups;
  std::string mode = "keine", meshName;
  bool nameGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--kollision" && hasValue) {
      mode = args[++i];
    } else if (a == "--gruppe" && hasValue) {
      groups.push_back(args[++i]);
    } else if (a == "--name" && hasValue) {
      meshName = args[++i];
      nameGiven = true;
    } else if (a.rfind("--", 0) == 0) {
      return Fail(std::string("unbekannte oder unvollständige Angabe \"") + a + "\". " + kNifUsage);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return Fail(kNifUsage);
  if (mode != "keine" && mode != "alle" && mode != "gruppen")
    return Fail("--kollision erwartet keine, alle oder gruppen, nicht \"" + mode + "\"");
  if (!groups.empty() && mode != "gruppen")
    return Fail("--gruppe gilt nur zusammen mit --kollision gruppen");

  nif::ConverterState s;
  const std::filesystem::path source(files[0]);
  const nif::FileChoice choice = nif::ChooseFilePath(s, source.filename().string(), source);
  if (choice.code != 0) return Fail(WithCause(choice.summary));
  if (choice.message) return Fail(OneLine(choice.message->text));
  if (!nameGiven) meshName = choice.meshName;

  // The groups offered for collision are the untextured groups with triangles.
  for (const std::string& g : groups) {
    const auto& offered = choice.collisionCandidates;
    if (std::find(offered.begin(), offered.end(), g) == offered.end())
      return Fail("die Gruppe \"" + g +
                  "\" steht für die Kollision nicht zur Wahl (nur untexturierte Gruppen mit "
                  "Dreiecken)");
    nif::MarkCollision(s, g, kSet);
  }

  const nif::CollisionMode m = mode == "gruppen" ? nif::CollisionMode::kByGroups
                               : mode == "alle"  ? nif::CollisionMode::kAllVisible
                                                 : nif::CollisionMode::kNone;
  const nif::BuildResult built = nif::BuildMesh(s, m, meshName);
  if (built.refusal) return Fail(OneLine(built.refusal->text));
  if (!built.planned) return Fail("das Mesh konnte nicht geplant werden");

  const std::filesystem::path target(files[1]);
  if (auto failed = nif::WriteMeshFile(s.plan, target)) return Fail(WithCause(OneLine(failed->text)));
  std::cout << target.string() << " gespeichert (" << built.blockCountText << ")\n";
  return 0;
}

}  // namespace kel::vx3
