// The Control review's result list: the follow-up's five columns between the two days of the Control
// run (the task's start and follow-up date where the run gives none), on the result statement or on the
// investment and financing statement, all lines, the used ones or only those whose realised figures
// deviate from the budget.

#include <algorithm>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/budget/Budget.h"
#include "modules/budget/BudgetOpfoelgning.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace Budget {

namespace {

// The deviation's column among the five.
constexpr int kAfvigelseCelle = 2;

void ListResultatControl(TCall &C, TFacade::TListResultatControl &A)
{
    C.Server.Db.With([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        TOpgave opgave;
        const bool harOpgave = FindOpfoelgningsOpgave(Db, A.systemNummer, opgave);
        const int idag = Hovedmodul::Today();
        const int fra = A.periodeFra > 0 ? A.periodeFra : harOpgave ? opgave.FraDato : idag / 10000 * 10000 + 101;
        const int til = A.periodeTil > 0 ? A.periodeTil : harOpgave ? OpfoelgningsDato(opgave) : idag;
        if (fra > til)
            throw Kasseregistrering::Afvist(
                Kasseregistrering::kPeriodeOmvendt, QStringLiteral("ResultatControlLinieState"), "periodeFra");
        const TOpfKolonner o
            = OpfoelgningsKolonner(Db, A.systemNummer, harOpgave ? &opgave : nullptr, fra, til, A.internOpstilling);
        const TOpfFilter filter{
            .Anvendte = A.anvendte || A.afvigelser, .Afvigelse = A.afvigelser ? kAfvigelseCelle : -1};
        A.kolonner = o.Kolonner;
        for (const TOpfLinie &l : OpfLinier(Db, A.systemNummer, A.versionNr,
                 A.resultat ? QStringLiteral("RB") : QStringLiteral("IF"), o.Pegere(), filter)) {
            auto linie = std::make_shared<budget::TResultatControlLinieState>();
            FyldResultatLinie(*linie, l, o.Laast);
            A.linier.append(linie);
        }
    });
}

} // namespace

void RegisterKontrol(TFacade &Facade)
{
    Facade.listResultatControl(TAccess::Read, &ListResultatControl);
}

} // namespace Budget
