/*
 * Turns SIGTERM and SIGINT into a flag that is polled outside the handler and stays set until
 * cleared.
 */
#include "EndSignals.h"

#include <csignal>

namespace kel {

namespace {

volatile std::sig_atomic_t endSignal = 0;

extern "C" void NoteEndSignal(int) {
  endSignal = 1;
}

}  // namespace

void InstallEndSignals() {
  struct sigaction sa {};
  sa.sa_handler = NoteEndSignal;
  sigemptyset(&sa.sa_mask);
  // Many interrupted system calls then resume instead of failing with EINTR.
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

bool EndSignalled() {
  return endSignal != 0;
}

void ClearEndSignal() {
  endSignal = 0;
}

}  // namespace kel
