/*
 * Fills the login and server settings from a JSON file and the command line, then checks the
 * resulting addresses. The file goes over the defaults and the flags over the file, and only the
 * merged result is judged, so an address meets the same rules wherever it came from. A problem
 * comes back as text for the user; an empty optional means success.
 */
#include "AccountsSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "OnlinePlay.h"
#include "Options.h"
#include "SettingsFile.h"
#include "platform/engine/web/Url.h"

namespace app {

namespace {

// Plain http stays on this machine: 127.0.0.0/8, [::1] or localhost.
bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (host.rfind("127.", 0) != 0) return false;
  // The prefix alone is not enough: a name such as "127.example" starts the same way but may
  // resolve to another machine, so only digits and dots may follow.
  return std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; });
}

}  // namespace

std::optional<std::string> readAccountsSettings(const std::filesystem::path& file, AccountsSettings& settings) {
  std::ifstream in(file);
  if (!in) return "cannot read " + file.string();
  // With exceptions off, malformed text yields a discarded value, which is not an object, so the
  // next check catches it too.
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (!document.is_object()) return file.string() + " is not a JSON object";
  // Maps each accepted key to the field it fills. A new text setting needs an entry here, or the
  // loop refuses it as unknown.
  const std::map<std::string, std::string*> fields = {
      {"backendUrl", &settings.backendUrl},     {"backendCaFile", &settings.backendCaFile},
      {"titleId", &settings.titleId},           {"customId", &settings.customId},
      {"formLoginUrl", &settings.formLoginUrl},
  };
  // Fields are written as the loop goes, so after an error some may already have changed; a caller
  // should not go on with them.
  for (const auto& [key, value] : document.items()) {
    if (key == roomRegionsSetting) continue;  // online play's own
    const auto field = fields.find(key);
    if (field == fields.end()) return file.string() + ": unknown setting '" + key + "'";
    if (!value.is_string()) return file.string() + ": the setting '" + key + "' must be a text";
    *field->second = value.get<std::string>();
  }
  return std::nullopt;
}

std::optional<std::string> resolveAccountsSettings(const Options& options, const std::filesystem::path& dataDir,
                                                   AccountsSettings& settings) {
  const std::filesystem::path file = settingsFilePath(options, dataDir);
  if (!file.empty()) {
    if (auto problem = readAccountsSettings(file, settings)) return problem;
  }
  if (options.backendUrl) settings.backendUrl = *options.backendUrl;
  if (options.backendCaFile) settings.backendCaFile = *options.backendCaFile;
  // An empty address skips these checks, because it asks for a local server.
  if (!settings.backendUrl.empty()) {
    const auto backend = engine::web::parseUrl(settings.backendUrl);
    if (!backend) return "the accounts server '" + settings.backendUrl + "' is not an http or https address";
    if (backend->scheme == "http" && !isLoopbackHost(backend->host) && !options.insecureBackend) {
      return "the accounts server '" + settings.backendUrl +
             "' is plain http on another host, so passwords would cross the network unencrypted; use https or pass "
             "--insecure-backend";
    }
  }
  // Parsed even when empty, but the result counts only for a given address. There is no loopback
  // exception here: plain http is refused for localhost as well.
  const auto form = engine::web::parseUrl(settings.formLoginUrl);
  if (!settings.formLoginUrl.empty() && (!form || form->scheme != "https")) {
    return "the form log-in address '" + settings.formLoginUrl + "' is not an https address";
  }
  return std::nullopt;
}

}  // namespace app
