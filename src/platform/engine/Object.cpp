/*
 * Gives each object its own life record, cleared on destruction.
 */
#include "platform/engine/Object.h"

namespace engine {

Object::Object() : life_(std::make_shared<detail::Life>(detail::Life{this})) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { markDestroyed(); }

}  // namespace engine
