/*
 * Shows one ping sample on whichever of the two widgets the caller has. The number is written as
 * it stands, while the sprite name comes from the settings passed in.
 */
#include "multiplayer/roomscreens/PingIndicator.h"

#include <string>

#include "multiplayer/settings/MultiplayerSettings.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace multiplayer {

void showPing(int pingMs, engine::ui::Image* indicator, engine::ui::Text* text,
              const GameBalance::MultiplayerSettings& settings) {
  if (text) text->setText(std::to_string(pingMs));
  if (indicator) indicator->setSprite(engine::ui::Sprite::named(settings.PingSprite(pingMs)));
}

}  // namespace multiplayer
