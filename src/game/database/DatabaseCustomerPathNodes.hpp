#pragma once
// The paths the park's visitors walk: numbered nodes with a position and up to
// two successors (-1: none), the entry nodes, and per stand slot the node where a
// visitor is served (NOD) and the path node from which it turns off to it (NEI).
// A node whose first successor is -1 is an exit. Only layout 1 is used by the park;
// the stand rows are the same for every layout.
#include <array>
#include <vector>

class DatabaseCustomerPathNodes {
 public:
  struct Node {
    double x, y;
    int next1, next2;
  };
  struct StandRow {
    int node;       // NOD
    int neighbour;  // NEI
  };
  static constexpr std::array<const char*, 4> NODE_COLUMN_CODES{"x", "y", "L1", "L2"};
  static constexpr std::array<const char*, 2> STAND_COLUMN_CODES{"NOD", "NEI"};

  static const DatabaseCustomerPathNodes& getInstance();

  // Position of a node; an unknown layout or node gives 0.
  double getXOfNode(int layout, int node) const;
  double getYOfNode(int layout, int node) const;
  // One of the layout's entry nodes, each with equal chance; -1 for an unknown layout.
  int getOneOfIdAttachingNodeRandomly(int layout) const;
  // A successor of the node (a fork picks one with equal chance); -1 at an exit
  // or for an unknown node.
  int getOneOfIdNextNodeRandomly(int layout, int node) const;
  // The served-at node and the turn-off node of a slot 1..5; -1 for another slot.
  int getIdNodeOfStand(int layout, int slot) const;
  int getIdNeighbourOfIdNodeOfStand(int layout, int slot) const;

  int getNumberOfNode(int layout) const;
  const Node* node(int layout, int id) const;

 private:
  DatabaseCustomerPathNodes();
  struct Layout {
    std::vector<Node> nodes;  // index 0: header
    std::vector<int> entries;
  };
  const Layout* layout(int id) const;
  std::vector<Layout> layouts_;   // index 0 unused
  std::vector<StandRow> stands_;  // index 0: header
};
