#pragma once
// Placement of a networked object at its creation; kept free of any math library so any game can use it.

namespace rooms {

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Rotation {  // a unit quaternion
  float x = 0, y = 0, z = 0, w = 1;
  friend bool operator==(const Rotation&, const Rotation&) = default;
};

}  // namespace rooms
