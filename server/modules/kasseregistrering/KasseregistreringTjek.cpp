// The check and lock of the cash book's reconciliation periods: the months that the property's last
// reconciliation covers, each with a state per kind of posting (cash, re-postings, corrections and
// internal postings): reconciled, checked or locked. The client marks what an action covers; check,
// lock and the undoing of a lock act on the marked kinds, and a reconciliation is undone from a period
// on. The locked detail postings of one kind of re-posting are released within a period, which is
// recorded. A refused action changes nothing; undoing locks wants the district's update right.

#include <algorithm>

#include <QDate>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Kasseregistrering {
namespace {

using kasseregistrering::TjekOgLaasAfstemPeriodeState;
using kasseregistrering::TjekOgLaasAfstemPeriodeStateArray;
using kasseregistrering::TTjekOgLaasAfstemPeriodeState;

// The actions of the dialog and of the property-lock administration.
enum TAktivitet { kTjek = 0, kLaas = 1, kOphaev = 2, kOphaevLaas = 3 };

constexpr TFejl kPeriodeFindesIkke{1610040, "Afstemningsperioden findes ikke. Den kan være ændret af en anden bruger."};
constexpr TFejl kLaastKanIkkeTjekkes{1610041, "Perioden er låst og kan ikke tjekkes."};
constexpr TFejl kKasseIkkeTjekket{1610042, "Kasseposteringerne skal tjekkes i perioden før de øvrige posteringer."};
constexpr TFejl kIkkeTjekket{1610043, "Perioden skal være tjekket, før den kan låses.\rIkke tjekket: %s."};
constexpr TFejl kLaastKanIkkeOphaeves{1610044, "Der er låste perioder. Afstemningen kan ikke ophæves."};
constexpr TFejl kIkkeLaast{1610045, "Perioden er ikke låst."};
constexpr TFejl kPosteringstypeUkendt{1610046, "Posteringstypen kendes ikke."};
constexpr TFejl kIngenLaasteOmposteringer{1610047, "Der er ingen låste omposteringer i perioden."};

// The kinds of re-posting whose detail postings are released one kind at a time, by the code that ends
// the text the client sends.
constexpr const char *kDetailTyper[] = {"DA", "FA", "LN"};

// The texts of the messages that the client shows about these actions.
constexpr TFejl kKlientTekster[] = {
    {1610031, "Afstemningsperioderne er ændret af en anden bruger. Der er ikke tjekket - prøv igen."},
    {1610032, "Afstemningsperioderne er ændret af en anden bruger. Der er ikke låst - prøv igen."},
    {1610125, "Der er ingen afstemte perioder at tjekke."},
    {1610126, "Der er ingen tjekkede perioder at låse."},
    {1610197, "Der er ingen afstemte perioder at ophæve."},
    // The cash book's own texts.
    {1610124, "Der er ingen posteringer, der passer til søgningen."},
    {1610127, "Posteringen kunne ikke gemmes. Ret den, og prøv igen."},
    {1610130, "Der er ingen fejlramte I/S-posteringer i perioden fra %s til %s."},
    {1610132, "Der er ingen primosaldi. Kasseregistreringen kan kun ses, indtil de er oprettet."},
    {1610175, "Referencetypen er forbeholdt posteringer, som systemet danner, og kan ikke angives."},
    {1610183, "Der er ingen posteringer med advarsler i perioden fra %s til %s."},
    {1610184, "Der er %s posteringer med fejl. Ret dem, før du forlader kasseregistreringen."},
    {1610199, "Posteringen har allerede et link til et dokument. Det erstattes af det nye link."},
    // The warnings of the reconciliation's listing.
    {1610201, "Afstemningslisten har en advarsel for perioden. Kontrollér posteringerne, før du afstemmer."},
    {1610203, "Afstemningslisten har en advarsel for perioden. Kontrollér posteringerne, før du afstemmer."},
    {1610204, "Afstemningslisten har en advarsel for perioden. Kontrollér posteringerne, før du afstemmer."},
    {1610205, "Afstemningslisten har en advarsel for perioden. Kontrollér posteringerne, før du afstemmer."},
    {1610206, "Afstemningslisten har en advarsel for perioden. Kontrollér posteringerne, før du afstemmer."},
    {1610210, "Der er ikke givet samtykke til, at bilagsarkivet må bruges."},
    {1610882, "Linket til arkivdokumentet på bilag %s kunne ikke fjernes."},
    {1610883, "Linket kan kun kopieres fra en postering med et bilagsnummer over 9999."},
};

// A kind of posting: its letter in the store and the mark property of a period line.
struct TArt
{
    char Kode;
    const char *Property;
};

constexpr TArt kArter[] = {{'K', "erMarkeretKassePostering"}, {'O', "erMarkeretOmPostering"},
    {'R', "erMarkeretRetPostering"}, {'I', "erMarkeretInternPostering"}};

// The kinds as a message names them.
constexpr const char *kTjekArtNavne[]
    = {"kasseposteringer", "omposteringer", "rettelsesposteringer", "interne posteringer"};

QChar Tilstand(const TTjekOgLaasAfstemPeriodeState &P, int Art)
{
    switch (Art) {
    case 0:
        return P.tilstandKassePostering();
    case 1:
        return P.tilstandOmPostering();
    case 2:
        return P.tilstandRetPostering();
    default:
        return P.tilstandInternPostering();
    }
}

bool Markeret(const TTjekOgLaasAfstemPeriodeState &P, int Art)
{
    switch (Art) {
    case 0:
        return P.erMarkeretKassePostering();
    case 1:
        return P.erMarkeretOmPostering();
    case 2:
        return P.erMarkeretRetPostering();
    default:
        return P.erMarkeretInternPostering();
    }
}

void SaetArt(TTjekOgLaasAfstemPeriodeState &P, int Art, QChar Tilstand)
{
    const bool laast = Tilstand == u'L';
    switch (Art) {
    case 0:
        P.setTilstandKassePostering(Tilstand);
        P.setErLaastKassePostering(laast);
        break;
    case 1:
        P.setTilstandOmPostering(Tilstand);
        P.setErLaastOmPostering(laast);
        break;
    case 2:
        P.setTilstandRetPostering(Tilstand);
        P.setErLaastRetPostering(laast);
        break;
    default:
        P.setTilstandInternPostering(Tilstand);
        P.setErLaastInternPostering(laast);
        break;
    }
}

constexpr int kAntalArter = int(std::size(kArter));
constexpr int kTjekKasse = 0;
constexpr int kRet = 2;

const QString kCName = QStringLiteral("TjekOgLaasAfstemPeriodeState");

// The property's reconciliation periods in date order: the months of its accounting years that are not
// locked, up to the end of its last reconciliation.
TjekOgLaasAfstemPeriodeStateArray Perioder(sqlite3 *Db, int SystemNummer)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    TjekOgLaasAfstemPeriodeStateArray perioder;
    const int afstemt = SidsteAfstemning(Db, SystemNummer);
    if (afstemt == 0)
        return perioder;
    TSqlStatement aar(Db,
        "SELECT fra_dato, til_dato FROM kasse_regnskabsaar WHERE system_nummer = ?1 AND laast = 0 AND fra_dato <= ?2 "
        "ORDER BY fra_dato");
    aar.Bind(1, SystemNummer).Bind(2, afstemt);
    while (aar.Step()) {
        const QDate slutAar = Hovedmodul::AfDato(int(aar.Int(1)));
        for (QDate start = Hovedmodul::AfDato(int(aar.Int(0))); start <= slutAar;
             start = QDate(start.year(), start.month(), 1).addMonths(1)) {
            const QDate slut = std::min(slutAar, QDate(start.year(), start.month(), start.daysInMonth()));
            if (Hovedmodul::Dato(slut) > afstemt)
                return perioder;
            auto p = std::make_shared<TTjekOgLaasAfstemPeriodeState>();
            p->setId(QStringLiteral("%1:%2").arg(SystemNummer).arg(Hovedmodul::Dato(start)));
            p->setFraDato(Hovedmodul::Dato(start));
            p->setTilDato(Hovedmodul::Dato(slut));
            // A period that a run of the server left checked is checked for every kind, as the questions
            // of a change in it say.
            TSqlStatement koersel(Db,
                "SELECT 1 FROM kasse_periodetilstand WHERE system_nummer = ?1 AND tilstand IN ('B', 'T') "
                "AND fra_dato <= ?3 AND til_dato >= ?2");
            koersel.Bind(1, SystemNummer).Bind(2, Hovedmodul::Dato(start)).Bind(3, Hovedmodul::Dato(slut));
            const QChar standard = koersel.Step() ? QChar(u'T') : QChar(u'A');
            for (int art = 0; art < kAntalArter; ++art)
                SaetArt(*p, art, standard);
            TSqlStatement tilstand(
                Db, "SELECT art, tilstand FROM kasse_tjeklaas WHERE system_nummer = ?1 AND fra_dato = ?2");
            tilstand.Bind(1, SystemNummer).Bind(2, Hovedmodul::Dato(start));
            while (tilstand.Step()) {
                for (int art = 0; art < kAntalArter; ++art) {
                    if (tilstand.Text(0) == QLatin1Char(kArter[art].Kode))
                        SaetArt(*p, art, tilstand.Text(1).at(0));
                }
            }
            perioder.append(p);
        }
    }
    return perioder;
}

