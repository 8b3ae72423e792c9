#pragma once
// This test program replaces the global operator new to count the allocations of each thread.
namespace testsupport {
long allocationsOnThisThread();
}  // namespace testsupport
