#pragma once

// What the benchmark programs share: a reporter that prints the runs as usual and keeps the
// median of each benchmark's repetitions, and the closing table built from those medians: each
// fast form at its sizes, the ratio of its reference to it, the growth from 8192 triangles to
// the full picture, and whether its goals hold.
//
//   int main(int argc, char** argv) {
//     return kel::bench::RunWithSummary(argc, argv, [](const kel::bench::TimingReporter& t) {
//       kel::bench::PrintSummary(t, "Export", {8192, 32766},
//                                {{.fast = "ExportX", .reference = "ExportXLiteral",
//                                  .referenceSize = 4096, .goalMs = 12}});
//     });
//   }

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kel::bench {

class TimingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Median milliseconds per iteration over the repetitions of the benchmark called name
  // ("JoinFast", "ExportX/4096": the function's name and its arguments, without iteration
  // counts, minimum times or repetitions); 0 when it did not run.
  double Ms(const std::string& name) const;
  // The same for op + suffix at size n ("ExportX", "Literal", 4096 -> "ExportXLiteral/4096").
  double Ms(const std::string& op, const char* suffix, std::int64_t n) const;
  // How many repetitions the median of name was taken from (0: it did not run).
  int Repetitions(const std::string& name) const;

 private:
  // Per-iteration milliseconds of each repetition, by name.
  std::map<std::string, std::vector<double>> samples_;
  // The medians the library computed, for runs that reported their aggregates only.
  std::map<std::string, std::pair<double, int>> reportedMedians_;
};

// The median of a list of timings (the mean of the two middle ones for an even count); 0 for
// none.
double Median(std::vector<double> values);

// One line of the closing table. The names are benchmark names without the size; with sizes
// the table reads fast + "/" + size.
struct SummaryRow {
  std::string fast;                // "ExportX"
  std::string label = {};          // shown instead of fast when set
  std::string reference = {};      // "ExportXLiteral"; empty when there is none
  std::int64_t referenceSize = 0;  // the size both are compared at; 0: the largest of the table
  double goalMs = 0;    // the fast form at the largest size takes at most this long; 0: none
  double minRatio = 0;  // reference time / fast time is at least this; 0: none
  double maxGrowth = 0;  // time at 32766 over time at 8192 is at most this; 0: none
};

// Prints the table for rows at sizes (empty for benchmarks without a size argument). A goal is
// judged only from medians; a row whose needed runs did not take place reads "fehlt".
void PrintSummary(const TimingReporter& t, const char* title,
                  const std::vector<std::int64_t>& sizes, const std::vector<SummaryRow>& rows);

// What a benchmark program runs by default, unless its command line says otherwise.
struct RunDefaults {
  int repetitions = 5;     // of every benchmark
  bool mixedOrder = true;  // the repetitions of all benchmarks in a random order
};

// Runs the benchmarks the command line selects, then the closing table.
int RunWithSummary(int argc, char** argv,
                   const std::function<void(const TimingReporter&)>& summary,
                   const RunDefaults& defaults = {});

}  // namespace kel::bench
