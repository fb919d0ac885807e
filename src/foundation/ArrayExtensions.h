#pragma once
// Safe reads of arrays and lists: an entry or the element type's default, and a random entry.
#include <iterator>
#include <ranges>
#include <vector>

#include "platform/engine/Engine.h"

namespace foundation::ArrayExtensions {

// The element at index when 0 <= index < size, else the element type's default (empty, zero).
template <std::ranges::random_access_range Range>
std::ranges::range_value_t<Range> GetSafe(const Range& array, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < std::ranges::size(array)) {
    return std::ranges::begin(array)[index];
  }
  return {};
}

// A missing array (null) gives the default too.
template <class Element>
Element GetSafe(const std::vector<Element>* array, int index) {
  return array == nullptr ? Element{} : GetSafe(*array, index);
}

// An element drawn uniformly with the engine's random numbers; on a missing or empty list the error
// line "List is null or empty" and the default value.
template <class Element>
Element RandomChoice(const std::vector<Element>* list) {
  engine::Engine& engine = *engine::Engine::current();
  if (list == nullptr || list->empty()) {
    engine.log().error("List is null or empty");
    return Element{};
  }
  return (*list)[static_cast<std::size_t>(engine.random().range(0, static_cast<int>(list->size())))];
}

template <class Element>
Element RandomChoice(const std::vector<Element>& list) {
  return RandomChoice(&list);
}

}  // namespace foundation::ArrayExtensions
