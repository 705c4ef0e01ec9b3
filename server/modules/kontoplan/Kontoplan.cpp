// The chart-of-accounts facade: the accounts of the charts at national, district and property level,
// their supplementary texts and headings, the charts themselves, the used marks of a property's accounts
// and the posting defaults of an account. Every operation wants a logged-on session; changes want the
// rights of the level they change (RequireRet).

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Kontoplan {

// A text without "%1" drops Detail silently; with it, kNiveauUgyldigt and "X" give "Ukendt niveau:
// X.".
EStandinFault Refusal(const TFejl &Fejl, const QString &Detail)
{
    QString text = QString::fromUtf8(Fejl.Text);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(Detail);
    return EStandinFault::InvalidState(text, Fejl.Code);
}

QChar TNiveau::Bogstav() const
{
    // The property is tested first because a property's level carries its district as well: {5,
    // 1200} is 'E', not 'K'.
    if (IsEjendom())
        return QLatin1Char('E');
    return KredsNr >= 0 ? QLatin1Char('K') : QLatin1Char('L');
}

int TNiveau::Ordinal() const
{
    if (IsEjendom())
        return 2;
    return KredsNr >= 0 ? 1 : 0;
}

QList<TNiveau> TNiveau::Overliggende() const
{
    // Property {5, 1200} yields {-1, -1} and then {5, -1}; a district yields the national level
    // alone, and the national level yields an empty list.
    QList<TNiveau> levels;
    if (!IsLand())
        levels.append(TNiveau());
    if (IsEjendom())
        levels.append(TNiveau{KredsNr, -1});
    return levels;
}

TNiveau FindNiveau(sqlite3 *Db, int KredsNr, int SystemNr)
{
    if (SystemNr >= 0) {
        TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
        q.Bind(1, SystemNr);
        if (!q.Step())
            throw Refusal(kEjendomUkendt);
        const int kreds = int(q.Int(0));
        // The district in the result is the one stored with the property; the caller's is only
        // compared with it, and a negative one skips the comparison.
        if (KredsNr >= 0 && KredsNr != kreds)
            throw Refusal(kEjendomAndenKreds);
        return TNiveau{kreds, SystemNr};
    }
    if (KredsNr >= 0 && !Sikkerhed::KredsFindes(Db, KredsNr))
        throw Refusal(kKredsUkendt);
    // Every negative district becomes -1, so that national levels compare equal under the
    // defaulted operator==.
    return TNiveau{KredsNr < 0 ? -1 : KredsNr, -1};
}

TNiveau NiveauAfBogstav(sqlite3 *Db, QChar Bogstav, int KredsNr, int SystemNr)
{
    switch (Bogstav.unicode()) {
    case 'L':
        return TNiveau();
    case 'K':
        // FindNiveau takes a negative district as the national level, so without this test 'K'
        // lacking a district would quietly address the national chart.
        if (KredsNr < 0)
            throw Refusal(kKredsUkendt);
        return FindNiveau(Db, KredsNr, -1);
    case 'E':
        // Likewise, 'E' without a property would fall back to the district or national level.
        if (SystemNr < 0)
            throw Refusal(kEjendomUkendt);
        return FindNiveau(Db, KredsNr, SystemNr);
    default:
        throw Refusal(kNiveauUgyldigt, QString(Bogstav));
    }
}

int EjendommensKontoplan(sqlite3 *Db, int SystemNr)
{
    TSqlStatement q(Db, "SELECT kontoplan_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNr);
    if (!q.Step())
        throw Refusal(kEjendomUkendt);
    return int(q.Int(0));
}

void CheckKontoplan(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau)
{
    TSqlStatement q(Db, "SELECT 1 FROM kontoplan WHERE kontoplan_nr = ?1");
    q.Bind(1, KontoplanNr);
    if (!q.Step())
        throw Refusal(kKontoplanUkendt);
    // An unknown property is refused here too, by EjendommensKontoplan.
    if (Niveau.IsEjendom() && EjendommensKontoplan(Db, Niveau.SystemNr) != KontoplanNr)
        throw Refusal(kEjendomAndenKontoplan);
}

bool HarRet(const TCall &Call, sqlite3 *Db, const TNiveau &Niveau)
{
    const TUserRecord user = Sikkerhed::SessionUser(Call, Db);
    if (user.UserType == kSystemAdministrator || (Niveau.IsLand() && user.UserType == kLandsAdministrator))
        return true;
    // This must precede the district test: a property is not national either, and would otherwise
    // be judged by user type and district instead of by legalisation.
    if (Niveau.IsEjendom())
        return Legalised(Db, user, Niveau.SystemNr, TLegalisation::Update);
    if (!Niveau.IsLand())
        return user.KredsNr == Niveau.KredsNr && (user.UserType == kKredsAdministrator || user.UserType == kKonsulent);
    return false;
}

void RequireRet(const TCall &Call, sqlite3 *Db, const TNiveau &Niveau)
{
    if (!HarRet(Call, Db, Niveau))
        throw Refusal(kIngenAdgang);
}

bool IsDato(int Dato, bool Open)
{
    if (Dato == 0)
        return Open;
    // The division leaves the year, which must have four digits: 9991231 gives 999 and is refused.
    return Hovedmodul::AfDato(Dato).isValid() && Dato / 10000 >= 1000;
}

void CheckDato(int Dato, bool Open)
{
    if (!IsDato(Dato, Open))
        throw Refusal(kDatoUgyldig, QString::number(Dato));
}

bool Gaelder(int Fra, int Til, int Dato)
{
    // Both ends belong to the period; yyyymmdd numbers sort as dates, so plain integer comparison
    // is enough.
    return Fra <= Dato && (Til == 0 || Dato <= Til);
}

bool Overlapper(int Fra1, int Til1, int Fra2, int Til2)
{
    // Periods sharing a single day overlap: one ending 20240630 collides with an open-ended one
    // from 20240630, but not with one from 20240701.
    return (Til2 == 0 || Fra1 <= Til2) && (Til1 == 0 || Fra2 <= Til1);
}

QChar Blank(QChar C)
{
    return C.isNull() ? QLatin1Char(' ') : C;
}

namespace {

void RegisterHandlers(TDispatcher &D)
{
    // Both units register on this one facade object, hence the reference.
    auto &facade = D.Serve<Kontoplan::TFacade>();
    Kontoplan::RegisterKonti(facade);
    Kontoplan::RegisterOverskrifter(facade);
}

void CreateSchema(sqlite3 *Db)
{
    Kontoplan::CreateKontoSchema(Db);
    Kontoplan::CreateOverskriftSchema(Db);
}

void SeedDemo(sqlite3 *Db)
{
    Kontoplan::SeedTekster(Db);
    Kontoplan::SeedKontoDemo(Db);
    Kontoplan::SeedOverskriftDemo(Db);
}

} // namespace

} // namespace Kontoplan

// A const object at namespace scope has internal linkage by default; this prior declaration makes
// it visible to other translation units.
extern const TStandinModule KontoplanModule;
// The initialisers go by position, and the schema and seed functions share a signature, so
// swapping them would still compile.
const TStandinModule KontoplanModule
    = {"kontoplan", &Kontoplan::RegisterHandlers, &Kontoplan::CreateSchema, &Kontoplan::SeedDemo};
