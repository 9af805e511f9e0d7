#pragma once
// Hands the stage's picture to an SDL window, letterboxed. The stage is drawn
// by Cairo at the window's pixel size; a presenter only decides where that
// drawing lands and how it reaches the screen (see PresentRoad).
//
// Easy to get wrong: the window's pixel size may differ from its size in
// window coordinates on high-density screens; outputSize() is in pixels.
#include <memory>
#include <string>

#include "runtime/host/Letterbox.hpp"
#include "runtime/host/PresentRoad.hpp"

struct SDL_Window;

namespace rt {

class CairoRenderer;
class Stage;

class WindowPresenter {
 public:
  virtual ~WindowPresenter() = default;
  // "surface", or "gpu (<renderer>)".
  virtual std::string name() const = 0;
  // The window's drawable size in pixels.
  virtual void outputSize(int& w, int& h) const = 0;
  // Draws the stage into the box and shows it. `whole` repaints the bars and
  // the whole window too (after a resize or an expose).
  virtual bool present(CairoRenderer& painter, Stage& stage, const Letterbox& box, bool whole) = 0;

  // The road BV_PRESENT forces, else the GPU only where a hardware renderer
  // is there, else the window surface. Null (with `error`) when neither works.
  static std::unique_ptr<WindowPresenter> open(SDL_Window* window, std::string& error);
};

}  // namespace rt
