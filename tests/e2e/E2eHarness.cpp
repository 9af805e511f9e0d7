/*
 * Drives a game binary inside a virtual X server by starting outside programs and reading back
 * what they print or draw. Programs start through one spawn helper that sets up environment and
 * redirections; run waits for the end, while XServer and Game keep process ids, poll them and stop
 * them on destruction. An XServer has to be up before a Game is built on it, and waitForWindow has
 * to find the window id before resizing, clicking or taking pictures can work. Pictures come from
 * the whole screen, cropped to the window's letterboxed stage and brought to 800 × 480; clicks go
 * the opposite way through the same letterbox.
 */
#include "E2eHarness.hpp"

#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "runtime/host/Letterbox.hpp"

extern char** environ;

namespace e2e {

namespace {

// The test's own environment with `extra` laid over it and `unset` taken out.
// The tests run with SDL's dummy video driver, which the game in the X server
// must not inherit.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra,
                                         const std::vector<std::string>& unset = {}) {
  // An entry without '=' counts as all key, because substr takes the whole string when find
  // returns npos.
  auto keyOf = [](const std::string& kv) { return kv.substr(0, kv.find('=')); };
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    std::string key = keyOf(kv);
    bool overridden = key == "SDL_VIDEODRIVER" || std::find(unset.begin(), unset.end(), key) != unset.end();
    for (auto& x : extra) overridden = overridden || keyOf(x) == key;
    if (!overridden) env.push_back(kv);
  }
  // Names in `extra` were filtered out above, so each is replaced rather than listed twice. A name
  // in both `unset` and `extra` ends up set, since this comes last.
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// A file that cannot be opened reads as an empty string, so callers cannot tell it from an empty
// file.
std::string wholeFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The result points into the strings of `v`, so `v` must outlive it and stay unchanged. The
// closing null is how the started program finds the end of its argument or environment list.
std::vector<char*> cstrings(std::vector<std::string>& v) {
  std::vector<char*> out;
  for (auto& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Starts a program; stdout to `outFd` (or /dev/null), stderr to `errPath` (or /dev/null).
pid_t spawn(std::vector<std::string> argv, const std::vector<std::string>& extraEnv, int outFd,
            const std::string& errPath, const std::vector<int>& closeInChild = {},
            const std::vector<std::string>& unset = {}) {
  // Held in a named variable because envp points into it until posix_spawnp returns. `argv` is
  // taken by value for the same reason: its strings must be writable and live that long.
  auto env = environmentWith(extraEnv, unset);
  auto args = cstrings(argv);
  auto envp = cstrings(env);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&fa, outFd, STDOUT_FILENO);
  else posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // The file is opened by name in the child, created if needed as for a game's log, and appended
  // to rather than truncated.
  posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, errPath.empty() ? "/dev/null" : errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  // File actions run in the order they were added, so these closes come after stdout has been
  // duplicated from `outFd`.
  for (int fd : closeInChild) posix_spawn_file_actions_addclose(&fa, fd);
  pid_t pid = -1;
  // posix_spawnp looks the program up in PATH and returns an error number instead of setting
  // errno; callers see any failure as -1.
  if (posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

// Asks with SIGTERM, allows 40 polls of 0.05 s, about two seconds, then kills. Both ways out
// collect the child, so no zombie stays behind. The guard matters because kill() takes 0 and
// negative numbers as process groups or every process.
void stopProcess(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 40; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    sleepSeconds(0.05);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// A PNG path of its own in `folder`, for this test program.
std::string numberedPng(const std::filesystem::path& folder, const std::string& prefix) {
  // The process id keeps test programs running side by side apart, the counter keeps calls within
  // one program apart.
  static int counter = 0;
  return (folder / (prefix + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".png")).string();
}

}  // namespace

// Load per core, held between 1 and 4: a load of 12 on 8 cores gives 1.5, 2 on 8 gives 1, and 64
// on 8 gives 4. If the load cannot be read it stays 0 and the factor is 1.
double patience() {
  // The game keeps real time only while the machine keeps up; on a machine
  // busy with other work it drops time, so every wait stretches with the load.
  double load = 0;
  // The first number in the file is the average over the last minute, so the factor lags behind a
  // sudden change in load.
  std::ifstream in("/proc/loadavg");
  in >> load;
  long cores = sysconf(_SC_NPROCESSORS_ONLN);
  return std::clamp(load / static_cast<double>(cores > 0 ? cores : 1), 1.0, 4.0);
}

void sleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

int run(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, std::string* out) {
  int fds[2] = {-1, -1};
  if (out && pipe(fds) != 0) return -1;
  pid_t pid = spawn(argv, extraEnv, out ? fds[1] : -1, "", out ? std::vector<int>{fds[0]} : std::vector<int>{});
  // The parent's copy of the write end has to go before reading starts; while it is open, read()
  // never reports the end and the loop below would hang.
  if (out) close(fds[1]);
  if (pid < 0) {
    if (out) close(fds[0]);
    return -1;
  }
  // Output is drained before waitpid. A child that writes more than the pipe holds blocks until
  // someone reads, so waiting first could stall both sides.
  if (out) {
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out->append(buf, static_cast<size_t>(n));
    close(fds[0]);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // Death by a signal gives -1, the same as a program that could not be started.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Stderr goes to a temporary file rather than a pipe, so the polling loop need not drain it. The
// limit is taken as given, without the patience() factor.
Ending runFor(double seconds, const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
              const std::vector<std::string>& unset) {
  Ending end;
  std::string errPath = (std::filesystem::temp_directory_path() / "bv-e2e-err-XXXXXX").string();
  // mkstemp writes the final name over the X's in `errPath` and creates the file. The descriptor
  // is closed at once because the child opens the file by name.
  int errFd = mkstemp(errPath.data());
  if (errFd < 0) return end;
  close(errFd);
  auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  pid_t pid = spawn(argv, extraEnv, -1, errPath, {}, unset);
  if (pid > 0) {
    int status = 0;
    pid_t r = 0;
    while ((r = waitpid(pid, &status, WNOHANG)) == 0 && elapsed() < seconds) sleepSeconds(0.02);
    // Taken before stopProcess, whose grace period of up to two seconds would otherwise count as
    // running time.
    end.seconds = elapsed();
    if (r == pid && WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    // A result of 0 means the program was still running at the limit; exitCode then stays empty
    // even if it exits normally on SIGTERM.
    if (r == 0) stopProcess(pid);
  }
  // Read only after the program has ended, so what it writes while being stopped is included.
  end.err = wholeFile(errPath);
  std::filesystem::remove(errPath);
  return end;
}

// The rectangle is cut to the picture, so the result can be smaller than asked or empty: x = 700,
// w = 200 on a picture 800 wide gives a width of 100.
Image Image::crop(int x, int y, int w, int h) const {
  Image out;
  x = std::clamp(x, 0, width);
  y = std::clamp(y, 0, height);
  out.width = std::clamp(w, 0, width - x);
  out.height = std::clamp(h, 0, height - y);
  out.rgb.reserve(static_cast<size_t>(out.width) * out.height);
  for (int yy = 0; yy < out.height; ++yy)
    for (int xx = 0; xx < out.width; ++xx) out.rgb.push_back(at(x + xx, y + yy));
  return out;
}

// A pixel counts only when red, green and blue are all near. With a tolerance of 24, 0x304060
// matches 0x204060, as red differs by 16. An empty picture gives 0 instead of dividing by zero.
double Image::share(std::uint32_t color, int tolerance) const {
  if (rgb.empty()) return 0;
  size_t n = 0;
  for (auto p : rgb) {
    bool near = true;
    for (int shift : {16, 8, 0})
      near = near && std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((color >> shift) & 0xFF)) <= tolerance;
    if (near) ++n;
  }
  return static_cast<double>(n) / rgb.size();
}

Image Image::scaled(int w, int h) const {
  Image out;
  out.width = w;
  out.height = h;
  out.rgb.resize(static_cast<size_t>(w) * h);
  // An empty source gives a black picture of the size asked for; going on would divide by a weight
  // of zero.
  if (width == 0 || height == 0) return out;
  // Area averaging with fractional edges, so a scaled picture comes back to
  // what the stage drew at its own size (but for the anti-aliasing).
  const double sx = static_cast<double>(width) / w, sy = static_cast<double>(height) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double sum[3] = {0, 0, 0}, weight = 0;
      // The source area under this pixel. From 1000 to 800 wide sx is 1.25, so pixel 1 covers 1.25
      // to 2.5: source column 1 counts 0.75 and column 2 counts 0.5.
      double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
      // ceil takes in the partly covered last row, and min keeps a rounding error in y1 from
      // reaching past the picture.
      for (int yy = static_cast<int>(y0); yy < std::min(height, static_cast<int>(std::ceil(y1))); ++yy) {
        double wy = std::min<double>(yy + 1, y1) - std::max<double>(yy, y0);
        for (int xx = static_cast<int>(x0); xx < std::min(width, static_cast<int>(std::ceil(x1))); ++xx) {
          double wgt = wy * (std::min<double>(xx + 1, x1) - std::max<double>(xx, x0));
          std::uint32_t p = at(xx, yy);
          sum[0] += wgt * ((p >> 16) & 0xFF);
          sum[1] += wgt * ((p >> 8) & 0xFF);
          sum[2] += wgt * (p & 0xFF);
          weight += wgt;
        }
      }
      auto channel = [&](int i) { return static_cast<std::uint32_t>(std::lround(sum[i] / weight)) & 0xFF; };
      out.rgb[static_cast<size_t>(y) * w + x] = channel(0) << 16 | channel(1) << 8 | channel(2);
    }
  return out;
}

// At 1000 × 700 the 800 × 480 stage grows 1.25 times to 1000 × 600, which leaves 100 pixels of
// height for the bars.
std::vector<WindowSize> windowSizes() { return {{800, 480}, {1000, 700}}; }

// Also serves as the test name suffix, where GoogleTest accepts only letters, digits and
// underscores, so the separator cannot be a space or a dash.
std::string sizeName(const WindowSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Allows a few stray pixels: of the 384000 in a stage picture, up to 383 may differ. An empty
// picture counts as blank, and testing that first keeps front() off an empty vector.
bool Image::blank() const { return rgb.empty() || share(rgb.front(), 4) > 0.999; }

std::optional<Image> Image::loadPng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    // Cairo returns an error surface rather than null on failure, so destroying it here is valid.
    cairo_surface_destroy(s);
    return std::nullopt;
  }
  cairo_surface_flush(s);
  Image img;
  img.width = cairo_image_surface_get_width(s);
  img.height = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  img.rgb.resize(static_cast<size_t>(img.width) * img.height);
  for (int y = 0; y < img.height; ++y) {
    // Rows lie `stride` bytes apart, which may be more than the pixels need. The mask drops the
    // top byte, alpha or unused, so that values compare as plain 0xRRGGBB.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < img.width; ++x) img.rgb[static_cast<size_t>(y) * img.width + x] = row[x] & 0xFFFFFF;
  }
  cairo_surface_destroy(s);
  return img;
}

bool Image::savePng(const std::string& path) const {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // The size check keeps at() from reading beyond `rgb` when width and height do not match it.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || rgb.size() != static_cast<size_t>(width) * height) {
    cairo_surface_destroy(s);
    return false;
  }
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) row[x] = at(x, y);
  }
  // The pixels were written behind cairo's back; it has to be told before it uses the surface
  // again.
  cairo_surface_mark_dirty(s);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// Nothing is thrown on failure: display_ stays -1, which makes ok() false, and why_ says what went
// wrong.
XServer::XServer(const std::vector<std::string>& options) {
  // Room for the larger window size, with the window in the corner. No reset
  // when the last client leaves: a game that connects while the server resets
  // after a quit (or after xdotool's and import's own short visits) is refused.
  std::vector<std::string> screen{"-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"};
  screen.insert(screen.end(), options.begin(), options.end());
  // A variable that is set but empty counts as not set.
  if (const char* fixed = std::getenv("BV_E2E_DISPLAY"); fixed && *fixed) {
    int n = std::atoi(fixed);
    std::vector<std::string> argv{"Xvfb", ":" + std::to_string(n)};
    argv.insert(argv.end(), screen.begin(), screen.end());
    pid_ = spawn(argv, {}, -1, "");
    if (pid_ < 0) {
      why_ = "Xvfb is not installed";
      return;
    }
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) sleepSeconds(0.1);
    // A socket file alone does not prove that this server started, since another one may own that
    // display number; the child must also still be running.
    if (!std::filesystem::exists(socket) || waitpid(pid_, nullptr, WNOHANG) != 0) {
      why_ = "Xvfb did not start on display :" + std::to_string(n);
      stopProcess(pid_);
      pid_ = -1;
      return;
    }
    display_ = n;
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    why_ = "no pipe";
    return;
  }
  // Xvfb picks a free display itself and writes its number to the pipe.
  std::vector<std::string> argv{"Xvfb", "-displayfd", std::to_string(fds[1])};
  argv.insert(argv.end(), screen.begin(), screen.end());
  // The child drops the read end but keeps the write end, whose number stands on its command line.
  pid_ = spawn(argv, {}, -1, "", {fds[0]});
  // With the parent's copy closed, read() below returns 0 if Xvfb dies, and the loop ends before
  // the deadline.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    why_ = "Xvfb is not installed";
    return;
  }
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The number may arrive in pieces, such as "1" and then "2\n", so only the newline shows it is
  // complete. Polling in steps of 100 ms keeps the deadline checked while nothing comes.
  while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[16];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  if (number.empty() || number.find('\n') == std::string::npos) {
    why_ = "Xvfb did not report a display";
    stopProcess(pid_);
    pid_ = -1;
    return;
  }
  display_ = std::atoi(number.c_str());
}

