/*
 * Keeps two name tables, painters that draw into a clip and makers that build a whole object, and
 * creates clips from them.
 */
#include "runtime/art/ClassRegistry.hpp"

namespace rt {

ClassRegistry& ClassRegistry::instance() {
  // Built on first use, so static registrations in other source files work in whatever order they
  // run.
  static ClassRegistry r;
  return r;
}

bool ClassRegistry::add(std::string name, Painter painter) {
  // Registering a name again replaces its painter.
  painters_[std::move(name)] = std::move(painter);
  return true;
}

bool ClassRegistry::addClass(std::string name, Maker maker) {
  makers_[std::move(name)] = std::move(maker);
  return true;
}

bool ClassRegistry::has(std::string_view name) const {
  return painters_.find(name) != painters_.end() || makers_.find(name) != makers_.end();
}

std::shared_ptr<MovieClip> ClassRegistry::create(std::string_view name) const {
  if (auto m = makers_.find(name); m != makers_.end()) return m->second();
  auto it = painters_.find(name);
  if (it == painters_.end()) return nullptr;
  auto clip = std::make_shared<MovieClip>();
  it->second(*clip);
  return clip;
}

bool ClassRegistry::paint(std::string_view name, MovieClip& into) const {
  // Makers are ignored here, so a class built by its maker can paint itself under the same name
  // without recursing.
  auto it = painters_.find(name);
  if (it == painters_.end()) return false;
  it->second(into);
  return true;
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> v;
  for (auto& [n, p] : painters_) v.push_back(n);
  // A name in both tables is listed once, among the painters.
  for (auto& [n, m] : makers_)
    if (!painters_.count(n)) v.push_back(n);
  return v;
}

}  // namespace rt
