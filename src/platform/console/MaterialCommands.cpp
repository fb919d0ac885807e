// `materials PATH` prints `materials <PATH>: <name of each slot's material> translucent=<0|1>`, where
// translucent means every slot is drawn with a colour whose alpha is below 1 (blended over what
// lies behind), the renderer's own colour override included.
#include <ostream>
#include <string>
#include <vector>

#include "platform/console/CommandRegistry.h"
#include "platform/console/MaterialCommands.h"
#include "platform/console/Session.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/MeshRenderer.h"

namespace console {
namespace {

Outcome materials(Session& session, Arguments arguments) {
  const auto* renderer = session.object(arguments[0]).getComponent<engine::MeshRenderer>();
  if (renderer == nullptr) return Outcome::misuse("'" + arguments[0] + "' has no mesh renderer");
  std::ostream& out = session.out();
  out << "materials " << arguments[0] << ':';
  const std::vector<engine::MaterialPtr> slots = renderer->sharedMaterials();
  bool translucent = !slots.empty();
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const engine::MaterialPtr& material = slots[slot];
    out << ' ' << (material != nullptr ? material->name() : std::string("-"));
    const engine::Color colour = renderer->resolvedColor(engine::Material::colorProperty, slot).value_or(engine::colors::white);
    translucent = translucent && colour.a < 1.0f;
  }
  out << " translucent=" << (translucent ? 1 : 0) << '\n';
  return Outcome::ok();
}

}  // namespace

void addMaterialCommands(CommandRegistry& registry) {
  registry.add({"materials", "PATH",
                "print the materials the object is drawn in: materials <PATH>: <names> translucent=<0|1>", 1, 1,
                materials});
}

}  // namespace console
