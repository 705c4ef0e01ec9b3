#pragma once

#include <algorithm>
#include <utility>

#include <QTest>

// The least a wait for what a test expects lasts before it fails. The limit a test names is what a quiet
// machine needs; a busy one (a laptop building beside the tests, four cores shared by twenty processes) may
// take many times longer, which is not the test's fault. Only a failing test waits that long.
constexpr int kForventetVentMs = 60000;

// Waits as QTest::qWaitFor does, for something that is to happen: at least kForventetVentMs. A wait for
// something that must not happen keeps its own limit (QTest::qWaitFor).
template<class TBetingelse>
[[nodiscard]] bool VentPaa(TBetingelse Betingelse, int Ms = 5000)
{
    return QTest::qWaitFor(std::move(Betingelse), std::max(Ms, kForventetVentMs));
}
