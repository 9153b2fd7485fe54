#pragma once
#include <cstddef>

namespace orvel::test {

// Watches the sizes asked of operator new while it lives (this test program replaces it), and
// refuses, as an exhausted memory would, any request above ceiling.
class AllocationProbe {
public:
    explicit AllocationProbe(std::size_t ceiling = static_cast<std::size_t>(-1));
    ~AllocationProbe();
    std::size_t Largest() const;
};

}  // namespace orvel::test
