/*
 * Runs a GET or a form POST on a client made for that one call and folds the outcome into a
 * WebResponse. Either error is set, or status and body are. An HTTP status such as 404 counts as
 * an answer here, not as an error.
 */
#include "platform/engine/web/HttpFetch.h"

#include <httplib.h>

namespace engine::web {

namespace {

httplib::Client connect(const Url& url, const WebSettings& settings) {
  httplib::Client client(url.origin());
  client.set_connection_timeout(settings.connectTimeout);
  client.set_read_timeout(settings.readTimeout);
  // Writing shares the read limit, as the settings carry no separate one here.
  client.set_write_timeout(settings.readTimeout);
  client.set_follow_location(true);
  client.enable_server_certificate_verification(settings.verifyCertificates);
  if (!settings.caFile.empty()) client.set_ca_cert_path(settings.caFile.string());
  return client;
}

WebResponse answer(const httplib::Result& result, std::string body, bool tooLong, const WebSettings& settings) {
  WebResponse response;
  // Tested before the result, because stopping a download midway makes the result itself a
  // failure, and its general message would hide the real cause.
  if (tooLong) {
    response.error = "the answer is longer than " + std::to_string(settings.maxResponseBytes) + " bytes";
    return response;
  }
  if (!result) {
    response.error = httplib::to_string(result.error());
    return response;
  }
  response.status = result->status;
  response.body = std::move(body);
  return response;
}

}  // namespace

WebResponse httpGet(const Url& url, const WebSettings& settings) {
  httplib::Client client = connect(url, settings);
  std::string body;
  bool tooLong = false;
  const httplib::Result result = client.Get(url.target, [&](const char* data, std::size_t length) {
    // The limit is checked before each piece is kept: with a limit of 100 and 90 held, a piece of
    // 20 is dropped, and returning false ends the transfer.
    tooLong = body.size() + length > settings.maxResponseBytes;
    if (!tooLong) body.append(data, length);
    return !tooLong;
  });
  return answer(result, std::move(body), tooLong, settings);
}

WebResponse httpPostForm(const Url& url, const FormFields& fields, const WebSettings& settings) {
  httplib::Client client = connect(url, settings);
  httplib::Params params;
  for (const auto& [name, value] : fields) params.emplace(name, value);
  const httplib::Result result = client.Post(url.target, params);
  // Without a response there is nothing to dereference, so the body stays empty and answer()
  // reports the error.
  std::string body = result ? result->body : std::string();
  const bool tooLong = body.size() > settings.maxResponseBytes;
  return answer(result, std::move(body), tooLong, settings);
}

}  // namespace engine::web
