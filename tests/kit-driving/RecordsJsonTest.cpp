/*
 * Checks how JSON text fills the kit's records. readRecord writes the fields it finds into a
 * record that already holds its defaults, and the name passed to it begins the path in its error
 * messages. Bad input ends in a kit::DataError, whose text is compared word for word.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/kit/CarData.h"
#include "platform/kit/DataError.h"
#include "platform/kit/RecordsJson.h"

namespace {

TEST(RecordsJson, ReadsGivenFieldsAndKeepsTheDefaultsOfTheRest) {
  kit::CarConfig config;
  kit::readRecord(nlohmann::json::parse(R"({"DriveType": "AWD", "MaxRPM": 8000,
      "MotorTorqueFromRpmCurve": [[5000, 1.0], [1000, 0.5]], "GearsRatio": [3, 2]})"), "car", config);
  EXPECT_EQ(config.DriveType, kit::DriveType::AWD);
  EXPECT_EQ(config.MaxRPM, 8000.0f);
  // MinRPM is missing from the text, so this is the default.
  EXPECT_EQ(config.MinRPM, 700.0f);
  EXPECT_EQ(config.GearsRatio, (std::vector<float>{3.0f, 2.0f}));
  // The points are given in reverse; once sorted, 3000 lies halfway between 1000 and 5000, and so
  // the value lies halfway between 0.5 and 1.0.
  EXPECT_FLOAT_EQ(config.MotorTorqueFromRpmCurve.evaluate(3000.0f), 0.75f) << "keys are sorted";
  kit::CarColorPreset color;
  kit::readRecord(nlohmann::json::parse(R"({"Color": [1, 0, 0, 1], "Smoothness": 0.9})"), "colour", color);
  EXPECT_EQ(color, kit::CarColorPreset({1.0f, 0.0f, 0.0f, 1.0f}, 0.9f));
}

TEST(RecordsJson, RefusesBadRecordsNamingTheEntry) {
  struct Case {
    std::string text, expected;
  };
  // Indices in the paths count from 0, so GearsRatio/1 is the second ratio. The MinRPM case gives
  // no MaxRPM: the pair is checked against the default.
  const Case cases[] = {
      {R"({"MaxRpm": 8000})", "car: unknown field \"MaxRpm\""},
      {R"({"MaxRPM": "fast"})", "car.MaxRPM: expected a number"},
      {R"({"AutomaticGearBox": 1})", "car.AutomaticGearBox: expected true or false"},
      {R"({"DriveType": "4WD"})", "car.DriveType: expected \"AWD\", \"FWD\" or \"RWD\""},
      {R"({"ProbabilityBackfire": 1.5})", "car.ProbabilityBackfire: must lie between 0 and 1"},
      {R"({"MinRPM": 9000})", "car: needs 0 < MinRPM < MaxRPM"},
      {R"({"MotorTorqueFromRpmCurve": [[1000]]})", "car.MotorTorqueFromRpmCurve/0: expected [x, y]"},
      {R"({"GearsRatio": [3, null]})", "car.GearsRatio/1: expected a number"},
  };
  for (const Case& c : cases) {
    kit::CarConfig config;
    try {
      kit::readRecord(nlohmann::json::parse(c.text), "car", config);
      // Reached only if nothing was thrown. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const kit::DataError& error) {
      EXPECT_EQ(std::string(error.what()), c.expected);
    }
  }
  // A car that could not drive is refused as a whole.
  EXPECT_THROW(kit::parseCarData(R"({"name": "Brick", "config": {"MainRatio": 3}})", "brick.json"), kit::DataError);
}

}  // namespace
