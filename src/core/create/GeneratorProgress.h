#pragma once

#include <algorithm>
#include <string_view>

#include "app/AppState.h"

namespace kel {

// The progress window of a generator: shown at 0 % with one yield, raised in whole percents
// (never beyond 100) with a yield after each step, hidden at the end.
class GeneratorProgress {
 public:
  GeneratorProgress(AppState& app, std::string_view caption) : app_(app) {
    app_.reporter->ShowProgress(caption, 0);
    app_.reporter->Yield();
  }
  void Raise(int by = 1) { Set(std::min(100, percent_ + by)); }
  void Set(int percent) {
    percent_ = percent;
    app_.reporter->SetProgress(percent_);
    app_.reporter->Yield();
  }
  void Hide() { app_.reporter->HideProgress(); }
  int percent() const { return percent_; }

 private:
  AppState& app_;
  int percent_ = 0;
};

}  // namespace kel
