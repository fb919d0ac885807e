#pragma once
// Scene layout for a list that grows at run time: each frame the children stand one under the
// other, the first at the top, rowHeight apart.
#include "platform/engine/Behaviour.h"

namespace content {

class RowStack final : public engine::Behaviour {
 public:
  float rowHeight = 40.0f;
  float top = 0.0f;  // the first row's position

  void lateUpdate() override;
};

}  // namespace content
