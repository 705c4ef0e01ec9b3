/*
 * Keeps six column values of an analysis line, each with a start value and a level code. Loading
 * remembers the values as start values and shows zeros on a line that is not printed. Saving
 * builds the state from what is shown, then puts start values back in unchanged columns.
 */
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"

#include <QScopeGuard>

#include "interfaces/opgoerelsebilleder/i/AnalyseNrDataState.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/main/ClientMemberCopy.h"

namespace {

const QChar kAendret(u'*');

} // namespace

TAnalyseNrDataStateCO::TAnalyseNrDataStateCO() = default;

TAnalyseNrDataStateCO::~TAnalyseNrDataStateCO() = default;

void TAnalyseNrDataStateCO::CreateNew()
{
    inherited::CreateNew();
    FLinieNr = 0;
    FSumNiveau = 0;
    FGemPaaKontoGrund = 0;
    FGemPaaKontoSpec = 0;
    FLinieTilstand = false;
    FKol0Tekst.clear();
    // The columns start as null, not zero, unlike the number fields above.
    for (const TKolonne &kolonne : Kolonner())
        *kolonne.Data = NullFloat;
}

std::array<TAnalyseNrDataStateCO::TKolonne, TAnalyseNrDataStateCO::KolonneAntal> TAnalyseNrDataStateCO::Kolonner()
{
    // The entries point into this object, so writing through them changes the line itself, and
    // they must not outlive it.
    return {{
        {&FKol1Data, &startKol1Data, &FKol1DataNiv},
        {&FKol2Data, &startKol2Data, &FKol2DataNiv},
        {&FKol3Data, &startKol3Data, &FKol3DataNiv},
        {&FKol4Data, &startKol4Data, &FKol4DataNiv},
        {&FKol5Data, &startKol5Data, &FKol5DataNiv},
        {&FKol6Data, &startKol6Data, &FKol6DataNiv},
    }};
}

void TAnalyseNrDataStateCO::SaveObject()
{
    // Must come before the inherited save, since the level codes belong to what is saved.
    MarkChangedLevels(this);
    inherited::SaveObject();
}

void TAnalyseNrDataStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // Example: a line that is not printed was loaded with 250 and shows 0. The state gets 0,
        // then the column returns to 250 unless its level code is "*".
        auto value = std::make_shared<opgoerelsebilleder::TAnalyseNrDataState>();
        MembersToValue(*value);
        SetState(value);
        // The value carries what the line shows; the line itself gets its start values back in the columns
        // the client did not change, unless it is printed and its print mark was not changed.
        if (!FUdskrivLinie || FUdskrivLinieNiv == kAendret)
            for (const TKolonne &kolonne : Kolonner())
                if (*kolonne.Niv != kAendret)
                    *kolonne.Data = *kolonne.Start;
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TAnalyseNrDataStateCO::MembersFromValue, [&](const opgoerelsebilleder::TAnalyseNrDataState &) {
            startLinieTilstand = FLinieTilstand;
            for (const TKolonne &kolonne : Kolonner()) {
                *kolonne.Start = *kolonne.Data;
                // Runs after the start value is taken; the other way round, the loaded number
                // would be lost.
                if (!FUdskrivLinie)
                    *kolonne.Data = 0.0;
            }
        });
}
