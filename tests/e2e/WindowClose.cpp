// Xlib stays in this file: its macros (None, Bool, Status...) would clash
// with the names of the rest of the harness.
#include "E2eHarness.hpp"

#include <X11/Xlib.h>

#include <initializer_list>

namespace e2e {

namespace {

// Sends the window a client message of `type`: the numbers first, then the
// atoms, the rest 0. To the root window, as requests to the window manager
// go, when `toManager`.
bool sendClientMessage(const std::string& display, unsigned long window, const char* type,
                       std::initializer_list<const char*> atoms, std::initializer_list<long> numbers, bool toManager) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = static_cast<Window>(window);
  e.xclient.message_type = XInternAtom(d, type, False);
  e.xclient.format = 32;
  int i = 0;
  for (long n : numbers) e.xclient.data.l[i++] = n;
  for (const char* a : atoms) e.xclient.data.l[i++] = static_cast<long>(XInternAtom(d, a, False));
  Window to = toManager ? DefaultRootWindow(d) : e.xclient.window;
  long mask = toManager ? SubstructureRedirectMask | SubstructureNotifyMask : NoEventMask;
  bool sent = XSendEvent(d, to, False, mask, &e) != 0;
  XFlush(d);
  XCloseDisplay(d);
  return sent;
}

}  // namespace

bool sendWindowClose(const std::string& display, unsigned long window) {
  // WM_DELETE_WINDOW, then the time (CurrentTime is 0).
  return sendClientMessage(display, window, "WM_PROTOCOLS", {"WM_DELETE_WINDOW"}, {}, false);
}

bool sendMaximize(const std::string& display, unsigned long window, bool on) {
  // Add or remove, then both directions of the maximized state.
  return sendClientMessage(display, window, "_NET_WM_STATE",
                           {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}, {on ? 1L : 0L}, true);
}

}  // namespace e2e