// The window manager is a client of the server, so it is stopped first.
XServer::~XServer() {
  stopProcess(wm_);
  stopProcess(pid_);
}

bool XServer::startWindowManager() {
  if (!ok()) return false;
  wm_ = spawn({"openbox"}, env(), -1, "");
  if (wm_ < 0) {
    why_ = "openbox is not installed (scripts/setup installs it)";
    return false;
  }
  // A window manager announces itself on the root window once it manages it.
  for (double t = 0; t < 10 * patience(); t += 0.1) {
    std::string out;
    if (run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, env(), &out) == 0 &&
        out.find("window id") != std::string::npos)
      return true;
    // Anything but 0 means openbox is no longer running, so further waiting is pointless.
    if (waitpid(wm_, nullptr, WNOHANG) != 0) break;
    sleepSeconds(0.1);
  }
  why_ = "openbox did not start";
  stopProcess(wm_);
  // Resetting the id makes hasWindowManager() false and leaves the destructor nothing to stop.
  wm_ = -1;
  return false;
}

// The picture travels through a temporary PNG, deleted once loaded whether or not loading worked.
std::optional<Image> XServer::screenshot() const {
  std::string path = numberedPng(std::filesystem::temp_directory_path(), "bv-e2e-");
  if (run({"import", "-window", "root", path}, env()) != 0) return std::nullopt;
  auto img = Image::loadPng(path);
  std::filesystem::remove(path);
  return img;
}

