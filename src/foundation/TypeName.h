#pragma once
// The short class name of a type ("MessagingSystem" for foundation::MessagingSystem), for objects
// that are named after the behaviour they carry.
#include <string>
#include <typeinfo>

namespace foundation {

std::string shortTypeName(const std::type_info& type);

template <class T>
std::string shortTypeName() {
  return shortTypeName(typeid(T));
}

}  // namespace foundation