// A period as a message names it: "01.12.2025-31.12.2025".
QString AfstemPeriodeTekst(const TTjekOgLaasAfstemPeriodeState &P)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    return Hovedmodul::AfDato(P.fraDato()).toString(format) + u'-' + Hovedmodul::AfDato(P.tilDato()).toString(format);
}

// The stored period that Linie stands for; null when the property has no such period.
const TTjekOgLaasAfstemPeriodeState *Gemt(
    const TjekOgLaasAfstemPeriodeStateArray &Perioder, const TTjekOgLaasAfstemPeriodeState &Linie)
{
    for (const TjekOgLaasAfstemPeriodeState &p : Perioder) {
        if (p->fraDato() == Linie.fraDato() && p->tilDato() == Linie.tilDato())
            return p.get();
    }
    return nullptr;
}

void SaetTilstand(sqlite3 *Db, int SystemNummer, const TTjekOgLaasAfstemPeriodeState &Periode, char Art, char Tilstand)
{
    TSqlStatement(Db,
        "INSERT INTO kasse_tjeklaas (system_nummer, fra_dato, til_dato, art, tilstand) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (system_nummer, fra_dato, art) DO UPDATE SET tilstand = excluded.tilstand")
        .Bind(1, SystemNummer)
        .Bind(2, Periode.fraDato())
        .Bind(3, Periode.tilDato())
        .Bind(4, QString(QLatin1Char(Art)))
        .Bind(5, QString(QLatin1Char(Tilstand)))
        .Run();
}

