#pragma once
// The network templates of the views' tests, made lazily in each device's own engine.
//   "Box":   a network view observing a transform sync, then a Score.
//   "Twice": a network view observing two Scores (reads more than a Box writes).
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rooms/views/NetworkObjects.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "platform/rooms/views/StreamObserver.h"

namespace rooms::test {

struct Score final : engine::Component, views::StreamObserver {
  std::int32_t value = 0;
  std::vector<std::int32_t> seen;
  void writeStream(StreamWriter& stream) override { stream.write(value); }
  void readStream(StreamReader& stream, const StreamInfo&) override {
    std::int32_t read = stream.readInt();
    if (!stream.failed()) seen.push_back(read);
  }
};

// The view of a made object; a missing object or view fails the test that asked.
inline views::NetworkViewComponent& viewOf(engine::SceneObject* object) {
  auto* view = object ? object->getComponent<views::NetworkViewComponent>() : nullptr;
  if (!view) throw std::runtime_error("no network view on the object");
  return *view;
}

// "Box" may be swapped for "Twice" on one device, to give it a template that disagrees.
inline views::NetworkObjects::TemplateFinder testTemplates(std::map<std::string, std::string> renames = {}) {
  auto made = std::make_shared<std::map<std::string, engine::SceneObject*>>();
  return [made, renames](engine::Engine& engine, const std::string& asked) -> const engine::SceneObject* {
    auto renamed = renames.find(asked);
    const std::string name = renamed == renames.end() ? asked : renamed->second;
    if (auto it = made->find(name); it != made->end()) return it->second;
    if (name != "Box" && name != "Twice") return nullptr;
    engine::SceneObject& root = engine.createTemplate(name);
    auto& view = root.addComponent<views::NetworkViewComponent>();
    if (name == "Box") {
      view.observed.emplace_back(&root.addComponent<views::NetworkTransformSync>());
      view.observed.emplace_back(&root.addComponent<Score>());
    } else {
      view.observed.emplace_back(&root.addComponent<Score>());
      view.observed.emplace_back(&root.addComponent<Score>());
    }
    (*made)[name] = &root;
    return &root;
  };
}

}  // namespace rooms::test
