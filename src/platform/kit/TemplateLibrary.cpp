/*
 * Keeps one process-wide table from name to builder and built template. find() runs the builder on
 * the first request and hands out the stored object until its reference goes empty, then builds
 * again.
 */
#include "platform/kit/TemplateLibrary.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/kit/RunningEngine.h"

namespace kit {
namespace {

struct Entry {
  TemplateLibrary::Builder builder;
  engine::Ref<engine::SceneObject> built;  // absent again once its engine is gone
};

std::map<std::string, Entry, std::less<>>& entries() {
  static std::map<std::string, Entry, std::less<>> all;
  return all;
}

}  // namespace

// Replacing an entry also clears its reference, so the next find() runs the new builder.
void TemplateLibrary::add(const std::string& name, Builder builder) { entries()[name] = Entry{std::move(builder), {}}; }

bool TemplateLibrary::has(const std::string& name) { return entries().contains(name); }

std::vector<std::string> TemplateLibrary::names() {
  std::vector<std::string> all;
  for (const auto& [name, entry] : entries()) all.push_back(name);
  return all;
}

engine::SceneObject* TemplateLibrary::find(const std::string& name) {
  engine::Engine& engine = runningEngine("the template library");
  const auto found = entries().find(name);
  if (found == entries().end()) {
    engine.log().error("TemplateLibrary: no template named '" + name + "'");
    return nullptr;
  }
  // Map entries stay in place, so this reference survives a builder that registers other names.
  Entry& entry = found->second;
  if (!entry.built) {
    engine::SceneObject& root = entry.builder(engine);
    root.setName(name);
    entry.built = root.ref();
  }
  return entry.built.get();
}

}  // namespace kit
