#pragma once

namespace engine {

/// How many processor cores this process may run on.
class CpuCores {
public:
    /// The cores in the calling thread's affinity mask (what `taskset` or a container leaves us), at least
    /// one. The machine's core count says nothing about how many of them we are allowed to use: a game
    /// pinned to two cores that starts eight threads only makes them queue behind each other.
    static int Usable();
};

} // namespace engine
