#pragma once
// How web requests travel: certificate checks for HTTPS (on unless switched off; the system's
// trusted certificates unless a CA file is given), time limits, answer size limit and workers.
#include <chrono>
#include <cstddef>
#include <filesystem>

namespace engine::web {

struct WebSettings {
  std::filesystem::path caFile;  // PEM bundle to trust instead of the system's certificates
  bool verifyCertificates = true;
  std::chrono::seconds connectTimeout{10};
  std::chrono::seconds readTimeout{30};
  std::size_t maxResponseBytes = 16U << 20U;  // a longer answer fails
  int workers = 2;                            // requests in flight at once
};

}  // namespace engine::web
