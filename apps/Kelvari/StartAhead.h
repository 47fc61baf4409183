#pragma once

// Work of the start that needs nothing of the program and runs beside the toolkit's own set-up:
// reading the system's font configuration, which the first text of the first window waits for
// otherwise. Made before the QApplication, finished before the editor's first window. It also
// sets the memory allocator's steps for the whole run, before any other thread exists.

#include <thread>

namespace kel {

class StartAhead {
 public:
  StartAhead();
  ~StartAhead();  // finishes
  StartAhead(const StartAhead&) = delete;
  StartAhead& operator=(const StartAhead&) = delete;

  // Waits until the work is done.
  void Finish();

 private:
  std::thread thread_;
};

}  // namespace kel
