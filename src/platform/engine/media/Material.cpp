/*
 * Builds a material by moving its name and shader text in.
 */
#include "platform/engine/media/Material.h"

namespace engine {

Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

}  // namespace engine