std::string Game::defaultBinary() {
#ifdef BV_GAME_BINARY
  return BV_GAME_BINARY;
#else
  // A bare name, which posix_spawnp looks up in PATH.
  return "brinmoor-vestral";
#endif
}

Game::Game(const XServer& x, const std::string& binary) : Game(x, binary, Launch{}) {}

Game::Game(const XServer& x, const std::function<void(const std::string& dataDir)>& prepare)
    : Game(x, defaultBinary(), Launch{{}, "", prepare}) {}

Game::Game(const XServer& x, const Launch& launch) : Game(x, defaultBinary(), launch) {}

// The data folder is made and filled before the game starts, so the game finds the prepared files
// at once. A failed start is not reported here; pid_ is then -1 and running() is false. The
// XServer is held by reference and must outlive the Game.
Game::Game(const XServer& x, const std::string& binary, const Launch& launch) : x_(x) {
  std::string dir = (std::filesystem::temp_directory_path() / "bv-e2e-XXXXXX").string();
  if (mkdtemp(dir.data())) dataDir_ = dir;
  if (launch.prepare && !dataDir_.empty()) launch.prepare(dataDir_);
  logPath_ = dataDir_ + "/game.log";
  auto env = x.env();
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.push_back("XDG_DATA_HOME=" + dataDir_);
  // The default lies inside the data folder and is deleted with it. A folder given by the caller
  // stays, so a second game can be started on the same settings.
  env.push_back("XDG_CONFIG_HOME=" + (launch.configHome.empty() ? dataDir_ + "/config" : launch.configHome));
  std::vector<std::string> argv{binary};
  argv.insert(argv.end(), launch.args.begin(), launch.args.end());
  pid_ = spawn(argv, env, -1, logPath_);
}

