// Checks that must not touch the test process: under limits set for them alone, or as an ordinary user
// (root is not bound by permissions).
#pragma once

#include <functional>

// Runs check in a child process. Its answer: 0 the check held, 1 it did not, -1 the child did not end
// normally.
int runInChild(const std::function<bool()>& check);

// The same as the user "nobody" when the tests run as root; 3 when there was no user to drop to.
int runAsOrdinaryUser(const std::function<bool()>& check);

// For a child process: leaves it no room for any allocation much larger than a megabyte. Its address
// space is limited to what it has, and the blocks its allocator holds free are taken (a few megabytes
// are given back for small allocations). False when the limit cannot be set.
bool starveMemory();
