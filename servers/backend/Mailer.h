#pragma once

#include "servers/backend/ServerSettings.h"

#include <memory>
#include <string>

namespace racing::server {

struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;
    std::string body;  // plain text
};

// Sends a mail or throws std::runtime_error with the reason.
class Mailer {
public:
    virtual ~Mailer() = default;
    virtual void send(const MailMessage& message) = 0;
};

// The message as a standard e-mail file (RFC 5322, CRLF line ends, UTF-8 text).
std::string formatMail(const MailMessage& message, const std::string& messageId, const std::string& date);

// Each mail becomes one .eml file in the folder, readable by the server's user only.
std::unique_ptr<Mailer> makeOutboxMailer(const std::string& folder);
std::unique_ptr<Mailer> makeSmtpMailer(const SmtpSettings& settings);
// SMTP when its address is set, the outbox otherwise.
std::unique_ptr<Mailer> makeMailer(const ServerSettings& settings);

}  // namespace racing::server
