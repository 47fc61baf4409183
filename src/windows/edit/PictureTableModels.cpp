/*
 * Two flat table models show the picture's triangles and vertices, reading app_.picture anew for
 * each cell. A triangle's number is its row plus one, while a vertex's number is looked up in
 * rows_. Ticks take different routes: those of triangles go into the separate ticks_ list, those
 * of vertices into the picture itself. Views learn of changes made outside setData only through
 * Refresh, TicksChanged or SetDetail, so one of these must follow such a change.
 */
#include "PictureTableModels.h"

#include "create/CreateText.h"

namespace kel {

namespace {

const char* const kTriangleColumns[] = {"Dreieck", "Sichtbar", "Gruppe", "Gelöscht",
                                        "V 1",     "V2",       "V3"};
const char* const kVertexColumns[] = {"Vertex",     "benutzt",    "Gruppe",     "Kopie von",
                                      "Position X", "Position Y", "Position Z", "Texel U",
                                      "Texel V",    "Normal X",   "Normal Y",   "Normal Z"};

// Index 0 is accepted as well as 1 to the group count; anything outside gives an empty name.
QString GroupName(const Picture& p, std::int32_t g) {
  if (g < 0 || g > p.groupCount()) return {};
  return QString::fromStdString(p.groups[static_cast<std::size_t>(g)].name);
}

}  // namespace

TriangleTableModel::TriangleTableModel(const AppState& app, TriangleTicks& ticks, QObject* parent)
    : QAbstractTableModel(parent), app_(app), ticks_(ticks) {}

int TriangleTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent means a view is asking for children of a cell, and a flat table has none.
  return parent.isValid() ? 0 : app_.picture.triangleCount();
}
int TriangleTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 7;
}

QVariant TriangleTableModel::data(const QModelIndex& index, int role) const {
  const Picture& p = app_.picture;
  const std::int32_t t = index.row() + 1;
  if (!index.isValid() || t > p.triangleCount()) return {};
  const Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
  if (role == Qt::CheckStateRole && index.column() == 0) {
    // The tick list may be shorter than the picture, for instance after triangles were added; a
    // missing entry counts as not ticked.
    const bool on = static_cast<std::size_t>(t) < ticks_.size() && ticks_[static_cast<std::size_t>(t)];
    return on ? Qt::Checked : Qt::Unchecked;
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0: return t;
    case 1: return IsSet(tri.visible) ? QStringLiteral("X") : QString();
    case 2: return GroupName(p, tri.group);
    case 3: return IsSet(tri.deleted) ? QStringLiteral("X") : QString();
    // Columns 4 to 6 map to corners 0 to 2 and show the vertex numbers.
    default: return tri.corners[index.column() - 4];
  }
}

bool TriangleTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || index.column() != 0) return false;
  const auto t = static_cast<std::size_t>(index.row() + 1);
  // The list grows only when a tick needs it, with one extra entry because numbering starts at 1:
  // ten triangles need eleven entries. Ticks already set are kept.
  if (ticks_.size() <= t) ticks_.resize(static_cast<std::size_t>(app_.picture.triangleCount()) + 1, 0);
  if (t >= ticks_.size()) return false;
  ticks_[t] = value.toInt() == Qt::Checked ? 1 : 0;
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

QVariant TriangleTableModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 7) return {};
  return QString::fromUtf8(kTriangleColumns[section]);
}

Qt::ItemFlags TriangleTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

void TriangleTableModel::Refresh() {
  // A reset makes attached views read the row count and all cells again, and they lose their
  // selection and current cell.
  beginResetModel();
  endResetModel();
}

void TriangleTableModel::TicksChanged() {
  // Only the first column is announced, as no other shows ticks. Without rows the last index would
  // be invalid, so nothing is emitted.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

VertexTableModel::VertexTableModel(AppState& app, const std::vector<std::int32_t>& rows,
                                   QObject* parent)
    : QAbstractTableModel(parent), app_(app), rows_(rows) {}

int VertexTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
int VertexTableModel::columnCount(const QModelIndex& parent) const {
  // The short form has just the vertex number with its tick box.
  return parent.isValid() ? 0 : (detail_ ? 12 : 1);
}

// Pads the number to five digits, so 42 becomes V00042; longer numbers are not cut. data gives
// this key out under Qt::UserRole.
QString VertexTableModel::Key(std::int32_t vertex) {
  return QStringLiteral("V%1").arg(vertex, 5, 10, QLatin1Char('0'));
}

QVariant VertexTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const Picture& p = app_.picture;
  const std::int32_t v = rows_[static_cast<std::size_t>(index.row())];
  // A row may name a vertex that the picture doesn't have; its cells then stay empty.
  if (v < 1 || v > p.vertexCount()) return {};
  const Vertex& vx = p.vertices[static_cast<std::size_t>(v)];
  if (role == Qt::CheckStateRole && index.column() == 0)
    return IsSet(vx.checked) ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::UserRole) return Key(v);
  if (role != Qt::DisplayRole) return {};
  auto num = [&](double d) {
    return QString::fromStdString(FormatFixed(d, 4, app_.frame.decimalSeparator));
  };
  const VertexData& d = vx.data;
  switch (index.column()) {
    case 0: return v;
    case 1: return IsSet(vx.inUse) ? QStringLiteral("X") : QString();
    case 2: return GroupName(p, vx.group);
    case 3: return vx.firstAtPosition;
    case 4: return num(d.x);
    case 5: return num(d.y);
    case 6: return num(d.z);
    case 7: return num(d.tu);
    case 8: return num(d.tv);
    case 9: return num(d.nx);
    case 10: return num(d.ny);
    default: return num(d.nz);
  }
}

bool VertexTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || index.column() != 0) return false;
  // While ticking is off, the attempt is refused with a beep and the flag in the picture stays as
  // it was.
  if (!ticking) {
    app_.reporter->Beep();
    return false;
  }
  const std::int32_t v = rows_[static_cast<std::size_t>(index.row())];
  if (v < 1 || v > app_.picture.vertexCount()) return false;
  app_.picture.vertices[static_cast<std::size_t>(v)].checked =
      ToFlag(value.toInt() == Qt::Checked);
  // Records the vertex last touched, whether it was ticked or unticked.
  app_.listChosenVertex = v;
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

QVariant VertexTableModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 12) return {};
  return QString::fromUtf8(kVertexColumns[section]);
}

Qt::ItemFlags VertexTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // The box stays checkable even while ticking is off; otherwise setData would not be called and
  // could not beep.
  if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

void VertexTableModel::Refresh() {
  beginResetModel();
  endResetModel();
}

void VertexTableModel::SetDetail(bool detail) {
  // The column count switches between 1 and 12, so the change must lie between the two reset calls
  // for views to rebuild their columns.
  beginResetModel();
  detail_ = detail;
  endResetModel();
}

}  // namespace kel
