// The budget facade's rows of the lost answers' table.

#include <memory>

#include "client/TabtSvarTabel.h"
#include "interfaces/budget/co/AlternativStateCO.h"
#include "interfaces/budget/co/BudgetKtoKoblParamStateCO.h"
#include "interfaces/budget/co/KalkuleKopiStateCO.h"
#include "interfaces/budget/co/KolonneOpsaetningStateCO.h"
#include "interfaces/budget/co/ProduktStateCO.h"
#include "interfaces/budget/co/ValgmulighedStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetDetailKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetKonteringStateCO.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionKontoIntervalStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/businessclasses/KonteringKontoIntervalStateCO.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/budget/forms/FBudgetKontering.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/FBudgetVersioner.h"
#include "modules/budget/forms/FSupploplysningerdropdown.h"
#include "modules/budget/forms/dialoger/FAlternativ.h"
#include "modules/budget/forms/kalkuler/FKalkuleKontoInterval.h"
#include "modules/budget/forms/kalkuler/FKalkuleKopi.h"
#include "modules/budget/forms/kalkuler/FKalkuledefinition.h"
#include "modules/budget/forms/kalkuler/FKalkuleoversigt.h"
#include "modules/budget/forms/kalkuler/FKonteringKontoInterval.h"
#include "modules/budget/forms/kalkuler/FProdukt.h"
#include "modules/budget/forms/kopier/FBudgetIndlaesAndenEjendom.h"
#include "modules/budget/forms/opsaetning/FBudgetdefinition.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"
#include "modules/budget/forms/opsaetning/frameBudgetKtoKobDetail.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

