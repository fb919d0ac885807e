#pragma once
// Named shader values: colours, floats and ints, looked up by exact name ("_Color", "_Smoothness",
// "Fade", ...). Materials carry them for all their users; property blocks override them for one
// renderer.
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/media/Color.h"

namespace engine {

class MaterialProperties {
 public:
  void setColor(std::string_view name, Color value) { colors_.insert_or_assign(std::string(name), value); }
  void setFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
  void setInt(std::string_view name, int value) { ints_.insert_or_assign(std::string(name), value); }
  // Values not set read as clear (0, 0, 0, 0), 0.0 and 0.
  Color getColor(std::string_view name) const;
  float getFloat(std::string_view name) const;
  int getInt(std::string_view name) const;
  bool hasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
  bool hasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  bool hasInt(std::string_view name) const { return ints_.find(name) != ints_.end(); }
  bool isEmpty() const noexcept { return colors_.empty() && floats_.empty() && ints_.empty(); }
  void clear() noexcept;

  const std::map<std::string, Color, std::less<>>& colors() const noexcept { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const noexcept { return floats_; }
  const std::map<std::string, int, std::less<>>& ints() const noexcept { return ints_; }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
};

// Values one renderer lays over its materials' values, leaving the shared materials unchanged.
class MaterialPropertyBlock final : public MaterialProperties {};

}  // namespace engine
