#pragma once
// The system's requests to quit: SIGTERM (logout, shutdown), SIGHUP (the
// terminal closed) and SIGINT (Ctrl+C). The handler only notes them; the
// window's frame loop asks for the first and quits as the close button does.
// A signal of another kind while quitting never cuts the save short (a logout
// sends SIGTERM and SIGHUP at once); only a repeat of the same signal (Ctrl+C
// twice, kill twice) ends the program at once, with 128 + its number. A signal
// that was ignored when the program started (nohup, a background job) stays
// ignored.
//
// Easy to get wrong: the handler may interrupt anything (an allocation, a
// half-written file) and may run on any thread, even on two at once, so it
// does nothing but two atomic steps and perhaps _exit. The repeat is told from
// what was noted, not from the signal mask: a second SIGTERM that waited out
// the first one's handler is still a repeat. Two of the same sent before the
// first was taken are one signal to the system, and so a plain quit.
namespace rt {

class QuitSignals {
 public:
  // Takes over each of the three signals that is not ignored, for the whole
  // process.
  static void install();
  // The first of them since install(); 0 while none came.
  static int received();
};

}  // namespace rt
