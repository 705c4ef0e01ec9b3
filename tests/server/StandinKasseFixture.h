#pragma once

// A stand-in fixture for the cash book: the client's cash-book classes registered and the demo
// consultant logged on with Østergård (property 10001, system number 5001, district 4) as the current
// member, and new postings of that member.

#include <QString>

#include "server/StandinFixture.h"

class TEksternposteringStateCO;

namespace StandinTest {

class StandinKasseTest : public StandinTest
{
protected:
    static constexpr int kKreds = 4;
    static constexpr int kEjendom = 10001;
    // An account of the member's chart.
    static constexpr int kGrundkonto = 2010;
    // A day of an open period without states.
    static int AabenDato() { return DemoDato(0, 305); }

    void SetUp() override;
    // A new session (after a restart of the server the old one is gone) with the member chosen.
    void LogOnMedlem();
    // A new posting of the member on account kGrundkonto with one reference for the caller.
    TEksternposteringStateCO *NyPostering(const QString &Tekst, int Bilag, double Belob, int Dato) const;
};

} // namespace StandinTest
