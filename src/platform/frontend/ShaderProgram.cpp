/*
 * Builds a GL program from two shader bodies and passes uniform values to it. The constructor
 * compiles both stages through compile, links them, and on the first failure deletes the GL
 * objects it made and throws with the driver's log. Afterwards the set overloads find their slot
 * through the location cache and write it with glUniform calls, which act on the program in use,
 * so use() has to come before set.
 */
#include "platform/frontend/ShaderProgram.h"

#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/frontend/Gl.h"

namespace frontend {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The reported length counts the terminating zero. With no log it is 0, and the string still
  // gets one character.
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return log;
}

GLuint compile(std::string_view name, GLenum kind, std::string_view body) {
  const std::string source = std::string(shaderVersionHeader()) + std::string(body);
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader '" + std::string(name) + "' (" + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             ") does not compile: " + log);
  }
  return shader;
}

}  // namespace

std::string_view shaderVersionHeader() {
#if defined(RACING_GLES)
  return "#version 300 es\nprecision highp float;\n";
#else
  return "#version 330 core\n";
#endif
}

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the vertex shader has
    // to be released here.
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = infoLog(program_, true);
    glDeleteProgram(program_);
    throw std::runtime_error("shader '" + std::string(name) + "' does not link: " + log);
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::use() const { glUseProgram(program_); }

// A missing uniform is cached as -1 too, a location glUniform calls ignore. The key is the pointer
// and not the characters, so a name has to sit in storage whose text never changes.
int ShaderProgram::location(const char* uniform) const {
  const auto [it, added] = locations_.try_emplace(uniform, -1);
  if (added) it->second = glGetUniformLocation(program_, uniform);
  return it->second;
}

void ShaderProgram::set(const char* uniform, const glm::mat4& value) const {
  glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::set(const char* uniform, const glm::mat3& value) const {
  glUniformMatrix3fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::set(const char* uniform, glm::vec3 value) const { glUniform3fv(location(uniform), 1, glm::value_ptr(value)); }
void ShaderProgram::set(const char* uniform, glm::vec4 value) const { glUniform4fv(location(uniform), 1, glm::value_ptr(value)); }
void ShaderProgram::set(const char* uniform, float value) const { glUniform1f(location(uniform), value); }
void ShaderProgram::set(const char* uniform, int value) const { glUniform1i(location(uniform), value); }

}  // namespace frontend
