// The bus's rules: who is called, when, in which order, how many a frame, and what a failing
// handler ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LoginFramwork/LoginEvents.h"
#include "LoginFramwork/MessagingSystem.h"
#include "platform/engine/Engine.h"

namespace {

using namespace Orvane::Script::LoginFramwork;
using LogEvent = LoginEvents::LoginLogEvent;

// Records what reaches it: a log event by its message, any other by its name.
struct Recorder {
  std::vector<std::string> seen;
  // Runs after the event has been recorded, so an event whose follow-up throws or changes the
  // handlers still shows up in seen.
  std::function<void(const BaseEvent&)> then;

  void Handle(const BaseEvent& event) {
    const auto* log = dynamic_cast<const LogEvent*>(&event);
    seen.push_back(log != nullptr ? log->message : event.name);
    if (then) then(event);
  }
  void Other(const BaseEvent& event) { seen.push_back("other " + event.name); }
};

// Builds a new delegate on each call. Adding and removing still match, because the bus compares
// target and method, not the delegate object. The delegate refers to the recorder, which must
// therefore outlive its registration or any delivery.
template <auto Method = &Recorder::Handle>
MessageHandlerDelegate handlerOf(Recorder& recorder) {
  return MessageHandlerDelegate::bind<Method>(recorder);
}

class MessagingSystemTest : public ::testing::Test {
 protected:
  void frame(float seconds = 1.0f / 60.0f) { engine.step(seconds); }
  // False means that the bus has no entry for the event's name and dropped it; true means that it
  // is queued, not that it was delivered.
  bool dispatchLog(const std::string& message) { return bus.DispatchEvent(std::make_unique<LogEvent>(message, "INF")); }
  std::size_t deliveredInFrame(Recorder& recorder, float seconds) {
    // The difference in length gives this frame's deliveries alone, since seen keeps growing over
    // the frames.
    const std::size_t before = recorder.seen.size();
    frame(seconds);
    return recorder.seen.size() - before;
  }

  engine::Engine engine;
  MessagingSystem& bus = *MessagingSystem::Instance();
};

TEST_F(MessagingSystemTest, TheSameTargetAndMethodRegistersOnceAndIsCalledOnce) {
  Recorder recorder;
  EXPECT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(recorder)));
  EXPECT_FALSE(bus.AddEventListener<LogEvent>(handlerOf(recorder)));
  EXPECT_TRUE(bus.AddEventListener<LogEvent>(handlerOf<&Recorder::Other>(recorder))) << "another method is another handler";
  ASSERT_TRUE(dispatchLog("one"));
  frame();
  // Three registrations were tried but two entries result: the refused duplicate adds no second
  // "one", and the handlers run in the order they were added.
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"one", "other LoginLogEvent"}));
}

TEST_F(MessagingSystemTest, RemovingAHandlerSucceedsOnceAndOnlyForOneThatWasAdded) {
  Recorder recorder;
  EXPECT_FALSE(bus.RemoveEventListener<LogEvent>(handlerOf(recorder)));
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(recorder)));
  EXPECT_TRUE(bus.RemoveEventListener<LogEvent>(handlerOf(recorder)));
  EXPECT_FALSE(bus.RemoveEventListener<LogEvent>(handlerOf(recorder)));
}

TEST_F(MessagingSystemTest, WithoutAnEventTypeNothingIsAddedOrRemoved) {
  Recorder recorder;
  // Null stands for a missing event type. Both calls refuse with false and a log line instead of
  // throwing.
  EXPECT_FALSE(bus.AddEventListener(nullptr, handlerOf(recorder)));
  EXPECT_FALSE(bus.RemoveEventListener(nullptr, handlerOf(recorder)));
  EXPECT_TRUE(engine.log().capture().contains("MessagingSystem: AttachListener failed due to no message type specified"));
  EXPECT_TRUE(engine.log().capture().contains("MessagingSystem: DetachListener failed due to no message type specified"));
  EXPECT_FALSE(dispatchLog("dropped")) << "no entry was made";
}

TEST_F(MessagingSystemTest, AnEventWhoseClassNeverHadAHandlerIsLostEvenForALaterHandler) {
  EXPECT_FALSE(dispatchLog("too early"));
  Recorder recorder;
  // Registering now creates the entry, but the event was dropped at dispatch and not stored, so
  // the frame has nothing to deliver.
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(recorder)));
  frame();
  EXPECT_TRUE(recorder.seen.empty());
  EXPECT_EQ(engine.log().capture().count(engine::LogLevel::Error), 0u);
}

