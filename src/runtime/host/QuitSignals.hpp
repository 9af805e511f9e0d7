#pragma once
// The system's requests to quit: SIGTERM (logout, shutdown), SIGHUP (the
// terminal closed) and SIGINT (Ctrl+C). The handler only notes the first one;
// the window's frame loop asks for it and quits as the close button does. A
// second signal ends the program at once, with 128 + its number, saved or not.
//
// Easy to get wrong: the handler may interrupt anything (an allocation, a
// half-written file), so it does nothing but note the signal or _exit.
namespace rt {

class QuitSignals {
 public:
  // Takes the three signals over for the whole process.
  static void install();
  // The first of them since install(); 0 while none came.
  static int received();
};

}  // namespace rt
