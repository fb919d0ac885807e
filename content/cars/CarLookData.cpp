/*
 * Reads a car's look from JSON into a CarLook, checking it on the way. The record reader hands
 * each field to a small reader of its own, from the list of parts down to a block's sides or a
 * cylinder's axis. The path is passed down and extended at each level, so a failure names the spot
 * in the data. Bad input goes to kit::failData, and the code after such a call counts on it not
 * returning.
 */
#include "content/cars/CarLookData.h"

#include <array>
#include <utility>

#include "platform/kit/FieldReader.h"
#include "platform/kit/RecordsJson.h"

namespace garagecars {
namespace {

// The names as written in the data. The failure text in readFinish repeats them by hand, so a new
// finish goes in both.
constexpr std::array<std::pair<const char*, Finish>, 8> finishes{{{"paint", Finish::Paint},
                                                                  {"glass", Finish::Glass},
                                                                  {"trim", Finish::Trim},
                                                                  {"steel", Finish::Steel},
                                                                  {"chrome", Finish::Chrome},
                                                                  {"lamp", Finish::Lamp},
                                                                  {"tail lamp", Finish::TailLamp},
                                                                  {"rubber", Finish::Rubber}}};

void readFinish(const nlohmann::json& json, const std::string& path, Finish& finish) {
  std::string name;
  // Anything but a string leaves the name empty, which matches no entry and ends in the same
  // failure as an unknown name.
  if (json.is_string()) name = json.get<std::string>();
  for (const auto& [known, value] : finishes) {
    if (name == known) {
      finish = value;
      return;
    }
  }
  kit::failData(path, "expected a finish: paint, glass, trim, steel, chrome, lamp, tail lamp or rubber");
}

void readBlock(const nlohmann::json& json, const std::string& path, Block& block) {
  kit::FieldReader r(json, path);
  r.read("center", block.center, kit::readRecord);
  r.read("size", block.size, kit::readRecord);
  // Read into a list first, so that an empty one can mean that no top was given: the block then
  // keeps its own topWidth and topLength. Otherwise exactly two numbers are needed, since both are
  // indexed below.
  std::vector<float> top;
  r.read("top", top, kit::readRecord);
  r.read("shift", block.topShift);
  r.finish();
  if (!top.empty()) {
    if (top.size() != 2) kit::failData(r.fieldPath("top"), "expected [width, length]");
    block.topWidth = top[0];
    block.topLength = top[1];
  }
  // Zero is refused as well as negative sizes, so no flat block gets through.
  if (block.size.x <= 0.0f || block.size.y <= 0.0f || block.size.z <= 0.0f) {
    kit::failData(r.fieldPath("size"), "every side must be positive");
  }
}

void readAxis(const nlohmann::json& json, const std::string& path, Axis& axis) {
  // A value that is not a string becomes empty text and falls through to the failure.
  const std::string name = json.is_string() ? json.get<std::string>() : "";
  if (name == "x") axis = Axis::X;
  else if (name == "y") axis = Axis::Y;
  else if (name == "z") axis = Axis::Z;
  else kit::failData(path, "expected \"x\", \"y\" or \"z\"");
}

void readCylinder(const nlohmann::json& json, const std::string& path, Cylinder& cylinder) {
  kit::FieldReader r(json, path);
  r.read("center", cylinder.center, kit::readRecord);
  r.read("radius", cylinder.radius);
  r.read("length", cylinder.length);
  r.read("axis", cylinder.axis, readAxis);
  r.finish();
  if (cylinder.radius <= 0.0f || cylinder.length <= 0.0f) kit::failData(path, "radius and length must be positive");
}

void readPart(const nlohmann::json& json, const std::string& path, LookPart& part) {
  kit::FieldReader r(json, path);
  r.read("finish", part.finish, readFinish);
  r.read("mirror", part.mirror);
  const bool block = json.contains("block"), cylinder = json.contains("cylinder");
  // Equal means both keys or neither, and both cases are refused; past this line exactly one shape
  // is present, so testing block alone is enough.
  if (block == cylinder) kit::failData(path, "a part is either a \"block\" or a \"cylinder\"");
  if (block) {
    Block shape;
    r.read("block", shape, readBlock);
    part.shape = shape;
  } else {
    Cylinder shape;
    r.read("cylinder", shape, readCylinder);
    part.shape = shape;
  }
  // Comes after the shape is read, because finish() closes the reading of this part's fields.
  r.finish();
}

void readRearWheel(const nlohmann::json& json, const std::string& path, bool& single) {
  const std::string name = json.is_string() ? json.get<std::string>() : "";
  // The word is checked before it becomes a bool; otherwise a misspelt "single" would quietly
  // count as a pair.
  if (name != "pair" && name != "single") kit::failData(path, "expected \"pair\" or \"single\"");
  single = name == "single";
}

void readParts(const nlohmann::json& json, const std::string& path, std::vector<LookPart>& parts) {
  if (!json.is_array()) kit::failData(path, "expected a list of parts");
  // Each part is added first and then filled in place; the reference is used only during that
  // call, as the next emplace_back may move the list. The index goes into the path, so the third
  // part is reported under "/2".
  for (std::size_t i = 0; i < json.size(); ++i) readPart(json[i], path + "/" + std::to_string(i), parts.emplace_back());
}

}  // namespace

void readRecord(const nlohmann::json& json, const std::string& path, CarLook& look) {
  kit::FieldReader r(json, path);
  r.read("tyreWidth", look.tyreWidth);
  r.read("rearWheel", look.singleRearWheel, readRearWheel);
  r.read("parts", look.parts, readParts);
  r.finish();
  // Checks the width that look ends up with, after all fields are read.
  if (look.tyreWidth <= 0.0f) kit::failData(r.fieldPath("tyreWidth"), "must be positive");
  // readParts accepts an empty list, so a car without parts is refused here.
  if (look.parts.empty()) kit::failData(r.fieldPath("parts"), "a car needs parts to be seen");
}

}  // namespace garagecars
