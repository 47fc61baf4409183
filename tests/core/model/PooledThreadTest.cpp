#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "model/PooledThread.h"

namespace kel {
namespace {

// join returns only after the work has returned, and the work sees what was written before it
// was given, for kept threads taken again and again.
TEST(PooledThread, JoinWaitsForTheWorkEveryTimeAThreadIsTakenAgain) {
  std::set<std::thread::id> threads;
  for (int round = 0; round < 200; ++round) {
    int given = round;
    int seen = -1;
    bool finished = false;
    std::thread::id ran;
    PooledThread worker([&] {
      seen = given;
      if (round % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ran = std::this_thread::get_id();
      finished = true;
    });
    worker.join();
    ASSERT_TRUE(finished) << round;
    ASSERT_EQ(seen, round);
    EXPECT_FALSE(worker.joinable());
    threads.insert(ran);
  }
  // One after the other, the same few kept threads do all the work.
  EXPECT_LE(threads.size(), 8u);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

// More works at once than threads are kept: every one runs beside the others (each waits until
// all have begun), none waits for a kept thread to come free.
TEST(PooledThread, MoreWorksThanKeptThreadsRunSideBySide) {
  constexpr int kWorks = 20;
  std::atomic<int> begun{0};
  std::atomic<int> done{0};
  std::vector<PooledThread> workers;
  for (int i = 0; i < kWorks; ++i)
    workers.emplace_back([&] {
      ++begun;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (begun.load() < kWorks && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
      if (begun.load() == kWorks) ++done;
    });
  for (PooledThread& w : workers) w.join();
  EXPECT_EQ(done.load(), kWorks);
}

// Moving a worker over another joins the other's work first; the destructor joins as well.
TEST(PooledThread, MovingOverAWorkerAndDestroyingOneJoinIt) {
  std::atomic<int> finished{0};
  auto slowly = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++finished;
  };
  PooledThread a(slowly);
  a = PooledThread(slowly);
  EXPECT_GE(finished.load(), 1);
  { PooledThread b(std::move(a)); }
  EXPECT_FALSE(a.joinable());
  EXPECT_EQ(finished.load(), 2);
}

// A process made by fork has none of the kept threads: its work gets threads of its own (it
// waited for a kept thread that was not there).
TEST(PooledThread, AForkedProcessFindsThreadsForItsWork) {
  {
    PooledThread warm([] {});
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(20);
    int ran = 0;
    for (int i = 0; i < 3; ++i) {
      PooledThread worker([&] { ++ran; });
      worker.join();
    }
    ::_exit(ran == 3 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace kel
