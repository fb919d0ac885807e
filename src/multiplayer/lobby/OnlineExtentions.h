#pragma once
// Player properties written in one call: one key and value, or alternating keys and values.
#include <string>
#include <vector>

#include "platform/rooms/protocol/Value.h"

namespace rooms {
class RoomService;
}

namespace multiplayer {

class OnlineExtentions {
 public:
  // Sets one property of the local player; false when the service refuses it.
  static bool SetCustomProperties(rooms::RoomService& service, const std::string& key, rooms::Value value);
  // `pairs` alternates keys (strings, distinct) and values: key 1, value 1, key 2, ... One table,
  // one call. An odd length, a key that is no string or a repeated key writes nothing and is
  // logged; false then, or when the service refuses.
  static bool SetCustomProperties(rooms::RoomService& service, const std::vector<rooms::Value>& pairs);
};

}  // namespace multiplayer
