// The store's group commit and migrations, on both engines.
#include "backend-harness/TestServer.h"
#include "servers/backend/Database.h"
#include "servers/backend/Migrations.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace racing::testing {
namespace {

// Each TEST_P below runs once per engine, on a TestDatabase of its own.
class DatabaseTest : public ::testing::TestWithParam<Storage> {
protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test body, so the database pointer left null here is
        // not used.
        if (GetParam() == Storage::Postgres && !postgresUnavailable().empty()) {
            GTEST_SKIP() << postgresUnavailable();
        }
        database = std::make_unique<TestDatabase>(GetParam());
    }
    std::unique_ptr<TestDatabase> database;
};

// Sixteen threads make 25 writes each through one Database, 400 in all. Every fifth throws after
// its insert, so 80 must vanish and 320 must remain, even where writes from different threads are
// committed together.
TEST_P(DatabaseTest, ConcurrentWritesAreAllKeptAndAFailingOneUndoesOnlyItself) {
    constexpr int kThreads = 16;
    constexpr int kWritesEach = 25;
    std::atomic<int> refused{0};
    {
        // The inner scope destroys this Database before the store is reopened, so the final count
        // cannot come from state it held in memory.
        server::Database db(database->url());
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t) {
            // The thread number is captured by value because the loop goes on changing it. The
            // references stay valid since the threads are joined before the scope ends.
            writers.emplace_back([&, t] {
                for (int i = 0; i < kWritesEach; ++i) {
                    // Thread 3 at step 7 writes "3-7", so no two writes use the same id and the
                    // planned exception is the only intended failure.
                    const std::string id = std::to_string(t) + "-" + std::to_string(i);
                    try {
                        db.write([&](server::SqlConnection& connection) {
                            connection.execute("INSERT INTO accounts (player_id, created_at) VALUES (?, 0)", {id});
                            // True for i = 4, 9, 14, 19 and 24, five times per thread.
                            if (i % 5 == 4) {
                                throw std::runtime_error("refused after its insert");
                            }
                        });
                    } catch (const std::runtime_error&) {
                        // Atomic, as the writers count together. The exception thrown inside the
                        // callback has to come out of write() to be counted.
                        ++refused;
                    }
                }
            });
        }
        for (auto& writer : writers) {
            writer.join();
        }
    }
    // 16 * 25 / 5 = 80.
    EXPECT_EQ(refused.load(), kThreads * kWritesEach / 5);
    // A fresh connection sees exactly the acknowledged writes.
    server::Database reopened(database->url());
    long long kept = 0;
    reopened.read([&](server::SqlConnection& connection) {
        kept = connection.query("SELECT COUNT(*) FROM accounts", {}).at(0).integer(0);
    });
    // 400 * 4 / 5 = 320: a larger count means a refused insert survived, a smaller one that an
    // acknowledged write was lost.
    EXPECT_EQ(kept, kThreads * kWritesEach * 4 / 5);
}

TEST_P(DatabaseTest, MigrationsRunOnceAndRecordTheirVersion) {
    server::Database first(database->url());
    EXPECT_EQ(first.schemaVersion(), server::newestSchemaVersion());
    // Opening the same store again must not record the migrations again; the count below expects
    // one row per version.
    server::Database second(database->url());
    long long recorded = 0;
    second.read([&](server::SqlConnection& connection) {
        recorded = connection.query("SELECT COUNT(*) FROM schema_migrations", {}).at(0).integer(0);
    });
    EXPECT_EQ(recorded, server::newestSchemaVersion());
}

TEST(DatabaseAddress, AnUnknownKindIsRefused) {
    EXPECT_THROW(server::Database("mysql://somewhere/db"), server::SqlError);
}

INSTANTIATE_TEST_SUITE_P(Storage, DatabaseTest, ::testing::Values(Storage::Sqlite, Storage::Postgres),
                         [](const auto& param) { return storageName(param.param); });

}  // namespace
}  // namespace racing::testing
