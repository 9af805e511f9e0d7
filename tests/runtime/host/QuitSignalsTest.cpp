// The system's requests to quit. Each case runs in a child process of its own,
// since the handler and what it noted belong to the whole process: a child
// that runs on to the end exits 0 when the right signal was noted.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "runtime/host/QuitSignals.hpp"

namespace {

std::string names(const std::vector<int>& sigs) {
  std::string s;
  for (int sig : sigs) s += std::string(s.empty() ? "" : " then ") + sigabbrev_np(sig);
  return s;
}

void blockQuitSignals(int how) {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&set, sig);
  pthread_sigmask(how, &set, nullptr);
}

}  // namespace

TEST(QuitSignalsDeathTest, OnlyARepeatOfTheSameSignalEndsTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    std::vector<int> sent;
    int exitCode;  // 128 + the repeated signal, or 0: it ran on, the first noted
  };
  const Case cases[] = {
      {{SIGTERM, SIGTERM}, 128 + SIGTERM},
      {{SIGINT, SIGINT}, 128 + SIGINT},
      {{SIGHUP, SIGHUP}, 128 + SIGHUP},
      // A logout: SIGTERM and SIGHUP at once, in either order.
      {{SIGTERM, SIGHUP}, 0},
      {{SIGHUP, SIGTERM}, 0},
      {{SIGTERM, SIGINT}, 0},
      {{SIGINT, SIGHUP}, 0},
      {{SIGTERM, SIGHUP, SIGINT}, 0},
      // Another kind in between does not hide the repeat.
      {{SIGTERM, SIGHUP, SIGTERM}, 128 + SIGTERM},
      {{SIGHUP, SIGINT, SIGHUP}, 128 + SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(names(c.sent));
    EXPECT_EXIT(
        {
          rt::QuitSignals::install();
          if (rt::QuitSignals::received() != 0) _exit(1);
          for (int sig : c.sent) raise(sig);
          _exit(rt::QuitSignals::received() == c.sent.front() ? 0 : 2);
        },
        ::testing::ExitedWithCode(c.exitCode), "");
  }
}

// Signals that come while the three are held back (as while the handler runs
// for one of them) are handled once they are let through: two of another kind
// are the logout's pair, a signal repeated after its first was handled ends
// the program.
TEST(QuitSignalsDeathTest, SignalsHeldBackAreJudgedWhenTheyComeThrough) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    std::vector<int> handled, held;
    int exitCode;
  };
  const Case cases[] = {
      {{}, {SIGTERM, SIGHUP}, 0},
      {{SIGTERM}, {SIGHUP}, 0},
      {{SIGTERM}, {SIGTERM}, 128 + SIGTERM},
      {{SIGTERM}, {SIGHUP, SIGTERM}, 128 + SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(names(c.handled) + " handled, then " + names(c.held) + " held back");
    EXPECT_EXIT(
        {
          rt::QuitSignals::install();
          for (int sig : c.handled) raise(sig);
          blockQuitSignals(SIG_BLOCK);
          for (int sig : c.held) kill(getpid(), sig);
          if (rt::QuitSignals::received() != (c.handled.empty() ? 0 : c.handled.front())) _exit(1);
          blockQuitSignals(SIG_UNBLOCK);
          _exit(rt::QuitSignals::received() != 0 ? 0 : 2);
        },
        ::testing::ExitedWithCode(c.exitCode), "");
  }
}

// nohup ignores SIGHUP, a script's background job SIGINT: the program keeps
// ignoring it, and still takes the other two. The disposition is set here
// before the child starts, so it comes to the child through its exec as from
// a launcher.
TEST(QuitSignalsDeathTest, ASignalIgnoredAtTheStartStaysIgnored) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    int ignored, other;
  };
  for (Case c : {Case{SIGHUP, SIGTERM}, Case{SIGINT, SIGTERM}, Case{SIGTERM, SIGINT}}) {
    SCOPED_TRACE(std::string(sigabbrev_np(c.ignored)) + " ignored");
    struct sigaction before {};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(c.ignored, &ignore, &before);
    EXPECT_EXIT(
        {
          rt::QuitSignals::install();
          raise(c.ignored);
          raise(c.ignored);  // would end the program, were it taken
          if (rt::QuitSignals::received() != 0) _exit(1);
          raise(c.other);
          if (rt::QuitSignals::received() != c.other) _exit(2);
          raise(c.other);
          _exit(3);
        },
        ::testing::ExitedWithCode(128 + c.other), "");
    sigaction(c.ignored, &before, nullptr);
  }
}
