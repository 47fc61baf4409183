/*
 * Turns reporter calls into counters, flags holding the latest state, and lists that only grow.
 * SetProgress adds a percentage without a caption, so the lists can differ in length; HideProgress
 * leaves both untouched.
 */
#pragma once

#include <string>
#include <vector>

#include "app/Reporter.h"

namespace kel::test {

// Remembers what an operation reported, for the test to check.
class RecordingReporter : public Reporter {
 public:
  void Beep() override { ++beeps; }
  void ShowProgress(std::string_view caption, int percent) override;
  void SetProgress(int percent) override { progress.push_back(percent); }
  void HideProgress() override { progressShown = false; }
  void SetBusy(bool b) override { busy = b; }
  void Yield() override { ++yields; }

  int beeps = 0;
  int yields = 0;
  bool busy = false;
  bool progressShown = false;
  std::vector<std::string> captions;
  std::vector<int> progress;
};

}  // namespace kel::test
