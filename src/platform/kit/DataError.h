#pragma once
// A data file (a track, a car, a settings record) that cannot be used; the message says which
// entry and why.
#include <stdexcept>

namespace kit {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kit
