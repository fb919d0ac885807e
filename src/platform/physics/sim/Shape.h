#pragma once
// A collision shape in the simulation: static (placed in the world) or attached to a body.
// Solid shapes of a body form one compound; triggers are separate objects that follow it.

#include <cstdint>
#include <memory>

#include "platform/physics/sim/Types.h"

class btCollisionShape;
class btCollisionObject;

namespace physics::sim {

class Body;
class World;
struct ShapeGeometry;

class Shape {
 public:
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;
  ~Shape();

  std::uint64_t id() const { return id_; }  // creation order; orders events deterministically
  Body* body() const { return body_; }      // null for a static shape
  bool isTrigger() const { return trigger_; }
  int layer() const { return layer_; }
  void setLayer(int layer);
  void* userData() const { return userData_; }
  // World pose of a static shape; body-relative pose of an attached one.
  const Pose& pose() const { return pose_; }
  // Moves a static shape, or re-seats an attached one on its body.
  void setPose(const Pose& pose);
  Pose worldPose() const;

 private:
  friend class World;
  friend class Body;
  friend struct WorldImpl;
  Shape(World& world, Body* body, const ShapeDesc& desc, std::uint64_t id);

  btCollisionShape& collisionShape() const;
  const ShapeGeometry& geometry() const { return *geometry_; }
  // A concave mesh on a body must become its hull when the body turns dynamic, and back.
  void refitToBody();

  World& world_;
  Body* body_;
  std::uint64_t id_;
  bool trigger_;
  int layer_;
  void* userData_;
  Pose pose_;
  Geometry source_;
  std::unique_ptr<ShapeGeometry> geometry_;
  std::unique_ptr<btCollisionObject> object_;  // static shapes and triggers only
};

}  // namespace physics::sim