Game::~Game() {
  // Asking reap() first keeps a process that was already collected from being signalled.
  if (reap()) stopProcess(pid_);
  if (!dataDir_.empty()) {
    std::error_code ec;
    // The error_code form does not throw on a file system error, which a destructor must not let
    // out.
    std::filesystem::remove_all(dataDir_, ec);
  }
}

// The system hands out an exit status only once, so it is stored here for later callers; the
// members are mutable because const queries such as running() come through here. Once ended_ is
// set, the pid is not waited for again, as the system may reuse the number.
bool Game::reap() const {
  if (pid_ <= 0 || ended_) return false;
  int status = 0;
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return true;
  // Also reached when waitpid fails; the game then counts as ended with no exit code.
  ended_ = true;
  if (r == pid_ && WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
  return false;
}

bool Game::running() const { return reap(); }

// Can be called again after the end: reap() is false at once and the stored code comes back.
std::optional<int> Game::waitForExit(double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds * patience());
  while (reap() && std::chrono::steady_clock::now() < deadline) sleepSeconds(0.05);
  return exitCode_;
}

// The reap() check comes first so that the signal cannot go to a pid that has already been
// collected.
bool Game::sendSignal(int sig) const { return reap() && kill(pid_, sig) == 0; }

bool Game::pressKeys(const std::string& keys) const {
  if (window_.empty()) return false;
  // Without a window manager nothing answers an activation; focus is given directly.
  if (x_.hasWindowManager()) run({"xdotool", "windowactivate", "--sync", window_}, x_.env());
  else run({"xdotool", "windowfocus", window_}, x_.env());
  // No window is named, so the keys go to whichever has the focus, hence the step above. Only this
  // command decides the result; a failed focus change is not reported.
  return run({"xdotool", "key", "--clearmodifiers", keys}, x_.env()) == 0;
}

