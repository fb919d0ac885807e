/*
 * Shows one player's nickname and destroys its own scene object when that player leaves or the
 * local player does. SetUp supplies the player, while the enable and disable callbacks decide how
 * long the row listens to the room service.
 */
#include "multiplayer/lobby/PlayerListItem.h"

#include "multiplayer/lobby/RoomServiceOf.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {

void PlayerListItem::SetUp(const rooms::Player& who) {
  player = who;
  if (text) text->setText(player.nickname);
}

void PlayerListItem::onEnable() {
  service_ = roomServiceOf(sceneObject().engine());
  if (service_) service_->addListener(this);
}

void PlayerListItem::onDisable() {
  if (service_) service_->removeListener(this);
  service_ = nullptr;
}

void PlayerListItem::onPlayerLeft(const rooms::Player& who) {
  // Rows are matched by actor number, so two players with the same nickname stay apart.
  if (who.actorNumber == player.actorNumber) sceneObject().engine().destroy(sceneObject());
}

void PlayerListItem::onLeftRoom() { sceneObject().engine().destroy(sceneObject()); }

}  // namespace multiplayer
