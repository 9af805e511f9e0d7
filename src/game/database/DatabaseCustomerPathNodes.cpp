/*
 * Builds a fixed graph of walking nodes once and answers questions about it by number. A walk
 * takes an entry node, then asks for a next node again and again until it gets -1, for example 27,
 * 25, 20, 21, 22. The lookups go through layout() and node(), which turn a bad number into null,
 * so the public methods can fall back to 0 or -1. The table is const after construction, and the
 * random picks leave no state in it.
 */
#include "game/database/DatabaseCustomerPathNodes.hpp"

#include "game/core/MathFunctions.hpp"

DatabaseCustomerPathNodes::DatabaseCustomerPathNodes() {
  Layout one;
  // A node's place in this list is its number. Inserting a row in the middle shifts the later
  // numbers and breaks the links, the entry list and the stand rows, so new nodes belong at the
  // end.
  one.nodes = {
      {0, 0, 0, 0},  // header (x y L1 L2)
      {-102, 427, 2, -1},  // 1
      {45, 357, 3, -1},    // 2  neighbour of slot 1
      {170, 295, 4, -1},   // 3  neighbour of slot 2
      {300, 231, 5, -1},   // 4  neighbour of slot 3
      {384, 188, 6, -1},   // 5
      {424, 168, 7, 13},   // 6  fork
      {516, 122, 8, -1},   // 7  neighbour of slot 4
      {645, 58, 9, -1},    // 8  neighbour of slot 5
      {780, -18, 10, -1},  // 9
      {854, 21, 11, -1},   // 10
      {720, 97, 12, -1},   // 11 stand node of slot 5
      {590, 161, 13, -1},  // 12 stand node of slot 4
      {499, 207, 14, 21},  // 13 fork
      {459, 227, 5, 15},   // 14 fork
      {375, 270, 16, -1},  // 15 stand node of slot 3
      {245, 334, 17, -1},  // 16 stand node of slot 2
      {120, 396, 18, -1},  // 17 stand node of slot 1
      {-27, 466, 1, -1},   // 18
      {198, 578, 20, -1},  // 19 unreachable
      {686, 340, 14, 21},  // 20 fork
      {726, 320, 22, 24},  // 21 fork
      {839, 270, -1, -1},  // 22 exit
      {906, 303, 24, -1},  // 23 unreachable
      {778, 344, 25, 28},  // 24 fork
      {738, 363, 26, 20},  // 25 fork
      {255, 601, -1, -1},  // 26 exit
      {808, 402, 25, -1},  // 27 entry
      {848, 383, -1, -1},  // 28 exit
  };
  one.entries = {27};
  // Copies one, so its nodes and entries must be complete before this line. The empty first layout
  // makes id 1 land on index 1.
  layouts_ = {Layout{}, one};
  stands_ = {{0, 0}, {17, 2}, {16, 3}, {15, 4}, {12, 7}, {11, 8}};
}

const DatabaseCustomerPathNodes& DatabaseCustomerPathNodes::getInstance() {
  static const DatabaseCustomerPathNodes table;
  return table;
}

const DatabaseCustomerPathNodes::Layout* DatabaseCustomerPathNodes::layout(int id) const {
  if (id < 1 || id >= static_cast<int>(layouts_.size())) return nullptr;
  return &layouts_[id];
}

int DatabaseCustomerPathNodes::getNumberOfNode(int id) const {
  const Layout* l = layout(id);
  // The header row is not a node: 29 rows give 28.
  return l ? static_cast<int>(l->nodes.size()) - 1 : 0;
}

const DatabaseCustomerPathNodes::Node* DatabaseCustomerPathNodes::node(int id, int n) const {
  const Layout* l = layout(id);
  if (!l || n < 1 || n >= static_cast<int>(l->nodes.size())) return nullptr;
  return &l->nodes[n];
}

double DatabaseCustomerPathNodes::getXOfNode(int id, int n) const {
  const Node* p = node(id, n);
  return p ? p->x : 0;
}

double DatabaseCustomerPathNodes::getYOfNode(int id, int n) const {
  const Node* p = node(id, n);
  return p ? p->y : 0;
}

int DatabaseCustomerPathNodes::getOneOfIdAttachingNodeRandomly(int id) const {
  const Layout* l = layout(id);
  if (!l || l->entries.empty()) return -1;
  return l->entries[MathFunctions::getRandom(static_cast<double>(l->entries.size()))];
}

int DatabaseCustomerPathNodes::getOneOfIdNextNodeRandomly(int id, int n) const {
  const Node* p = node(id, n);
  if (!p) return -1;
  // Draws only at a real fork. Otherwise next1 is the answer, so a lone successor must stand in
  // next1; with -1 there the node counts as an exit.
  if (p->next1 != -1 && p->next2 != -1) return MathFunctions::getRandom(2) == 0 ? p->next1 : p->next2;
  return p->next1;
}

int DatabaseCustomerPathNodes::getIdNodeOfStand(int, int slot) const {
  // Slot 0 is refused because it would hand out the header's 0 as a node.
  if (slot < 1 || slot >= static_cast<int>(stands_.size())) return -1;
  return stands_[slot].node;
}

int DatabaseCustomerPathNodes::getIdNeighbourOfIdNodeOfStand(int, int slot) const {
  if (slot < 1 || slot >= static_cast<int>(stands_.size())) return -1;
  return stands_[slot].neighbour;
}
