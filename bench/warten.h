#pragma once

#include <functional>

// Runs the event loop until the condition holds, at most 10 s; a timer of
// interval 0 checks it whenever the loop has handled what was pending (QTest's
// waiting functions sleep 10 ms between their passes). Both timers end with
// the call, so that repeated waits leave nothing behind.
bool warten_bis(const std::function<bool()>& bedingung);
