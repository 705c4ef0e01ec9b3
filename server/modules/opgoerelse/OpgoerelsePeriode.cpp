// The statement periods of a property: the task choice worked out again from the master data for a
// period, the proposed statement period (the financial year of the master data that holds today) with
// last year's, the check of a period against the locked statement tasks, and whether the task of a
// period is the farmer's own.

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "platform/Kalender.h"

namespace Opgoerelse {
namespace {

using opgoerelse::TOpgavevalgState;

// A chosen period that overlaps a locked statement task of a chosen area.
constexpr int kOverlapperLaastOpgave = 1501124;

int PeriodeDato(const QDate &D)
{
    return D.year() * 10000 + D.month() * 100 + D.day();
}

generel::PeriodeState PeriodeAf(int SystemNummer, const QDate &Fra, const QDate &Til)
{
    return Opgoerelse::Periode(SystemNummer, PeriodeDato(Fra), PeriodeDato(Til));
}

// The financial year of the property's master data that holds today, and the year before it.
opgoerelse::PeriodeforslagState Forslag(sqlite3 *Db, int SystemNummer)
{
    CheckEjendom(Db, SystemNummer);
    TSqlStatement q(Db, "SELECT maaned_primo_drift FROM ejendom_stamdata WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    const int maaned = q.Step() && q.Int(0) >= 1 && q.Int(0) <= 12 ? int(q.Int(0)) : 1;
    const QDate idag = Kalender::IDag();
    const QDate fra(idag.month() >= maaned ? idag.year() : idag.year() - 1, maaned, 1);
    auto forslag = std::make_shared<opgoerelse::TPeriodeforslagState>();
    forslag->setPeriode(PeriodeAf(SystemNummer, fra, fra.addYears(1).addDays(-1)));
    forslag->setPeriodeSidsteAar(PeriodeAf(SystemNummer, fra.addYears(-1), fra.addDays(-1)));
    return forslag;
}

// A warning for each locked statement task of a chosen area whose period overlaps Fra to Til.
generel::InvalidStateStates LaasteOverlap(sqlite3 *Db, int SystemNummer, int Fra, int Til, const QStringList &Omraader)
{
    CheckEjendom(Db, SystemNummer);
    CheckPeriode(Db, Fra, Til);
    generel::InvalidStateStates advarsler;
    if (Omraader.isEmpty())
        return advarsler;
    TSqlStatement q(Db,
        "SELECT omraade, dato_fra, dato_til FROM opgoerelsesopgave WHERE system_nummer = ?1 AND dato_fra <= ?3 "
        "AND dato_til >= ?2 AND tilstand_opgoerelse = 'L' AND omraade IN (SELECT value FROM json_each(?4)) "
        "ORDER BY dato_fra, omraade");
    q.Bind(1, SystemNummer)
        .Bind(2, Fra)
        .Bind(3, Til)
        .Bind(4, QStringLiteral("[\"%1\"]").arg(Omraader.join(QStringLiteral("\",\""))));
    const QString tekst = Hovedmodul::Refusal(Db, kOverlapperLaastOpgave).Message();
    while (q.Step()) {
        auto a = std::make_shared<generel::TInvalidStateState>();
        a->setCName(QStringLiteral("OpgoerelsesopgaveState"));
        a->setObjectID(QStringLiteral("%1:%2:%3").arg(q.Text(0)).arg(q.Int(1)).arg(q.Int(2)));
        a->setPropertyName(QStringLiteral("opgoerelseFradato"));
        a->setErrorCode(kOverlapperLaastOpgave);
        a->setErrorText(tekst);
        a->setAdditionalText({q.Text(0), QString::number(q.Int(1)), QString::number(q.Int(2))});
        advarsler.append(a);
    }
    return advarsler;
}

// The stored task choice's own tasks, when its statement period holds the period.
bool ErLandmandsOpgave(sqlite3 *Db, int SystemNummer, const generel::TPeriodeState &P)
{
    CheckEjendom(Db, SystemNummer);
    const opgoerelse::OpgavevalgState o = StoredOpgave(Db, SystemNummer);
    if (!o || P.fraDato() < o->opgoerelseFradato() || P.tilDato() > o->opgoerelseTildato())
        return false;
    return (o->momsIBrug() && o->momsLandmandsOpgave()) || (o->skatIBrug() && o->skatLandmandsOpgave())
        || (o->driftIBrug() && o->driftLandmandsOpgave()) || (o->likvIBrug() && o->likvLandmandsOpgave());
}

} // namespace

generel::PeriodeState Periode(int SystemNummer, int Fra, int Til)
{
    auto p = std::make_shared<generel::TPeriodeState>();
    p->setId(QStringLiteral("%1:%2:%3").arg(SystemNummer).arg(Fra).arg(Til));
    p->setFraDato(Fra);
    p->setTilDato(Til);
    return p;
}

void RegisterPeriode(TFacade &Facade)
{
    Facade.hentStamopl(TAccess::Read, [](TCall &C, TFacade::THentStamopl &A) {
        const TOpgavevalgState &opgave = Hovedmodul::Given(A.opgave, "Opgavevalget");
        A.Result
            = C.Server.Db.With([&](sqlite3 *Db) { return Stamopl(Db, A.systemNummer, A.fraDato, A.tilDato, opgave); });
    });
    Facade.foreslaaOpgoerelsesPeriode(TAccess::Read, [](TCall &C, TFacade::TForeslaaOpgoerelsesPeriode &A) {
        Hovedmodul::Given(A.opgave, "Opgavevalget");
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Forslag(Db, A.systemNummer); });
    });
    Facade.checkModEksisterendeOpgaver(TAccess::Read, [](TCall &C, TFacade::TCheckModEksisterendeOpgaver &A) {
        QStringList omraader;
        const std::pair<bool, const char *> valgt[]
            = {{A.moms, "Moms"}, {A.skat, "Skat"}, {A.drift, "Drift"}, {A.likv, "Likv"}};
        for (const auto &[iBrug, navn] : valgt) {
            if (iBrug)
                omraader.append(QString::fromLatin1(navn));
        }
        A.advarsler = C.Server.Db.With(
            [&](sqlite3 *Db) { return LaasteOverlap(Db, A.systemNummer, A.fraDato, A.tilDato, omraader); });
    });
    Facade.erLandmandsOpgave(TAccess::Read, [](TCall &C, TFacade::TErLandmandsOpgave &A) {
        const generel::TPeriodeState &periode = Hovedmodul::Given(A.periode, "Perioden");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return ErLandmandsOpgave(Db, A.systemNummer, periode); });
    });
}

} // namespace Opgoerelse