// The emptiness test also protects stoul, which throws on an empty string.
bool Game::closeWindow() const { return !window_.empty() && sendWindowClose(x_.display(), std::stoul(window_)); }

bool Game::maximizeWindow(bool on) const {
  return !window_.empty() && sendMaximize(x_.display(), std::stoul(window_), on);
}

// The exit codes of xdotool are ignored; success is judged by the geometry read back, since the
// window takes its new size some time after the request.
bool Game::resizeWindow(int width, int height) {
  if (window_.empty()) return false;
  run({"xdotool", "windowsize", window_, std::to_string(width), std::to_string(height)}, x_.env());
  run({"xdotool", "windowmove", window_, "0", "0"}, x_.env());
  for (double t = 0; t < 5 * patience(); t += 0.1) {
    auto g = geometry();
    // A window manager puts the frame, not the window, in the corner.
    bool placed = g && (x_.hasWindowManager() || (g->x == 0 && g->y == 0));
    if (g && g->w == width && g->h == height && placed) {
      sleepSeconds(0.3);  // a frame or two at the new size
      return true;
    }
    sleepSeconds(0.1);
  }
  return false;
}

std::string Game::logText() const { return wholeFile(logPath_); }

std::string Game::report(const std::string& step, const Image* last) const {
  std::ostringstream out;
  out << "gave up waiting for " << step << "\n";
  // waitForStage leaves `last` untouched if no screenshot succeeds, so a width of 0 means there is
  // no picture to keep.
  if (last && last->width > 0) {
    const char* dir = std::getenv("BV_E2E_SHOTS");
    std::filesystem::path folder = dir && *dir ? dir : std::filesystem::temp_directory_path();
    auto path = numberedPng(folder, "bv-e2e-last-");
    if (last->savePng(path)) out << "the last stage picture it saw: " << path << "\n";
    else out << "the last stage picture could not be kept at " << path << "\n";
  } else {
    out << "no stage picture could be taken\n";
  }
  // running() collects an ended game first, so the state printed is the current one.
  out << "the game " << (running() ? "still runs" : "has ended") << "; its log:\n" << logText();
  return out.str();
}

