#pragma once

// The vertex list ("Vertex-Liste"): which vertices it lists, the usage of the highlighted
// vertex, and its commands: pointer to a vertex, a vertex as the next corner of the new
// triangle, holding and releasing the ticked vertices, ticking a scope, the middle of the
// listed vertices. The list itself is drawn on demand from `rows`; refilling it is one pass
// over the vertices.

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppState.h"

namespace kel {

struct VertexListState {
  std::int16_t showSelected = 0;  // 0 all vertices listed, 1 only the selected ones
  std::int16_t scope = 0;         // tick scope: 0 the list, 1 the highlighted vertex's group
  std::vector<std::int32_t> rows;  // the listed vertex numbers, ascending
  std::int32_t listedCount() const { return static_cast<std::int32_t>(rows.size()); }
};

// Refills `rows`: every vertex, or the selected ones; in the selection view every vertex that
// is not listed loses its tick.
void VertexListeFuellen(Picture& p, VertexListState& s);

// The list's title.
std::string VertexListeTitel(const Picture& p, const VertexListState& s, bool wide);

// "Vertex 5 ist benutzt in 2 Dreiecken:" with the triangle numbers, or "Vertex 5 ist unbenutzt".
// Without a running selection the vertex becomes the selection cursor's chosen vertex.
std::string VertexNutzung(AppState& app, std::int32_t v);

// The description of button k for the highlighted vertex n (0 none); windowButton is the
// number the user sees for the window button.
std::string VertexBeschreibung(const Picture& p, const VertexListState& s, int k, std::int32_t n,
                               bool wide, int windowButton);

// What a command leaves in the info label; the status text is set by the command itself.
struct VertexCommandResult {
  std::string label;
  bool done = false;  // the command acted
  int slot = 0;       // "als Neue Ecke": the slot filled (1..3)
};

// "<<< Zeiger da hin".
VertexCommandResult ZeigerZuVertex(AppState& app, std::int32_t n);
// "als Neue Ecke"; done with slot 3 filled means "OK, Nächstes" is next.
VertexCommandResult AlsNeueEcke(AppState& app, std::int32_t n);
// "Festhalten" / "Loslassen": done when the holding flag changed.
VertexCommandResult FesthaltenUmschalten(AppState& app);
// "x Alle" / "x Gruppe".
VertexCommandResult VertizenAnkreuzen(AppState& app, const VertexListState& s, std::int32_t n);
// "Mitte zeigen".
VertexCommandResult MitteZeigen(AppState& app, const VertexListState& s);

}  // namespace kel