// The refusal of a marked kind in a line, or none when the action may act on it.
const TFejl *Afvisning(
    int Aktivitet, const TTjekOgLaasAfstemPeriodeState &Linie, const TTjekOgLaasAfstemPeriodeState &Gemt, int Art)
{
    const QChar tilstand = Tilstand(Gemt, Art);
    switch (Aktivitet) {
    case kTjek:
        if (tilstand == u'L')
            return &kLaastKanIkkeTjekkes;
        if (Art != kTjekKasse && !Markeret(Linie, kTjekKasse) && Tilstand(Gemt, kTjekKasse) == u'A')
            return &kKasseIkkeTjekket;
        return nullptr;
    case kLaas:
        return tilstand == u'A' ? &kIkkeTjekket : nullptr;
    case kOphaevLaas:
        return tilstand == u'L' ? nullptr : &kIkkeLaast;
    default:
        return nullptr;
    }
}

void TjekOgLaas(sqlite3 *Db, int Aktivitet, int SystemNummer, bool LaasRettelser,
    const TjekOgLaasAfstemPeriodeStateArray &Linier, generel::InvalidStateStates &Fejlliste)
{
    const TjekOgLaasAfstemPeriodeStateArray perioder = Perioder(Db, SystemNummer);
    // The marks that may not be locked yet make one message that names each period with its kinds.
    generel::InvalidStateState ikkeTjekket;
    QStringList ikkeTjekkede;
    for (const TjekOgLaasAfstemPeriodeState &linie : Linier) {
        const auto &l = Hovedmodul::Given(linie, "Afstemningsperioden");
        const TTjekOgLaasAfstemPeriodeState *gemt = Gemt(perioder, l);
        if (!gemt) {
            Fejlliste.append(Fejl(kPeriodeFindesIkke, l.id(), "fraDato", kCName));
            continue;
        }
        QStringList arter;
        for (int art = 0; art < kAntalArter; ++art) {
            if (!Markeret(l, art))
                continue;
            const TFejl *fejl = Afvisning(Aktivitet, l, *gemt, art);
            if (fejl == &kIkkeTjekket) {
                if (!ikkeTjekket) {
                    ikkeTjekket = Fejl(*fejl, l.id(), kArter[art].Property, kCName);
                    Fejlliste.append(ikkeTjekket);
                }
                arter.append(QString::fromUtf8(kTjekArtNavne[art]));
            } else if (fejl) {
                Fejlliste.append(Fejl(*fejl, l.id(), kArter[art].Property, kCName));
            }
        }
        if (!arter.isEmpty())
            ikkeTjekkede.append(AfstemPeriodeTekst(l) + QStringLiteral(" (") + arter.join(QStringLiteral(", ")) + u')');
    }
    if (ikkeTjekket)
        ikkeTjekket->setAdditionalText({ikkeTjekkede.join(QStringLiteral("; "))});
    if (!Fejlliste.isEmpty())
        return;
    for (const TjekOgLaasAfstemPeriodeState &linie : Linier) {
        const TTjekOgLaasAfstemPeriodeState *gemt = Gemt(perioder, *linie);
        for (int art = 0; art < kAntalArter; ++art) {
            if (!Markeret(*linie, art))
                continue;
            const QChar tilstand = Tilstand(*gemt, art);
            if (Aktivitet == kTjek && tilstand == u'A')
                SaetTilstand(Db, SystemNummer, *gemt, kArter[art].Kode, 'T');
            else if (Aktivitet == kLaas && (art != kRet || LaasRettelser))
                SaetTilstand(Db, SystemNummer, *gemt, kArter[art].Kode, 'L');
            else if (Aktivitet == kOphaevLaas)
                SaetTilstand(Db, SystemNummer, *gemt, kArter[art].Kode, 'T');
        }
    }
}

