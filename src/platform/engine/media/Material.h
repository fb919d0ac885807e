#pragma once
// A shared surface description: the shader it asks for and its named values. Every renderer that
// holds the same material shows a change to it.
#include <memory>
#include <string>

#include "platform/engine/media/MaterialProperties.h"

namespace engine {

class Material final : public MaterialProperties {
 public:
  static constexpr const char* colorProperty = "_Color";

  explicit Material(std::string name = {}, std::string shader = "lit");

  const std::string& name() const noexcept { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const noexcept { return shader_; }
  void setShader(std::string shader) { shader_ = std::move(shader); }

  // The main colour, "_Color" (white until set).
  Color color() const { return hasColor(colorProperty) ? getColor(colorProperty) : colors::white; }
  void setColor(Color color) { MaterialProperties::setColor(colorProperty, color); }
  using MaterialProperties::setColor;

 private:
  std::string name_;
  std::string shader_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
