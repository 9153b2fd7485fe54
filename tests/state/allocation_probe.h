#pragma once
#include <cstddef>

namespace orvel::test {

// Watches the sizes asked of operator new while it lives (this test program replaces it).
class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    std::size_t Largest() const;
};

}  // namespace orvel::test
