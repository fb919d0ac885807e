#pragma once
// A linked vertex + fragment shader pair. Sources are written in the subset shared by GLSL 3.30
// core and GLSL ES 3.00; the version line (and the ES precision) is put in front here.
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace frontend {

class ShaderProgram {
 public:
  // Throws std::runtime_error with the compiler's or linker's log.
  ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const;
  // Uniforms the program does not have are ignored (the driver may drop unused ones).
  void set(const char* uniform, const glm::mat4& value) const;
  void set(const char* uniform, const glm::mat3& value) const;
  void set(const char* uniform, glm::vec3 value) const;
  void set(const char* uniform, glm::vec4 value) const;
  void set(const char* uniform, float value) const;
  void set(const char* uniform, int value) const;

 private:
  int location(const char* uniform) const;
  unsigned program_ = 0;
  // Looked up once per name: callers pass string literals, whose addresses stay the same.
  mutable std::unordered_map<const char*, int> locations_;
};

// The version header for the context this build targets.
std::string_view shaderVersionHeader();

}  // namespace frontend
