// Visitors walk straight from node to node. The park's ground drawing must put
// path under every such walk: never the fountain's water, a flower bed, a bush
// or a tree, which a visitor would seem to walk through or across.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/database/DatabaseCustomerPathNodes.hpp"
#include "game/market/EnviroZEL.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

struct Walk {
  int from, to;
};

// Every walk a visitor can make: each link of the graph from a node a visitor
// reaches (from the entry on), and from a stand's neighbour node to its stand node.
std::vector<Walk> allWalks() {
  const auto& t = DatabaseCustomerPathNodes::getInstance();
  const int layout = EnviroZEL::ID_ENVIRO;
  std::vector<Walk> walks;
  std::vector<int> todo{t.getOneOfIdAttachingNodeRandomly(layout)};
  std::vector<bool> seen(t.getNumberOfNode(layout) + 1, false);
  while (!todo.empty()) {
    int n = todo.back();
    todo.pop_back();
    if (seen[n]) continue;
    seen[n] = true;
    for (int next : {t.node(layout, n)->next1, t.node(layout, n)->next2})
      if (next != -1) {
        walks.push_back({n, next});
        todo.push_back(next);
      }
  }
  EXPECT_FALSE(seen[19] || seen[23]);  // nobody ever walks from these
  for (int slot = 1; slot <= 5; ++slot)
    walks.push_back({t.getIdNeighbourOfIdNodeOfStand(layout, slot), t.getIdNodeOfStand(layout, slot)});
  return walks;
}

// The colours of paving: the lane, its stones and edge, the plaza and the plots.
bool isPaving(std::uint32_t c) {
  auto near = [c](std::uint32_t want, int tolerance) {
    for (int s : {16, 8, 0})
      if (std::abs(static_cast<int>((c >> s) & 0xFF) - static_cast<int>((want >> s) & 0xFF)) > tolerance)
        return false;
    return true;
  };
  for (std::uint32_t p : {0xE9D3A6u, 0xD6BC8Au, 0xB89A6Au, 0xEDDCB8u})
    if (near(p, 18)) return true;
  return false;
}

TEST(ParkGround, EveryWalkRunsOverPath) {
  const auto& t = DatabaseCustomerPathNodes::getInstance();
  const int layout = EnviroZEL::ID_ENVIRO;
  // The ground alone, as the park draws it: the floor and what lies over the crowd.
  rt::HeadlessHost host;
  auto park = std::make_shared<EnviroZEL>(1);
  for (const char* name : {"tileFloor_mc", "garden1_mc", "garden2_mc", "garden3_mc", "fence_mc"}) {
    auto part = park->getChildByName(name);
    ASSERT_TRUE(part) << name;
    host.stage().addChild(part);
  }
  const auto px = host.renderPixels();

  for (const Walk& w : allWalks()) {
    const double x0 = t.getXOfNode(layout, w.from), y0 = t.getYOfNode(layout, w.from);
    const double x1 = t.getXOfNode(layout, w.to), y1 = t.getYOfNode(layout, w.to);
    const double length = std::hypot(x1 - x0, y1 - y0);
    int off = 0;
    std::string first;
    for (double d = 0; d <= length; d += 3) {
      const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * d / length));
      const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * d / length));
      if (x < 0 || x >= 800 || y < 0 || y >= 480) continue;
      if (!isPaving(px[static_cast<size_t>(y) * 800 + x] & 0xFFFFFF)) {
        if (off++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
    EXPECT_EQ(off, 0) << "walk " << w.from << " -> " << w.to << " leaves the path first at " << first;
  }
}

}  // namespace
