#pragma once
// While a GuardedAllocations is alive, every operator new of this program gets pages of its own,
// placed so the block ends just before an inaccessible page (within the 16 bytes kept for
// alignment; exactly at it for sizes that are multiples of 16, as arrays of two doubles are). A read
// past the end then faults at once, even from a library that AddressSanitizer does not see.
// Blocks outlive the scope as ordinary memory and are returned to the system when deleted.
// Single-threaded use only.

namespace testing_support {

class GuardedAllocations {
  public:
    GuardedAllocations();
    ~GuardedAllocations();
    GuardedAllocations(const GuardedAllocations&) = delete;
    GuardedAllocations& operator=(const GuardedAllocations&) = delete;
};

}  // namespace testing_support
