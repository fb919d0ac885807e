#include "foundation/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace foundation {

std::string shortTypeName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments may hold "::" too; only the part before them counts.
  const std::size_t end = name.find('<');
  const std::size_t colon = name.rfind("::", end);
  if (colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace foundation