TEST_F(MessagingSystemTest, EventsArriveInDispatchOrderAtTheNextDrainNeverDuringTheDispatch) {
  Recorder recorder;
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(recorder)));
  ASSERT_TRUE(bus.AddEventListener<LoginEvents::LoginSignInDoneEvent>(handlerOf(recorder)));
  ASSERT_TRUE(dispatchLog("first"));
  // A different class on purpose: both events go through one queue, so the order holds across
  // classes and not just within one.
  ASSERT_TRUE(bus.DispatchEvent(std::make_unique<LoginEvents::LoginSignInDoneEvent>()));
  EXPECT_TRUE(recorder.seen.empty());
  frame();
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"first", "LoginSignInDoneEvent"}));
}

// The budget counts one frame time per delivered event and is checked before each event.
TEST_F(MessagingSystemTest, TheFrameBudgetDeliversAFrameRateDependentNumberOfEvents) {
  // The sum of perFrame equals queued, so each case also shows that events over the budget wait
  // for later frames and none is lost.
  struct Case {
    const char* what;
    float budget;
    float frameSeconds;
    int queued;
    std::vector<std::size_t> perFrame;
  };
  // At 60 fps the time counted after ten events is 10/60 = 0.166667, still under 0.16667, so an
  // eleventh goes out and the total of 0.1833 ends the frame: 30 events leave as 11, 11 and 8. At
  // 30 fps five events count 5/30 = 0.166667, so a sixth goes out. A tiny budget still lets one
  // through because the count starts at 0, and a budget of 0 means no limit.
  const Case cases[] = {
      {"default budget at 60 fps", 0.16667f, 1.0f / 60.0f, 30, {11, 11, 8, 0}},
      {"default budget at 30 fps", 0.16667f, 1.0f / 30.0f, 14, {6, 6, 2}},
      {"a budget smaller than a frame still delivers one", 0.001f, 1.0f / 60.0f, 3, {1, 1, 1, 0}},
      {"no budget", 0.0f, 1.0f / 60.0f, 30, {30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bus.maxQueueProcessingTime = c.budget;
    Recorder recorder;
    ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(recorder)));
    for (int i = 0; i < c.queued; ++i) ASSERT_TRUE(dispatchLog(std::to_string(i)));
    std::vector<std::size_t> delivered;
    for (std::size_t f = 0; f < c.perFrame.size(); ++f) delivered.push_back(deliveredInFrame(recorder, c.frameSeconds));
    EXPECT_EQ(delivered, c.perFrame);
    // The first and last messages, together with the counts, show that the queue is emptied from
    // the front, oldest event first.
    EXPECT_EQ(recorder.seen.front(), "0");
    EXPECT_EQ(recorder.seen.back(), std::to_string(c.queued - 1));
    // The recorder ends with this pass of the loop, so its handler must leave the bus first;
    // otherwise the next case would deliver to a destroyed object.
    ASSERT_TRUE(bus.RemoveEventListener<LogEvent>(handlerOf(recorder)));
  }
}

TEST_F(MessagingSystemTest, WithoutABudgetEventsDispatchedByHandlersArriveInTheSameFrame) {
  bus.maxQueueProcessingTime = 0.0f;
  Recorder recorder;
  int chained = 0;
  recorder.then = [&](const BaseEvent&) {
    // The handler runs 21 times, once for "start" and once for each of the 20 events it dispatches
    // itself. The limit is needed: without a budget the drain goes on until the queue is empty, so
    // an endless chain would never let the frame finish.
    if (chained++ < 20) dispatchLog("chained");
  };
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(recorder)));
  ASSERT_TRUE(dispatchLog("start"));
  frame();
  EXPECT_EQ(recorder.seen.size(), 21u);
}

TEST_F(MessagingSystemTest, AnEventForARemovedHandlerReachesNobodyQuietlyButCountsAgainstTheBudget) {
  Recorder removed;
  Recorder kept;
  ASSERT_TRUE(bus.AddEventListener<LoginEvents::UserCreateDoneEvent>(handlerOf(removed)));
  // Removing the last handler leaves the class's entry in place. That is why the dispatch below
  // returns true, unlike one for a class that never had a handler.
  ASSERT_TRUE(bus.RemoveEventListener<LoginEvents::UserCreateDoneEvent>(handlerOf(removed)));
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(kept)));
  EXPECT_TRUE(bus.DispatchEvent(std::make_unique<LoginEvents::UserCreateDoneEvent>()));
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(dispatchLog(std::to_string(i)));
  frame();
  EXPECT_TRUE(removed.seen.empty());
  // The budget allows 11 events at 60 fps. The orphan was queued first and used one place, so ten
  // of the eleven log events arrive and the last waits for the next frame.
  EXPECT_EQ(kept.seen.size(), 10u) << "the orphan took one of the frame's 11 places";
  EXPECT_FALSE(engine.log().capture().contains("has no listeners"));
  EXPECT_EQ(engine.log().capture().count(engine::LogLevel::Error), 0u);
}

