// Opening and refreshing the overview's table (every triangle) and the vertex list (every
// vertex) at the full picture, through the table models the windows use, beside a list widget
// with one item per row as the reference. Runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTreeWidget>

#include <map>

#include "BenchTimings.h"
#include "PictureTableModels.h"
#include "TestPictures.h"
#include "edit/VertexList.h"

namespace kel::bench {

namespace {

// Builds the picture of a size at the first request and keeps it until the program ends. Callers
// ask before their timed loop, so the building is not measured. The state is handed out writable
// and shared by the benchmarks of that size: a change made by one would be seen by the next.
AppState& Prepared(std::int32_t triangles) {
  static std::map<std::int32_t, std::unique_ptr<AppState>> cache;
  auto it = cache.find(triangles);
  if (it == cache.end()) {
    auto app = std::make_unique<AppState>();
    app->picture = test::MakeBenchmarkPicture(triangles);
    it = cache.emplace(triangles, std::move(app)).first;
  }
  return *it->second;
}

// Fixed rows of 17 pixels spare the view from measuring rows. In a height of 400 at most about 24
// of them show, so the drawing costs the same for 8192 triangles as for 32766.
void Prepare(QTableView& view) {
  view.resize(600, 400);
  view.verticalHeader()->hide();
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.verticalHeader()->setDefaultSectionSize(17);
  view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.show();
}

// A refresh: the model reads the picture afresh and the view draws its visible rows.
void TriangleModel(benchmark::State& state) {
  AppState& app = Prepared(static_cast<std::int32_t>(state.range(0)));
  // One entry more than there are triangles, because they are numbered from 1; zero leaves them
  // unticked, like the reference items.
  TriangleTicks ticks(static_cast<std::size_t>(app.picture.triangleCount()) + 1, 0);
  TriangleTableModel model(app, ticks);
  // Declared after the model, so it is destroyed first and does not outlive the model it shows,
  // which it does not own.
  QTableView view;
  view.setModel(&model);
  Prepare(view);
  for (auto _ : state) {
    model.Refresh();
    // Moves to the middle of the table, row 16383 of 32766, so that the rows drawn are not just
    // the first ones.
    view.scrollTo(model.index(app.picture.triangleCount() / 2, 0));
    benchmark::DoNotOptimize(view.viewport()->grab());  // draws the visible rows
  }
}

// Here a refresh also includes collecting the rows, which the triangle table does not need.
void VertexModel(benchmark::State& state) {
  AppState& app = Prepared(static_cast<std::int32_t>(state.range(0)));
  VertexListState list;
  VertexTableModel model(app, list.rows);
  QTableView view;
  view.setModel(&model);
  Prepare(view);
  for (auto _ : state) {
    // Has to come before the model's refresh, so that the model works with the rows collected in
    // this pass.
    VertexListeFuellen(app.picture, list);
    model.Refresh();
    view.scrollTo(model.index(list.listedCount() / 2, 0));
    benchmark::DoNotOptimize(view.viewport()->grab());  // draws the visible rows
  }
  state.counters["rows"] = list.listedCount();
}

// The reference: one widget item per row, every text made at the refresh. makeItem(r) makes
// the item of row r (1 to rows).
template <typename MakeItem>
void ItemsReference(benchmark::State& state, int columns, std::int32_t rows, MakeItem makeItem) {
  QTreeWidget view;
  view.setColumnCount(columns);
  // Lets the tree use one height for all rows instead of asking each item for its own.
  view.setUniformRowHeights(true);
  view.resize(600, 400);
  view.show();
  for (auto _ : state) {
    // The tree owns its items, so this deletes those of the pass before, and that time is measured
    // too.
    view.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows);
    for (std::int32_t r = 1; r <= rows; ++r) items.push_back(makeItem(r));
    // Hands the items over in one call. The tree owns them from here on; the list keeps plain
    // pointers, still good for the scrolling below.
    view.addTopLevelItems(items);
    // Needs at least one row. With 32766 rows this is index 16383, the item made for row 16384,
    // since rows count from 1 and the list from 0.
    view.scrollToItem(items[items.size() / 2]);
    benchmark::DoNotOptimize(view.viewport()->grab());  // draws the visible rows
  }
}

void TriangleItems(benchmark::State& state) {
  AppState& app = Prepared(static_cast<std::int32_t>(state.range(0)));
  const Picture& p = app.picture;
  // Seven columns: the number with its tick box, visible, group name, deleted, and the three
  // corners in columns 4 to 6. The item comes from new because the tree will delete it.
  ItemsReference(state, 7, p.triangleCount(), [&](std::int32_t t) {
    const Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::number(t));
    item->setCheckState(0, Qt::Unchecked);
    item->setText(1, IsSet(tri.visible) ? "X" : "");
    item->setText(2, QString::fromStdString(p.groups[static_cast<std::size_t>(tri.group)].name));
    item->setText(3, IsSet(tri.deleted) ? "X" : "");
    for (int c = 0; c < 3; ++c) item->setText(4 + c, QString::number(tri.corners[c]));
    return item;
  });
}

void VertexItems(benchmark::State& state) {
  AppState& app = Prepared(static_cast<std::int32_t>(state.range(0)));
  const Picture& p = app.picture;
  // Twelve columns: four for number, use, group and first vertex at the position, then the eight
  // values in columns 4 to 11.
  ItemsReference(state, 12, p.vertexCount(), [&](std::int32_t v) {
    const Vertex& vx = p.vertices[static_cast<std::size_t>(v)];
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::number(v));
    item->setCheckState(0, Qt::Unchecked);
    item->setText(1, IsSet(vx.inUse) ? "X" : "");
    item->setText(2, QString::fromStdString(p.groups[static_cast<std::size_t>(vx.group)].name));
    item->setText(3, QString::number(vx.firstAtPosition));
    const double d[8] = {vx.data.x,  vx.data.y,  vx.data.z,  vx.data.tu,
                         vx.data.tv, vx.data.nx, vx.data.ny, vx.data.nz};
    // Four fixed decimals, so 0.5 becomes "0.5000"; formatting eight numbers per vertex is a part
    // of this reference's cost.
    for (int c = 0; c < 8; ++c) item->setText(4 + c, QString::number(d[c], 'f', 4));
    return item;
  });
}

}  // namespace

#define KEL_FAST(fn)                  \
  BENCHMARK(fn)                       \
      ->Arg(8192)                     \
      ->Arg(32766)                    \
      ->Unit(benchmark::kMillisecond) \
      ->ReportAggregatesOnly(true)
// The items run at the full size only, with three fixed passes.
#define KEL_ITEMS(fn) BENCHMARK(fn)->Arg(32766)->Unit(benchmark::kMillisecond)->Iterations(3)

KEL_FAST(TriangleModel);
KEL_ITEMS(TriangleItems);
KEL_FAST(VertexModel);
KEL_ITEMS(VertexItems);

void Summary(const TimingReporter& t) {
  PrintSummary(t, "Liste", {8192, 32766},
               {{.fast = "TriangleModel", .label = "Alle Dreiecke", .reference = "TriangleItems",
                 .goalMs = 50},
                {.fast = "VertexModel", .label = "Vertex-Liste", .reference = "VertexItems",
                 .goalMs = 50}});
}

}  // namespace kel::bench

int main(int argc, char** argv) {
  // Has to be set before the QApplication is made, since Qt chooses its platform there; later it
  // would have no effect and a display would be needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Widgets may only be made while a QApplication exists, and the benchmarks run by the next line
  // make them.
  QApplication qt(argc, argv);
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary);
}
