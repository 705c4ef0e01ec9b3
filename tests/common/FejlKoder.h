#pragma once

// What an error list holds, as "code/severity,..." of each error: "-" for no error, "?" for a single
// error that is no list.

#include <string>

#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/MultiError.h"

inline std::string Koder(const TKOVError *Error)
{
    const auto *liste = dynamic_cast<const TMultiError *>(Error);
    if (!liste)
        return Error ? "?" : "-";
    std::string koder;
    for (int i = 0; i < liste->Count(); ++i)
        koder += (koder.empty() ? "" : ",") + std::to_string(liste->GetError(i)->Code()) + "/"
            + std::to_string(liste->GetError(i)->Severity());
    return koder;
}