// Undoes reconciliation and checks from the period that starts on FraDato; the periods before it stay
// reconciled.
void OphaevAfstemning(sqlite3 *Db, int SystemNummer, int FraDato)
{
    const TjekOgLaasAfstemPeriodeStateArray perioder = Perioder(Db, SystemNummer);
    bool findes = false;
    for (const TjekOgLaasAfstemPeriodeState &p : perioder) {
        if (p->fraDato() == FraDato)
            findes = true;
        if (p->fraDato() < FraDato)
            continue;
        for (int art = 0; art < kAntalArter; ++art) {
            if (Tilstand(*p, art) == u'L')
                throw Afvist(kLaastKanIkkeOphaeves, kCName, "fraDato");
        }
    }
    if (!findes)
        throw Afvist(kPeriodeFindesIkke, kCName, "fraDato");
    TSqlStatement(Db, "DELETE FROM kasse_tjeklaas WHERE system_nummer = ?1 AND fra_dato >= ?2")
        .Bind(1, SystemNummer)
        .Bind(2, FraDato)
        .Run();
    TSqlStatement(Db, "DELETE FROM kasse_periodetilstand WHERE system_nummer = ?1 AND til_dato >= ?2")
        .Bind(1, SystemNummer)
        .Bind(2, FraDato)
        .Run();
    const int foerste = perioder.first()->fraDato();
    if (foerste < FraDato) {
        TSqlStatement(Db,
            "INSERT OR IGNORE INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) "
            "VALUES (?1, ?2, ?3, 'A')")
            .Bind(1, SystemNummer)
            .Bind(2, foerste)
            .Bind(3, Hovedmodul::Dato(Hovedmodul::AfDato(FraDato).addDays(-1)))
            .Run();
    }
}

// The refusal of a detail release of the re-postings Type within Periode, or none.
const TFejl *DetailAfvisning(sqlite3 *Db, int SystemNummer, const generel::TPeriodeState &Periode, const QString &Type)
{
    if (Periode.fraDato() > Periode.tilDato())
        return &kPeriodeOmvendt;
    TRegnskabsaar fra;
    TRegnskabsaar til;
    if (!FindRegnskabsaar(Db, SystemNummer, Periode.fraDato(), fra)
        || !FindRegnskabsaar(Db, SystemNummer, Periode.tilDato(), til))
        return &kDatoUdenforRegnskabsaar;
    if (fra.Laast || til.Laast)
        return &kPeriodeLaast;
    const QString kode = Type.trimmed().section(QLatin1Char(' '), -1);
    if (std::none_of(std::begin(kDetailTyper), std::end(kDetailTyper),
            [&kode](const char *Kode) { return kode == QLatin1String(Kode); }))
        return &kPosteringstypeUkendt;
    const TjekOgLaasAfstemPeriodeStateArray perioder = Perioder(Db, SystemNummer);
    const bool laast = std::any_of(perioder.begin(), perioder.end(), [&Periode](const TjekOgLaasAfstemPeriodeState &P) {
        return P->fraDato() <= Periode.tilDato() && P->tilDato() >= Periode.fraDato() && P->erLaastOmPostering();
    });
    return laast ? nullptr : &kIngenLaasteOmposteringer;
}

