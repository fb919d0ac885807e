#include "platform/console/ObjectView.h"

#include <array>
#include <charconv>

#include "platform/engine/SceneObject.h"

namespace console {

std::string formatNumber(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string describe(const engine::SceneObject& object) {
  return std::string("object active=") + (object.activeInHierarchy() ? "1" : "0");
}

}  // namespace console
