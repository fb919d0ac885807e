/*
 * Runs the ClientTest cases once per storage, with Sqlite or Postgres in their names.
 */
#include "backend-client/ClientFixture.h"

namespace racing::testing {

INSTANTIATE_TEST_SUITE_P(Storage, ClientTest, ::testing::Values(Storage::Sqlite, Storage::Postgres),
                         [](const auto& param) { return storageName(param.param); });

}  // namespace racing::testing
