/*
 * Delivers a mail by leaving it as a file in a folder. send() formats the message, writes and
 * syncs a temporary file, then renames it to its final .eml name; a failed open, write, sync or
 * rename ends in std::runtime_error.
 */
#include "servers/backend/Clock.h"
#include "servers/backend/MailDate.h"
#include "servers/backend/Mailer.h"
#include "servers/backend/Tokens.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace racing::server {
namespace {

class OutboxMailer final : public Mailer {
public:
    explicit OutboxMailer(std::string folder) : folder_(std::move(folder)) {}

    // Written under a temporary name and renamed, so a reader never sees half a mail; mode 0600
    // because the mail holds a live recovery link.
    void send(const MailMessage& message) override {
        const std::int64_t now = SystemClock().nowMicros();
        // The random part keeps two mails made in the same microsecond apart. The same id names
        // the file and forms the Message-ID, so one can be found from the other.
        const std::string id = std::to_string(now) + "-" + randomToken().substr(0, 12);
        const std::string text = formatMail(message, id + "@racing-backend", mailDate(now));
        const std::filesystem::path final = std::filesystem::path(folder_) / (id + ".eml");
        // Kept in the same folder as the final file, because a rename is atomic only within one
        // file system.
        const std::filesystem::path temporary = std::filesystem::path(folder_) / ("." + id + ".tmp");
        // The result needs no check here: if the folder could not be made, the open below fails
        // and reports it.
        std::error_code ignored;
        std::filesystem::create_directories(folder_, ignored);
        // O_EXCL refuses a file that already exists, so the mode given here applies to the file
        // being written.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            throw std::runtime_error("cannot write to the outbox folder " + folder_);
        }
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // Synced before the rename, so that a crash does not leave the final name on a file whose
        // content never reached the disk.
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        // The tests stop at the first failure, so an incomplete or unsynced file is not renamed
        // but removed. A short write counts as a failure.
        if (!written || !synced || ::rename(temporary.c_str(), final.c_str()) != 0) {
            ::unlink(temporary.c_str());
            throw std::runtime_error("cannot write to the outbox folder " + folder_);
        }
    }

private:
    std::string folder_;
};

}  // namespace

std::unique_ptr<Mailer> makeOutboxMailer(const std::string& folder) { return std::make_unique<OutboxMailer>(folder); }

}  // namespace racing::server
