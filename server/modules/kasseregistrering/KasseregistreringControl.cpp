// The Control review of a property's cash book: one check after the other, each with the postings of
// the review period that it flags. The stand-in runs the checks of the I/S partners, a blank account,
// account 7999 and invoices without a voucher link, then the account check, which shows the postings of the account the
// user chose, then the e-invoices changed after the e-invoice date and the lines ready to link to the
// archive's documents, which the client shows in windows of their own; when nothing is left the review is
// complete.

#include <string>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace Kasseregistrering {

using kasseregistrering::ControlStateType;
using kasseregistrering::EksternposteringStateArray;

namespace {

constexpr int kKontoCheck = 10;
constexpr int kKlarTilLink = 7;
constexpr int kEFaktura = 12;
constexpr int kFaerdig = 13;

// The checks in the order of the review, with what they flag; ?4 is the chosen account. A check without
// a condition lists no postings: its window fetches its own.
struct TCheck
{
    int Art;
    const char *Betingelse;
};

constexpr TCheck kChecks[] = {
    // The postings that the I/S check marked as not shared among the partners.
    {1, "id IN (SELECT postering_id FROM kasse_posteringsmaerke WHERE kode = 1610410)"},
    // The account that postings typed without an account number land on.
    {4, "konto = 799965"},
    {5, "konto BETWEEN 799900 AND 799999"},
    // Invoices that came electronically and still have no voucher link.
    {6, "nem_faktura <> 0 AND url = ''"},
    {kKontoCheck, "konto = ?4"},
    {kEFaktura, nullptr},
    {kKlarTilLink, nullptr},
};

const TCheck *FindCheck(int Art)
{
    for (const TCheck &check : kChecks) {
        if (check.Art == Art)
            return &check;
    }
    return nullptr;
}

std::string Hvor(const TCheck &Check)
{
    return std::string(" FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato BETWEEN ?2 AND ?3 AND (")
        + Check.Betingelse + ")";
}

struct TPeriode
{
    int SystemNummer;
    int Fra;
    int Til;
    int Konto;
    bool EFaktura;
    int EFakturaDato;
};

void Bind(TSqlStatement &Q, const TPeriode &P, const TCheck &Check)
{
    Q.Bind(1, P.SystemNummer).Bind(2, P.Fra).Bind(3, P.Til);
    if (Check.Art == kKontoCheck)
        Q.Bind(4, P.Konto);
}

bool Flager(sqlite3 *Db, const TPeriode &P, const TCheck &Check)
{
    if (Check.Art == kEFaktura)
        return P.EFaktura && HarEFakturaerEfter(Db, P.SystemNummer, P.EFakturaDato);
    if (Check.Art == kKlarTilLink)
        return HarLinierUdenLink(Db, P.SystemNummer, P.Fra, P.Til);
    TSqlStatement q(Db, "SELECT EXISTS (SELECT 1" + Hvor(Check) + ")");
    Bind(q, P, Check);
    return q.Step() && q.Int(0) != 0;
}

// The check after Art in the review's order that has something to show; the account check always comes.
// A step the list does not name goes on by its number, and the reconciliation ends the review.
int NaesteCheck(sqlite3 *Db, const TPeriode &P, int Art)
{
    constexpr int kAfstem = 11;
    if (Art >= kAfstem && !FindCheck(Art))
        return kFaerdig;
    const TCheck *const start = FindCheck(Art);
    bool efter = Art == 0;
    for (const TCheck &check : kChecks) {
        efter = efter || (!start && check.Art > Art);
        if (efter && (check.Art == kKontoCheck || Flager(Db, P, check)))
            return check.Art;
        efter = efter || &check == start;
    }
    return kFaerdig;
}

EksternposteringStateArray Flagede(
    sqlite3 *Db, const TPeriode &P, const TCheck &Check, kasseregistrering::FindSumState &Sum)
{
    TSqlStatement sum(Db,
        "SELECT coalesce(sum(kvantum1), 0), coalesce(sum(kvantum2), 0), coalesce(sum(belob_oere), 0), "
        "coalesce(sum(belob_moms_oere), 0)"
            + Hvor(Check));
    Bind(sum, P, Check);
    sum.Step();
    auto s = std::make_shared<kasseregistrering::TFindSumState>();
    s->setId(QStringLiteral("ControlSum:%1").arg(P.SystemNummer));
    s->setKvantum1(sum.Text(0).toDouble());
    s->setKvantum2(sum.Text(1).toDouble());
    s->setBruttoBeloeb(double(sum.Int(2)) / 100);
    s->setMomsBeloeb(double(sum.Int(3)) / 100);
    s->setNettoBeloeb(double(sum.Int(2) - sum.Int(3)) / 100);
    Sum = s;

    TSqlStatement q(Db,
        std::string("SELECT ") + kKolonner + Hvor(Check)
            + " ORDER BY posterings_dato, posterings_type, indberetter_kode, posteringsundertype, loebenummer");
    Bind(q, P, Check);
    EksternposteringStateArray fundne;
    while (q.Step())
        fundne.append(Postering(q));
    return fundne;
}

} // namespace

void RegisterControl(TFacade &Facade)
{
    Facade.controlRefreshPosteringer(TAccess::Read, [](TCall &C, TFacade::TControlRefreshPosteringer &A) {
        if (A.opfriskFraDato > A.opfriskTilDato)
            throw EStandinFault::InvalidState(QString::fromUtf8(kPeriodeOmvendt.Text), kPeriodeOmvendt.Code);
        const TPeriode periode{A.systemNummer, A.opfriskFraDato, A.opfriskTilDato, A.kontonummer,
            A.opfriskEFakturaBoolean, A.opfriskEFakturaDato};
        C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            int art = int(A.controlState);
            if (art == 0 || A.naeste)
                art = art >= kFaerdig ? kFaerdig : NaesteCheck(Db, periode, art);
            A.Result = ControlStateType(art);
            const TCheck *check = FindCheck(art);
            // The account check shows nothing until an account is chosen.
            if (check && check->Betingelse && (art != kKontoCheck || A.kontonummer > 0))
                A.posteringer = Flagede(Db, periode, *check, A.sum);
        });
    });
}

} // namespace Kasseregistrering
