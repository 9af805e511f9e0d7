#include "game/core/CircularLoader.hpp"

#include "runtime/art/ClassRegistry.hpp"

// The day display's art places the dial by this name.
RT_REGISTER_CLASS("core.CircularLoader", CircularLoader);

CircularLoader::CircularLoader() {
  rt::ClassRegistry::instance().paint("core.CircularLoader", *this);
  halfCircular1_mc = getChildByName("halfCircular1_mc");
  halfCircular2_mc = getChildByName("halfCircular2_mc");
  updateLoading(0);
}

void CircularLoader::updateLoading(double f) {
  double a = 360 * f;
  if (a < 180) {
    if (halfCircular1_mc) halfCircular1_mc->setRotation(a - 180);
    if (halfCircular2_mc) halfCircular2_mc->setRotation(0);
  } else {
    if (halfCircular1_mc) halfCircular1_mc->setRotation(0);
    if (halfCircular2_mc) halfCircular2_mc->setRotation(a - 180);
  }
  // The second disc lies above the cover of the left half; it only shows
  // once it has something to show there.
  if (halfCircular2_mc) halfCircular2_mc->setVisible(a > 180);
}