TEST_F(MessagingSystemTest, AHandlerAddedDuringADeliveryIsCalledInItAndARemovalShiftsTheRest) {
  Recorder first;
  Recorder second;
  Recorder late;
  // The list starts as first, second. While first runs at place 0 it becomes second, late. The
  // loop moves on to place 1 and calls late, so second is passed over for this event.
  first.then = [&](const BaseEvent&) {
    bus.RemoveEventListener<LogEvent>(handlerOf(first));
    bus.AddEventListener<LogEvent>(handlerOf(late));
  };
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(first)));
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(second)));
  ASSERT_TRUE(dispatchLog("a"));
  frame();
  EXPECT_EQ(first.seen.size(), 1u);
  EXPECT_TRUE(second.seen.empty()) << "moved into the removed handler's place, behind the loop";
  EXPECT_EQ(late.seen.size(), 1u);
  ASSERT_TRUE(dispatchLog("b"));
  frame();
  // The skip lasts for one event: nothing changes the list during "b", so second is called as
  // usual and "a" is not made up for.
  EXPECT_EQ(second.seen, std::vector<std::string>{"b"});
}

TEST_F(MessagingSystemTest, AFailingHandlerEndsTheFramesDrainWithoutRetrying) {
  Recorder before;
  Recorder failing;
  Recorder after;
  // Sits between two other handlers, so the test can tell those called before the failure from
  // those after it.
  failing.then = [](const BaseEvent&) { throw std::runtime_error("not implemented"); };
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(before)));
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(failing)));
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(after)));
  ASSERT_TRUE(dispatchLog("fails"));
  ASSERT_TRUE(dispatchLog("waits"));
  frame();
  // The exception stopped both the remaining handlers of "fails" and the rest of the queue:
  // "waits" has not reached even the first handler yet.
  EXPECT_EQ(before.seen, std::vector<std::string>{"fails"});
  EXPECT_TRUE(after.seen.empty());
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "not implemented"));
  // With the follow-up gone the handler no longer throws, so the next drain can finish and show
  // what was still queued.
  failing.then = nullptr;
  frame();
  EXPECT_EQ(before.seen, (std::vector<std::string>{"fails", "waits"}));
  EXPECT_EQ(after.seen, std::vector<std::string>{"waits"}) << "the failed event is not delivered again";
}

// Two classes of one short name share an entry; the catalogue has no such pair.
namespace elsewhere {
// Takes its event name from its own class name, without the namespace, and is otherwise unrelated
// to the LoginLogEvent of the framework.
class LoginLogEvent final : public BaseEvent {
 public:
  LoginLogEvent() : BaseEvent(eventName<LoginLogEvent>()) {}
};
}  // namespace elsewhere

TEST_F(MessagingSystemTest, EventsOfTheSameShortNameShareOneEntry) {
  Recorder recorder;
  // The handler is registered for the framework's class but receives the other one. A handler must
  // therefore not cast the event to its own class unchecked when short names can clash.
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf<&Recorder::Other>(recorder)));
  EXPECT_TRUE(bus.DispatchEvent(std::make_unique<elsewhere::LoginLogEvent>()));
  frame();
  EXPECT_EQ(recorder.seen, std::vector<std::string>{"other LoginLogEvent"});
}

// A behaviour that registered and was destroyed with its scene is not called.
struct ListeningBehaviour final : engine::Behaviour {
  // Static, so the count can still be read after the behaviour has been destroyed.
  inline static int calls = 0;
  void Handle(const BaseEvent&) { ++calls; }
};

TEST_F(MessagingSystemTest, AHandlerOfADestroyedBehaviourIsNotCalled) {
  auto& listener = engine.createObject("Listener").addComponent<ListeningBehaviour>();
  Recorder recorder;
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(MessageHandlerDelegate::bind<&ListeningBehaviour::Handle>(listener)));
  ASSERT_TRUE(bus.AddEventListener<LogEvent>(handlerOf(recorder)));
  // The handler is deliberately left on the bus. The delivery has to notice that its target is
  // gone, and the recorder registered after it must still get the event.
  engine.destroy(listener.sceneObject());
  ASSERT_TRUE(dispatchLog("after"));
  frame();
  EXPECT_EQ(ListeningBehaviour::calls, 0);
  EXPECT_EQ(recorder.seen, std::vector<std::string>{"after"});
}

}  // namespace