// Names of their own: the test program is built as one unit with the table's other groups.
namespace tabtsvartabel::budgetdrev {
namespace {

// Drives the budget facade's copies and saves, mostly through the functions the budget screens
// themselves use, so the screens' own handling of an unanswered call is what runs. Objects to be
// saved come from the test server's Ny and stay its to free; helper objects come from the local Ny
// and free themselves. The copy entries supply rows built to match the period and numbers the copy
// asked for, since a copy is recognised among listed rows. The print order calls the facade
// directly and therefore does its own reference counting.
constexpr int kSysNr = 10001;
// The property copied from; it must differ from kSysNr, the one copied to.
constexpr int kFraSysNr = 10002;
// Year, month and day in one integer: 20270101 to 20271231 is the whole of 2027. The copy orders
// and the rows that answer them share these two, so a copy and its row cover the same period.
constexpr int kFra = 20270101;
constexpr int kTil = 20271231;
const QString kRude = QStringLiteral("R1");
// Used twice for the interval save: as the id of the line the driver builds, and as the line id
// written into the stored row. The two must stay equal.
const QString kLinie = QStringLiteral("5");

TBudgetFacadeCO *Facade()
{
    return SystemKlasse()->BudgetFacade();
}

// Read from the system object at each call, so the drivers follow whatever version is current
// instead of fixing a number.
int Version()
{
    return SystemKlasse()->aktuelBudgetVersionNr();
}

// The deleter is a plain function pointer taking the base class. A pointer of this type cannot be
// default-constructed and must be given its deleter, which the function below does.
template<class T>
using TEjet = std::unique_ptr<T, void (*)(TKOVForretningsKlasse *)>;

// Not the server object's Ny: the caller owns the result, and it is released at the end of the
// scope, also when a save throws.
template<class T>
TEjet<T> Ny()
{
    return TEjet<T>(CreateNew<T>(), &TKOVForretningsKlasse::Free);
}

// Takes dates as integers, for example 20260101 and 20261231 for the year 2026, and sets both ends
// of the period.
void SaetDatoer(TKalkuleKopiStateCO *Kopi, int Fra, int Til)
{
    TKOVDate fra;
    fra.SetAsInteger(Fra);
    TKOVDate til;
    til.SetAsInteger(Til);
    Kopi->SetfraDato(&fra);
    Kopi->SettilDato(&til);
}

// A definition copied to the target's first day, as the server lists it.
boost::json::object KopieretDefinition(TTabtSvarServer &, const char *Id)
{
    // The row is the same whether or not the copy was kept; just the id comes from the caller. Its
    // period is the target period set in the copy below, so it passes for a definition on the
    // target's first day.
    budget::TKalkuledefinitionState definition;
    definition.setId(QString::fromLatin1(Id));
    definition.setPeriodeFra(kFra);
    definition.setPeriodeTil(kTil);
    return TTabtSvarServer::Vaerdi(definition);
}

// The copy of the definitions of 2026 to 2027, as the copy screen runs it: the newest definition of the target's
// day is noted before the copy goes.
void KopierKalkulerTil2027(const TKOVObjectList *Udvalgte)
{
    // Source and target are two separate objects of the same type, told apart by argument
    // position: source first, the chosen definitions in the middle, target last. A null list goes
    // with the kopierKalkuler entry, a filled one with kopierUdvalgteKalkuler.
    auto fra = Ny<TKalkuleKopiStateCO>();
    SaetDatoer(fra.get(), 20260101, 20261231);
    auto til = Ny<TKalkuleKopiStateCO>();
    SaetDatoer(til.get(), kFra, kTil);
    KopierKalkuler(fra.get(), Udvalgte, til.get());
}

const TRegistrer kBudget{
    {"BudgetFacade.kopierBudgetAndenEjendom",
        [](TTabtSvarServer &) {
            // The screen reads the property's own tasks as it opens; its copy of another property's task goes as
            // one copy order.
            TKOVObjectList *egneOpgaver = nullptr;
            // Must come before the copy: the ids gathered here are what separates a task that was
            // already there from one the copy created.
            Facade()->listBudgetOpgaver(kSysNr, egneOpgaver, true);
            QStringList egne;
            // The list is an out parameter that starts as null, so it is tested before it is
            // counted; with no list, egne stays empty.
            for (int i = 0; egneOpgaver && i < egneOpgaver->Count(); ++i)
                egne.append(egneOpgaver->Objects(i)->ObjectID());
            // Just the ids are needed from here on, and they were copied as strings.
            FreeAndNilObjectList(egneOpgaver);
            TKOVObjectList kopier;
            auto kopi = Ny<TBudgetKopiStateCO>();
            kopi->SetalternativNr(1);
            kopi->SetstedNr(1);
            TKOVDate fra;
            fra.SetAsInteger(kFra);
            TKOVDate til;
            til.SetAsInteger(kTil);
            kopi->SetfraDato(&fra);
            kopi->SettilDato(&til);
            kopier.Add(kopi.get());
            TMultiError *afvist = nullptr;
            // Source property first, target second. The ids from before go in with the order, and
            // afvist comes back for the driver to delete.
            KopierBudgetAndenEjendom(kFraSysNr, kSysNr, Version(), &kopier, egne, afvist);
            delete afvist;
        },
        "BudgetOpgaveState",
        [](TTabtSvarServer &, const char *Id) {
            // Mirrors the order the driver sends: alternative 1, place 1 and the same first and
            // last day. Change one side alone and the row no longer looks like the copy.
            budget::TBudgetOpgaveState opgave;
            opgave.setId(QString::fromLatin1(Id));
            opgave.setAlternativNr(1);
            opgave.setStedNr(1);
            opgave.setFraDato(kFra);
            opgave.setTilDato(kTil);
            return TTabtSvarServer::Vaerdi(opgave);
        }},
    {"BudgetFacade.kopierKalkuler", [](TTabtSvarServer &) { KopierKalkulerTil2027(nullptr); }, "KalkuledefinitionState",
        KopieretDefinition},
    {"BudgetFacade.kopierUdvalgteKalkuler",
        [](TTabtSvarServer &) {
            // Declared before the list that points at it, so it outlives the list. Its first day,
            // 1 January 2026, lies within the source period of the copy.
            auto definition = Ny<TKalkuledefinitionStateCO>();
            TKOVDate fra;
            fra.SetAsInteger(20260101);
            definition->SetperiodeFra(&fra);
            TKOVObjectList udvalgte;
            udvalgte.Add(definition.get());
            KopierKalkulerTil2027(&udvalgte);
        },
        "KalkuledefinitionState", KopieretDefinition},
    {"BudgetFacade.opretKalkuleKopiBestillingDefault", [](TTabtSvarServer &) { BestilKalkuleKopi(); },
        "BestilKoerselState",
        [](TTabtSvarServer &S, const char *Id) {
            // The order waits once the server kept it.
            budget::TBestilKoerselState bestilling;
            // Both conditions are needed: the case may say that the save is kept while none has
            // come in yet. Until both hold, the row goes out with no id set, which stands for no
            // waiting order.
            if (S.Gemninger() > 0 && S.Tilfaelde().Gemt)
                bestilling.setId(QString::fromLatin1(Id));
            return TTabtSvarServer::Vaerdi(bestilling);
        }},
    {"BudgetFacade.saveAlternativ",
        [](TTabtSvarServer &S) {
            auto *alternativ = S.Ny<TAlternativStateCO>();
            alternativ->SetalternativNr(2);
            alternativ->SetalternativTekst(QStringLiteral("Udvidelse"));
            GemAlternativ(alternativ);
        }},
    {"BudgetFacade.saveBudgetDefLinie",
        [](TTabtSvarServer &S) {
            auto *linie = S.Ny<TBudgetDefLinieStateCO>();
            linie->SetversionNr(Version());
            linie->Setlinienr(120);
            TKOVObjectList *intervaller = nullptr;
            // The false selects the plain save of the line; the entry
            // saveBudgetDefLinieUpdateInterval below makes the same call with true.
            GemBudgetDefLinie(kRude, Version(), linie, S.Kendte(), false, intervaller);
        }},
    {.Kald = "BudgetFacade.saveBudgetDefLinieIntv",
        .Gem =
            [](TTabtSvarServer &S) {
                auto *interval = S.Ny<TBudgetDefLinieIntervalStateCO>();
                // The line exists just as a local object with an id. It is not fetched, because
                // the save needs it as the parent of the interval.
                auto linieState = std::make_shared<budget::TBudgetDefLinieState>();
                linieState->setId(kLinie);
                TBudgetDefLinieStateCO *linie
                    = TQ27CorbaFacade::GetObjectFromState<TBudgetDefLinieStateCO>(linieState->id(), linieState);
                interval->SetbudgetDefLinieID(linie->ObjectID());
                interval->SetItype(budget::IntervalType::KONTO);
                // The facade hands back the line the server returns in place of the one passed.
                linie->IncRefCount();
                // A second name for the same object, covered by the reference just taken. That is
                // why both names are freed below even when they still point at one object.
                TBudgetDefLinieStateCO *svar = linie;
                // Both references are released on the way out, and the exception goes on
                // unchanged, so the table still sees how the save ended.
                try {
                    GemBudgetDefLinieInterval(kRude, kRude, Version(), linie, interval, svar, S.Kendte());
                } catch (...) {
                    TKOVForretningsKlasse::Free(svar);
                    TKOVForretningsKlasse::Free(linie);
                    throw;
                }
                TKOVForretningsKlasse::Free(svar);
                TKOVForretningsKlasse::Free(linie);
            },
        // The interval goes without its line, which the call names; the server stores it under that line.
        .Saetter = [](boost::json::object &Raekke) { Raekke["budgetDefLinieID"] = kLinie.toStdString(); }},
    {"BudgetFacade.saveBudgetDefLinieUpdateInterval",
        [](TTabtSvarServer &S) {
            auto *linie = S.Ny<TBudgetDefLinieStateCO>();
            linie->SetversionNr(Version());
            linie->Setlinienr(120);
            TKOVObjectList *intervaller = nullptr;
            // With true, the intervals come back through the out parameter, and the driver frees
            // the list.
            GemBudgetDefLinie(kRude, Version(), linie, S.Kendte(), true, intervaller);
            FreeAndNilObjectList(intervaller);
        }},
    {"BudgetFacade.saveBudgetDetailKtoKobl",
        [](TTabtSvarServer &S) {
            // The parameter says where the link belongs and is not itself saved, so it is a local
            // object; the link below comes from the server object.
            auto param = Ny<TBudgetKtoKoblParamStateCO>();
            param->SetsystemNr(kSysNr);
            param->SethovedKonto(1000);
            auto *kobling = S.Ny<TBudgetDetailKtoKoblStateCO>();
            kobling->SettilkobletKonto(1010);
            TKOVDate fra;
            fra.SetAsInteger(kFra);
            kobling->SetgyldigFra(&fra);
            GemBudgetDetailKtoKobl(param.get(), kobling, Version(), S.Kendte());
        }},
    {"BudgetFacade.saveBudgetKontering",
        [](TTabtSvarServer &S) {
            auto *kontering = S.Ny<TBudgetKonteringStateCO>();
            kontering->SetversionNr(Version());
            GemBudgetKontering(kontering);
        }},
    {"BudgetFacade.saveBudgetOpgave",
        [](TTabtSvarServer &S) {
            auto *opgave = S.Ny<TBudgetOpgaveStateCO>();
            opgave->SetopgType(budget::OpgaveType::BUDGETOPGAVE);
            opgave->SetalternativNr(1);
            opgave->SetstedNr(1);
            opgave->Setoverskrift(QStringLiteral("Budget 2027"));
            // Starts as null and is filled by the save; the driver owns the list and frees it.
            TKOVObjectList *gemte = nullptr;
            GemBudgetOpgave(opgave, gemte);
            FreeAndNilObjectList(gemte);
        }},
    {"BudgetFacade.saveBudgetVersion",
        [](TTabtSvarServer &S) {
            auto *version = S.Ny<TBudgetVersionStateCO>();
            // A fixed number, not Version(): here the version itself is what is saved, not
            // something filed under the current one.
            version->SetversionNr(3);
            version->SetversionNavn(QStringLiteral("Version 3"));
            GemBudgetVersion(version);
        }},
    {"BudgetFacade.saveKalkuleDefinition",
        [](TTabtSvarServer &S) {
            auto *definition = S.Ny<TKalkuledefinitionStateCO>();
            TKOVDate fra;
            fra.SetAsInteger(kFra);
            // The driver fixes just the first day, 20270101, and sets no last day.
            definition->SetperiodeFra(&fra);
            const QString kilde;
            GemKalkuleDefinition(definition, kilde);
        }},
    {"BudgetFacade.saveKalkuleKontoInterval",
        [](TTabtSvarServer &S) {
            auto *interval = S.Ny<TKalkuledefinitionKontoIntervalStateCO>();
            interval->SetkontoGrundFra(1000);
            interval->SetkontoGrundTil(1999);
            const QString definition = QStringLiteral("D1");
            const QString linie = QStringLiteral("L1");
            // The definition D1 and the line L1 are passed beside the interval, which does not
            // have them set. The known objects go along as well.
            GemKalkuleKontoInterval(interval, definition, linie, S.Kendte());
        }},
    {"BudgetFacade.saveKalkuleLinie",
        [](TTabtSvarServer &S) {
            auto *linie = S.Ny<TKalkuledefinitionslinieStateCO>();
            linie->Setlinienr(3);
            linie->Settekst(QStringLiteral("Foder"));
            const QString definition = QStringLiteral("D1");
            // The parent definition comes first and is not set on the line.
            GemKalkuleLinie(definition, linie);
        }},
    {"BudgetFacade.saveKolonneOpsaetningMedOpstilling",
        [](TTabtSvarServer &S) {
            auto *opsaetning = S.Ny<TKolonneOpsaetningStateCO>();
            opsaetning->SetkolonneOpsNavn(QStringLiteral("Egen opsætning"));
            // Goes in empty, so the setup is saved without a list of shown columns.
            TKOVObjectList viste;
            TMultiError *advarsler = nullptr;
            GemKolonneOpsaetning(0, opsaetning, &viste, false, advarsler);
            delete advarsler;
        }},
    {"BudgetFacade.saveKonteringKontoInterval",
        [](TTabtSvarServer &S) {
            auto *interval = S.Ny<TKonteringKontoIntervalStateCO>();
            interval->SetkontoFra(1000);
            interval->SetkontoTil(1999);
            const QString kontering = QStringLiteral("K1");
            // As with the calculation's interval, the parent's id travels as its own argument and
            // is not set on the object.
            GemKonteringKontoInterval(interval, kontering, S.Kendte());
        }},
    {"BudgetFacade.saveProdukt",
        [](TTabtSvarServer &S) {
            auto *produkt = S.Ny<TProduktStateCO>();
            produkt->SetproduktNr(7);
            produkt->SetproduktTekst(QStringLiteral("Vinterhvede"));
            GemProdukt(produkt);
        }},
    {"BudgetFacade.saveUdskriftsBestil",
        [](TTabtSvarServer &S) {
            // A new edition of the property saved under a name of its own.
            auto *bestilling = S.Ny<TUdskriftsBestilStateCO>();
            bestilling->Setsysnummer(kSysNr);
            bestilling->SetbstNr(1);
            bestilling->SetgemSomNy(true);
            bestilling->Setudgave(QStringLiteral("Egen udgave"));
            // Created by the driver itself and not by the server object, so the driver has to free
            // it at the end.
            auto *kolonne = CreateNew<TKolonneOpstillingStateCO>();
            TMultiError *fejl = nullptr;
            TUdskriftsBestilStateCO *gemt = nullptr;
            // The facade gives back a reference to the order and the column.
            GemEnGang(
                [&] {
                    TKOVObjectList *valg = nullptr;
                    // Taken inside the callable, not before it: a send uses up one reference to
                    // each object, so a repeated send needs new ones or the objects would be
                    // destroyed too early.
                    bestilling->IncRefCount();
                    kolonne->IncRefCount();
                    try {
                        gemt = Facade()->saveUdskriftsBestil(kSysNr, bestilling, valg, fejl, kolonne);
                    } catch (...) {
                        // On a throw the references just taken were not given back, so they are
                        // dropped here. The driver's own references remain, and the check can
                        // still use the order.
                        TKOVForretningsKlasse::Free(kolonne);
                        bestilling->Free();
                        throw;
                    }
                },
                [&] {
                    // The check fetches the stored order itself, so gemt is set whichever callable
                    // finished the save. The error on the local order is cleared just when a
                    // stored one was found.
                    gemt = Facade()->udskriftsBestilGemt(kSysNr, bestilling);
                    if (gemt)
                        bestilling->SetError(nullptr);
                    return gemt != nullptr;
                });
            // Has to come before the release below, while the stored order is still alive.
            S.EndteI(gemt);
            TKOVForretningsKlasse::Free(gemt);
            // Drops the driver's own reference, the one from CreateNew; those taken for the sends
            // are already settled.
            TKOVForretningsKlasse::Free(kolonne);
            delete fejl;
        }},
    {"BudgetFacade.saveValgmulighed",
        [](TTabtSvarServer &S) {
            auto *post = S.Ny<TValgmulighedStateCO>();
            post->SetreferenceNr(4);
            post->SetrefVaerdi(2);
            post->Settekst(QStringLiteral("Kvie"));
            GemValgmulighed(post);
        }},
};

} // namespace
} // namespace tabtsvartabel::budgetdrev
