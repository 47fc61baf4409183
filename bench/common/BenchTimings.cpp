#include "BenchTimings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/AllocatorSteps.h"

namespace kel::bench {

namespace {

// "ExportX/4096" from the parts of a run's name: iteration counts, minimum times, repetitions
// and the real-time mark are left out, so that every repetition of a run has the same name.
std::string BaseName(const benchmark::BenchmarkReporter::Run& r) {
  return r.run_name.args.empty() ? r.run_name.function_name
                                 : r.run_name.function_name + "/" + r.run_name.args;
}

double ToMs(const benchmark::BenchmarkReporter::Run& r) {
  return r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1000.0;
}

std::string SizedName(const std::string& op, std::int64_t n) {
  return n == 0 ? op : op + "/" + std::to_string(n);
}

// A goal's figure as short as it reads: 12, 0.7, 1.25.
std::string Figure(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", v);
  return text;
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const std::size_t mid = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid),
                   values.end());
  const double upper = values[mid];
  if (values.size() % 2 == 1) return upper;
  const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
  return (lower + upper) / 2;
}

void TimingReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& r : runs) {
    if (r.error_occurred) continue;
    if (r.run_type == Run::RT_Iteration && r.iterations > 0)
      samples_[BaseName(r)].push_back(ToMs(r));
    else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
      reportedMedians_[BaseName(r)] = {ToMs(r), static_cast<int>(r.repetitions)};
  }
}

double TimingReporter::Ms(const std::string& name) const {
  if (const auto it = samples_.find(name); it != samples_.end()) return Median(it->second);
  if (const auto it = reportedMedians_.find(name); it != reportedMedians_.end())
    return it->second.first;
  return 0;
}

double TimingReporter::Ms(const std::string& op, const char* suffix, std::int64_t n) const {
  return Ms(SizedName(op + suffix, n));
}

int TimingReporter::Repetitions(const std::string& name) const {
  if (const auto it = samples_.find(name); it != samples_.end())
    return static_cast<int>(it->second.size());
  if (const auto it = reportedMedians_.find(name); it != reportedMedians_.end())
    return it->second.second;
  return 0;
}

void PrintSummary(const TimingReporter& t, const char* title,
                  const std::vector<std::int64_t>& sizes, const std::vector<SummaryRow>& rows) {
  const std::int64_t largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
  const bool growth = std::count(sizes.begin(), sizes.end(), 8192) > 0 &&
                      std::count(sizes.begin(), sizes.end(), 32766) > 0;
  std::size_t width = std::char_traits<char>::length(title);
  for (const SummaryRow& row : rows)
    width = std::max(width, (row.label.empty() ? row.fast : row.label).size());

  std::printf("\nMediane der Wiederholungen [ms]\n%-*s", static_cast<int>(width), title);
  if (sizes.empty()) std::printf(" %11s", "schnell");
  for (const std::int64_t n : sizes) std::printf(" %11lld", static_cast<long long>(n));
  std::printf(" %11s %8s %16s", "Referenz", "bei", "Referenz/schnell");
  if (growth) std::printf(" %10s", "32766/8192");
  std::printf(" %5s  %s\n", "Läufe", "Ziel");

  for (const SummaryRow& row : rows) {
    const std::string label = row.label.empty() ? row.fast : row.label;
    std::printf("%-*s", static_cast<int>(width), label.c_str());
    if (sizes.empty()) std::printf(" %11.3f", t.Ms(row.fast));
    for (const std::int64_t n : sizes) std::printf(" %11.3f", t.Ms(SizedName(row.fast, n)));

    const std::int64_t at = row.referenceSize != 0 ? row.referenceSize : largest;
    const double fastAt = t.Ms(SizedName(row.fast, at));
    const double reference = row.reference.empty() ? 0 : t.Ms(SizedName(row.reference, at));
    const double ratio = fastAt > 0 && reference > 0 ? reference / fastAt : 0;
    if (row.reference.empty())
      std::printf(" %11s %8s %16s", "", "", "");
    else
      std::printf(" %11.3f %8s %15.2fx", reference, at == 0 ? "" : std::to_string(at).c_str(),
                  ratio);
    const double small = t.Ms(SizedName(row.fast, 8192)), full = t.Ms(SizedName(row.fast, 32766));
    const double grown = small > 0 && full > 0 ? full / small : 0;
    if (growth) std::printf(" %9.2fx", grown);
    const double fastLargest = t.Ms(SizedName(row.fast, largest));
    std::printf(" %5d  ", t.Repetitions(SizedName(row.fast, largest)));

    // A goal is judged only when every figure it needs was measured.
    bool judged = row.goalMs > 0 || row.minRatio > 0 || row.maxGrowth > 0;
    bool missing = false, held = true;
    if (row.goalMs > 0) {
      missing |= fastLargest <= 0;
      held &= fastLargest <= row.goalMs;
    }
    if (row.minRatio > 0) {
      missing |= ratio <= 0;
      held &= ratio >= row.minRatio;
    }
    if (row.maxGrowth > 0) {
      missing |= grown <= 0;
      held &= grown <= row.maxGrowth;
    }
    std::string goal;
    if (row.goalMs > 0) goal += " ≤ " + Figure(row.goalMs) + " ms";
    if (row.minRatio > 0) goal += " Referenz/schnell ≥ " + Figure(row.minRatio);
    if (row.maxGrowth > 0) goal += " Wachstum ≤ " + Figure(row.maxGrowth);
    if (!judged)
      std::printf("-\n");
    else
      std::printf("%s:%s\n", missing ? "fehlt" : held ? "erreicht" : "VERFEHLT", goal.c_str());
  }
}

int RunWithSummary(int argc, char** argv,
                   const std::function<void(const TimingReporter&)>& summary,
                   const RunDefaults& defaults) {
  SetAllocatorSteps();  // as the programs do
  // The machine is shared and changes its speed by a third within minutes: every benchmark runs
  // several times, by default the runs of all benchmarks in a mixed order (so that a fast form
  // and its reference see the machine alike), and the closing table reads their medians.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=" + std::to_string(defaults.repetitions);
  std::string mixed = std::string("--benchmark_enable_random_interleaving=") +
                      (defaults.mixedOrder ? "true" : "false");
  for (std::string* flag : {&repetitions, &mixed}) {
    const std::string_view name = std::string_view(*flag).substr(0, flag->find('='));
    if (std::none_of(args.begin(), args.end(),
                     [name](const char* a) { return std::string_view(a).starts_with(name); }))
      args.insert(args.begin() + (argc > 0 ? 1 : 0), flag->data());
  }
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  argv = args.data();
  argc = count;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TimingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace kel::bench
