#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/CompactionPlan.h"
#include "model/FillBehind.h"
#include "model/ModelOps.h"
#include "model/WorkerParts.h"

namespace kel {

namespace {

constexpr const char* kCaption = "Gelöschtes Entfernen und Vertizen zählen";

// Below this many corners per worker thread, starting the thread costs more than it saves.
constexpr std::size_t kCornersPerPart = 16384;

// How often the sorting tells the workers writing behind it how far it has come, in triangles.
constexpr std::size_t kPublishEvery = 256;

// Every n triangles one more percent; n is the count over the number of steps, rounded to the
// nearest integer with halves to even, at least 1.
std::int32_t ProgressStep(std::int32_t count, int steps) {
  const double n = std::nearbyint(static_cast<double>(count) / steps);
  return n < 1 ? 1 : static_cast<std::int32_t>(n);
}

// The recount of a picture that was just rebuilt vertex by vertex. Every vertex is used by the
// triangle it was made for, its firstAtPosition and the two position counts were set as it was
// added, and the triangles' centres were computed from the same values: of all a recount
// derives only the picture's centre is left, the middle of the box around the first vertex at
// each position. The box was widened as those vertices were added, in ascending order as a
// sweep over the vertices would take them.
void RecountRebuilt(Picture& p, const Vec3d& lo, const Vec3d& hi) {
  p.centre = {};
  if (p.vertexCount() == 0 || p.triangleCount() == 0) return;
  p.centre = {Round4((hi.x - lo.x) / 2 + lo.x), Round4((hi.y - lo.y) / 2 + lo.y),
              Round4((hi.z - lo.z) / 2 + lo.z)};
}

// The number each old group gets: kept, or renumbered without the ones that have no live member.
// Membership is told by the live triangles themselves as they are rounded, so that a stale
// member count can neither drop a group that still has triangles nor leave a triangle without
// its group. A number beyond the groups goes into 0.
std::vector<std::int32_t> NewGroupNumbers(std::int32_t groups, Flag keepGroups,
                                          const detail::CornerRounding& rounding) {
  std::vector<std::int32_t> number(static_cast<std::size_t>(groups) + 1, 0);
  if (IsSet(keepGroups)) {
    for (std::int32_t g = 0; g <= groups; ++g) number[g] = g;
    return number;
  }
  std::int32_t next = 1;
  for (std::int32_t g = 1; g <= groups; ++g)
    if (rounding.HasLiveMember(g)) number[g] = next++;
  return number;
}

// The groups without live members go; the others move up to their new numbers and start
// afresh (visible, their vertex buffers to be made).
void DropEmptyGroups(AppState& app, const std::vector<std::int32_t>& number) {
  Picture& p = app.picture;
  std::vector<Group> oldGroups = std::move(p.groups);
  p.groups.clear();
  p.groups.push_back(std::move(oldGroups[0]));
  for (std::size_t g = 1; g < oldGroups.size(); ++g) {
    if (number[g] == 0) continue;
    const Group& old = oldGroups[g];
    Group ng;
    ng.name = old.name;
    ng.material = old.material;
    ng.textureFile = old.textureFile;
    ng.texture = old.texture;
    ng.textureLoaded = old.textureLoaded;
    ng.previewFile = old.previewFile;
    ng.visible = kSet;
    ng.dirty = kSet;
    p.groups.push_back(std::move(ng));
  }
  app.hooks.ResizeGroupTable(p.groupCount());
}

}  // namespace

void RemoveDeleted(AppState& app, Flag keepGroups) {
  Picture& p = app.picture;
  Reporter& r = *app.reporter;
  r.SetBusy(true);
  r.ShowProgress(kCaption, 0);
  // The recount that would come here only refreshes derived fields of the records about to be
  // replaced; the rebuilt picture is recounted at the end, so it is left out.
  r.SetProgress(5);

  const std::int32_t oldTriangleCount = p.triangleCount();
  const std::int32_t oldGroupCount = p.groupCount();

  // Every value that is carried over passes Round4 again, and the corners are sorted into
  // their vertices as they are rounded, before the picture is taken apart: an overflow (or a
  // lack of memory) leaves it as it was. Once every corner is rounded and the sorting has set
  // aside all the room it needs, the workers write the new records behind it.
  const auto slots = static_cast<std::size_t>(oldTriangleCount);
  const std::size_t parts = WorkerParts(slots * 3, kCornersPerPart);
  std::optional<detail::CornerRounding> rounding;
  std::optional<detail::SharedVertices> shared;
  std::optional<detail::FillBehind> fill;
  // The groups the live triangles go into, known once every corner is rounded.
  std::vector<std::int32_t> newGroup;
  try {
    rounding.emplace(p);
    const detail::RoundedCorners& corners = rounding->corners();
    shared.emplace(corners);
    fill.emplace(corners, *shared, static_cast<std::size_t>(oldGroupCount) + 1);
    auto open = [&](std::size_t vertexBound) {
      newGroup = NewGroupNumbers(oldGroupCount, keepGroups, *rounding);
      fill->Open(p, vertexBound, newGroup);
    };
    rounding->Start(parts > 1 ? parts - 1 : 0, [&fill] { fill->Work(); });
    const auto step = static_cast<std::size_t>(ProgressStep(oldTriangleCount, 90));
    int percent = 5;
    std::size_t untilStep = step;  // counts down to the next slot that adds a percent
    for (std::size_t s = 0; s < slots; ++s) {
      if (--untilStep == 0) {
        untilStep = step;
        if (percent < 95) {
          r.SetProgress(++percent);
          // While the workers write the records, the windows that show them (and read them as
          // they are drawn) are not let in.
          if (!fill->isOpen()) r.Yield();
        }
      }
      rounding->WaitFor(s);
      if (corners.groups[s] == detail::RoundedCorners::kGone) continue;
      const std::size_t rounded = rounding->roundedBefore() * 3;
      for (std::size_t c = s * 3; c < s * 3 + 3; ++c) shared->Take(c, rounded);
      fill->Sorted(s);
      if (fill->sorted() % kPublishEvery != 0) continue;
      if (!fill->isOpen() && rounding->AllRounded()) {
        // Each slot still to come makes at most three vertices.
        const std::size_t rest = (slots - s - 1) * 3;
        shared->ReserveFor(rest);
        open(static_cast<std::size_t>(shared->vertexCount()) + rest);
      }
      fill->Publish(false);
    }
    if (!fill->isOpen()) {
      // Not opened on the way: the arrays take their new sizes before anything is written.
      p.vertices.resize(static_cast<std::size_t>(shared->vertexCount()) + 1);
      p.triangles.resize(std::min<std::size_t>(fill->sorted(), kMaxTriangles) + 1);
      open(static_cast<std::size_t>(shared->vertexCount()));
    }
    fill->Publish(true);
    fill->Work();  // along with the workers
    rounding->Finish();
  } catch (...) {
    if (fill) fill->Abort();
    rounding.reset();
    r.HideProgress();
    r.SetBusy(false);
    throw;
  }
  const std::size_t live = fill->sorted();
  fill->Finish(p);
  // Arrays that shrank a lot give their room back.
  if (p.vertices.capacity() > 2 * p.vertices.size() + 1024) p.vertices.shrink_to_fit();
  if (p.triangles.capacity() > 2 * p.triangles.size() + 1024) p.triangles.shrink_to_fit();
  // A picture beyond the triangle limit (only a foreign file can hold one) keeps the first
  // triangles; the vertices of the others are made all the same.
  if (static_cast<std::size_t>(p.triangleCount()) < live)
    SetStatus(app, "Maximale Menge an Dreiecken erreicht!");
  p.positionCount = shared->positionCount();
  p.sharedPositionCount = shared->vertexCount() - shared->positionCount();
  if (IsSet(keepGroups)) {
    for (Group& g : p.groups) g.dirty = kSet;
  } else {
    DropEmptyGroups(app, newGroup);
  }
  const Vec3d lo = shared->low(), hi = shared->high();

  // Beyond the triangle limit, the vertices of the triangles left out are unused: then the
  // full recount is needed.
  if (static_cast<std::size_t>(p.triangleCount()) == live)
    RecountRebuilt(p, lo, hi);
  else
    Recount(p);
  app.cursor.selectedCount = 0;
  fill->GroupMembers(p);
  if (!IsSet(keepGroups)) {
    app.hooks.CloseWindow("frmGruppen");
    app.hooks.CloseWindow("frmNeuesDreieck");
    ResetNewTriangleState(app.newTriangle);
  }

  r.SetProgress(100);
  app.hooks.RefreshWindow("frmVertizen");
  app.hooks.RefreshWindow("frmDreiecke");
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  r.HideProgress();
  app.hooks.RestoreActiveWindow();
  r.SetBusy(false);
}

}  // namespace kel
