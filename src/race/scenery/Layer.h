#pragma once
// A scene-set layer number that reads as the int it holds.
namespace race {

struct Layer {
  int value = 0;

  constexpr operator int() const noexcept { return value; }  // NOLINT: converts implicitly on purpose
};

}  // namespace race
