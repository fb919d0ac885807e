/*
 * Counts the callbacks that carry no data and appends the arguments of the others to a vector for
 * each kind, so a test can pump first and check number, order and content afterwards. Four failure
 * callbacks share one vector and are told apart by the operation string. Nothing here clears a
 * record, so sizes and counters run from the recorder's creation.
 */
#pragma once
// A listener that keeps what it was told, for the tests to inspect.
#include <string>
#include <vector>

#include "platform/rooms/client/RoomListener.h"

namespace rooms::test {

// The operation is "create", "join" or "random" from the callbacks for those three, and otherwise
// the name passed to onOperationFailed.
struct Failure {
  std::string operation;
  int code = 0;
  std::string message;
};

struct ReceivedEvent {
  std::uint8_t code;
  int sender;
  Arguments content;
};

struct Recorder : RoomListener {
  int connectedToMaster = 0, joinedLobby = 0, createdRoom = 0, joinedRoom = 0, leftRoom = 0;
  std::vector<DisconnectCause> disconnects;
  std::vector<std::vector<RoomInfo>> roomLists;
  std::vector<Failure> failures;
  std::vector<Player> entered, left, expired;
  // Holds the player as passed with that update and, beside it, just the changed properties, so a
  // test can compare the merged state with the change that led to it.
  std::vector<std::pair<Player, Properties>> playerUpdates;
  std::vector<Properties> roomUpdates;
  std::vector<Player> masterSwitches;
  std::vector<ReceivedEvent> events;
  std::vector<InstantiationRecord> instantiated;
  std::vector<int> destroyed;

  void onConnectedToMaster() override { ++connectedToMaster; }
  void onDisconnected(const DisconnectCause& c) override { disconnects.push_back(c); }
  void onJoinedLobby() override { ++joinedLobby; }
  void onRoomListUpdate(const std::vector<RoomInfo>& list) override { roomLists.push_back(list); }
  void onCreatedRoom() override { ++createdRoom; }
  void onCreateRoomFailed(int code, const std::string& m) override { failures.push_back({"create", code, m}); }
  void onJoinedRoom() override { ++joinedRoom; }
  void onJoinRoomFailed(int code, const std::string& m) override { failures.push_back({"join", code, m}); }
  void onJoinRandomFailed(int code, const std::string& m) override { failures.push_back({"random", code, m}); }
  void onOperationFailed(const std::string& op, int code, const std::string& m) override {
    failures.push_back({op, code, m});
  }
  void onLeftRoom() override { ++leftRoom; }
  void onPlayerEntered(const Player& p) override { entered.push_back(p); }
  void onPlayerLeft(const Player& p) override { left.push_back(p); }
  void onPlayerSlotExpired(const Player& p) override { expired.push_back(p); }
  void onPlayerPropertiesUpdate(const Player& p, const Properties& changed) override {
    playerUpdates.emplace_back(p, changed);
  }
  void onRoomPropertiesUpdate(const Properties& changed) override { roomUpdates.push_back(changed); }
  void onMasterClientSwitched(const Player& p) override { masterSwitches.push_back(p); }
  void onEvent(std::uint8_t code, int sender, const Arguments& content) override {
    events.push_back({code, sender, content});
  }
  void onInstantiate(const InstantiationRecord& r) override { instantiated.push_back(r); }
  void onDestroy(int viewId) override { destroyed.push_back(viewId); }

  // The latest lobby entry for a room, searching the updates from the newest.
  const RoomInfo* latestEntry(const std::string& name) const {
    // A room that the newest update doesn't mention is still found in an older one, so a hit
    // doesn't prove the room is in the last list. The returned pointer goes into roomLists.
    for (auto list = roomLists.rbegin(); list != roomLists.rend(); ++list) {
      for (const auto& entry : *list) {
        if (entry.name == name) return &entry;
      }
    }
    return nullptr;
  }
  template <class Pred>
  bool latestEntryIs(const std::string& name, Pred pred) const {
    // An unknown room gives false without calling the predicate, so this can be polled before the
    // first list arrives.
    const RoomInfo* entry = latestEntry(name);
    return entry != nullptr && pred(*entry);
  }
};

}  // namespace rooms::test
