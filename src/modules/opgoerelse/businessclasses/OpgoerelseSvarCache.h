#pragma once

// The statement's reads that a cached answer of the statement pictures' combined save-and-recalculate
// call may answer. The statement pictures install the reader when they make their first such call, so
// that the statement reads the cache without knowing the call; until then every read asks the server.
// Everything here runs on the GUI thread.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"

struct TOpgoerelseSvarCache
{
    // The status information (possibly null) of the usable call made for the property SysNummer and the
    // picture BilledKode with that step; no value when the cache has no such answer.
    std::function<std::optional<opgoerelse::StatusoplysningerState>(int SysNummer, const QString &BilledKode)>
        Statusoplysninger;
    // Whether the picture was touched since its last calculation, as the same call answered it.
    std::function<std::optional<bool>(int SysNummer, const QString &BilledKode)> ErBilledeBeroert;
    // Empties the cache; a read that failed leaves nothing cached behind.
    std::function<void()> Discard;

    // The reader in use: empty functions until one is installed.
    static void Install(TOpgoerelseSvarCache Cache);
    static const TOpgoerelseSvarCache &Installed();
};
