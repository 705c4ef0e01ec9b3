// The reconciliation of the cash turnover: the next period to reconcile (from the day after the last
// reconciliation, or the opening date, to the end of that month), its lines per payment type with the
// balances at its start and end, and the reconciliation itself, which records the period as reconciled
// ('A' in the period states). The listing names the earliest posting with an error mark in the period
// and asks to refresh a statement period that outside data touched; the reconciliation refuses a period
// that is not the next one or whose opening balances changed since the listing.

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/opgoerelse/OpgoerelseOpfrisk.h"

namespace Kasseregistrering {
namespace {

constexpr TFejl kUdOverIdag{1610101, "Perioden kan ikke afstemmes ud over dags dato."};
constexpr TFejl kIkkeNaestePeriode{1610102, "Perioden skal begynde dagen efter sidste afstemning."};
constexpr TFejl kAfstemtTilIdag{1610103, "Kassen er afstemt til dags dato. Der er ingen periode at afstemme."};
constexpr TFejl kPrimoAendret{1610104, "Primosaldoen er ændret, siden afstemningen blev hentet. Hent den igen."};
constexpr TFejl kBeroert{1610105, "Opgørelsesperioden er berørt af nye eksterne data. Vil du opfriske opgørelsen?"};
constexpr TFejl kFejlramte{1610106, "Der er fejlramte posteringer i perioden fra %s til %s."};
constexpr TFejl kAfstemtTil{1610107, "Kassen er afstemt til og med %s."};

// The texts of the messages that the client shows about the reconciliation.
constexpr TFejl kAfstemningKlientTekster[] = {
    {1610030, "Grundlaget for afstemningen er ændret af en anden bruger. Der er ikke afstemt - prøv igen."},
};

// The answer that accepts the refresh of touched statement periods.
constexpr int kAccepteret = 64;

const QString kAfstemningCName = QStringLiteral("AfstemningsLinieState");

QString Visning(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd-MM-yyyy"));
}

// The first day of the next period: the day after the last reconciliation, else the opening date, else
// the first day of the first accounting year that is not locked; 0 when the property has none.
int NaesteStart(sqlite3 *Db, int SystemNummer)
{
    if (const int afstemt = SidsteAfstemning(Db, SystemNummer); afstemt > 0)
        return Hovedmodul::Dato(Hovedmodul::AfDato(afstemt).addDays(1));
    TSqlStatement q(Db,
        "SELECT coalesce((SELECT min(primo_dato) FROM kasse_primosaldo WHERE system_nummer = ?1), "
        "(SELECT min(fra_dato) FROM kasse_regnskabsaar WHERE system_nummer = ?1 AND laast = 0), 0)");
    q.Bind(1, SystemNummer);
    return q.Step() ? int(q.Int(0)) : 0;
}

void ForeslaaAfstemningsPeriode(sqlite3 *Db, int SystemNummer, int &Fra, int &Til)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    Fra = NaesteStart(Db, SystemNummer);
    const QDate start = Hovedmodul::AfDato(Fra);
    Til = start.isValid() ? Hovedmodul::Dato(QDate(start.year(), start.month(), start.daysInMonth())) : 0;
    // The current month is proposed up to today, the furthest a period can be reconciled.
    if (Fra <= Hovedmodul::Today() && Til > Hovedmodul::Today())
        Til = Hovedmodul::Today();
}

// The first refusal of the period, or none.
const TFejl *AfstemningsAfvisning(sqlite3 *Db, int SystemNummer, int Fra, int Til, const char *&Property)
{
    Property = "fraDato";
    if (Fra > Til)
        return &kPeriodeOmvendt;
    for (const int dato : {Fra, Til}) {
        TRegnskabsaar aar;
        if (!FindRegnskabsaar(Db, SystemNummer, dato, aar))
            return &kDatoUdenforRegnskabsaar;
        if (aar.Laast)
            return &kPeriodeLaast;
        Property = "tilDato";
    }
    if (Til > Hovedmodul::Today())
        return &kUdOverIdag;
    return nullptr;
}

// The earliest day of the period with a posting that carries an error mark; 0 when none does.
int FoersteFejlramte(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    TSqlStatement q(Db,
        "SELECT coalesce(min(e.posterings_dato), 0) FROM eksternpostering e JOIN kasse_posteringsmaerke m "
        "ON m.postering_id = e.id WHERE e.system_nummer = ?1 AND m.alvor = 0 AND e.posterings_dato BETWEEN ?2 AND ?3");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    return q.Step() ? int(q.Int(0)) : 0;
}

kasseregistrering::AfstemningsLinieStateArray ListAfstemningsSaldi(sqlite3 *Db, int SystemNummer, int Fra, int Til,
    int Svar, generel::InvalidStateStates &Fejlliste, generel::InvalidStateStates &Spoergsmaal)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    if (Fra > Hovedmodul::Today()) {
        Fejlliste.append(Fejl(kAfstemtTilIdag, QString(), "fraDato", kAfstemningCName));
        return {};
    }
    const char *property = nullptr;
    if (const TFejl *fejl = AfstemningsAfvisning(Db, SystemNummer, Fra, Til, property))
        Fejlliste.append(Fejl(*fejl, QString(), property, kAfstemningCName));
    if (const int foerste = FoersteFejlramte(Db, SystemNummer, Fra, Til); foerste > 0) {
        generel::InvalidStateState fejl = Fejl(kFejlramte, QString(), "fraDato", kAfstemningCName);
        fejl->setAdditionalText({Visning(foerste), Visning(Til)});
        Fejlliste.append(fejl);
    }
    if (OpgoerelseOpfrisk::ErBeroert(Db, SystemNummer, Fra, Til)) {
        if (Svar == kAccepteret)
            OpgoerelseOpfrisk::Opfrisk(Db, SystemNummer);
        else
            Spoergsmaal.append(Fejl(kBeroert, QString(), "fraDato", kAfstemningCName));
    }
    // Ids of their own: the lines of a period are not the balances the cash book shows.
    kasseregistrering::AfstemningsLinieStateArray linier = AfstemningsLinier(Db, SystemNummer, Fra, Til);
    for (const kasseregistrering::AfstemningsLinieState &linie : linier)
        linie->setId(linie->id() + QStringLiteral(":%1").arg(Fra));
    return linier;
}

