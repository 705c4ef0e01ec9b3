#pragma once

// A changed closing amount of a statement picture as "Slut postering" sends it: the status posting on the
// bank account and its counter-posting on the cash account, saved in the combined call that recalculates
// the picture and the statement.

#include <memory>

#include <QScopeGuard>
#include <QString>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"

namespace SlutPostering {

// The bank account whose closing amount changes and the cash account taking the difference.
constexpr int kKonto = 601000;
constexpr int kModkonto = 611000;

inline void SaetDato(TPosteringStateCO *Postering, void (TPosteringStateCO::*Setter)(TKOVDate *), int Dato)
{
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    (Postering->*Setter)(&dato);
}

inline void UdfyldPostering(TPosteringStateCO *Postering, int Konto, double Beloeb)
{
    TSystemKlasse *system = SystemKlasse();
    TQ27KontoNr nummer;
    nummer.SetAsInteger(Konto);
    Postering->Setkontonummer(&nummer);
    Postering->SetkontoGrundkonto(Konto / 100);
    Postering->SetkontoSpecifikation(Konto % 100);
    Postering->Setbelob(Beloeb);
    Postering->Setkvantum1Postering(0);
    Postering->Setkvantum2Postering(0);
    Postering->SetbilagPostering(0);
    Postering->SettekstPostering(QStringLiteral("Slutpostering"));
    Postering->SetdebetKredit(QLatin1Char(Beloeb < 0 ? 'K' : 'D'));
    SaetDato(Postering, &TPosteringStateCO::SetajourfoertDato, system->opgaveValgTildato());
    SaetDato(Postering, &TPosteringStateCO::Setdato, system->opgaveValgFradato());
    SaetDato(Postering, &TPosteringStateCO::SetdatoUltimo, system->opgaveValgTildato());
    Postering->SetlobenummerPostering(0);
    Postering->SetposteringsTypeKode(QLatin1Char('E'));
    Postering->SetregnskabsType(QLatin1Char('F'));
    Postering->SetsystemNummer(system->aktueltMedlem()->systemNummer());
}

// Saves the posting of Beloeb on the bank account with its counter-posting in one combined call that
// recalculates the picture; the server's questions are accepted. False when the save is refused.
inline bool GemAendring(
    TfrmOpgorelseBillede *Form, double Beloeb, const QString &Kilde = QStringLiteral("LinieAendringBench"))
{
    TPosteringStateCO *postering = CreateNew<TPosteringStateCO>();
    TPosteringStateCO *mod = CreateNew<TPosteringStateCO>();
    const auto frigiv = qScopeGuard([postering, mod] {
        postering->SetModpostering(nullptr);
        mod->SetModpostering(nullptr);
        postering->Free();
        mod->Free();
    });
    UdfyldPostering(postering, kKonto, Beloeb);
    UdfyldPostering(mod, kModkonto, -Beloeb);
    postering->SetModpostering(mod);
    mod->SetModpostering(postering);
    for (const int niveau : {0, 64}) {
        TMultiError *spoergsmaal = nullptr;
        try {
            TBundledCallsController::ExecuteBundledCalls(Kilde, niveau, niveau, Form->BilledDele(), mod, postering,
                Form->BilledKode(), Form->VisAlle(), false, false, spoergsmaal);
        } catch (...) {
            delete spoergsmaal;
            return false;
        }
        const std::unique_ptr<TMultiError> ejet(spoergsmaal);
        if (!ejet || ejet->Count() == 0)
            return true;
    }
    return false;
}

} // namespace SlutPostering
