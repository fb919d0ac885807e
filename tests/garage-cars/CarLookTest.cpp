// What the garage cars look like: each drawn in its own shape over its own wheels, the
// three-wheeler with one rear tyre; and a look file that cannot be drawn is refused naming the entry.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <utility>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GarageCarsWorld.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/kit/DataError.h"

namespace garagecarstest {
namespace {

struct Box {
  glm::vec3 min{1e9f};
  glm::vec3 max{-1e9f};
  glm::vec3 size() const { return max - min; }
};

// What is drawn under the path ("Look" is the whole body, "Look/Glass" its glass), in the root's
// space.
Box boundsOf(const engine::SceneObject& car, const std::string& path) {
  Box box;
  const engine::Transform* look = car.transform().find(path);
  if (look == nullptr) return box;
  const glm::mat4 toRoot = glm::inverse(car.transform().localToWorldMatrix());
  for (const auto* filter : look->sceneObject().getComponentsInChildren<engine::MeshFilter>(true)) {
    const glm::mat4 placed = toRoot * filter->transform().localToWorldMatrix();
    for (const glm::vec3& vertex : filter->sharedMesh()->vertices()) {
      const glm::vec3 at = glm::vec3(placed * glm::vec4(vertex, 1.0f));
      box.min = glm::min(box.min, at);
      box.max = glm::max(box.max, at);
    }
  }
  return box;
}

int drawnTyres(const engine::SceneObject& car) {
  int tyres = 0;
  for (const char* wheel : {"Wheel FL/Model/Tyre", "Wheel FR/Model/Tyre", "Wheel RL/Model/Tyre", "Wheel RR/Model/Tyre"}) {
    if (car.transform().find(wheel) != nullptr) ++tyres;
  }
  return tyres;
}

TEST(GarageCarLooks, EachIsDrawnInItsOwnShapeOverItsWheels) {
  World world;
  const auto& names = garagecars::garageCarNames();
  // A car's silhouette, roughly: the sizes of its painted body and of its glass.
  std::vector<std::pair<glm::vec3, glm::vec3>> silhouettes;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const engine::SceneObject& car = world.carTemplate(name);
    const Box look = boundsOf(car, "Look");
    silhouettes.emplace_back(boundsOf(car, "Look/Paint").size(), boundsOf(car, "Look/Glass").size());
    for (const char* finish : {"Paint", "Glass", "Trim"}) EXPECT_NE(car.transform().find(std::string("Look/") + finish), nullptr) << finish;
    // Over the wheels, not floating beside or sunk under the car it drives.
    const garagecars::GarageCarData data = dataOf(name);
    EXPECT_GT(look.min.y, 0.0f);
    EXPECT_GT(look.max.z, data.car.wheelFrontZ);
    EXPECT_LT(look.min.z, data.car.wheelRearZ);
    EXPECT_GT(look.size().x, 2.0f * data.car.wheelHalfTrack - 0.6f);
    EXPECT_EQ(drawnTyres(car), name == "Slingshot" ? 3 : 4);
  }
  // No two cars share a silhouette: each differs from every other by a hand's width somewhere.
  for (std::size_t a = 0; a < silhouettes.size(); ++a) {
    for (std::size_t b = a + 1; b < silhouettes.size(); ++b) {
      const glm::vec3 body = glm::abs(silhouettes[a].first - silhouettes[b].first);
      const glm::vec3 glass = glm::abs(silhouettes[a].second - silhouettes[b].second);
      EXPECT_GT(std::max({body.x, body.y, body.z, glass.x, glass.y, glass.z}), 0.1f) << names[a] << " and " << names[b];
    }
  }
}

TEST(GarageCarLooks, ALookThatCannotBeDrawnIsRefusedNamingTheEntry) {
  std::ifstream file(kit::assetFolder() / "garage-cars" / "jeep.json");
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json car = nlohmann::json::parse(text.str());
  const nlohmann::json block = {{"finish", "paint"}, {"block", {{"center", {0, 1, 0}}, {"size", {1, 1, 1}}}}};
  const struct {
    const char* what;
    nlohmann::json look;  // null: no look at all
    const char* named;
  } cases[] = {
      {"no look", nullptr, "look"},
      {"no parts", {{"tyreWidth", 0.3}, {"rearWheel", "pair"}, {"parts", nlohmann::json::array()}}, "parts"},
      {"an unknown finish", {{"parts", {{{"finish", "gold"}, {"block", block["block"]}}}}}, "parts/0.finish"},
      {"a block and a cylinder in one part",
       {{"parts", {{{"finish", "trim"}, {"block", block["block"]}, {"cylinder", {{"radius", 1}, {"length", 1}}}}}}},
       "parts/0"},
      {"a flat block", {{"parts", {{{"finish", "trim"}, {"block", {{"size", {1, 0, 1}}}}}}}}, "parts/0.block"},
      {"a cylinder without length", {{"parts", {{{"finish", "trim"}, {"cylinder", {{"radius", 1}, {"length", 0}}}}}}}, "parts/0.cylinder"},
      {"a bad axis", {{"parts", {{{"finish", "trim"}, {"cylinder", {{"radius", 1}, {"length", 1}, {"axis", "w"}}}}}}}, "axis"},
      {"three rear wheels", {{"rearWheel", "triple"}, {"parts", {block}}}, "rearWheel"},
      {"no tyres", {{"tyreWidth", 0}, {"parts", {block}}}, "tyreWidth"},
      {"an unknown field", {{"parts", {block}}, {"spoiler", true}}, "spoiler"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    nlohmann::json changed = car;
    if (each.look.is_null()) changed.erase("look");
    else changed["look"] = each.look;
    try {
      garagecars::parseGarageCarData(changed.dump(), "jeep.json");
      ADD_FAILURE() << "accepted";
    } catch (const kit::DataError& error) {
      EXPECT_NE(std::string(error.what()).find(each.named), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("jeep.json"), std::string::npos) << error.what();
    }
  }
  // The shipped file itself is drawable.
  EXPECT_NO_THROW(garagecars::parseGarageCarData(car.dump(), "jeep.json"));
}

}  // namespace
}  // namespace garagecarstest
