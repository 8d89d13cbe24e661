#pragma once

namespace engine {

/// The process's heap as the system sees it.
class HeapMemory {
public:
    /// Hands the pages of freed heap blocks back to the system. The allocator keeps what is freed for
    /// reuse and gives back only what lies at the top of its heap, so the megabytes a finished job let
    /// go of stay resident, and count towards the process's peak, until something reuses them. Call it
    /// after letting go of much memory at once; it costs a walk over the allocator's free blocks. Does
    /// nothing where the C library has no such call.
    static void Trim();
};

} // namespace engine
