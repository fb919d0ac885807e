/*
 * Runs timed routines and delayed calls for a behaviour by handing coroutines to the engine's
 * routine scheduler. Delayed calls are wrapped in small coroutines and carry a tag made from their
 * name, while plain routines pass an empty tag. Both go through startTagged, which needs the
 * behaviour to be attached to an object. The stop and query methods select tasks by owner, by kind
 * and, where a name is given, by the same tag.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace engine {

namespace {

// The callable is taken by value so that it lives in the coroutine frame during the wait.
Routine delayedCall(std::function<void()> call, float delay) {
  co_await WaitForSeconds{delay};
  call();
}

// Due times are kept absolute so that a repeating call does not drift with the frame times.
Routine repeatingCall(const Time& time, std::function<void()> call, float delay, float rate) {
  double due = time.time() + delay;
  co_await WaitForSeconds{delay};
  while (true) {
    call();
    // With a rate of 0.5 and a due time of 11, a call made at 11.02 moves due to 11.5 and waits
    // 0.48 seconds.
    due += rate;
    co_await WaitForSeconds{static_cast<float>(due - time.time())};
  }
}

// Delayed calls are tasks with a name; an unnamed one still needs a mark that it is a call.
std::string callTag(const std::string& name) { return name.empty() ? "(unnamed call)" : name; }

}  // namespace

// Only the Component part is copied; the start flags and routine count keep their defaults, so a
// clone gets its own start().
Behaviour::Behaviour(const Behaviour& other) : Component(other) {}

Behaviour::~Behaviour() = default;

RoutineHandle Behaviour::startRoutine(Routine routine) { return startTagged(std::move(routine), {}); }

RoutineHandle Behaviour::startTagged(Routine routine, std::string tag) {
  // The component's own enabled flag is not tested, so a disabled behaviour on an active object
  // can still start routines.
  if (isDestroyed() || !sceneObject().activeInHierarchy()) {
    engine().log().error("a timed routine cannot start on '" + name() + "': the object is not active");
    return {};
  }
  return RoutineHandle(engine().routines_->start(*this, std::move(routine), std::move(tag)));
}

void Behaviour::stopRoutine(RoutineHandle& handle) noexcept { handle.stop(); }

void Behaviour::stopAllRoutines() noexcept {
  engine().routines_->stopOwnedBy(*this, detail::TaskFilter::Routines);
}

void Behaviour::invoke(const std::string& name, std::function<void()> call, float delay) {
  startTagged(delayedCall(std::move(call), delay), callTag(name));
}

void Behaviour::invokeRepeating(const std::string& name, std::function<void()> call, float delay, float rate) {
  // Written as a negation so that NaN is refused along with zero and negative rates.
  if (!(rate > 0.0f)) {
    engine().log().error("a repeating call needs a rate above 0 seconds ('" + name + "' on '" + this->name() + "')");
    return;
  }
  startTagged(repeatingCall(engine().time(), std::move(call), delay, rate), callTag(name));
}

bool Behaviour::isInvoking(const std::string& name) const noexcept {
  const std::string tag = callTag(name);
  return engine().routines_->hasTask(*this, detail::TaskFilter::Calls, &tag);
}

bool Behaviour::isInvoking() const noexcept { return engine().routines_->hasTask(*this, detail::TaskFilter::Calls); }

// An empty name selects the calls that were started without one.
void Behaviour::cancelInvoke(const std::string& name) noexcept {
  const std::string tag = callTag(name);
  engine().routines_->stopOwnedBy(*this, detail::TaskFilter::Calls, &tag);
}

void Behaviour::cancelInvoke() noexcept { engine().routines_->stopOwnedBy(*this, detail::TaskFilter::Calls); }

}  // namespace engine
