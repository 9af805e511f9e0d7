#include "runtime/host/QuitSignals.hpp"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace rt {

namespace {

// Lock-free, so that the handler may touch it whatever it interrupted.
std::atomic<int> firstSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int QUIT_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void onQuitSignal(int sig) {
  int none = 0;
  if (!firstSignal.compare_exchange_strong(none, sig)) _exit(128 + sig);
}

}  // namespace

void QuitSignals::install() {
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : QUIT_SIGNALS) sigaddset(&action.sa_mask, sig);
  // What the signal interrupts (a write of the store, a wait) carries on
  // instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (int sig : QUIT_SIGNALS) sigaction(sig, &action, nullptr);
}

int QuitSignals::received() { return firstSignal.load(); }

}  // namespace rt
