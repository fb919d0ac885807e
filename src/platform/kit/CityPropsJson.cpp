/*
 * Turns the JSON of a city's scenery into props and rows of props, and rejects an entry that
 * cannot be used. readScenery is the way in: the list reader hands the elements to readProp or
 * readRow, which pass their fields on to the small readers above them. The path grows on the way
 * down, so a failure names the exact value at fault. Checks that concern the whole record come
 * after finish(), so an unknown key is reported before a missing kind or a number out of range.
 */
#include "platform/kit/CityProps.h"
#include "platform/kit/TrackJson.h"

namespace kit {
namespace {

// A value that is not a string fails the same way as an unknown name. The message lists the names
// from propKinds(), so it stays in step with that table. kind is written only on success.
void readKind(const nlohmann::json& json, const std::string& path, PropKind& kind) {
  const std::optional<PropKind> named = json.is_string() ? propKindNamed(json.get<std::string>()) : std::nullopt;
  if (!named) {
    std::string known;
    for (const PropKindInfo& info : propKinds()) known += (known.empty() ? "" : ", ") + std::string(info.name);
    failData(path, "expected a kind of prop: " + known);
  }
  kind = *named;
}

// The second number goes to z and the height is always 0: [3, 7] becomes (3, 0, 7).
void readGroundPoint(const nlohmann::json& json, const std::string& path, std::optional<glm::vec3>& point) {
  if (!json.is_array() || json.size() != 2) failData(path, "expected [x, z]");
  point = glm::vec3(readNumber(json[0], path + "/0"), 0.0f, readNumber(json[1], path + "/1"));
}

void readSize(const nlohmann::json& json, const std::string& path, std::optional<glm::vec3>& size) {
  if (!json.is_array() || json.size() != 3) failData(path, "expected [width, height, depth]");
  size = glm::vec3(readNumber(json[0], path + "/0"), readNumber(json[1], path + "/1"), readNumber(json[2], path + "/2"));
  // Width and depth must be above zero but the height may be zero: [2, 0, 3] passes, [0, 1, 3]
  // fails.
  if (size->x <= 0.0f || size->z <= 0.0f || size->y < 0.0f) failData(path, "sizes must be positive");
}

void readSides(const nlohmann::json& json, const std::string& path, RoadSides& sides) {
  // A JSON value of another type compares unequal to a string, so numbers and null end in the last
  // branch too.
  if (json == "left") {
    sides = RoadSides::Left;
  } else if (json == "right") {
    sides = RoadSides::Right;
  } else if (json == "both") {
    sides = RoadSides::Both;
  } else {
    failData(path, "expected \"left\", \"right\" or \"both\"");
  }
}

void readProp(const nlohmann::json& json, const std::string& path, Prop& prop) {
  FieldReader r(json, path);
  r.read("kind", prop.kind, readKind);
  r.read("position", prop.position, readGroundPoint);
  r.read("at", prop.at);
  r.read("lateral", prop.lateral);
  r.read("size", prop.size, readSize);
  r.read("rotation", prop.rotation);
  r.finish();
  // The record cannot tell a missing kind from its default value, so the JSON itself is asked. The
  // same goes for "at" and "lateral" below.
  if (!json.contains("kind")) failData(path, "a prop needs a kind");
  if (prop.position && (json.contains("at") || json.contains("lateral"))) {
    failData(path, "give either \"position\" or \"at\" and \"lateral\"");
  }
}

void readRow(const nlohmann::json& json, const std::string& path, PropRow& row) {
  FieldReader r(json, path);
  r.read("kind", row.kind, readKind);
  r.read("at", row.at);
  r.read("length", row.length);
  r.read("spacing", row.spacing);
  r.read("offset", row.offset);
  r.read("sides", row.sides, readSides);
  r.read("size", row.size, readSize);
  r.read("sizeTo", row.sizeTo, readSize);
  r.read("chance", row.chance);
  r.read("jitter", row.jitter);
  r.finish();
  if (!json.contains("kind")) failData(path, "a row needs a kind");
  // From here on the checks look at the record, so a default left by a missing field has to pass
  // them as well.
  if (row.length <= 0.0f) failData(r.fieldPath("length"), "must be positive");
  // The floor also shuts out zero and negative spacing, so length over spacing stays finite: 100 m
  // at 0.5 m is 200 steps.
  if (row.spacing < 0.5f) failData(r.fieldPath("spacing"), "must be at least 0.5 m");
  if (row.offset < 0.0f) failData(r.fieldPath("offset"), "must not be negative (\"sides\" picks the side)");
  if (row.chance < 0.0f || row.chance > 1.0f) failData(r.fieldPath("chance"), "must lie between 0 and 1");
  if (row.jitter < 0.0f) failData(r.fieldPath("jitter"), "must not be negative");
  // "size" alone is fine; only an end size without a start size is refused.
  if (row.sizeTo && !row.size) failData(r.fieldPath("sizeTo"), "needs \"size\" as well");
}

}  // namespace

void readScenery(const nlohmann::json& json, const std::string& path, CityScenery& scenery) {
  FieldReader r(json, path);
  r.read("props", scenery.props, listOf<Prop, readProp>);
  r.read("rows", scenery.rows, listOf<PropRow, readRow>);
  r.finish();
}

}  // namespace kit
