/*
 * Runs a throwaway web server on the loopback address, over plain HTTP or, when asked, HTTPS. The
 * constructor picks the server type and, for HTTPS, first writes a new certificate and key to a
 * temporary folder, since the SSL server is given both paths when it is made. Routes are set next,
 * then start() binds a port and hands the serving loop to a thread. The destructor stops the loop,
 * joins the thread and removes the folder.
 */
#include "LocalServer.h"

#include <cstdio>
#include <random>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace webtest {

namespace {

void writeCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (key == nullptr || cert == nullptr) throw std::runtime_error("cannot make a test certificate");
  // X.509 versions count from zero, so 2 means version 3, the one that allows the extensions added
  // below.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from a minute ago until an hour from now, so it is already valid when the first request
  // arrives.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer is the certificate's own name: it is self-signed, and a client can trust it
  // directly as an authority.
  X509_set_issuer_name(cert, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  // Clients that connect to an IP address look for it in the subject alternative name, so the
  // common name alone would not do.
  for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
  }
  X509_sign(cert, key, EVP_sha256());
  std::FILE* out = std::fopen(certFile.c_str(), "w");
  PEM_write_X509(out, cert);
  std::fclose(out);
  out = std::fopen(keyFile.c_str(), "w");
  PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(out);
  X509_free(cert);
  EVP_PKEY_free(key);
}

}  // namespace

LocalServer::LocalServer(bool tls) : tls_(tls) {
  if (tls) {
    folder_ = std::filesystem::temp_directory_path() / ("racing-web-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    certificate_ = folder_ / "cert.pem";
    writeCertificate(certificate_, folder_ / "key.pem");
    server_ = std::make_unique<httplib::SSLServer>(certificate_.c_str(), (folder_ / "key.pem").c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
}

void LocalServer::start() {
  // Binding listens at once, so requests queue up even before the serving thread runs.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop() that comes before the serving loop runs is lost, and the join in the destructor would then
  // wait for ever: start returns once the loop runs.
  while (!server_->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
  // stop() must come before join(), because the thread ends only when listen_after_bind() returns.
  server_->stop();
  if (thread_.joinable()) thread_.join();
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

std::string LocalServer::origin() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

}  // namespace webtest
