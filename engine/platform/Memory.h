#pragma once

namespace engine {

/// Has the C library give every block of 128 KiB or more a mapping of its own, handed back to the system as soon as it
/// is freed. Left to itself, it raises that size to the largest block freed so far, and the pictures that live for a
/// moment (a few MiB each, while a file is read or a canvas made) then stay in its heap once freed: tens of MiB that
/// the process holds and no longer uses. Up to a few MiB free at the top of the heap are kept for the next frame's
/// small blocks. For the start of a process, before any picture is made.
void keepLargeBlocksOutOfTheHeap();

}  // namespace engine
