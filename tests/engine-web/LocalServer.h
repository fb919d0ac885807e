#pragma once
// An HTTP or HTTPS server on a free loopback port, serving on its own thread for one test. The
// HTTPS one uses a certificate made for the test (for 127.0.0.1), written to a temporary folder.
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace webtest {

class LocalServer {
 public:
  // Pass tls to serve HTTPS with a fresh self-signed certificate.
  explicit LocalServer(bool tls = false);
  ~LocalServer();

  httplib::Server& routes() { return *server_; }
  // Starts serving (after the routes are set).
  void start();
  // "http://127.0.0.1:PORT" or "https://..."
  std::string origin() const;
  // The certificate to trust for the HTTPS server.
  const std::filesystem::path& certificate() const { return certificate_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path certificate_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  bool tls_;
};

}  // namespace webtest
