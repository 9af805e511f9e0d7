#pragma once
// The outside services the game talks to, as desktop stand-ins. Each is a single
// instance; tests can read what the game asked of them.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class DisplayObject;
class Sprite;

// Opens http/https links in the system browser (no shell involved). The
// launcher runs beside the game: it is never waited for, and each frame reaps
// the launchers that have ended, so none is left behind as a zombie.
class Links {
 public:
  static Links& instance();
  // False for anything but an http or https URL, or when the launcher could not start.
  bool open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }  // every URL accepted
  void setEnabled(bool launchBrowser) { launch_ = launchBrowser; }    // tests keep it off
  // The program that is handed the URL, found on PATH unless it is a path.
  void setLauncher(std::string program) { launcher_ = std::move(program); }
  const std::vector<int>& running() const { return running_; }  // launchers not yet reaped
  void reap();  // takes back every launcher that has ended, without waiting
  void clear() { opened_.clear(); }
  // Whether the text is a plain http(s) URL that is safe to hand to a browser.
  static bool isWebUrl(const std::string& url);

 private:
  std::vector<std::string> opened_;
  std::vector<int> running_;
  std::string launcher_ = "xdg-open";
  bool launch_ = true;
  bool hooked_ = false;
};

// Analytics kept locally: screen views and events, no network.
class Analytics {
 public:
  static Analytics& instance();
  bool isSupported() const { return true; }
  void startTracker(const std::string& trackingId);
  void trackPageview(const std::string& name);
  void trackEvent(const std::string& category, const std::string& action, const std::string& label, double value = 0);
  const std::vector<std::string>& log() const { return log_; }  // "view:Home", "event:click/button/play"
  const std::string& trackingId() const { return trackingId_; }
  void clear() { log_.clear(); }

 private:
  std::string trackingId_;
  std::vector<std::string> log_;
};

// The advert services as on a device without network. The banner service
// reports that it does not support the device, so no banner is ever drawn;
// tests may stand in a device that supports it, on which the service only
// records what it is asked.
class BannerAds {
 public:
  static BannerAds& instance();
  bool isSupported() const;
  void setUnitIds(const std::string& bannerId, const std::string& interstitialId);
  void showBanner();
  void hideBanner();
  // The latest calls, oldest first: "supported?", "ids:<banner>/<interstitial>", "show", "hide".
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  void standInSupportedDevice(bool on) { supported_ = on; }  // tests

 private:
  void record(std::string call) const;
  bool supported_ = false;
  mutable std::vector<std::string> calls_;
};

enum class InterstitialOutcome { InterstitialShown, InterstitialFailed, MoreAppsShown, MoreAppsFailed };

// An interstitial fails at once (there is none to fetch offline); the more-apps
// page, which the player asks for by a button, is the game's own house page,
// a full-stage page with a close button above the game. Outcomes reach the
// listener between frames, after the tick that asked.
class Interstitials {
 public:
  static Interstitials& instance();
  // The signature is a secret: kept in memory only, never printed.
  void start(const std::string& appId, const std::string& appSignature);
  bool started() const { return started_; }
  void cacheInterstitial();
  void showInterstitial();
  void cacheMoreApps();
  void showMoreApps();
  bool overlayVisible() const;
  void closeOverlay();
  void setListener(std::function<void(InterstitialOutcome)> fn) { listener_ = std::move(fn); }

 private:
  void report(InterstitialOutcome o);
  void deliver();
  std::string appId_, appSignature_;
  bool started_ = false;
  std::function<void(InterstitialOutcome)> listener_;
  std::vector<InterstitialOutcome> pending_;
  bool hooked_ = false;
  std::shared_ptr<DisplayObject> overlay_;
};

// Local top-ten high-score board kept in the local store ("scoreboard"), one
// field per board id. Names are cut to 24 plain characters.
struct ScoreEntry {
  std::string name;
  double score;
};
class ScoreBoard {
 public:
  static constexpr size_t SIZE = 10;
  static ScoreBoard& instance();
  // False when the score did not make the board or could not be saved.
  bool submit(const std::string& boardId, const std::string& name, double score);
  std::vector<ScoreEntry> top(const std::string& boardId) const;  // best first, at most 10
  // The board as a drawn list (title and up to ten rows) for a screen to show.
  std::shared_ptr<Sprite> makeListView(const std::string& boardId, double width, double height) const;
  void clear(const std::string& boardId);
};

// Named commands for the host (e.g. asking for the application's end).
class HostCommand {
 public:
  static HostCommand& instance();
  void send(const std::string& name, const std::string& argument);
  const std::vector<std::string>& log() const { return log_; }
  void clear() { log_.clear(); }

 private:
  std::vector<std::string> log_;
};

// Memory clean-up request: accepted and ignored on the desktop.
void requestMemoryCleanup();

}  // namespace rt
