#pragma once
// The version label: "Demo version: " and the application's version.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace menus {

class VersionText final : public engine::Behaviour {
 public:
  static constexpr const char* caption = "Demo version";

  engine::Ref<engine::ui::Text> m_VersionText;

  void start() override;
};

}  // namespace menus
