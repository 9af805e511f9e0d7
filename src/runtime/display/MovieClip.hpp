#pragma once
// A timeline clip: numbered frames from 1, each showing the children that the
// timeline places on it. A placement spans a range of frames; while the playhead
// stays inside the range the same instance is kept, and entering the range anew
// builds a fresh one. Going to a frame builds that frame's children, by name and
// in depth order, before the frame's script runs, so a script can find them.
// Children added with addChild are not the timeline's and stay on every frame.
//
// Clips start stopped on frame 1; call play() (e.g. in the painter) to animate.
// A script on frame 1 runs on the clip's first tick on the stage.
// A playing clip moves one frame a tick while it is on the stage, looping.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.hpp"

namespace rt {

// Where and how a placed child sits on its frames.
struct Placement {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
};

class MovieClip : public Sprite {
 public:
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;
  using FrameScript = std::function<void()>;

  MovieClip();
  ~MovieClip() override;

  // Frame count; at least the last frame any placement, label or script uses.
  void setTotalFrames(int n);
  int totalFrames() const { return totalFrames_; }
  int currentFrame() const { return currentFrame_; }
  bool isPlaying() const { return playing_; }
  const std::string& currentLabel() const;

  // Places a child built by `factory` on frames from..to (inclusive).
  void place(int from, int to, std::string name, Factory factory, Placement at = {});
  // Places a drawing on frames from..to; `draw` fills its graphics once per build.
  void placeShape(int from, int to, std::function<void(Graphics&)> draw, Placement at = {});
  // Replaces the script of a frame (null removes it).
  void addFrameScript(int frame, FrameScript script);
  void addFrameLabel(int frame, std::string label);
  int frameOfLabel(const std::string& label) const;  // 0 when unknown

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();

  MovieClip* asMovieClip() override { return this; }

  // Called by the frame loop: moves a playing clip one frame (no script yet).
  bool advance();
  // Called by the frame loop after every clip has moved: runs the script of a
  // frame entered by advance(), or of a new clip's first frame.
  void runFrameScript();

 private:
  struct Span {
    int from, to;
    std::string name;
    Factory factory;
    Placement at;
    std::weak_ptr<DisplayObject> instance;
  };
  void showFrame(int frame);
  void goTo(int frame, bool andPlay);

  std::vector<Span> spans_;  // in depth order
  std::map<int, FrameScript> scripts_;
  std::map<int, std::string> labels_;
  int totalFrames_ = 1;
  int currentFrame_ = 1;
  bool playing_ = false;
  bool scriptPending_ = false;
  bool entered_ = false;  // moved or ticked at least once
  std::uint64_t showPass_ = 0;
};

}  // namespace rt