bool Game::waitForWindow(double seconds) {
  seconds *= patience();
  // `t` adds up only the sleeps; the time xdotool takes comes on top. Ten seconds on an idle
  // machine means about 100 tries.
  for (double t = 0; t < seconds; t += 0.1) {
    // A game that has ended will not open a window, so the wait stops early.
    if (!running()) return false;
    std::string out;
    if (run({"xdotool", "search", "--name", "^Brinmoor Vestral$"}, x_.env(), &out) == 0 && !out.empty()) {
      // Several matches come one per line; the first is kept. Storing the id is what enables the
      // methods that need a window.
      window_ = out.substr(0, out.find('\n'));
      return true;
    }
    sleepSeconds(0.1);
  }
  return false;
}

std::optional<Game::Geometry> Game::geometry() const {
  if (window_.empty()) return std::nullopt;
  // xwininfo, not xdotool: under a window manager xdotool counts the frame's
  // offset twice.
  std::string out;
  if (run({"xwininfo", "-id", window_}, x_.env(), &out) != 0) return std::nullopt;
  Geometry g;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    int v = std::atoi(line.c_str() + colon + 1);
    std::string key = line.substr(0, colon);
    // The lines are indented: "  Width: 800" has to become the key "Width" with the value 800.
    // Text after a colon that is no number reads as 0 and matters only for the four keys below.
    key.erase(0, key.find_first_not_of(' '));
    if (key == "Absolute upper-left X") g.x = v;
    else if (key == "Absolute upper-left Y") g.y = v;
    else if (key == "Width") g.w = v;
    else if (key == "Height") g.h = v;
  }
  // Also catches output in which no size was found, as both start at 0.
  if (g.w <= 0 || g.h <= 0) return std::nullopt;
  return g;
}

std::optional<Image> Game::screenshotStage() const {
  auto g = geometry();
  auto shot = x_.screenshot();
  if (!g || !shot) return std::nullopt;
  auto box = rt::Letterbox::fit(g->w, g->h);
  auto stage = shot->crop(g->x + box.offsetX, g->y + box.offsetY, box.width, box.height);
  // At its own size the stage is returned untouched, so pixel checks see exactly what was on the
  // screen.
  if (stage.width == 800 && stage.height == 480) return stage;
  return stage.scaled(800, 480);
}

