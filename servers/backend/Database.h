#pragma once

#include "servers/backend/Sql.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace racing::server {

// The store's connections: a pool of readers and one writer thread that commits every write
// waiting at the same moment in one transaction (each in its own savepoint, so one failing write
// does not undo the others) and only then acknowledges them. That keeps one sync per batch
// instead of one per request.
class Database {
public:
    // "sqlite:PATH" or "postgresql://..." (also "postgres://..."); applies the migrations.
    explicit Database(const std::string& url, std::size_t maxBatch = 256);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    using Work = std::function<void(SqlConnection&)>;

    // Runs a read on a pooled connection.
    void read(const Work& work);
    // Runs the write in the next group commit; returns once it is durable. An exception thrown by
    // the write (or by the commit) comes back here and nothing of that write is kept.
    void write(Work work);

    int schemaVersion();

private:
    struct PendingWrite {
        Work work;
        std::exception_ptr failure;
        bool done = false;
    };

    std::unique_ptr<SqlConnection> connect() const;
    void release(std::unique_ptr<SqlConnection> connection);
    void writerLoop();
    void reconnectWriter();
    void commitBatch(std::vector<std::shared_ptr<PendingWrite>>& batch);

    std::string url_;
    std::size_t maxBatch_;

    std::mutex readersMutex_;
    std::vector<std::unique_ptr<SqlConnection>> idleReaders_;

    std::unique_ptr<SqlConnection> writer_;
    std::mutex writesMutex_;
    std::condition_variable writesQueued_;
    std::condition_variable writesDone_;
    std::deque<std::shared_ptr<PendingWrite>> queue_;
    bool stopping_ = false;
    std::thread writerThread_;
};

}  // namespace racing::server
