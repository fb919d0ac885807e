#pragma once
// The shared flags of the race's behaviours and the driving controls, as a fresh run has them: for tests
// that build race scenes one after another in one process.
namespace hudtest {

void resetRaceStatics();

}  // namespace hudtest
