#pragma once

// The table models of the lists that show the whole picture: every triangle (the overview) and
// every listed vertex (the vertex list). Rows are drawn on demand from the picture; a refresh
// resets the model, never building one item per row, so a full picture refreshes in
// milliseconds.

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

#include "app/AppState.h"
#include "edit/TriangleOverview.h"

namespace kel {

// One row per triangle; the check box of column 0 is the triangle's tick.
class TriangleTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TriangleTableModel(const AppState& app, TriangleTicks& ticks, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The picture changed: every row is read afresh.
  void Refresh();
  // Only the ticks changed.
  void TicksChanged();

 private:
  const AppState& app_;
  TriangleTicks& ticks_;
};

// One row per listed vertex (rows holds the vertex numbers); the check box is the vertex's
// `checked` flag. `detail` adds the columns beyond the number.
class VertexTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  VertexTableModel(AppState& app, const std::vector<std::int32_t>& rows, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void Refresh();
  void SetDetail(bool detail);
  bool detail() const { return detail_; }
  // Ticking is refused (with a beep) while vertices are held; set by the window.
  bool ticking = true;
  // The key of a row: "V" and the vertex number in five digits.
  static QString Key(std::int32_t vertex);

 private:
  AppState& app_;
  const std::vector<std::int32_t>& rows_;
  bool detail_ = true;
};

}  // namespace kel