// Records the period as reconciled when it is the next one and the lines' opening balances are still the
// server's.
void UdfoerAfstemning(
    sqlite3 *Db, int SystemNummer, int Fra, int Til, const kasseregistrering::AfstemningsLinieStateArray &Linier)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const char *property = nullptr;
    if (const TFejl *fejl = AfstemningsAfvisning(Db, SystemNummer, Fra, Til, property))
        throw Afvist(*fejl, kAfstemningCName, property);
    if (Fra != NaesteStart(Db, SystemNummer))
        throw Afvist(kIkkeNaestePeriode, kAfstemningCName, "fraDato");
    const kasseregistrering::AfstemningsLinieStateArray gemte = AfstemningsLinier(Db, SystemNummer, Fra, Til);
    bool ens = gemte.size() == Linier.size();
    for (qsizetype i = 0; ens && i < Linier.size(); ++i) {
        const auto &linie = Hovedmodul::Given(Linier.at(i), "En afstemningslinie");
        ens = linie.betalingsArt() == gemte.at(i)->betalingsArt()
            && qRound64(linie.primoSaldo() * 100) == qRound64(gemte.at(i)->primoSaldo() * 100);
    }
    if (!ens)
        throw Afvist(kPrimoAendret, kAfstemningCName, "primoSaldo");
    TSqlStatement(Db,
        "INSERT OR IGNORE INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) "
        "VALUES (?1, ?2, ?3, 'A')")
        .Bind(1, SystemNummer)
        .Bind(2, Fra)
        .Bind(3, Til)
        .Run();
}

} // namespace

void SeedAfstemTekster(sqlite3 *Db)
{
    for (const TFejl &fejl : kAfstemningKlientTekster)
        GemTekst(Db, fejl);
    for (const TFejl *fejl :
        {&kUdOverIdag, &kIkkeNaestePeriode, &kAfstemtTilIdag, &kPrimoAendret, &kBeroert, &kFejlramte, &kAfstemtTil})
        GemTekst(Db, *fejl);
}

void RegisterAfstem(TFacade &Facade)
{
    Facade.foreslaaAfstemningPeriode(TAccess::Read, [](TCall &C, TFacade::TForeslaaAfstemningPeriode &A) {
        C.Server.Db.With([&A](sqlite3 *Db) { ForeslaaAfstemningsPeriode(Db, A.systemNummer, A.fraDato, A.tilDato); });
    });
    // The user's Yes to the refresh of what the period's postings touch changes the property.
    Facade.listAfstemningsSaldi(TAccess::Change(Right::Property("systemNummer").ChangingWhen("opfriskAnfordring")),
        [](TCall &C, TFacade::TListAfstemningsSaldi &A) {
            A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) {
                return ListAfstemningsSaldi(
                    Db, A.systemNummer, int(A.fraDato), int(A.tilDato), A.opfriskAnfordring, A.fejl, A.opfriskBeroerte);
            });
        });
    Facade.udfoerAfstemning(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TUdfoerAfstemning &A) {
            C.Server.Db.Transaction(
                [&A](sqlite3 *Db) { UdfoerAfstemning(Db, A.systemNummer, int(A.fraDato), int(A.tilDato), A.linier); });
        });
    // The remark after a reconciliation: how far the cash book is reconciled.
    Facade.checkAfstemningsStatus(TAccess::Read, [](TCall &C, TFacade::TCheckAfstemningsStatus &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            if (const int afstemt = SidsteAfstemning(Db, A.systemNummer); afstemt > 0) {
                generel::InvalidStateState advarsel = Fejl(kAfstemtTil, QString(), "tilDato", kAfstemningCName);
                advarsel->setAdditionalText({Visning(afstemt)});
                A.advarsler.append(advarsel);
            }
        });
    });
}

} // namespace Kasseregistrering
