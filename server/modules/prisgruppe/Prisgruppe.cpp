// The price-groups facade: price groups per level with their versions, the column headings of a formula
// and the twelve possible formulas with their guidance and account intervals. The posting rules are in
// PrisgruppeKonteringer.cpp. Every operation wants a logged-on session; changes want the rights of the
// level they change, as the charts do (Kontoplan::RequireRet).

#include <algorithm>
#include <climits>

#include <QDate>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/prisgruppe/Prisgruppe.h"

namespace Prisgruppe {

namespace {

using TFacade = prisgruppe::TPrisgruppeFacadeSkeleton;
using prisgruppe::PrisgruppeState;
using prisgruppe::PrisgruppeStateArray;
using prisgruppe::TPrisgruppeState;

// The objections of Tjek, TjekPeriode and Gem carry this state name together with the price
// group's id, so the same constant goes to all three.
constexpr const char *kCName = "PrisgruppeState";

// Tells which stored values of a price group count as empty; PrisgruppeArt holds a pointer to it.
// The test is by type as well as by value, so a text, a null or a number of another JSON type is
// never empty here, and neither is an ordinary 0.
bool ErTomPrisgruppeVaerdi(std::string_view Key, const boost::json::value &Value)
{
    // Only these two codes are whole numbers. talKode3 is kept as a double, as the demo data's
    // 100000000000.0 + i shows, and so falls through to the test below.
    if (Key == "talKode1" || Key == "talKode2")
        return Value.is_int64() && Value.get_int64() == -2147483647;
    // The comparison is exact: the value counts as empty only if it arrives unchanged, and a
    // rounded or rescaled one would be taken for a real rate.
    return Value.is_double() && Value.get_double() == -1e125;
}

// One formula: its text, what its rates mean on the price-group screen and its accounts on the posting-rule
// screen, the guidance of each kind and the accounts it may be used on.
struct TFormel
{
    // FindFormel looks formulas up by this number, so it must be unique in the table; a second
    // entry with the same number would never be found. The numbers need not be consecutive.
    int Nummer;
    const char *Navn;
    const char *Sats1;
    const char *Konto1;
    const char *Konto2;
    const char *Kontering;
    const char *Prisgruppe;
    // Both ends are included. An account is written as ground account times 100 plus
    // specification, so 341000 to 341099 is ground account 3410 with specifications 0 to 99.
    std::vector<std::pair<int, int>> Intervaller;
};

// The table is built on the first call and lives until the program ends, unchanged. That is why
// FindFormel can hand out pointers into it. The texts are UTF-8 and must be read with
// QString::fromUtf8, or the Danish letters are garbled.
const std::vector<TFormel> &Formler()
{
    static const std::vector<TFormel> formler = {
        {1, "Saldoafskrivning", "Afskr. pct.", "Afskrivning", "Saldo",
            "Beregn-kontoen er anlægskontoen; konto 1 får årets afskrivning.",
            "Sats 1 er afskrivningsprocenten af saldoen.", {{341000, 341099}, {641000, 641099}}},
        {2, "Lineær afskrivning", "Levetid år", "Afskrivning", "Scrapværdi",
            "Beregn-kontoen er anlægskontoen; konto 1 får årets afskrivning.",
            "Sats 1 er levetiden i år, sats 2 scrapværdien.", {{641000, 641099}}},
        {3, "Forrentning", "Rente pct.", "Renter", "Modkonto", "Grundlag 1 er de konti, der forrentes.",
            "Sats 1 er renten i procent pr. år.", {{501000, 511099}}},
        {4, "Mængde gange pris", "Pris pr. enhed", "Mængde", "Modkonto", "Konto 1 holder mængden.",
            "Sats 1 er prisen pr. enhed, antal enheder mængden.", {{101000, 131099}}},
        {5, "Køb, mængde gange pris", "Pris pr. enhed", "Mængde", "Modkonto", "Konto 1 holder den købte mængde.",
            "Sats 1 er prisen pr. enhed.", {{201000, 231099}}},
        {6, "Procent af grundlag", "Procent", "Modkonto", "Konto 2", "Grundlag 1 er de konti, procenten tages af.",
            "Sats 1 er procenten.", {{101000, 799999}}},
        {7, "Fast beløb", "Beløb", "Modkonto", "Konto 2", "Beregn-kontoen får beløbet hvert år.", "Sats 1 er beløbet.",
            {{101000, 799999}}},
        {8, "Feriepenge af løn", "Procent", "Skyldige feriepenge", "Konto 2", "Grundlag 1 er lønkontiene.",
            "Sats 1 er feriepengeprocenten.", {{401000, 411099}}},
        {9, "Moms af grundlag", "Momssats", "Momskonto", "Konto 2", "Grundlag 1 er de momspligtige konti.",
            "Sats 1 er momssatsen i procent.", {{651000, 652099}}},
        {10, "Privat andel", "Privat pct.", "Privat forbrug", "Konto 2", "Konto 1 får den private andel.",
            "Sats 1 er den private andel i procent.", {{301000, 331099}, {711000, 711099}}},
        {11, "Tilskud pr. enhed", "Tilskud pr. ha", "Areal", "Konto 2", "Konto 1 holder arealet.",
            "Sats 1 er tilskuddet pr. enhed.", {{131000, 131099}}},
        {12, "Lagerregulering", "Pris pr. enhed", "Lager primo", "Lager ultimo",
            "Konto 1 og 2 er lagerets primo- og ultimokonti.", "Sats 1 er prisen pr. enhed på lageret.",
            {{101000, 231099}}},
        // Numbered apart from the others, as the server's formulas are: a number between two is no formula.
        {20, "Kursregulering af værdipapirer", "Kurs", "Kursregulering", "Beholdning",
            "Konto 1 får årets kursregulering.", "Diverse 1 er papirets ISIN-kode.", {{521000, 521099}}},
    };
    return formler;
}

// The jump to a formula number of the possible-formulas dialog.
constexpr int kFormelIkkeFundet = 1126024;
constexpr int kIngenFormelOver = 1126034;

// Stores the texts for the two codes above. The area number is taken from the code itself:
// (1126024 - 1000000) / 1000 is 126 in whole-number division. Both codes must stay in the same
// thousand for the one area to cover them.
void SeedFormelFejltekster(sqlite3 *Db)
{
    Hovedmodul::GemFejltekstOmraade(Db, (kFormelIkkeFundet - 1000000) / 1000, QStringLiteral("Prisgrupper"));
    Hovedmodul::GemFejltekst(Db, kFormelIkkeFundet, 1,
        QString::fromUtf8("Der findes ingen formel med det angivne nummer. Formlen med det nærmeste højere nummer er "
                          "vist."));
    Hovedmodul::GemFejltekst(
        Db, kIngenFormelOver, 1, QString::fromUtf8("Der findes ingen formel med det angivne eller et højere nummer."));
}

// Finds an exact number only; 13 to 19 give null just as 0 or 21 do. Callers must handle null: the
// headings fall back to general words and FormelMulig answers false. The pointer belongs to the
// table and is not to be deleted.
const TFormel *FindFormel(int Nummer)
{
    for (const TFormel &f : Formler()) {
        if (f.Nummer == Nummer)
            return &f;
    }
    return nullptr;
}

// The price group of its rows as a level sees them.
PrisgruppeState Vaerdi(const std::vector<TRaekke> &Raekker)
{
    // There must be at least one row, since front() of an empty vector is undefined. Svar and
    // PrisgruppeTekst test for that before they call.
    boost::json::object json = Effektiv(PrisgruppeArt, Raekker);
    // The number and the level letter are not among the members listed in PrisgruppeArt, so they
    // are added by hand from the first row before the object is decoded.
    json["prisgruppeNummer"] = Raekker.front().Noegle;
    json["prisgruppeNummerNiv"] = JsonText(QString(Raekker.front().Niveau.Bogstav()));
    return Decoded<PrisgruppeState>(std::move(json));
}

// The answer of a change: the price group as the level now sees it, or one with an empty id for none.
PrisgruppeState Svar(const std::vector<TRaekke> &Raekker)
{
    // Callers get a state object in either case, never a null pointer.
    return Raekker.empty() ? std::make_shared<TPrisgruppeState>() : Vaerdi(Raekker);
}

// Reads one page of price groups on either side of Start, which is itself left out. With the demo
// groups in force at national level, Start 100 and Antal 3 give 110, 120 and 130 forwards, and 70,
// 80 and 90 backwards.
PrisgruppeStateArray List(sqlite3 *Db, const TNiveau &Niveau, int Dato, int Start, int Antal, bool Fremad)
{
    // Start is widened to 64 bits before 1 is added or subtracted, so the largest and smallest int
    // do not overflow.
    const auto alle = RaekkerGaeldende(
        Db, PrisgruppeArt, Niveau, Dato, Fremad ? qint64(Start) + 1 : 0, Fremad ? qint64(INT_MAX) : qint64(Start) - 1);
    // A negative Antal is raised to 0 before the cast; as an unsigned size it would become huge
    // and return the whole list.
    const std::size_t antal = std::min(alle.size(), std::size_t(std::max(Antal, 0)));
    // Going backwards, the page is the tail of the rows found, those nearest to Start, still in
    // rising order. In the example above nine groups, 10 to 90, are found, and 9 - 3 = 6 makes 70
    // the first. This relies on the rows coming sorted by number.
    const std::size_t fra = Fremad ? 0 : alle.size() - antal;
    PrisgruppeStateArray result;
    for (std::size_t i = fra; i < fra + antal; ++i)
        result.append(Vaerdi(alle[i]));
    return result;
}

// The objections to a price group sent: its number, dates and period, and below national level a number the
// levels above know at its start.
void Tjek(sqlite3 *Db, const TNiveau &Niveau, const TPrisgruppeState &P, generel::InvalidStateStates &Fejl)
{
    if (P.prisgruppeNummer() < 1 || P.prisgruppeNummer() > 999999)
        Fejl.append(Indvending(kCName, P.id(), "prisgruppeNummer", kPrisgruppeNummerUgyldigt));
    TjekPeriode(kCName, P.id(), P.fraDato(), P.tilDato(), Fejl);
    // The look-up above waits until the list of objections is empty, so it runs only with a number
    // and a period that have passed the checks. A national price group has no level above to be
    // known at.
    if (!Niveau.IsLand() && Fejl.isEmpty()) {
        const TNiveau over = Niveau.Overliggende().back();
        // The number is looked up at the start date of the version sent, not at the date the
        // screen shows.
        if (RaekkerGaeldende(Db, PrisgruppeArt, over, P.fraDato(), P.prisgruppeNummer()).empty())
            Fejl.append(Indvending(kCName, P.id(), "prisgruppeNummer", kPrisgruppeUkendt));
    }
}

// Refuses in two ways. A missing right or a bad code throws and ends the call, while objections to
// the fields are gathered in Fejl and answered with an empty price group, so the caller must look
// at Fejl to know whether anything was stored. The right is checked before the contents.
PrisgruppeState GemPrisgruppe(TCall &C, sqlite3 *Db, int SystemNummer, int KredsNummer, int Dato,
    const PrisgruppeState &Sendt, generel::InvalidStateStates &Fejl)
{
    const TPrisgruppeState &p = Hovedmodul::Given(Sendt, "Prisgruppen");
    const TNiveau niveau = Niveau(Db, KredsNummer, SystemNummer);
    Kontoplan::RequireRet(C, Db, niveau);
    // The yes/no code is J, N or none; anything else is refused before anything is stored.
    const QChar kode = p.janejKode();
    // Small letters are refused too. The null character is let through beside the blank, as both
    // mean that no code was given.
    if (!(kode == u'J' || kode == u'N' || kode == u' ' || kode.isNull()))
        throw Kontoplan::Refusal(kJaNejUgyldig);
    Tjek(Db, niveau, p, Fejl);
    if (!Fejl.isEmpty())
        return std::make_shared<TPrisgruppeState>();
    // Gem gets the whole state in encoded form and may add objections of its own. It then returns
    // no rows, and the answer is an empty price group, as when Tjek objects.
    const auto gemt
        = Prisgruppe::Gem(C, Db, PrisgruppeArt, p.prisgruppeNummer(), niveau, Encoded(Sendt), Dato, Fejl, kCName);
    return gemt ? Svar(*gemt) : std::make_shared<TPrisgruppeState>();
}

// Reading goes through With, while each change runs in a Transaction with its check of rights
// inside it. The rights given at registration are the first, coarser gate; RequireRet then tests
// the very level that is changed.
void RegisterPrisgrupper(TFacade &F)
{
    F.listPrisgrupper(TAccess::Read, [](TCall &C, TFacade::TListPrisgrupper &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return List(Db, Niveau(Db, A.kredsNummer, A.systemNummer), A.dato, A.startNummer, A.antal, A.fremad);
        });
    });
    F.savePrisgruppe(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSavePrisgruppe &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemPrisgruppe(C, Db, A.systemNummer, A.kredsNummer, A.dato, A.prisgruppe, A.invalidStates);
            });
        });
    // Registered for all user groups, because the level is known only once the id has been read.
    // RequireRet below is therefore the check that decides, and it must stay ahead of Stop.
    F.stopPrisgruppe(TAccess::Change(Right::Types(UserGroup::All).Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TStopPrisgruppe &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TPrisgruppeState &p = Hovedmodul::Given(A.prisgruppe, "Prisgruppen");
                // Only the id of the price group sent is used; its other fields have no effect. An
                // id that cannot be read is refused in the same way as a version that Stop does
                // not find.
                const std::optional<TId> id = LaesId(PrisgruppeArt, p.id());
                if (!id)
                    throw Kontoplan::Refusal(kVersionUkendt);
                // The id names the level that defines the version.
                Kontoplan::RequireRet(C, Db, id->Niveau);
                if (!Stop(Db, PrisgruppeArt, id->Noegle, id->Niveau, 0, A.dato))
                    throw Kontoplan::Refusal(kVersionUkendt);
                // Read again after the stop, at the level of the id and on the stop date. When no
                // rows are in force then, Svar gives a price group with an empty id.
                return Svar(RaekkerGaeldende(Db, PrisgruppeArt, id->Niveau, A.dato, id->Noegle));
            });
        });
    F.sletPrisgruppe(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TSletPrisgruppe &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Kontoplan::RequireRet(C, Db, Land());
                SletAlle(Db, PrisgruppeArt, A.prisgruppeNummer, A.prisgruppeNummer);
            });
        });
    // Unlike stopPrisgruppe, the level comes from the district and property in the call and not
    // from an id, so the right can already be tied to the place at registration.
    F.sletPrisgruppeVersion(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSletPrisgruppeVersion &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = Niveau(Db, A.kredsNummer, A.systemNummer);
                Kontoplan::RequireRet(C, Db, niveau);
                return Svar(SletVersion(Db, PrisgruppeArt, A.prisgruppeNummer, niveau, A.dato));
            });
        });
}

