#pragma once
// Scene layout for a list that grows at run time: each frame the children stand one under the
// other, the first at the top, rowHeight apart; with a columnWidth they also step right (a row of
// cards: rowHeight 0), the first at left.
#include "platform/engine/Behaviour.h"

namespace content {

class RowStack final : public engine::Behaviour {
 public:
  float rowHeight = 40.0f;
  float top = 0.0f;  // the first row's position
  float columnWidth = 0.0f;
  float left = 0.0f;

  void lateUpdate() override;
};

}  // namespace content
