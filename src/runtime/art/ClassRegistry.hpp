#pragma once
// Drawn clips by class name. The art registers a painter per full class name
// ("ruvezuzivevad.barrier.Barrier12"); create() makes a clip and paints it, and a
// game class that is itself a drawn clip asks paint() to draw into itself, then
// finds its named children. A game class with behaviour that drawn content (or
// another screen) creates by name registers a maker with addClass(); create()
// then makes an instance of that class.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/MovieClip.hpp"

namespace rt {

class ClassRegistry {
 public:
  using Painter = std::function<void(MovieClip&)>;
  using Maker = std::function<std::shared_ptr<MovieClip>()>;
  static ClassRegistry& instance();

  // Returns true, so that a static registration can read `static bool x = add(...)`.
  bool add(std::string name, Painter painter);
  // Registers a class by name; a maker wins over a painter of the same name.
  bool addClass(std::string name, Maker maker);
  bool has(std::string_view name) const;
  // A new clip painted by the named painter, or null when there is none.
  std::shared_ptr<MovieClip> create(std::string_view name) const;
  // Paints into an existing clip; false when there is no such painter.
  bool paint(std::string_view name, MovieClip& into) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Painter, std::less<>> painters_;
  std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace rt

#define RT_ART_CONCAT2(a, b) a##b
#define RT_ART_CONCAT(a, b) RT_ART_CONCAT2(a, b)
// Registers a painter at start-up: RT_REGISTER_ART("core.BlackFrame", paintBlackFrame);
#define RT_REGISTER_ART(NAME, PAINTER) \
  static const bool RT_ART_CONCAT(rtArtRegistered_, __LINE__) = ::rt::ClassRegistry::instance().add(NAME, PAINTER)
// Registers a game class: RT_REGISTER_CLASS("ruvezuzivevad.FishingSceneAnimationRod", FishingSceneAnimationRod);
#define RT_REGISTER_CLASS(NAME, TYPE)                                        \
  static const bool RT_ART_CONCAT(rtClassRegistered_, __LINE__) =            \
      ::rt::ClassRegistry::instance().addClass(NAME, [] { return std::make_shared<TYPE>(); })
