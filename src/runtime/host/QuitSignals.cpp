#include "runtime/host/QuitSignals.hpp"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace rt {

namespace {

// Lock-free, so that the handler may touch them whatever it interrupted.
std::atomic<int> firstSignal{0};
// One bit per signal number that came.
std::atomic<unsigned> seen{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free);

constexpr int QUIT_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};
static_assert(SIGTERM < 32 && SIGHUP < 32 && SIGINT < 32, "each has its bit in `seen`");

extern "C" void onQuitSignal(int sig) {
  const unsigned bit = 1u << sig;
  if (seen.fetch_or(bit) & bit) _exit(128 + sig);
  int none = 0;
  firstSignal.compare_exchange_strong(none, sig);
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
  for (int sig : QUIT_SIGNALS) {
    // Whoever started us asked for it to be ignored (nohup, a shell's
    // background job): that choice is theirs.
    struct sigaction before {};
    if (sigaction(sig, nullptr, &before) == 0 && !(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_IGN)
      continue;
    sigaction(sig, &action, nullptr);
  }
}

int QuitSignals::received() { return firstSignal.load(); }

}  // namespace rt
