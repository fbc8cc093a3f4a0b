// The window as the window benchmarks run it: its messages answered by no one, since no one is there.
#pragma once

#include <memory>

#include "tests/ui/support/TestPrompts.h"

inline std::unique_ptr<Prompts> quietPrompts() {
    auto prompts = std::make_unique<TestPrompts>();
    prompts->answer.ShowMessage = [](const QString&, const QString&) {};
    return prompts;
}
