#pragma once
// Counts heap allocations made through operator new in this program.
namespace bench {
long long allocationCount() noexcept;
}
