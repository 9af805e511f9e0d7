#pragma once
// The banners an engine has on show (quest or achievement): each is the
// engine's child while it shows, and tells the engine when it is over.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Container.hpp"

namespace quest {

// Adds `banner` as the owner's child and to `onShow`; `over` runs once it has
// sent EVENT_REMOVE, after it has been detached.
template <class Banner>
void showBanner(rt::Container& owner, std::vector<std::shared_ptr<Banner>>& onShow, std::shared_ptr<Banner> banner,
                std::function<void()> over) {
  Banner* raw = banner.get();
  auto* list = &onShow;
  rt::Container* parent = &owner;
  banner->addEventListener(Banner::EVENT_REMOVE, [parent, list, raw, over](rt::Event&) {
    auto it = std::find_if(list->begin(), list->end(), [raw](const auto& b) { return b.get() == raw; });
    if (it == list->end()) return;
    auto keep = *it;
    list->erase(it);
    keep->removeEventListener(Banner::EVENT_REMOVE, parent);
    parent->removeChild(keep.get());
    if (over) over();
  }, parent);
  onShow.push_back(banner);
  owner.addChild(banner);
  banner->start();
}

// Ends every banner on show at once, without running their `over`.
template <class Banner>
void removeAllBanners(rt::Container& owner, std::vector<std::shared_ptr<Banner>>& onShow) {
  auto copy = onShow;
  onShow.clear();
  for (auto& banner : copy) {
    banner->removeEventListener(Banner::EVENT_REMOVE, &owner);
    banner->remove();
    owner.removeChild(banner.get());
  }
}

}  // namespace quest
