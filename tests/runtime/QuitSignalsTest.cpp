// The system's requests to quit: the first signal is only noted, for the frame
// loop to quit on; a second one ends the program at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "runtime/host/QuitSignals.hpp"

TEST(QuitSignalsDeathTest, TheFirstSignalIsNotedAndASecondEndsTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    int first, second;
  };
  for (Case c : {Case{SIGTERM, SIGTERM}, Case{SIGHUP, SIGINT}, Case{SIGINT, SIGHUP}, Case{SIGTERM, SIGINT}}) {
    SCOPED_TRACE("signal " + std::to_string(c.first) + " then " + std::to_string(c.second));
    EXPECT_EXIT(
        {
          rt::QuitSignals::install();
          if (rt::QuitSignals::received() != 0) _exit(1);
          raise(c.first);
          if (rt::QuitSignals::received() != c.first) _exit(2);
          raise(c.second);
          _exit(3);  // the second signal let it run on
        },
        ::testing::ExitedWithCode(128 + c.second), "");
  }
}
