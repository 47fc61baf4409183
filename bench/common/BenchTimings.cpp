#include "BenchTimings.h"

namespace kel::bench {

namespace {

// "Op/32766/iterations:2" -> "Op/32766"
std::string BaseName(const std::string& name) {
  const auto at = name.find("/iterations:");
  return at == std::string::npos ? name : name.substr(0, at);
}

}  // namespace

void TimingReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& r : runs)
    if (r.run_type == Run::RT_Iteration && r.iterations > 0)
      ms_[BaseName(r.benchmark_name())] = r.real_accumulated_time * 1000.0 / r.iterations;
}

double TimingReporter::Ms(const std::string& op, const char* suffix, std::int64_t n) const {
  const auto it = ms_.find(op + suffix + "/" + std::to_string(n));
  return it == ms_.end() ? 0 : it->second;
}

int RunWithSummary(int argc, char** argv,
                   const std::function<void(const TimingReporter&)>& summary) {
  benchmark::Initialize(&argc, argv);
  TimingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace kel::bench
