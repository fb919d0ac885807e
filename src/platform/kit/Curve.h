#pragma once
// A curve of keys (x, y), read by straight lines between neighbouring keys and held flat beyond the
// first and last key. An empty curve reads 1 everywhere, so a missing torque curve means "flat".
#include <vector>

namespace kit {

struct CurveKey {
  float x = 0.0f;
  float y = 0.0f;
};

class Curve {
 public:
  Curve() = default;
  // Keys are sorted by x; keys with the same x keep the last one given.
  explicit Curve(std::vector<CurveKey> keys);

  float evaluate(float x) const noexcept;
  const std::vector<CurveKey>& keys() const noexcept { return keys_; }
  bool empty() const noexcept { return keys_.empty(); }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace kit
