#include <cstdio>
#include <string>

#include "model/ModelOps.h"
#include "model/TextCase.h"

namespace kel {

namespace {

bool NameTakenIgnoringCase(const Picture& p, std::string_view name) {
  for (const Group& g : p.groups)
    if (EqualsIgnoringCase(g.name, name)) return true;
  return false;
}

std::string AutoName(std::int32_t number) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "Gruppe%03d", static_cast<int>(number));
  return buf;
}

std::int32_t AppendGroup(AppState& app, std::string* name) {
  Picture& p = app.picture;
  if (p.groupCount() >= kMaxGroups) {
    SetStatus(app, "Maximal 512 Gruppen möglich!");
    app.reporter->Beep();
    return kGroupLimitReached;
  }
  if (name != nullptr && NameTakenIgnoringCase(p, *name)) *name = kNoFile;
  p.groups.emplace_back();
  const std::int32_t index = p.groupCount();
  app.hooks.ResizeGroupTable(index);

  Group& g = p.groups[index];
  if (name == nullptr || name->empty() || *name == kNoFile) {
    std::int32_t number = index;
    std::string candidate = AutoName(number);
    while (NameTakenIgnoringCase(p, candidate)) candidate = AutoName(++number);
    g.name = candidate;
    g.previewFile = kNoFile;
    g.textureFile = kNoFile;
    g.dirty = kClear;
    g.material = app.view.defaultMaterial();
    g.memberCount = 0;
    g.visible = kSet;
    g.textureLoaded = kClear;
    g.texture.reset();
  } else {
    g = app.groupTemplate;
    g.name = *name;
    // A new group has no members, whatever the template carried from the group it was
    // filled from.
    g.members.clear();
    g.memberCount = 0;
  }
  return index;
}

}  // namespace

std::int32_t AddGroup(AppState& app, std::string& name) {
  return AppendGroup(app, &name);
}
std::int32_t AddGroup(AppState& app) {
  return AppendGroup(app, nullptr);
}

std::int32_t FindEqualGroup(const AppState& app, std::int32_t excluded) {
  const Picture& p = app.picture;
  const Group& t = app.groupTemplate;
  if (p.groupCount() == 0) return -1;
  if (t.name == kUngrouped) return 0;
  for (std::int32_t g = 1; g <= p.groupCount(); ++g) {
    if (g == excluded) continue;
    if (p.groups[g].material == t.material && p.groups[g].textureFile == t.textureFile) return g;
  }
  for (std::int32_t g = 0; g <= p.groupCount(); ++g)
    if (g != excluded && p.groups[g].name == t.name) return -2;
  return -1;
}

// Brackets are plain ASCII, and no byte of a multi-byte UTF-8 character equals one, so the
// name can be taken apart byte by byte; only its length counts characters.
std::string NextFreeGroupName(const Picture& p, std::string_view name) {
  std::string s(name);
  long long k = 0;
  auto taken = [&](const std::string& n) {
    for (const Group& g : p.groups)
      if (g.name == n) return true;
    return false;
  };
  for (;;) {
    std::string candidate;
    const std::size_t open =
        CharacterCount(s) > 5 && s.back() == ']' ? s.rfind('[', s.size() - 2) : std::string::npos;
    if (open != std::string::npos) {
      // The number between the brackets; a text that is no number keeps the last one.
      const std::string digits = s.substr(open + 1, s.size() - open - 2);
      bool number = !digits.empty() && digits.size() <= 9;
      for (char c : digits) number = number && c >= '0' && c <= '9';
      if (number) k = std::stoll(digits);
      candidate = s.substr(0, open + 1) + std::to_string(k + 1) + "]";
    } else {
      candidate = s + "[1]";
    }
    if (!taken(candidate)) return candidate;
    s = candidate;
  }
}

}  // namespace kel
