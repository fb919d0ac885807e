#pragma once
// The drawn paint of a garage car shows the dents its physics shell takes: both show the shell's
// own copy of the body's mesh, which the shell's crash dents edit.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class MeshFilter;
}

namespace garagecars {

class DentedPaint final : public engine::Behaviour {
 public:
  engine::Ref<engine::MeshFilter> shell;  // on the shell, next to its crash dents

  void awake() override;
};

}  // namespace garagecars
