#pragma once
// Drawing pieces the park's pop-ups share.
#include <memory>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"

namespace art::park {

// The green OK that closes a park pop-up, centred on (0, 0).
inline std::shared_ptr<rt::SimpleButton> makeOkButton(double width = 150, double height = 46) {
  widgets::ButtonStyle st;
  st.width = width;
  st.height = height;
  st.color = palette::BUTTON_GREEN;
  return widgets::makeLabelButton("OK", st);
}

}  // namespace art::park
