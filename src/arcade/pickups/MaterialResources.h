#pragma once
// Materials that behaviours load by name at run time. Content adds them when it builds its
// assets; a name never added loads as nullptr.
#include <map>
#include <string>

#include "platform/engine/media/Material.h"

namespace arcade {

class MaterialResources {
 public:
  static void add(const std::string& name, engine::MaterialPtr material);
  static engine::MaterialPtr load(const std::string& name);
  static void clear();

 private:
  static std::map<std::string, engine::MaterialPtr, std::less<>>& materials();
};

}  // namespace arcade
