// Root is not bound by permissions: checks of what a user may not do run in a child process that has
// dropped to an ordinary user.
#pragma once

#include <functional>

// Runs check in a child process, as the user "nobody" when the tests run as root. The child's answer:
// 0 the check held, 1 it did not, 3 there was no user to drop to, -1 the child did not end normally.
int runAsOrdinaryUser(const std::function<bool()>& check);