// These three handlers answer from the formula table and fixed texts alone and never touch the
// database. An unknown formula number is no error: the headings then use general words.
void RegisterOverskrifter(TFacade &F)
{
    F.hentPrisgruppeOverskrift(TAccess::Read, [](TCall &, TFacade::THentPrisgruppeOverskrift &A) {
        const TFormel *formel = FindFormel(A.formel);
        auto o = std::make_shared<prisgruppe::TPrisgruppeOverskriftState>();
        // The id is built from the request, so the same formula and price group give the same id:
        // formula 1 and price group 100 give "PO1:100". The posting-rule headings below use "KO"
        // with formula and account.
        o->setId(QStringLiteral("PO%1:%2").arg(A.formel).arg(A.prisgruppeNummer));
        // Of the rates, only the first has a heading that depends on the formula. Formula 2 gives
        // "Levetid år" and an unknown one "Talværdi 1", both above the fixed second line "Sats 1".
        o->setSats1Linie1(formel ? QString::fromUtf8(formel->Sats1) : QStringLiteral("Talværdi 1"));
        o->setSats1Linie2(QStringLiteral("Sats 1"));
        o->setSats2Linie1(QStringLiteral("Talværdi 2"));
        o->setSats2Linie2(QStringLiteral("Sats 2"));
        o->setSats3Linie1(QStringLiteral("Talværdi 3"));
        o->setSats3Linie2(QStringLiteral("Sats 3"));
        o->setSats4Linie1(QStringLiteral("Talværdi 4"));
        o->setSats4Linie2(QStringLiteral("Sats 4"));
        o->setJaNejLinie1(QStringLiteral("Kode"));
        o->setJaNejLinie2(QStringLiteral("J/N"));
        o->setTalKode1Linie1(QStringLiteral("Talkode 1"));
        o->setTalKode2Linie1(QStringLiteral("Talkode 2"));
        o->setTalKode3Linie1(QStringLiteral("Talkode 3"));
        o->setDiverse1Linie1(QStringLiteral("Diverse"));
        A.Result = o;
    });
    F.hentKonteringOverskrift(TAccess::Read, [](TCall &, TFacade::THentKonteringOverskrift &A) {
        const TFormel *formel = FindFormel(A.formel);
        auto o = std::make_shared<prisgruppe::TKonteringOverskriftState>();
        o->setId(QStringLiteral("KO%1:%2").arg(A.formel).arg(A.konto));
        // Both account headings follow the formula: formula 12 gives "Lager primo" and "Lager
        // ultimo", where an unknown one repeats "Konto 1" and "Konto 2" on both lines.
        o->setKonto1Linie1(formel ? QString::fromUtf8(formel->Konto1) : QStringLiteral("Konto 1"));
        o->setKonto1Linie2(QStringLiteral("Konto 1"));
        o->setKonto2Linie1(formel ? QString::fromUtf8(formel->Konto2) : QStringLiteral("Konto 2"));
        o->setKonto2Linie2(QStringLiteral("Konto 2"));
        o->setGrundlagFra1Linie1(QStringLiteral("Grundlag 1"));
        o->setGrundlagFra1Linie2(QStringLiteral("Fra"));
        o->setGrundlagTil1Linie2(QStringLiteral("Til"));
        o->setGrundlagFra2Linie1(QStringLiteral("Grundlag 2"));
        o->setGrundlagFra2Linie2(QStringLiteral("Fra"));
        o->setGrundlagTil2Linie2(QStringLiteral("Til"));
        A.Result = o;
    });
    F.visMuligeFormler(TAccess::Read, [](TCall &, TFacade::TVisMuligeFormler &A) {
        // Joins the two parts into the form the intervals use. Ground account 3410 with
        // specification 5 becomes 341005, for which formulas 1, 6 and 7 are offered.
        const int konto = A.grundkonto * 100 + A.specifikation;
        for (const TFormel &f : Formler()) {
            // With alleFormler set, the account is not looked at and the whole table is returned
            // in its own order.
            if (!A.alleFormler && !FormelMulig(f.Nummer, konto))
                continue;
            auto m = std::make_shared<prisgruppe::TMuligeFormlerState>();
            m->setId(QStringLiteral("F%1").arg(f.Nummer));
            m->setFormelnummer(f.Nummer);
            // The value chooses which guidance follows the title line: 1 the one for posting
            // rules, 2 the one for price groups. With any other value the description is the title
            // alone.
            switch (int(A.vejledning)) {
            case 1:
                m->setBeskrivelse({QStringLiteral("Formel %1: %2").arg(f.Nummer).arg(QString::fromUtf8(f.Navn)),
                    QString::fromUtf8(f.Kontering)});
                break;
            case 2:
                m->setBeskrivelse({QStringLiteral("Formel %1: %2").arg(f.Nummer).arg(QString::fromUtf8(f.Navn)),
                    QString::fromUtf8(f.Prisgruppe)});
                break;
            default:
                m->setBeskrivelse({QStringLiteral("Formel %1: %2").arg(f.Nummer).arg(QString::fromUtf8(f.Navn))});
            }
            generel::KontoNummerIntervalStates intervaller;
            // Splits each end back into ground account and specification, the reverse of the sum
            // above: 341099 gives 3410 and 99. The formula's full intervals are sent, not just the
            // one that matched.
            for (const auto &[fra, til] : f.Intervaller) {
                auto i = std::make_shared<generel::TKontoNummerIntervalState>();
                i->setKontoGrundKontoFra(fra / 100);
                i->setKontoSpecifikationFra(fra % 100);
                i->setKontoGrundKontoTil(til / 100);
                i->setKontoSpecifikationTil(til % 100);
                intervaller.append(i);
            }
            m->setKontointervaller(intervaller);
            A.Result.append(m);
        }
    });
}

