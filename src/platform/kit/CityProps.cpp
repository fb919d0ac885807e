/*
 * Keeps the catalogue of prop kinds in one table and answers lookups by kind or by name with a
 * linear search over it. The table is built on first use and not changed afterwards, so references
 * handed out from it stay valid.
 */
#include "platform/kit/CityProps.h"

namespace kit {

const std::vector<PropKindInfo>& propKinds() {
  static const std::vector<PropKindInfo> kinds = {
      {PropKind::Warehouse, "warehouse", {24.0f, 10.0f, 16.0f}, false, true},
      {PropKind::Crane, "crane", {10.0f, 30.0f, 14.0f}, false, true},
      {PropKind::Pier, "pier", {12.0f, 1.2f, 40.0f}, true, true},
      {PropKind::Containers, "containers", {12.5f, 5.2f, 2.5f}, false, true},
      {PropKind::Water, "water", {100.0f, 0.0f, 100.0f}, true, true},
      {PropKind::Palm, "palm", {0.5f, 9.0f, 0.5f}, false, true},
      {PropKind::Stucco, "stucco", {14.0f, 5.0f, 12.0f}, false, true},
      {PropKind::Dune, "dune", {40.0f, 6.0f, 30.0f}, false, true},
      {PropKind::Rock, "rock", {4.0f, 2.5f, 3.5f}, false, true},
      {PropKind::Cactus, "cactus", {0.7f, 5.0f, 0.7f}, false, true},
      {PropKind::Tower, "tower", {24.0f, 80.0f, 24.0f}, false, true},
      {PropKind::Building, "building", {18.0f, 20.0f, 16.0f}, false, true},
      {PropKind::Street, "street", {10.0f, 0.0f, 80.0f}, true, true},
      {PropKind::Plaza, "plaza", {30.0f, 0.0f, 30.0f}, true, false},
      {PropKind::Lamp, "lamp", {0.3f, 7.0f, 0.3f}, false, true},
  };
  return kinds;
}

// A kind without a row gets the first one, the warehouse, so the order of the table matters here.
const PropKindInfo& propKindInfo(PropKind kind) {
  for (const PropKindInfo& info : propKinds()) {
    if (info.kind == kind) return info;
  }
  return propKinds().front();
}

// Matches the whole name, case included: "palm" finds PropKind::Palm, "Palm" finds nothing.
std::optional<PropKind> propKindNamed(std::string_view name) {
  for (const PropKindInfo& info : propKinds()) {
    if (name == info.name) return info.kind;
  }
  return std::nullopt;
}

}  // namespace kit
