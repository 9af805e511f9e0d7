#pragma once
// The outside services the game talks to, as desktop stand-ins. Each is a single
// instance; tests can read what the game asked of them.
#include <functional>
#include <string>
#include <vector>

namespace rt {

// Opens http/https links in the system browser (no shell involved).
class Links {
 public:
  static Links& instance();
  // False for anything but an http or https URL, or when no browser could start.
  bool open(const std::string& url);
  const std::vector<std::string>& opened() const;  // every URL asked for
  void setEnabled(bool launchBrowser);              // tests keep it off
};

// Analytics kept locally: screen views and events, no network.
class Analytics {
 public:
  static Analytics& instance();
  bool isSupported() const;
  void startTracker(const std::string& trackingId);
  void trackPageview(const std::string& name);
  void trackEvent(const std::string& category, const std::string& action, const std::string& label, double value = 0);
  const std::vector<std::string>& log() const;  // "view:Home", "event:click/button/play"
  void clear();
};

// Ad services: the banner is a house banner drawn at the bottom centre of the
// stage, the interstitial and the more-apps page a full-stage house advert with
// a close button. Outcomes reach the listener set by the game.
class AdOverlay;
class BannerAds {
 public:
  static BannerAds& instance();
  bool isSupported() const;
  void setUnitIds(const std::string& bannerId, const std::string& interstitialId);
  void showBanner();
  void hideBanner();
  bool bannerVisible() const;
};

enum class InterstitialOutcome { InterstitialShown, InterstitialFailed, MoreAppsShown, MoreAppsFailed };

class Interstitials {
 public:
  static Interstitials& instance();
  // The signature is a secret: kept in memory only, never printed.
  void start(const std::string& appId, const std::string& appSignature);
  void cacheInterstitial();
  void showInterstitial();
  void cacheMoreApps();
  void showMoreApps();
  bool overlayVisible() const;
  void closeOverlay();
  void setListener(std::function<void(InterstitialOutcome)> fn);
};

// Local top-ten high-score board kept in the local store.
struct ScoreEntry {
  std::string name;
  double score;
};
class ScoreBoard {
 public:
  static ScoreBoard& instance();
  void submit(const std::string& boardId, const std::string& name, double score);
  std::vector<ScoreEntry> top(const std::string& boardId) const;  // best first, at most 10
};

// Named commands for the host (e.g. asking for the application's end).
class HostCommand {
 public:
  static HostCommand& instance();
  void send(const std::string& name, const std::string& argument);
  const std::vector<std::string>& log() const;
};

// Memory clean-up request: accepted and ignored on the desktop.
void requestMemoryCleanup();

}  // namespace rt