// All three groups of operations are registered on the one facade object, the posting rules' from
// their own file, so an operation added to any of them needs no change here.
void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    RegisterPrisgrupper(facade);
    RegisterOverskrifter(facade);
    RegisterKonteringer(facade);
}

void SeedDemo(sqlite3 *Db)
{
    SeedPrisgrupper(Db);
    SeedKonteringer(Db);
    SeedPrisgruppeFejltekster(Db);
    SeedFormelFejltekster(Db);
}

} // namespace

// The description of price groups that the shared row functions are given: the kind letter, the
// state's structure, the members a row may hold and the test for empty values. A new field of the
// price group that is to be stored must be added to this list.
const TArt PrisgruppeArt{'P', TPrisgruppeState::Struct,
    {"fraDato", "tilDato", "aktiv", "prisgruppeTekst", "sats1", "sats2", "sats3", "sats4", "antalEnheder", "janejKode",
        "talKode1", "talKode2", "talKode3", "diverse1"},
    "prisgruppeNiv", &ErTomPrisgruppeVaerdi};

// True when any interval of the formula holds the account, both ends included. Formula 10 takes
// 711050 through its second interval but not 500000. A number without a formula gives false, so
// callers need not check it first.
bool FormelMulig(int Formel, int Konto)
{
    const TFormel *f = FindFormel(Formel);
    if (!f)
        return false;
    return std::any_of(f->Intervaller.begin(), f->Intervaller.end(),
        [Konto](const std::pair<int, int> &I) { return I.first <= Konto && Konto <= I.second; });
}

