#pragma once
// The answer to a web request, and a downloaded image.
#include <string>

#include "platform/engine/media/Texture.h"

namespace engine::web {

struct WebResponse {
  int status = 0;      // the HTTP status; 0 when no answer came
  std::string body;    // the answer's bytes
  std::string error;   // why the request failed; empty when an answer came
  // An answer with a 2xx status.
  bool ok() const noexcept { return error.empty() && status >= 200 && status < 300; }
};

struct WebImage {
  WebResponse response;
  TexturePtr texture;  // the decoded picture; nullptr when the request failed or the body is no image
};

}  // namespace engine::web
