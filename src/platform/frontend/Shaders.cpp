/*
 * Holds the GLSL text of two passes: the first lights meshes in world space, the second recolours
 * a finished picture. Each vertex body hands its outputs to its fragment body by matching names,
 * so a rename has to be made in both.
 */
#include "platform/frontend/Shaders.h"

namespace frontend::shaders {

const char* const litVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

// uLightDirection points away from the light, hence the minus. Smoothness 0.5 gives exponent 66
// and a highlight of at most 0.25 times the light colour.
const char* const litFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform float uSmoothness;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uEye;
out vec4 fragColor;
const float ambient = 0.35;
void main() {
  vec3 n = normalize(vNormal);
  vec3 toLight = -normalize(uLightDirection);
  float diffuse = max(dot(n, toLight), 0.0);
  vec3 toEye = normalize(uEye - vWorld);
  vec3 halfway = normalize(toLight + toEye);
  float shininess = mix(4.0, 128.0, uSmoothness);
  float highlight = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), shininess) * uSmoothness * 0.5 : 0.0;
  vec3 lit = uColor.rgb * (ambient + diffuse * uLightColor) + highlight * uLightColor;
  fragColor = vec4(min(lit, vec3(1.0)), uColor.a);
}
)";

// Vertex ids 0, 1 and 2 give the positions (-1,-1), (3,-1) and (-1,3), which cover the screen
// without vertex attributes.
const char* const gradingVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Contrast turns around 0.5: 0.7 at contrast 1.2 becomes 0.74.
const char* const gradingFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec3 uBalance;
uniform float uContrast;
out vec4 fragColor;
void main() {
  vec3 c = texture(uScene, vUv).rgb * uBalance;
  c = (c - 0.5) * uContrast + 0.5;
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace frontend::shaders
