// From the start of a process to its first frame on screen: the editor (its Main, as the
// program runs it, in a fresh copy of the program folder's data) beside a bare Qt window with
// an OpenGL context that clears and presents once (bare_gl_window, linked with the toolkit's
// GUI library alone). Each run is a new process, so loading the libraries, the toolkit and the
// OpenGL driver is counted for both. The two start by turns.
//
//   bench_start [benchmark flags]      the measurement (under X)
//   bench_start --phases               one start of the editor with the time of each step

#include <QApplication>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTimings.h"
#include "Main.h"
#include "RasteriserThreads.h"
#include "StartAhead.h"
#include "TempFolder.h"

extern char** environ;

namespace kel::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The child reports its first frame with one byte on this descriptor.
constexpr int kReportFd = 3;

void Report() {
  const char done = 1;
  [[maybe_unused]] const auto n = ::write(kReportFd, &done, 1);
  std::fflush(nullptr);
  ::_exit(0);  // the first frame is all that is measured
}

int RunEditor(int argc, char** argv, const char* folder, bool phases) {
  UseTwoRasteriserThreads();  // as the program's main does
  const auto t0 = Clock::now();
  StartAhead ahead;
  QApplication application(argc, argv);
  ahead.Finish();
  MainHooks hooks;
  hooks.messageBox = [](const MessageBoxRequest&) { return MessageBoxAnswer::kOk; };
  hooks.trace = [phases, t0](std::string_view step) {
    if (phases)
      std::printf("%8.1f ms  %.*s\n",
                  std::chrono::duration<double, std::milli>(Clock::now() - t0).count(),
                  static_cast<int>(step.size()), step.data());
    if (step == "Bild gezeichnet") Report();
  };
  return Main(folder, std::move(hooks));
}

std::string& Self() {
  static std::string self;
  return self;
}

const fs::path& Folder() {
  static const test::TempFolder dir;
  static const bool copied = [] {
    for (const char* d : {"Reserven", "Textures", "Daten"}) {
      const fs::path from = fs::path(KELVARI_PROGRAM_DIR) / d;
      if (fs::exists(from)) fs::copy(from, dir.path() / d, fs::copy_options::recursive);
    }
    return true;
  }();
  (void)copied;
  return dir.path();
}

// Seconds from spawning the program to its report; negative when it failed. kind "--bare"
// runs the bare window, else the editor.
double StartOnce(const char* kind) {
  int pipe[2];
  if (::pipe(pipe) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The read end may have the report's number: it is closed before the write end takes it.
  if (pipe[0] != kReportFd) posix_spawn_file_actions_addclose(&actions, pipe[0]);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], kReportFd);
  const std::string folder = Folder().string();
  const bool bare = std::strcmp(kind, "--bare") == 0;
  std::string program = bare ? (fs::path(Self()).parent_path() / "bare_gl_window").string() : Self();
  std::vector<char*> args{program.data(), const_cast<char*>(kind),
                          const_cast<char*>(folder.c_str()), nullptr};
  const auto t0 = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  char done = 0;
  const bool reported = spawned == 0 && ::read(pipe[0], &done, 1) == 1;
  const auto t1 = Clock::now();
  ::close(pipe[0]);
  int status = 0;
  if (spawned == 0) ::waitpid(pid, &status, 0);
  return reported ? std::chrono::duration<double>(t1 - t0).count() : -1;
}

// The bare window's starts made right after the editor's, oldest first: the machine's speed
// changes by a third within seconds, so each start of the editor has one of the bare window
// beside it, and the reference's benchmark reports those.
std::deque<double>& BareStartsBeside() {
  static std::deque<double> starts;
  return starts;
}

void BM_StartEditor(benchmark::State& state) {
  for (auto _ : state) {
    const double editor = StartOnce("--editor");
    const double bare = StartOnce("--bare");
    if (editor < 0 || bare < 0) return state.SkipWithError("der Start ist misslungen");
    BareStartsBeside().push_back(bare);
    state.SetIterationTime(editor);
  }
}

// Run alone (a filter without the editor), the bare window starts on its own.
void BM_StartBareWindow(benchmark::State& state) {
  for (auto _ : state) {
    std::deque<double>& beside = BareStartsBeside();
    double s = 0;
    if (beside.empty()) {
      s = StartOnce("--bare");
    } else {
      s = beside.front();
      beside.pop_front();
    }
    if (s < 0) return state.SkipWithError("der Start ist misslungen");
    state.SetIterationTime(s);
  }
}

BENCHMARK(BM_StartEditor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void Summary(const TimingReporter& t) {
  // The goal: the first frame in at most 1.3 times the bare window's start.
  PrintSummary(t, "Start bis zum ersten Bild", {},
               {{.fast = "BM_StartEditor",
                 .label = "Editor",
                 .reference = "BM_StartBareWindow",
                 .minRatio = 1 / 1.3}});
}

}  // namespace
}  // namespace kel::bench

int main(int argc, char** argv) {
  kel::bench::Self() = std::filesystem::canonical("/proc/self/exe").string();
  if (argc >= 3 && std::strcmp(argv[1], "--editor") == 0) {
    int n = 1;
    return kel::bench::RunEditor(n, argv, argv[2], false);
  }
  if (argc >= 2 && std::strcmp(argv[1], "--phases") == 0) {
    int n = 1;
    return kel::bench::RunEditor(n, argv, kel::bench::Folder().c_str(), true);
  }
  // In the declared order: every start of the editor brings the bare window's start beside it,
  // which the bare window's benchmark then reports.
  return kel::bench::RunWithSummary(argc, argv, kel::bench::Summary, {.mixedOrder = false});
}
