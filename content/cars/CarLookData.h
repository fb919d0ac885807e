#pragma once
// A garage car's look as data (the "look" of its file): shaded parts placed on the car in the
// root's space (x right, y up, z forward, y 0 about where the tyres meet the road), each a block or
// a cylinder in one finish, optionally mirrored to the other side; and how the tyres are drawn.
//
//   { "tyreWidth": 0.26, "rearWheel": "pair" | "single",
//     "parts": [ {"finish": "paint", "mirror": false,
//                 "block": {"center": [x, y, z], "size": [w, h, l], "top": [w, l], "shift": s}},
//                {"finish": "rubber",
//                 "cylinder": {"center": [x, y, z], "radius": r, "length": l, "axis": "x" | "y" | "z"}} ] }
//
// Finishes: "paint", "glass", "trim", "steel", "chrome", "lamp", "tail lamp", "rubber". A single rear
// wheel is drawn once, in the middle of the rear axle and half as wide again as the others; the car
// still stands on the kit's four wheels.
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/cars/CarFinishes.h"
#include "content/cars/CarShapes.h"

namespace garagecars {

struct LookPart {
  Finish finish = Finish::Paint;
  std::variant<Block, Cylinder> shape;
  bool mirror = false;  // drawn again at -x
};

struct CarLook {
  float tyreWidth = 0.26f;
  bool singleRearWheel = false;
  std::vector<LookPart> parts;
};

// Errors are kit::DataErrors naming the entry.
void readRecord(const nlohmann::json& json, const std::string& path, CarLook& look);

}  // namespace garagecars