void FrigivDetail(sqlite3 *Db, int SystemNummer, const generel::TPeriodeState &Periode, const QString &Type,
    const QString &Initialer, generel::InvalidStateStates &Fejlliste)
{
    if (const TFejl *fejl = DetailAfvisning(Db, SystemNummer, Periode, Type)) {
        Fejlliste.append(Fejl(*fejl, Periode.id(), "fraDato", QStringLiteral("PeriodeState")));
        return;
    }
    TSqlStatement(Db,
        "INSERT INTO kasse_detailfrigivelse (system_nummer, fra_dato, til_dato, posteringstype, ajour_dato, "
        "ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, SystemNummer)
        .Bind(2, Periode.fraDato())
        .Bind(3, Periode.tilDato())
        .Bind(4, Type.trimmed().section(QLatin1Char(' '), -1))
        .Bind(5, Hovedmodul::Today())
        .Bind(6, Initialer)
        .Run();
}

} // namespace

void CreateTjekSchema(sqlite3 *Db)
{
    // A period's kind of posting that is checked ('T') or locked ('L'); without a row it is reconciled.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kasse_tjeklaas (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        art TEXT NOT NULL CHECK (art IN ('K', 'O', 'R', 'I')),
        tilstand TEXT NOT NULL CHECK (tilstand IN ('T', 'L')),
        PRIMARY KEY (system_nummer, fra_dato, art)))");
    // Who released the locked detail postings of a kind of re-posting within a period, and when.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kasse_detailfrigivelse (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        posteringstype TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))");
}

void SeedTjekTekster(sqlite3 *Db)
{
    TStandinDatabase::Exec(
        Db, "INSERT OR IGNORE INTO fejltekst_delopgave (delopgave_nr, navn) VALUES (610, 'Kasseregistrering')");
    for (const TFejl &fejl : kKlientTekster)
        GemTekst(Db, fejl);
    for (const TFejl *fejl :
        {&kPeriodeFindesIkke, &kLaastKanIkkeTjekkes, &kKasseIkkeTjekket, &kIkkeTjekket, &kLaastKanIkkeOphaeves,
            &kIkkeLaast, &kPosteringstypeUkendt, &kIngenLaasteOmposteringer, &kFakturaUkendt, &kFakturaMatchet})
        GemTekst(Db, *fejl);
}

void RegisterTjek(TFacade &Facade)
{
    Facade.listPosteringsTilstand(TAccess::Read, [](TCall &C, TFacade::TListPosteringsTilstand &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Perioder(Db, A.systemNummer); });
    });
    Facade.tjekPosteringTilstand(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TTjekPosteringTilstand &A) {
            C.Server.Db.Transaction([&C, &A](sqlite3 *Db) {
                if (int(A.aktivitet) == kOphaevLaas)
                    Sikkerhed::RequireKredsRet(C, Db, A.systemNummer);
                TjekOgLaas(Db, int(A.aktivitet), A.systemNummer, A.laasForNyeRettelser, A.perioder, A.fejl);
            });
        });
    // Only the undoing of locks releases detail postings; the flag and the periods shown make no difference.
    Facade.changePosteringDetail(
        TAccess::Change(Right::DistrictOfProperty("systemNummer")), [](TCall &C, TFacade::TChangePosteringDetail &A) {
            if (int(A.aktivitet) != kOphaevLaas)
                throw EStandinFault::Application(
                    QStringLiteral("Detailposteringer kan kun frigives ved ophævelse af lås."));
            const auto &periode = Hovedmodul::Given(A.periode, "Perioden");
            const QString initialer = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                Sikkerhed::RequireKredsRet(C, Db, A.systemNummer);
                FrigivDetail(Db, A.systemNummer, periode, A.posteringsType, initialer, A.fejl);
            });
        });
    Facade.ophaevAfstemOgTjek(
        TAccess::Change(Right::DistrictOfProperty("systemNummer")), [](TCall &C, TFacade::TOphaevAfstemOgTjek &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) { OphaevAfstemning(Db, A.systemNummer, A.fraDato); });
        });
}

} // namespace Kasseregistrering