// Gives a null string when the level has no such price group on the date. The empty case must be
// caught before Vaerdi, which reads the first row.
QString PrisgruppeTekst(sqlite3 *Db, const TNiveau &Niveau, int Dato, int Nummer)
{
    const std::vector<TRaekke> raekker = RaekkerGaeldende(Db, PrisgruppeArt, Niveau, Dato, Nummer);
    return raekker.empty() ? QString() : Vaerdi(raekker)->prisgruppeTekst();
}

// About 150 national price groups, numbers 10 to 1500 in steps of 10, from the start of last year and
// open-ended; every third leaves rate 2 to no level and every fifth the number of units. District 4 sets its
// own rate 1 of 100 and 200; Østergård (10001) its own version of 100.
void SeedPrisgrupper(sqlite3 *Db)
{
    static const char *const kNavne[]
        = {"Maskiner", "Driftsbygninger", "Inventar", "Kvæg", "Svin", "Korn", "Gødning", "Foder", "Brændstof", "Løn"};
    // Dates are whole numbers in the form yyyymmdd, so adding 101 gives 1 January: demo year 2024
    // would give 20230101.
    const int fra = (Hovedmodul::DemoAar() - 1) * 10000 + 101;
    for (int i = 1; i <= 150; ++i) {
        // The level is left at its default, which makes the row a national one.
        TRaekke r;
        r.Noegle = i * 10;
        r.Fra = fra;
        r.AjourDato = fra;
        r.AjourInit = QStringLiteral("DEMO");
        boost::json::object &m = r.Medlemmer;
        m["fraDato"] = fra;
        m["tilDato"] = kAaben;
        m["aktiv"] = JsonText(QStringLiteral("A"));
        m["prisgruppeTekst"] = JsonText(QStringLiteral("%1 %2").arg(QString::fromUtf8(kNavne[i % 10])).arg(i));
        m["sats1"] = double(10 + i % 20);
        // Leaving the member out is not the same as storing 0: group 30 has no rate 2 at all,
        // while group 70 has one of 0.0, since 7 % 7 is 0.
        if (i % 3 != 0)
            m["sats2"] = double(i % 7);
        m["sats3"] = 0.0;
        m["sats4"] = 0.0;
        if (i % 5 != 0)
            m["antalEnheder"] = 1.5 * i;
        m["janejKode"] = JsonText(i % 2 ? QStringLiteral("J") : QStringLiteral("N"));
        m["talKode1"] = i % 100;
        m["talKode2"] = 0;
        // Too large for a 32-bit int, hence a double, which still holds these whole numbers
        // exactly.
        m["talKode3"] = 100000000000.0 + i;
        m["diverse1"] = JsonText(QStringLiteral(" "));
        StoreRaekke(Db, PrisgruppeArt, r);
    }
    // Stores a version that holds rate 1 and nothing else; the other members are absent and so
    // left to the levels above. Price group 100 thereby has rate 20 nationally (10 + 10 % 20),
    // 22.5 in district 4 and 25 on the one property.
    const auto egen = [&](int Nummer, const TNiveau &N, double Sats1, const char *Init) {
        TRaekke r;
        r.Noegle = Nummer;
        r.Niveau = N;
        r.Fra = fra;
        r.AjourDato = fra;
        r.AjourInit = QLatin1String(Init);
        r.Medlemmer["sats1"] = Sats1;
        StoreRaekke(Db, PrisgruppeArt, r);
    };
    constexpr int kKreds = 4;
    constexpr int kOestergaard = 5001;
    // The -1 in place of a property makes this the district's own version.
    egen(100, TNiveau{kKreds, -1}, 22.5, "KREDS");
    egen(200, TNiveau{kKreds, -1}, 17.5, "KREDS");
    egen(100, TNiveau{kKreds, kOestergaard}, 25.0, "DEMO");
}

