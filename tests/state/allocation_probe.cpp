/*
 * Replaces the program's global operator new and delete with malloc and free, and lets a living
 * AllocationProbe record and limit requests through three atomics shared by all threads.
 */
#include "allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};
std::atomic<std::size_t> ceiling{0};

}  // namespace

void* operator new(std::size_t size) {
    if (watching) {
        std::size_t seen = largest;
        // A failed exchange reloads seen, so the loop ends once this size is stored or another
        // thread has stored one at least as large.
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
        // The refused size has already been recorded, so Largest reports it too.
        if (size > ceiling) throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like exhausted memory here, so a request for
    // zero bytes asks for one.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace orvel::test {

AllocationProbe::AllocationProbe(std::size_t refusedAbove) {
    largest = 0;
    ceiling = refusedAbove;
    // Set last, so that requests are measured only against the fresh maximum and ceiling.
    watching = true;
}

AllocationProbe::~AllocationProbe() { watching = false; }

std::size_t AllocationProbe::Largest() const { return largest; }

}  // namespace orvel::test