std::optional<Image> Game::screenshotWindow() const {
  auto g = geometry();
  auto shot = x_.screenshot();
  if (!g || !shot) return std::nullopt;
  return shot->crop(g->x, g->y, g->w, g->h);
}

bool Game::waitForStage(double seconds, const std::function<bool(const Image&)>& ok, Image* last) const {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds * patience());
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto img = screenshotStage()) {
      // Copied before the check, so after a timeout the caller holds the newest picture that was
      // refused.
      if (last) *last = *img;
      if (ok(*img)) return true;
    }
    sleepSeconds(0.15);
  }
  return false;
}

bool Game::clickStage(double sx, double sy) const {
  // On a loaded machine an xdotool call now and then fails to reach the X
  // server; the pointer's move is tried again, and the click once it is there.
  for (int attempt = 1; attempt <= 3; ++attempt) {
    if (attempt > 1) sleepSeconds(0.2);
    // Read again on each attempt, in case the window has moved or changed size.
    auto g = geometry();
    if (!g) {
      std::cerr << "clickStage: no window geometry (attempt " << attempt << ")\n";
      continue;
    }
    auto box = rt::Letterbox::fit(g->w, g->h);
    // Stage point to screen point: at a scale of 1.25, (400, 300) lies 500 right of and 375 below
    // the letterbox corner.
    int px = g->x + box.offsetX + static_cast<int>(std::lround(sx * box.scale));
    int py = g->y + box.offsetY + static_cast<int>(std::lround(sy * box.scale));
    if (run({"xdotool", "mousemove", std::to_string(px), std::to_string(py)}, x_.env()) != 0) {
      std::cerr << "clickStage: xdotool mousemove failed (attempt " << attempt << ")\n";
      continue;
    }
    sleepSeconds(0.1);  // let the game see the pointer arrive before the press
    if (run({"xdotool", "click", "1"}, x_.env()) == 0) return true;
    std::cerr << "clickStage: xdotool click failed (attempt " << attempt << ")\n";
  }
  return false;
}

// Compares pixels at the same position, where Image::share compares all of them with one colour.
double likeness(const Image& shot, const std::vector<std::uint32_t>& reference) {
  if (shot.rgb.size() != reference.size() || reference.empty()) return 0;
  size_t close = 0;
  for (size_t i = 0; i < reference.size(); ++i) {
    std::uint32_t a = shot.rgb[i] & 0xFFFFFF, b = reference[i] & 0xFFFFFF;
    bool near = true;
    for (int shift : {0, 8, 16}) near = near && std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= 40;
    close += near;
  }
  return double(close) / reference.size();
}

}  // namespace e2e

::testing::AssertionResult EndToEnd::openWindow(e2e::Game& game, double seconds) {
  // The game's log goes into the failure text here, because the Game's destructor deletes the file
  // with its folder.
  if (!game.waitForWindow(seconds)) return ::testing::AssertionFailure() << "no window; the game said:\n" << game.logText();
  auto size = GetParam();
  // At the stage's own size the window is left as it opened, neither resized nor moved to the
  // corner.
  if (size.width == 800 && size.height == 480) return ::testing::AssertionSuccess();
  if (!game.resizeWindow(size.width, size.height))
    return ::testing::AssertionFailure() << "the window did not take the size " << e2e::sizeName(size);
  return ::testing::AssertionSuccess();
}

INSTANTIATE_TEST_SUITE_P(Window, EndToEnd, ::testing::ValuesIn(e2e::windowSizes()),
                         [](const ::testing::TestParamInfo<e2e::WindowSize>& info) { return e2e::sizeName(info.param); });
