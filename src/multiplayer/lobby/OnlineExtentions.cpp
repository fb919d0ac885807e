/*
 * Builds a property table from one pair, or from a flat list of alternating keys and values, and
 * passes it to the room service. The list form finishes its checks on a local table first, so the
 * service never receives part of a bad list.
 */
#include "multiplayer/lobby/OnlineExtentions.h"

#include "platform/engine/Engine.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {
namespace {

bool refuse(const std::string& why) {
  if (engine::Engine* engine = engine::Engine::current()) engine->log().error("SetCustomProperties: " + why);
  return false;
}

}  // namespace

bool OnlineExtentions::SetCustomProperties(rooms::RoomService& service, const std::string& key, rooms::Value value) {
  return service.setPlayerProperties({{key, std::move(value)}});
}

bool OnlineExtentions::SetCustomProperties(rooms::RoomService& service, const std::vector<rooms::Value>& pairs) {
  if (pairs.size() % 2 != 0) return refuse("an odd number of keys and values");
  rooms::Properties table;
  // For four entries i is 0 and then 2; the even length keeps pairs[i + 1] in range.
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    const auto* key = std::get_if<std::string>(&pairs[i]);
    if (key == nullptr) return refuse("the key at " + std::to_string(i) + " is no text");
    if (!table.emplace(*key, pairs[i + 1]).second) return refuse("the key \"" + *key + "\" is given twice");
  }
  return service.setPlayerProperties(table);
}

}  // namespace multiplayer
