// The SMTP mailer against a stand-in SMTP server on loopback that records what it was sent.
#include "servers/backend/Mailer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace racing::server {
namespace {

using ::testing::HasSubstr;

// Accepts one connection on its own thread and answers just enough SMTP for one mail. What the
// client sends is gathered in conversation_, including the mail itself.
class FakeSmtpServer {
public:
    FakeSmtpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0 from the braces above, which lets the system pick a free one;
        // getsockname() then reads back which it was.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started after listen(), so a client that connects before accept() runs is queued rather
        // than refused.
        thread_ = std::thread([this] { serveOne(); });
    }
    // Waits for the one connection to end. Each test must therefore connect once, or the thread
    // stays in accept() and this join does not return.
    ~FakeSmtpServer() {
        thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }
    const std::string& conversation() const { return conversation_; }

private:
    // MSG_NOSIGNAL turns a write to a closed connection into an error result instead of a signal
    // that would end the test program.
    void say(int fd, const std::string& line) { ::send(fd, line.data(), line.size(), MSG_NOSIGNAL); }

    // Reads until the buffer ends with `end`, keeping everything in the conversation.
    bool readUntil(int fd, const std::string& end) {
        char c = 0;
        std::string piece;
        // Reads one byte at a time so that nothing beyond the terminator is taken from the next
        // command. If the client closes first, the partial piece is dropped.
        while (::recv(fd, &c, 1, 0) == 1) {
            piece += c;
            if (piece.size() >= end.size() && piece.compare(piece.size() - end.size(), end.size(), end) == 0) {
                conversation_ += piece;
                return true;
            }
        }
        return false;
    }

    void serveOne() {
        const int fd = ::accept(listener_, nullptr, nullptr);
        say(fd, "220 fake ESMTP\r\n");
        while (readUntil(fd, "\r\n")) {
            // Cuts out the last line. Starting at size - 2 skips its own line feed: in "EHLO
            // a\r\nQUIT\r\n", 14 bytes long, the search from 12 finds the one at 7 and the line
            // starts at 8. For the first line nothing is found, and npos + 1 wraps to 0.
            const std::string line = conversation_.substr(conversation_.rfind('\n', conversation_.size() - 2) + 1);
            if (line.rfind("EHLO", 0) == 0) {
                // A dash after the code means another line follows. STARTTLS is not among the
                // extensions listed, which the second test depends on.
                say(fd, "250-fake\r\n250 8BITMIME\r\n");
            } else if (line.rfind("DATA", 0) == 0) {
                say(fd, "354 go on\r\n");
                // The mail ends with a line holding a single dot; reading it here keeps its lines
                // from being taken as commands.
                readUntil(fd, "\r\n.\r\n");
                say(fd, "250 queued\r\n");
            } else if (line.rfind("QUIT", 0) == 0) {
                say(fd, "221 bye\r\n");
                break;
            } else {
                // Takes in MAIL FROM and RCPT TO, which need no more than a plain yes.
                say(fd, "250 ok\r\n");
            }
        }
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string conversation_;
};

TEST(SmtpMailer, DeliversTheMailToTheConfiguredServer) {
    FakeSmtpServer smtp;
    SmtpSettings settings;
    settings.url = "smtp://127.0.0.1:" + std::to_string(smtp.port());
    settings.requireTls = false;  // the stand-in offers no STARTTLS
    makeSmtpMailer(settings)->send({"accounts@example.org", "player@example.com", "Reset your password", "the link\n"});
    const std::string& said = smtp.conversation();
    EXPECT_THAT(said, HasSubstr("MAIL FROM:<accounts@example.org>"));
    EXPECT_THAT(said, HasSubstr("RCPT TO:<player@example.com>"));
    EXPECT_THAT(said, HasSubstr("Subject: Reset your password\r\n"));
    // The text after the blank line is the body, with its bare line feed turned into CRLF.
    EXPECT_THAT(said, HasSubstr("\r\n\r\nthe link\r\n"));
}

TEST(SmtpMailer, RefusesToSendInTheClearWhenTlsIsRequired) {
    FakeSmtpServer smtp;
    SmtpSettings settings;
    settings.url = "smtp://127.0.0.1:" + std::to_string(smtp.port());
    // requireTls keeps its default of true, and the server offers no STARTTLS, so send() has to
    // give up with an exception.
    EXPECT_THROW(makeSmtpMailer(settings)->send({"a@example.org", "b@example.com", "s", "b"}), std::runtime_error);
    // Without a DATA command the mail's text was never handed over.
    EXPECT_THAT(smtp.conversation(), Not(HasSubstr("DATA")));
}

}  // namespace
}  // namespace racing::server
