#pragma once
// One blocking HTTP exchange on the calling thread (the web request workers call it).
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/web/Url.h"
#include "platform/engine/web/WebResponse.h"
#include "platform/engine/web/WebSettings.h"

namespace engine::web {

using FormFields = std::vector<std::pair<std::string, std::string>>;

WebResponse httpGet(const Url& url, const WebSettings& settings);
// Posts the fields as an application/x-www-form-urlencoded form.
WebResponse httpPostForm(const Url& url, const FormFields& fields, const WebSettings& settings);

}  // namespace engine::web
