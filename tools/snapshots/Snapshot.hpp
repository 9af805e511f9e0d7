#pragma once
// Snapshot scenes: each area registers named scenes that build part of the game
// on a headless stage; the snapshots program renders each to <name>.png.
//   SNAPSHOT("title_menu", [](rt::HeadlessHost& host) { ...; host.tick(40); });
#include <functional>
#include <map>
#include <string>

#include "runtime/host/HeadlessHost.hpp"

namespace snap {

using Scene = std::function<void(rt::HeadlessHost&)>;

inline std::map<std::string, Scene>& scenes() {
  static std::map<std::string, Scene> s;
  return s;
}

inline bool add(std::string name, Scene scene) {
  scenes()[std::move(name)] = std::move(scene);
  return true;
}

}  // namespace snap

#define SNAP_CONCAT2(a, b) a##b
#define SNAP_CONCAT(a, b) SNAP_CONCAT2(a, b)
#define SNAPSHOT(NAME, ...) static const bool SNAP_CONCAT(snapRegistered_, __LINE__) = ::snap::add(NAME, __VA_ARGS__)
