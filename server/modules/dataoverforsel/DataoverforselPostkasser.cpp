// The district mailboxes from which the server imports deliveries: one row per sending district and
// mailbox, with the two import switches ("J" or "N"). A row's id is the district number, "-" and the
// mailbox; its district and mailbox are fixed once it is created. Changes need a system administrator
// or a national administrator; objections come back in the call's error list, nothing is stored then.

#include <QRegularExpression>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;
using TPostkasse = dataoverforsel::KredsPostkasseState;

struct TFejl
{
    int Code;
    const char *Text;
};

constexpr TFejl kKredsUkendt{1516001, "Kredsnummeret er ikke udfyldt, eller kredsen findes ikke."};
constexpr TFejl kPostkasseUgyldig{1516002, "Postkassen skal være et nummer på højst 15 cifre."};
constexpr TFejl kPostkasseFindes{1516003, "Kredsen har allerede denne postkasse."};
constexpr TFejl kPostkasseUkendt{1516004, "Postkassen findes ikke. Den kan være slettet af en anden bruger."};
constexpr TFejl kIngenAdgang{1516005, "Du har ikke adgang til at rette kredsenes postkasser."};
constexpr TFejl kIndlaesningUgyldig{1516006, "Indlæsning kan kun være JA eller NEJ."};

constexpr TFejl kTekster[]
    = {kKredsUkendt, kPostkasseUgyldig, kPostkasseFindes, kPostkasseUkendt, kIngenAdgang, kIndlaesningUgyldig};

void Indvend(generel::InvalidStateStates &Fejl, const TFejl &F, const TPostkasse &Postkasse, const char *Egenskab)
{
    auto fejl = std::make_shared<generel::TInvalidStateState>();
    fejl->setCName(QStringLiteral("KredsPostkasseState"));
    fejl->setObjectID(Postkasse->id());
    fejl->setPropertyName(QString::fromLatin1(Egenskab));
    fejl->setErrorCode(F.Code);
    fejl->setErrorText(QString::fromUtf8(F.Text));
    Fejl.append(fejl);
}

// The mailboxes are kept by the system and national administrators; anyone else's change is answered
// with an objection, as the screens show it.
constexpr TAccess kRet = TAccess::Change(Right::Types(UserGroup::System | UserGroup::National)
                                             .Refusing({kIngenAdgang.Code, kIngenAdgang.Text})
                                             .RefusedInAnswer());

bool MaaRette(const TCall &C)
{
    return C.User && (UserGroup::Of(C.User->UserType) & kRet.Right()->Groups);
}

bool ErJaNej(QChar Tegn)
{
    return Tegn == QLatin1Char('J') || Tegn == QLatin1Char('N');
}

// The objections to the switches of a row; empty when both are "J" or "N".
void TjekIndlaesning(generel::InvalidStateStates &Fejl, const TPostkasse &Postkasse)
{
    if (!ErJaNej(Postkasse->indlaesKasseRegistrering()))
        Indvend(Fejl, kIndlaesningUgyldig, Postkasse, "indlaesKasseRegistrering");
    if (!ErJaNej(Postkasse->indlaesOmRetPosteringer()))
        Indvend(Fejl, kIndlaesningUgyldig, Postkasse, "indlaesOmRetPosteringer");
}

bool Findes(sqlite3 *Db, const QString &Id)
{
    TSqlStatement q(Db, "SELECT 1 FROM kreds_postkasse WHERE id = ?1");
    q.Bind(1, Id);
    return q.Step();
}

// The name of a known district; empty for none.
QString Kredsnavn(sqlite3 *Db, int KredsNr)
{
    TSqlStatement q(Db, "SELECT navn FROM kreds WHERE kreds_nr = ?1");
    q.Bind(1, KredsNr);
    return q.Step() ? q.Text(0).trimmed() : QString();
}

