#pragma once

// The operations that keep a picture consistent: finding or adding vertices, adding triangles
// and groups, recounting, member lists, compaction, face orientation, neighbour and usage
// queries, and the picture name rule. They work on the current picture of the program state;
// refusals go to the status text, some with a beep.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"

namespace kel {

// Empties the current picture and resets pointer, camera, selection cursor and new-triangle
// state to their start values.
void NewPicture(AppState& app);

// Rounds the eight values in place with Round4 and returns the index of the matching vertex of
// that group, reusing an unused record at the position or appending a new one. A single call
// searches the vertex array; bulk work goes through VertexIndex (model/VertexIndex.h), which
// gives the same results without the search. A vertex only matches while it still sits at the
// position: an unused one moved away after its firstAtPosition was set is not taken.
std::int32_t FindOrAddVertex(AppState& app, double& x, double& y, double& z, double& nx, double& ny,
                             double& nz, double& tu, double& tv, std::int32_t group);

// Returns the new triangle count (the new triangle's index), or the unchanged count when the
// picture is full.
std::int32_t AddTriangle(AppState& app, std::int32_t c1, std::int32_t c2, std::int32_t c3,
                         double nx, double ny, double nz, std::int32_t group = 0);

// -1 when the three corners are three different vertices at three different positions.
Flag IsProperTriangle(const Picture& p, std::int32_t a, std::int32_t b, std::int32_t c);

inline constexpr std::int32_t kGroupLimitReached = -255;

// Appends a group; without a name (or "(keine)") it gets an automatic "Gruppe000" name, with a
// name it copies app.groupTemplate. The caller's name becomes "(keine)" when it was taken.
std::int32_t AddGroup(AppState& app, std::string& name);
std::int32_t AddGroup(AppState& app);

// Index of a group equal to app.groupTemplate (material and texture), 0 for "ungruppiert",
// -2 when only the name is taken, -1 otherwise.
std::int32_t FindEqualGroup(const AppState& app, std::int32_t excluded = -1);

std::string NextFreeGroupName(const Picture& p, std::string_view name);

// Recomputes inUse, firstAtPosition, positionCount, sharedPositionCount, the triangles'
// centres and the picture's centre.
void Recount(Picture& p);

void BuildGroupMembers(Picture& p, std::int32_t group);
void BuildAllGroupMembers(Picture& p);

// "Gelöschtes Entfernen": removes deleted triangles and unused vertices and renumbers; without
// keepGroups the groups without live triangles disappear too. A value that Round4 cannot round
// raises RoundingOverflow before anything changes.
void RemoveDeleted(AppState& app, Flag keepGroups = kClear);

// Gives one triangle (t >= 1) or all triangles (t missing or < 1) the orientation of its face.
// A value that Round4 cannot round raises RoundingOverflow before anything changes.
void ComputeFaceNormals(AppState& app, std::int32_t t = 0);

// Fills app.vertexTriangles with the live triangles using vertex v, ascending; its size is
// their number.
void TrianglesOfVertex(AppState& app, std::int32_t v);

Flag IsVertexShared(const Picture& p, std::int32_t v, std::int32_t excludedTriangle = 0,
                    Flag includeDeleted = kClear);

// 10 * e + k when edge e of p runs along edge k of q in the opposite direction, else 0.
std::int32_t SharedEdge(const Picture& pic, std::int32_t p, std::int32_t q);

// The neighbours across edges 1, 2, 3 of triangle t (0 where none).
std::array<std::int32_t, 3> FindNeighbours(const Picture& p, std::int32_t t);

// 0 when the name obeys the picture name rule, -1 otherwise.
std::int32_t IsValidPictureName(std::string_view name);

}  // namespace kel
