/*
 * Delivers mail over SMTP with libcurl. Each send formats the whole message in memory, sets up a
 * fresh handle and lets libcurl pull the text through a read callback. The call blocks until the
 * transfer ends, at most 30 seconds, and failure reaches the caller as an exception.
 */
#include "servers/backend/Clock.h"
#include "servers/backend/MailDate.h"
#include "servers/backend/Mailer.h"
#include "servers/backend/Tokens.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace racing::server {
namespace {

struct Upload {
    std::string text;
    std::size_t sent = 0;
};

// libcurl calls this repeatedly until it returns 0, which marks the end of the message. With 100
// bytes left and a 64-byte buffer it hands over 64, then 36, then 0.
std::size_t readUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const std::size_t chunk = std::min(size * count, upload->text.size() - upload->sent);
    std::memcpy(buffer, upload->text.data() + upload->sent, chunk);
    upload->sent += chunk;
    return chunk;
}

class SmtpMailer final : public Mailer {
public:
    explicit SmtpMailer(SmtpSettings settings) : settings_(std::move(settings)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
    }

    void send(const MailMessage& message) override {
        const std::int64_t now = SystemClock().nowMicros();
        // Formatting comes before the handle exists, so an exception here leaves no curl resource
        // behind.
        Upload upload{formatMail(message, randomToken().substr(0, 24) + "@racing-backend", mailDate(now)), 0};
        CURL* curl = curl_easy_init();
        if (curl == nullptr) {
            throw std::runtime_error("cannot start an SMTP session");
        }
        curl_slist* recipients = curl_slist_append(nullptr, ("<" + message.to + ">").c_str());
        curl_easy_setopt(curl, CURLOPT_URL, settings_.url.c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + message.from + ">").c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
        // Only the pointer is stored, so the upload must outlive the perform call; string options
        // are copied, which is why temporaries are fine for the sender address.
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
        // With TLS required the transfer fails if the server offers none, while the other mode
        // carries on in plain text.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, settings_.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY);
        if (!settings_.user.empty()) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, settings_.user.c_str());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, settings_.password.c_str());
        }
        if (!settings_.caFile.empty()) {
            curl_easy_setopt(curl, CURLOPT_CAINFO, settings_.caFile.c_str());
        }
        const CURLcode result = curl_easy_perform(curl);
        // Freed before the result is checked, so the throw below leaks neither the list nor the
        // handle.
        curl_slist_free_all(recipients);
        curl_easy_cleanup(curl);
        if (result != CURLE_OK) {
            throw std::runtime_error(std::string("SMTP delivery failed (") + curl_easy_strerror(result) + ")");
        }
    }

private:
    SmtpSettings settings_;
};

}  // namespace

std::unique_ptr<Mailer> makeSmtpMailer(const SmtpSettings& settings) { return std::make_unique<SmtpMailer>(settings); }

}  // namespace racing::server
