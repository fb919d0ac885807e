#pragma once
// Shader bodies (without the version line, which ShaderProgram adds).
namespace frontend::shaders {

// Meshes lit by one directional light: ambient, diffuse and a highlight that tightens with
// smoothness.
extern const char* const litVertex;
extern const char* const litFragment;
// The final pass: a full-screen triangle that applies the colour grading to the scene picture.
extern const char* const gradingVertex;
extern const char* const gradingFragment;

}  // namespace frontend::shaders
