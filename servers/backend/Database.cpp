/*
 * Runs reads on pooled connections in the caller's own thread and funnels all writes through one
 * writer thread. write() queues its work and sleeps; writerLoop() takes a batch, commitBatch()
 * runs and commits it, and only then is each caller woken, with its stored exception rethrown if
 * there was one.
 */
#include "servers/backend/Database.h"

#include "servers/backend/Migrations.h"
#include "servers/backend/PostgresConnection.h"
#include "servers/backend/SqliteConnection.h"

namespace racing::server {

Database::Database(const std::string& url, std::size_t maxBatch) : url_(url), maxBatch_(maxBatch) {
    writer_ = connect();
    applyMigrations(*writer_);
    // Started last: from here on writer_ is used by this thread alone and needs no lock.
    writerThread_ = std::thread([this] { writerLoop(); });
}

Database::~Database() {
    {
        std::lock_guard lock(writesMutex_);
        stopping_ = true;
    }
    writesQueued_.notify_all();
    writerThread_.join();
}

std::unique_ptr<SqlConnection> Database::connect() const {
    if (url_.rfind("sqlite:", 0) == 0) {
        // Seven is the length of "sqlite:", so sqlite:data/game.db opens data/game.db.
        return openSqlite(url_.substr(7));
    }
    if (url_.rfind("postgresql://", 0) == 0 || url_.rfind("postgres://", 0) == 0) {
        return openPostgres(url_);
    }
    throw SqlError("unknown database address (expected sqlite:PATH or postgresql://...)");
}

void Database::read(const Work& work) {
    std::unique_ptr<SqlConnection> connection;
    {
        std::lock_guard lock(readersMutex_);
        if (!idleReaders_.empty()) {
            connection = std::move(idleReaders_.back());
            idleReaders_.pop_back();
        }
    }
    if (!connection) {
        // Connects outside the lock, so a slow connect does not hold up other readers. The pool
        // grows to the largest number of reads that overlapped.
        connection = connect();
    }
    try {
        work(*connection);
    } catch (const SqlError&) {
        // A connection that failed may be broken: it is closed rather than handed out again.
        throw;
    } catch (...) {
        release(std::move(connection));
        throw;
    }
    release(std::move(connection));
}

void Database::release(std::unique_ptr<SqlConnection> connection) {
    std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(connection));
}

void Database::write(Work work) {
    // Shared, because the caller may wake and return while the writer's batch still holds the
    // entry.
    auto pending = std::make_shared<PendingWrite>();
    pending->work = std::move(work);
    std::unique_lock lock(writesMutex_);
    queue_.push_back(pending);
    writesQueued_.notify_one();
    // Work passed to write() must not call write() itself: it runs on the writer thread, which
    // would then wait for itself.
    writesDone_.wait(lock, [&] { return pending->done; });
    if (pending->failure) {
        std::rethrow_exception(pending->failure);
    }
}

int Database::schemaVersion() {
    int version = 0;
    read([&](SqlConnection& connection) { version = currentSchemaVersion(connection); });
    return version;
}

void Database::writerLoop() {
    std::vector<std::shared_ptr<PendingWrite>> batch;
    for (;;) {
        {
            std::unique_lock lock(writesMutex_);
            writesQueued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Tests the queue and not stopping_, so writes already queued at shutdown are still
            // committed before the thread ends.
            if (queue_.empty()) {
                return;
            }
            // With the default limit of 256, 300 queued writes become one batch of 256 and one of
            // 44.
            while (!queue_.empty() && batch.size() < maxBatch_) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        commitBatch(batch);
        {
            // Setting done under the mutex keeps a caller from missing the wake-up between testing
            // it and going to sleep.
            std::lock_guard lock(writesMutex_);
            for (auto& pending : batch) {
                pending->done = true;
            }
        }
        writesDone_.notify_all();
        batch.clear();
    }
}

void Database::commitBatch(std::vector<std::shared_ptr<PendingWrite>>& batch) {
    try {
        writer_->exec(writer_->beginWrite());
        for (auto& pending : batch) {
            writer_->exec("SAVEPOINT one_write");
            try {
                pending->work(*writer_);
                writer_->exec("RELEASE SAVEPOINT one_write");
            } catch (...) {
                pending->failure = std::current_exception();
                writer_->exec("ROLLBACK TO SAVEPOINT one_write");
                // ROLLBACK TO keeps the savepoint open, so it is released before the next write
                // uses the same name.
                writer_->exec("RELEASE SAVEPOINT one_write");
            }
        }
        writer_->exec("COMMIT");
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        try {
            writer_->exec("ROLLBACK");
        } catch (const SqlError&) {
            // Nothing was begun, or the connection is gone; the writes fail either way.
        }
        // When the transaction fails, writes that had run without error fail with it. A write that
        // already had its own exception keeps that one.
        for (auto& pending : batch) {
            if (!pending->failure) {
                pending->failure = failure;
            }
        }
        reconnectWriter();
    }
}

void Database::reconnectWriter() {
    try {
        writer_ = connect();
    } catch (const SqlError&) {
        // The next batch tries again on the old connection and fails clearly if it is still gone.
    }
}

}  // namespace racing::server