void Opret(sqlite3 *Db, const TPostkasse &P, generel::InvalidStateStates &Fejl)
{
    const QString navn = P->kredsNr() > 0 ? Kredsnavn(Db, P->kredsNr()) : QString();
    if (navn.isEmpty())
        Indvend(Fejl, kKredsUkendt, P, "kredsNavn");
    static const QRegularExpression kNummer(QStringLiteral("^[0-9]{1,15}$"));
    if (!kNummer.match(P->postkasse()).hasMatch())
        Indvend(Fejl, kPostkasseUgyldig, P, "postkasse");
    TjekIndlaesning(Fejl, P);
    if (!Fejl.isEmpty())
        return;
    const QString id = QString::number(P->kredsNr()) + QLatin1Char('-') + P->postkasse();
    if (Findes(Db, id)) {
        Indvend(Fejl, kPostkasseFindes, P, "postkasse");
        return;
    }
    TSqlStatement(Db,
        "INSERT INTO kreds_postkasse (id, kreds_nr, kreds_navn, postkasse, indlaes_kasse, indlaes_omret) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, id)
        .Bind(2, P->kredsNr())
        .Bind(3, navn)
        .Bind(4, P->postkasse())
        .Bind(5, QString(P->indlaesKasseRegistrering()))
        .Bind(6, QString(P->indlaesOmRetPosteringer()))
        .Run();
}

void Gem(sqlite3 *Db, const TPostkasse &P, generel::InvalidStateStates &Fejl)
{
    if (!Findes(Db, P->id())) {
        Indvend(Fejl, kPostkasseUkendt, P, "postkasse");
        return;
    }
    TjekIndlaesning(Fejl, P);
    if (!Fejl.isEmpty())
        return;
    TSqlStatement(Db, "UPDATE kreds_postkasse SET indlaes_kasse = ?2, indlaes_omret = ?3 WHERE id = ?1")
        .Bind(1, P->id())
        .Bind(2, QString(P->indlaesKasseRegistrering()))
        .Bind(3, QString(P->indlaesOmRetPosteringer()))
        .Run();
}

void Slet(sqlite3 *Db, const TPostkasse &P, generel::InvalidStateStates &Fejl)
{
    if (!Findes(Db, P->id())) {
        Indvend(Fejl, kPostkasseUkendt, P, "postkasse");
        return;
    }
    TSqlStatement(Db, "DELETE FROM kreds_postkasse WHERE id = ?1").Bind(1, P->id()).Run();
}

// A change by a user with the right to make it, in one transaction.
template<class TArgs>
void Ret(TCall &C, TArgs &A, void (*Aendring)(sqlite3 *, const TPostkasse &, generel::InvalidStateStates &))
{
    if (!MaaRette(C)) {
        Indvend(A.fejl, kIngenAdgang, A.postkasse, "");
        return;
    }
    C.Server.Db.Transaction([&](sqlite3 *Db) { Aendring(Db, A.postkasse, A.fejl); });
}

} // namespace

void CreatePostkasseSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kreds_postkasse (
        id TEXT PRIMARY KEY,
        kreds_nr INTEGER NOT NULL,
        kreds_navn TEXT NOT NULL,
        postkasse TEXT NOT NULL,
        indlaes_kasse TEXT NOT NULL,
        indlaes_omret TEXT NOT NULL))");
}

void RegisterPostkasser(TFacade &Facade)
{
    Facade.ListKredsPostkasser(TAccess::Read, [](TCall &C, TFacade::TListKredsPostkasser &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            dataoverforsel::KredsPostkasseStateArray liste;
            TSqlStatement q(Db,
                "SELECT id, kreds_nr, kreds_navn, postkasse, indlaes_kasse, indlaes_omret FROM kreds_postkasse "
                "ORDER BY kreds_nr, postkasse");
            while (q.Step()) {
                auto p = std::make_shared<dataoverforsel::TKredsPostkasseState>();
                p->setId(q.Text(0));
                p->setKredsNr(int(q.Int(1)));
                p->setKredsNavn(q.Text(2));
                p->setPostkasse(q.Text(3));
                p->setIndlaesKasseRegistrering(q.Text(4).front());
                p->setIndlaesOmRetPosteringer(q.Text(5).front());
                liste.append(p);
            }
            return liste;
        });
    });
    Facade.OpretKredsPostkasse(kRet, [](TCall &C, TFacade::TOpretKredsPostkasse &A) { Ret(C, A, &Opret); });
    Facade.GemKredsPostkasse(kRet, [](TCall &C, TFacade::TGemKredsPostkasse &A) { Ret(C, A, &Gem); });
    Facade.SletKredsPostkasse(kRet, [](TCall &C, TFacade::TSletKredsPostkasse &A) { Ret(C, A, &Slet); });
}

// Demo Landboforening (district 4) reads two mailboxes, a district without a district record of its
// own one; and the texts of the objections above.
void SeedPostkasser(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db,
        "INSERT INTO kreds_postkasse (id, kreds_nr, kreds_navn, postkasse, indlaes_kasse, indlaes_omret) VALUES "
        "('4-4001', 4, 'Demo Landboforening', '4001', 'J', 'J'), "
        "('4-4002', 4, 'Demo Landboforening', '4002', 'J', 'N'), "
        "('12-1200', 12, 'Sønderjysk Landboforening', '1200', 'N', 'J')");
    Hovedmodul::GemFejltekstOmraade(Db, 516, QString::fromUtf8("Dataoverførsel"));
    for (const TFejl &t : kTekster)
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace Dataoverforsel
