/*
 * Builds the complete text of a mail and chooses how mails are delivered. formatMail() writes the
 * headers, an empty line and the body; line breaks are removed from header values but kept in the
 * body, where they become CRLF.
 */
#include "servers/backend/Mailer.h"

namespace racing::server {
namespace {

// Header values come from settings and validated addresses, but a line break must never let a
// value start a header of its own.
std::string headerValue(const std::string& value) {
    std::string out;
    for (const char c : value) {
        if (c != '\r' && c != '\n') {
            out += c;
        }
    }
    return out;
}

std::string withCrlf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a bare line feed gains a carriage return, so "a\nb\r\nc" becomes "a\r\nb\r\nc" and
        // existing pairs are not doubled.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out += '\r';
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::string formatMail(const MailMessage& message, const std::string& messageId, const std::string& date) {
    std::string mail;
    mail += "From: " + headerValue(message.from) + "\r\n";
    mail += "To: " + headerValue(message.to) + "\r\n";
    mail += "Subject: " + headerValue(message.subject) + "\r\n";
    mail += "Date: " + headerValue(date) + "\r\n";
    // The angle brackets are added here, so callers pass the bare id.
    mail += "Message-ID: <" + headerValue(messageId) + ">\r\n";
    mail += "MIME-Version: 1.0\r\n";
    mail += "Content-Type: text/plain; charset=UTF-8\r\n";
    mail += "Content-Transfer-Encoding: 8bit\r\n";
    mail += "\r\n";
    mail += withCrlf(message.body);
    // A body of "hi" gets a closing line break. An empty body needs none, as the text already ends
    // with the empty line after the headers.
    if (mail.size() < 2 || mail.compare(mail.size() - 2, 2, "\r\n") != 0) {
        mail += "\r\n";
    }
    return mail;
}

std::unique_ptr<Mailer> makeMailer(const ServerSettings& settings) {
    if (!settings.smtp.url.empty()) {
        return makeSmtpMailer(settings.smtp);
    }
    return makeOutboxMailer(settings.outboxFolder);
}

}  // namespace racing::server
