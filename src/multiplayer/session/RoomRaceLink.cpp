/*
 * Stands between the race code and the room service: queries and commands go straight to the
 * service or the network objects, while room events come back through onEvent and onDisconnected.
 * Both callbacks fan out through tell(), which copes with listeners changing the list as they are
 * called. Listeners are held as plain pointers, so each must remove itself before it is destroyed.
 */
#include "multiplayer/session/RoomRaceLink.h"

#include <algorithm>
#include <string>

#include "multiplayer/car/FinishWire.h"
#include "multiplayer/protocol/RoomEvents.h"
#include "platform/engine/Log.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {

RoomRaceLink::RoomRaceLink(rooms::RoomService& service, rooms::views::NetworkObjects& objects, engine::Log& log)
    : service_(service), log_(log), objects_(&objects) {
  service_.addListener(this);
}

RoomRaceLink::~RoomRaceLink() { service_.removeListener(this); }

std::vector<int> RoomRaceLink::actorNumbers() const {
  std::vector<int> actors;
  for (const rooms::Player& player : service_.playerList()) actors.push_back(player.actorNumber);
  // Sorted, so callers do not depend on the order of the service's player list.
  std::sort(actors.begin(), actors.end());
  return actors;
}

int RoomRaceLink::localActorNumber() const {
  const rooms::Player* local = service_.localPlayer();
  // 0 stands for having no local player.
  return local ? local->actorNumber : 0;
}

std::int64_t RoomRaceLink::serverTimeMs() const { return service_.serverTimeMs(); }

engine::SceneObject* RoomRaceLink::instantiateCar(const std::string& templateName, glm::vec3 position,
                                                 glm::quat rotation) {
  rooms::views::NetworkObjects* objects = objects_.get();
  // Null when the engine has already dropped the network objects, so callers must check the
  // result.
  return objects ? objects->instantiate(templateName, position, rotation) : nullptr;
}

void RoomRaceLink::raiseFinishEvent(const kit::FinishReport& report) {
  // The listeners are not told here; they hear of a finish only when an event arrives in onEvent.
  service_.raiseEvent(RoomEvent::Finish, finishEventContent(report), rooms::Target::All);
}

void RoomRaceLink::leaveRoom(bool becomeInactive) { service_.leaveRoom(becomeInactive); }

void RoomRaceLink::addListener(race::RoomRaceListener& listener) {
  // Adding a listener twice keeps one entry, so it is told once per event and one removal is
  // enough.
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void RoomRaceLink::removeListener(race::RoomRaceListener& listener) { std::erase(listeners_, &listener); }

void RoomRaceLink::onEvent(std::uint8_t code, int senderActor, const rooms::Arguments& content) {
  if (code != RoomEvent::Finish) return;
  const FinishEventReading reading = readFinishEvent(content);
  if (reading.refused) {
    log_.warning("the finish event of player " + std::to_string(senderActor) + " is malformed; it is ignored");
    return;
  }
  // An accepted event may still carry no report; that empty optional is passed on for the listener
  // to handle.
  tell([&](race::RoomRaceListener& listener) { listener.onFinishEvent(senderActor, reading.report); });
}

void RoomRaceLink::onDisconnected(const rooms::DisconnectCause&) {
  tell([](race::RoomRaceListener& listener) { listener.onDisconnected(); });
}

void RoomRaceLink::tell(const std::function<void(race::RoomRaceListener&)>& call) {
  // A listener may add or remove listeners while it is told; those removed are not told.
  const std::vector<race::RoomRaceListener*> told = listeners_;
  for (race::RoomRaceListener* listener : told) {
    // With A, B and C registered, if A removes B during its call, B is skipped and C is still
    // told. A listener added meanwhile is not in the copy and first hears the next event.
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) call(*listener);
  }
}

}  // namespace multiplayer
