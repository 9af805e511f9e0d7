#pragma once
// What the park's pop-ups share: wiring a drawn button's click to its owner and
// the slide out that ends in the pop-up's own removal. The click listener is
// guarded by the pop-up (a button outliving it never calls into it) and keyed
// by it, so deactivating drops exactly that one; the slide's end call is
// guarded too, so a pop-up gone before it ends is never called back.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/SimpleButton.hpp"

namespace park_popup {

void activateButton(const std::shared_ptr<rt::SimpleButton>& button, rt::DisplayObject& owner,
                    std::function<void()> onClick);
void deactivateButton(const std::shared_ptr<rt::SimpleButton>& button, const rt::DisplayObject& owner);
// Tweens `property` of the clip to `to` over `seconds` (circular ease-out), then
// calls `then` while the clip is still alive; at once when the clip is not shared.
void slideOut(rt::DisplayObject& clip, const std::string& property, double to, std::function<void()> then,
              double seconds = 0.5);

}  // namespace park_popup
