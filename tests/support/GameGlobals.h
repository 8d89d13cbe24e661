#pragma once

#include <cstdint>

/// The one reset of the process-wide state the game and its engine keep between tests: the clock, the
/// random generator, the save store, the text tables, the active scene, the finger and key hubs, the
/// game's static fields and the installed services. Every fixture that touches the game calls
/// `ResetGameGlobals` in `SetUp` and `ReleaseGameGlobals` in `TearDown`, so that no test sees what an
/// earlier one left and a new static needs adding in one place only.
namespace testsupport {

/// Everything as a fresh run has it, on an empty in-memory save store, the null services and `seed`.
/// A test that wants to see events installs its own services after this.
void ResetGameGlobals(std::uint64_t seed = 1);

/// Resets again and drops the test's save store (for a fresh empty one), so nothing a test wrote
/// reaches the next.
void ReleaseGameGlobals();

} // namespace testsupport