// Stores the message texts of both screens. A code's area is its thousands without the leading
// million, so 1125013 belongs to area 125 and 1126011 to area 126; a code in a new thousand would
// need an area of its own.
void SeedPrisgruppeFejltekster(sqlite3 *Db)
{
    struct TPrisgruppeTekst
    {
        int Kode;
        const char *Tekst;
    };
    // Where a refusal constant exists, its code and text are taken from it, so the stored text and
    // the one thrown, such as kJaNejUgyldig in GemPrisgruppe, cannot drift apart. The order of the
    // %s marks is the order in which values have to be filled in.
    static const TPrisgruppeTekst kTekster[] = {
        {1125001, "Prisgruppen kan ikke gemmes. Ret linien, eller fortryd rettelsen."},
        {kJaNejUgyldig.Code, kJaNejUgyldig.Text},
        {1125013, "Vil du slette versionen fra %s til %s af prisgruppe %s?"},
        {1125016, "Vil du stoppe prisgruppe %s pr. %s?"},
        {1125018, "Vil du slette prisgruppe %s på alle niveauer?"},
        {1125020, "Versionen er oprettet på et andet niveau og kan ikke slettes her."},
        {1126001, "Sammenhængen kan ikke gemmes. Ret linien, eller fortryd rettelsen."},
        {1126004, "Ingen sammenhæng bruger kontoen som indholdskonto."},
        {1126011, "Vil du stoppe sammenhængen for konto %s til %s, formel %s, pr. %s?"},
        {1126012, "Vil du slette alle sammenhænge på grundkonto %s?"},
        {1126013, "Vil du slette sammenhængen for konto %s til %s, formel %s?"},
        {1126014, "Vil du slette versionen fra %s til %s af sammenhængen for konto %s, formel %s?"},
        {1126020, "Sammenhængen er oprettet på et andet niveau og kan ikke slettes her."},
        {kSpecifikationerOmvendt.Code, kSpecifikationerOmvendt.Text},
        {1126035,
            "Der er flere sammenhænge på grundkontoen af konto %s, formel %s. Angiv de specifikationer, der "
            "skal slettes pr. %s."},
        {1126036, "Angiv de specifikationer af konto %s, formel %s, der skal stoppes pr. %s."},
    };
    Hovedmodul::GemFejltekstOmraade(Db, 125, QStringLiteral("Prisgrupper"));
    Hovedmodul::GemFejltekstOmraade(Db, 126, QStringLiteral("Kontering af prisgrupper"));
    for (const TPrisgruppeTekst &t : kTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
}

} // namespace Prisgruppe

// The extern declaration is needed: a const object at namespace scope is otherwise local to its
// own source file, and the linker could not find the module from elsewhere.
extern const TStandinModule PrisgruppeModule;
const TStandinModule PrisgruppeModule
    = {"prisgruppe", &Prisgruppe::RegisterHandlers, &Prisgruppe::CreateSchema, &Prisgruppe::SeedDemo};
