// Event dispatch must survive listeners that change the tree or the listener
// lists while the event is on its way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"

namespace {

// A stage with one parent and one child under it, plus a log of listener calls in the order they
// ran. The tree keeps its own shared_ptr to parent and child besides the one the display list
// holds, so removing a child from its parent doesn't destroy it by itself.
struct Tree {
  rt::Stage stage;
  std::shared_ptr<rt::Sprite> parent = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> child = std::make_shared<rt::Sprite>();
  std::vector<std::string> calls;
  Tree() {
    stage.addChild(parent);
    parent->addChild(child);
  }
};

}  // namespace

TEST(Dispatch, PhasesRunCaptureTargetBubbleInOrder) {
  Tree t;
  // Each listener logs a fixed label. It holds t by reference, so it may only run while the Tree
  // lives.
  auto note = [&](const char* what) { return [&t, what](rt::Event&) { t.calls.push_back(what); }; };
  // The last argument, true, registers for the capture phase, which is why this parent listener
  // runs before the child's and the next one after it.
  t.parent->addEventListener("ping", note("parent-capture"), nullptr, true);
  t.parent->addEventListener("ping", note("parent-bubble"));
  t.child->addEventListener("ping", note("child"));
  t.child->dispatchEvent(rt::Event("ping", true));
  EXPECT_EQ(t.calls, (std::vector<std::string>{"parent-capture", "child", "parent-bubble"}));

  t.calls.clear();
  // Registered after the noting listener on the same child, so "child" is still logged. The stop
  // only keeps the event from bubbling, and "parent-bubble" is missing.
  t.child->addEventListener("ping", [](rt::Event& e) { e.stopPropagation(); });
  t.child->dispatchEvent(rt::Event("ping", true));
  EXPECT_EQ(t.calls, (std::vector<std::string>{"parent-capture", "child"}));
}

TEST(Dispatch, ListenerRemovingItselfAndANeighbourDuringDispatch) {
  Tree t;
  // Declared before the first listener, which captures it by reference, because the id exists only
  // once the second listener is registered below.
  rt::ListenerId second = 0;
  int owner = 0;
  t.child->addEventListener("ping", [&](rt::Event&) {
    t.calls.push_back("first");
    // The owner is matched by address; its value is never read. The lambda goes on using its
    // captures after this call, so the dispatcher must keep a removed listener's function alive
    // until it returns.
    t.child->removeEventListener("ping", &owner);  // itself
    t.child->removeEventListener(second);         // the one after it
    // Added without an owner, so it stays registered and is the only listener left for the second
    // dispatch.
    t.child->addEventListener("ping", [&](rt::Event&) { t.calls.push_back("late"); });
  }, &owner);
  second = t.child->addEventListener("ping", [&](rt::Event&) { t.calls.push_back("second"); });
  t.child->dispatchEvent(rt::Event("ping"));
  EXPECT_EQ(t.calls, (std::vector<std::string>{"first"}));  // the late one waits for the next dispatch
  t.calls.clear();
  t.child->dispatchEvent(rt::Event("ping"));
  EXPECT_EQ(t.calls, (std::vector<std::string>{"late"}));
}

TEST(Dispatch, ChildRemovedAndDroppedByItsOwnHandlerStaysAliveUntilTheEventEnds) {
  Tree t;
  std::weak_ptr<rt::Sprite> weakChild = t.child;
  bool aliveInHandler = false;
  t.child->addEventListener("ping", [&](rt::Event& e) {
    // The child has two owners, the parent's list and t.child, and both must let go for it to be
    // able to expire.
    t.parent->removeChild(t.child.get());
    t.child.reset();  // the last owner lets go
    aliveInHandler = !weakChild.expired();
    EXPECT_EQ(e.currentTarget(), e.target());
  });
  t.parent->addEventListener("ping", [&](rt::Event&) { t.calls.push_back("bubbled"); });
  // The pointer from lock() lasts until the end of this statement, so expiry can be checked only
  // after it.
  weakChild.lock()->dispatchEvent(rt::Event("ping", true));
  EXPECT_TRUE(aliveInHandler);
  EXPECT_TRUE(weakChild.expired());
  // The path was fixed before the first listener: the old parent still hears it.
  EXPECT_EQ(t.calls, (std::vector<std::string>{"bubbled"}));
}

TEST(Dispatch, GuardedListenerIsDroppedOnceItsGuardDies) {
  Tree t;
  int calls = 0;
  // Only the guard's lifetime matters, not the int in it. The listener holds it weakly, so the
  // reset below expires it.
  auto guard = std::make_shared<int>(0);
  t.child->addEventListener("ping", [&](rt::Event&) { ++calls; }, std::weak_ptr<const void>(guard));
  t.child->dispatchEvent(rt::Event("ping"));
  guard.reset();
  t.child->dispatchEvent(rt::Event("ping"));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.child->hasEventListener("ping"));
}

TEST(Dispatch, StageNoticesReachTheWholeSubtreeEvenWhenAHandlerRemovesASibling) {
  rt::Stage stage;
  auto holder = std::make_shared<rt::Sprite>();
  auto a = std::make_shared<rt::Sprite>();
  auto b = std::make_shared<rt::Sprite>();
  holder->addChild(a);
  holder->addChild(b);
  std::vector<std::string> seen;
  a->addEventListener(rt::Event::ADDED_TO_STAGE, [&](rt::Event&) {
    seen.push_back("a");
    holder->removeChild(b.get());  // b leaves before its turn
  });
  b->addEventListener(rt::Event::ADDED_TO_STAGE, [&](rt::Event&) { seen.push_back("b"); });
  stage.addChild(holder);
  EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
  EXPECT_EQ(b->stage(), nullptr);
}

TEST(Dispatch, ChildListWalkSurvivesRemovalDuringRemovedFromStage) {
  rt::Stage stage;
  auto holder = std::make_shared<rt::Sprite>();
  stage.addChild(holder);
  std::vector<std::shared_ptr<rt::Sprite>> kids;
  // The vector shares ownership, so each sprite's parent can still be read after removal.
  for (int i = 0; i < 4; ++i) kids.push_back(std::static_pointer_cast<rt::Sprite>(holder->addChild(std::make_shared<rt::Sprite>())));
  // The first to leave takes all its siblings with it.
  kids[3]->addEventListener(rt::Event::REMOVED_FROM_STAGE, [&](rt::Event&) { holder->removeChildren(); });
  // The handler's nested call empties the list while this call is still walking it.
  holder->removeChildren();
  EXPECT_EQ(holder->numChildren(), 0);
  for (auto& k : kids) EXPECT_EQ(k->parent(), nullptr);
}

TEST(Dispatch, EnterFrameReachesLiveObjectsOnlyAndNewOnesFromTheNextTick) {
  std::vector<std::string> seen;
  // Neither sprite is put on a stage; the broadcast reaches them through their listeners alone.
  auto a = std::make_shared<rt::Sprite>();
  auto b = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> late;
  a->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
    seen.push_back("a");
    b.reset();  // destroyed before its turn
    // Created once only: a new sprite on the second tick would replace, and so destroy, the one
    // whose turn is due.
    if (!late) {
      late = std::make_shared<rt::Sprite>();
      late->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { seen.push_back("late"); });
    }
  });
  b->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { seen.push_back("b"); });
  rt::EventDispatcher::broadcastEnterFrame();
  EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
  seen.clear();
  rt::EventDispatcher::broadcastEnterFrame();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "late"}));
}
