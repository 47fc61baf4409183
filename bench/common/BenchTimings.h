#pragma once

// What the benchmark programs share: a reporter that prints the runs as usual and keeps their
// times, so that a program can close with its table of fast and literal forms and their ratios.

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
  // Milliseconds per iteration of op + suffix at size n ("ExportXLiteral/4096", with or
  // without a fixed iteration count); 0 when that run did not take place.
  double Ms(const std::string& op, const char* suffix, std::int64_t n) const;

 private:
  std::map<std::string, double> ms_;  // by name without "/iterations:N"
};

// Runs the benchmarks the command line selects, then the closing table.
int RunWithSummary(int argc, char** argv,
                   const std::function<void(const TimingReporter&)>& summary);

}  // namespace kel::bench
