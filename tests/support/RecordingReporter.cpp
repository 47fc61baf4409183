/*
 * Records caption and percentage together, adding one entry to each list.
 */
#include "RecordingReporter.h"

namespace kel::test {

void RecordingReporter::ShowProgress(std::string_view caption, int percent) {
  progressShown = true;
  captions.emplace_back(caption);
  progress.push_back(percent);
}

}  // namespace kel::test
