// The statement facade: the task choice of a property, kept per property with every member as a JSON
// object under the members' wire keys; the statement tasks that the task choices open, one per period
// and area in use; the neutral answers of the master-data change flags and the status information, as
// the stand-in computes no statements; and the start of a statement at its first picture.

#include <QDate>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_s.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/opgoerelse/OpgoerelseOpfrisk.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"

namespace Opgoerelse {

namespace {

using opgoerelse::OpgavevalgState;
using opgoerelse::TOpgavevalgState;

// Refusals; their texts are the server's error texts of area 501.
constexpr int kPeriodeMangler = 1501001;
constexpr int kLikviditetSammen = 1501011;
constexpr int kIngenOpgave = 1501012;
constexpr int kPeriodeUgyldig = 1501054;
constexpr int kAndenEjendom = 1501120;
constexpr int kIntetOpgavevalg = 1501121;
constexpr int kOpgavevalgAendret = 1501122;
constexpr int kOpgoerelsestypeUgyldig = 1501123;

constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS opgavevalg (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL UNIQUE REFERENCES ejendom,
        medlemmer TEXT NOT NULL))",
    // A statement task: its state, and the other members as a JSON object (taken from the task choice
    // that last named its period and area).
    R"(CREATE TABLE IF NOT EXISTS opgoerelsesopgave (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        omraade TEXT NOT NULL,
        tilstand_opgoerelse TEXT NOT NULL,
        tilstand_faerdiggoerelse TEXT NOT NULL,
        medlemmer TEXT NOT NULL,
        PRIMARY KEY (system_nummer, dato_fra, dato_til, omraade)))",
};

// The areas in their wire order, with the in-use flag of each.
struct TOmraade
{
    const char *Navn;
    bool (TOpgavevalgState::*IBrug)() const;
};

constexpr TOmraade kOmraader[] = {
    {"Moms", &TOpgavevalgState::momsIBrug},
    {"Skat", &TOpgavevalgState::skatIBrug},
    {"Drift", &TOpgavevalgState::driftIBrug},
    {"Likv", &TOpgavevalgState::likvIBrug},
};

constexpr const char *kOmraadeOrden
    = "CASE omraade WHEN 'Moms' THEN 1 WHEN 'Skat' THEN 2 WHEN 'Drift' THEN 3 WHEN 'Likv' THEN 4 ELSE 5 END";

constexpr char kLaast[] = "L";

template<class T>
std::string Encoded(const std::shared_ptr<T> &State)
{
    boost::json::value v;
    Wire::Encode(T::WireType, &State, v);
    return boost::json::serialize(v);
}

template<class T>
std::shared_ptr<T> Decoded(const QString &Json)
{
    const boost::json::value v = boost::json::parse(Json.toStdString());
    std::shared_ptr<T> state;
    Wire::Decode(T::WireType, &v, &state, rpDefault);
    return state;
}

bool IsDato(int Dato)
{
    return Dato == 0 || Hovedmodul::AfDato(Dato).isValid();
}

} // namespace

void CheckEjendom(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, Hovedmodul::kEjendomUkendt);
}

OpgavevalgState StoredOpgave(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT id, medlemmer FROM opgavevalg WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        return nullptr;
    OpgavevalgState opgave = Decoded<TOpgavevalgState>(q.Text(1));
    opgave->setId(Hovedmodul::IdOfRow(q.Int(0)));
    return opgave;
}

void CheckPeriode(sqlite3 *Db, int Fra, int Til)
{
    if (!IsDato(Fra) || !IsDato(Til) || (Fra != 0 && Til != 0 && Til < Fra))
        throw Hovedmodul::Refusal(Db, kPeriodeUgyldig);
}

OpgavevalgState Stamopl(sqlite3 *Db, int SystemNummer, int Fra, int Til, const TOpgavevalgState &Opgave)
{
    CheckEjendom(Db, SystemNummer);
    CheckPeriode(Db, Fra, Til);
    const OpgavevalgState gemt = StoredOpgave(Db, SystemNummer);
    auto result = std::make_shared<TOpgavevalgState>(gemt ? *gemt : Opgave);
    result->setId(Opgave.id());
    result->setSystemNummer(SystemNummer);
    result->setOpgoerelseFradato(Fra);
    result->setOpgoerelseTildato(Til);
    result->setMomsIBrug(Opgave.momsIBrug());
    result->setSkatIBrug(Opgave.skatIBrug());
    result->setDriftIBrug(Opgave.driftIBrug());
    result->setLikvIBrug(Opgave.likvIBrug());
    return result;
}

namespace {

void CheckOpgave(sqlite3 *Db, const TOpgavevalgState &O)
{
    if (O.opgoerelseFradato() == 0 || O.opgoerelseTildato() == 0 || O.opgoerelseSidsteFradato() == 0
        || O.opgoerelseSidsteTildato() == 0)
        throw Hovedmodul::Refusal(Db, kPeriodeMangler);
    CheckPeriode(Db, O.opgoerelseFradato(), O.opgoerelseTildato());
    CheckPeriode(Db, O.opgoerelseSidsteFradato(), O.opgoerelseSidsteTildato());
    CheckPeriode(Db, O.primoFradato(), O.primoTildato());
    CheckPeriode(Db, O.primoSidsteFradato(), O.primoSidsteTildato());
    if (!O.momsIBrug() && !O.skatIBrug() && !O.driftIBrug() && !O.likvIBrug())
        throw Hovedmodul::Refusal(Db, kIngenOpgave);
    if (O.likvIBrug() && (O.driftIBrug() || O.skatIBrug()))
        throw Hovedmodul::Refusal(Db, kLikviditetSammen);
    const QChar type = O.genOpgoerelsestype();
    if (!type.isNull() && type != QLatin1Char(' ') && !QStringLiteral("ABC").contains(type))
        throw Hovedmodul::Refusal(Db, kOpgoerelsestypeUgyldig);
}

// The statement task of an area as the task choice sets it up.
opgoerelse::OpgoerelsesopgaveState OpgaveAf(const TOpgavevalgState &O, const QString &Omraade)
{
    auto t = std::make_shared<opgoerelse::TOpgoerelsesopgaveState>();
    t->setIBrug(true);
    t->setDatoFra(O.opgoerelseFradato());
    t->setDatoTil(O.opgoerelseTildato());
    t->setOpgoerelsesomraade(Omraade);
    if (Omraade == QLatin1String("Moms")) {
        t->setSted(O.momsSted());
        t->setVirksomhedsType(O.momsVirktype());
        t->setErIs(O.momsIs());
        t->setIsDeltager(O.momsIsDeltager());
        t->setKodeLandmand(O.momsLandmandsOpgave());
        t->setSelskab(O.momsSelskab());
    } else if (Omraade == QLatin1String("Skat")) {
        t->setVirksomhedsType(O.skatVirktype());
        t->setBeskatningsform(O.skatBeskatningsform());
        t->setErIs(O.skatIs());
        t->setIsDeltager(O.skatIsDeltager());
        t->setStatistik(O.skatstatistik());
        t->setKontrolTs(O.skatKontrolts());
        t->setKodeLandmand(O.skatLandmandsOpgave());
        t->setSelskab(O.skatSelskab());
    } else if (Omraade == QLatin1String("Drift")) {
        t->setSted(O.driftsted());
        t->setProduktionsgren(O.driftPGren());
        t->setOmfang(O.driftProdOmfang());
        t->setVirksomhedsType(O.driftVirktype());
        t->setErIs(O.driftIs());
        t->setIsDeltager(O.driftIsDeltager());
        t->setStatistik(O.driftStatistik());
        t->setFoeiStatistik(O.driftFoeiStatistik());
        t->setProdOmfang(O.driftProdOmfang());
        t->setSammenligningstal(O.driftSammenligningstal());
        t->setAnalyser(O.driftAnalyser());
        t->setKodeLandmand(O.driftLandmandsOpgave());
        t->setSelskab(O.driftSelskab());
        t->setAlmindelig(O.driftAlmKontrolNiv());
    } else {
        t->setVirksomhedsType(O.likvVirktype());
        t->setErIs(O.likvIs());
        t->setIsDeltager(O.likvIsDeltager());
        t->setKodeLandmand(O.likvLandmandsOpgave());
        t->setSelskab(O.likvSelskab());
    }
    return t;
}

// The tasks of the areas in use for the task choice's statement period; an existing task keeps its
// state and takes the task choice's settings.
void GemOpgaver(sqlite3 *Db, int SystemNummer, const TOpgavevalgState &O, const char *Tilstand = "")
{
    for (const TOmraade &omraade : kOmraader) {
        if (!(O.*omraade.IBrug)())
            continue;
        const QString navn = QString::fromLatin1(omraade.Navn);
        TSqlStatement(Db,
            "INSERT INTO opgoerelsesopgave (system_nummer, dato_fra, dato_til, omraade, tilstand_opgoerelse, "
            "tilstand_faerdiggoerelse, medlemmer) VALUES (?1, ?2, ?3, ?4, ?5, ?5, ?6) "
            "ON CONFLICT (system_nummer, dato_fra, dato_til, omraade) DO UPDATE SET medlemmer = ?6")
            .Bind(1, SystemNummer)
            .Bind(2, O.opgoerelseFradato())
            .Bind(3, O.opgoerelseTildato())
            .Bind(4, navn)
            .Bind(5, QString::fromLatin1(Tilstand))
            .Bind(6, QString::fromStdString(Encoded(OpgaveAf(O, navn))))
            .Run();
    }
}

// Stores the task choice under the property's row (a new row when it has none) and answers it as
// stored.
OpgavevalgState GemOpgavevalg(sqlite3 *Db, int SystemNummer, const TOpgavevalgState &Opgave)
{
    auto gemt = std::make_shared<TOpgavevalgState>(Opgave);
    gemt->setId(QString());
    gemt->setSystemNummer(SystemNummer);
    TSqlStatement(Db,
        "INSERT INTO opgavevalg (system_nummer, medlemmer) VALUES (?1, ?2) "
        "ON CONFLICT (system_nummer) DO UPDATE SET medlemmer = ?2")
        .Bind(1, SystemNummer)
        .Bind(2, QString::fromStdString(Encoded(gemt)))
        .Run();
    GemOpgaver(Db, SystemNummer, *gemt);
    return StoredOpgave(Db, SystemNummer);
}

// The tasks of a property that match Where (on the table's columns, system number as ?1), in the order
// of their periods and areas.
opgoerelse::OpgoerelsesopgaveStateArray ListOpgaver(sqlite3 *Db, int SystemNummer, const char *Where)
{
    CheckEjendom(Db, SystemNummer);
    TSqlStatement q(Db,
        std::string("SELECT dato_fra AS datoFra, dato_til AS datoTil, omraade AS opgoerelsesomraade, "
                    "tilstand_opgoerelse AS tilstandOpgoerelse, tilstand_faerdiggoerelse AS tilstandFaerdiggoerelse, "
                    "medlemmer "
                    "FROM opgoerelsesopgave WHERE system_nummer = ?1 ")
            + Where + " ORDER BY dato_fra, dato_til, " + kOmraadeOrden);
    q.Bind(1, SystemNummer);
    opgoerelse::OpgoerelsesopgaveStateArray result;
    while (q.Step()) {
        auto t = Decoded<opgoerelse::TOpgoerelsesopgaveState>(q.Text(5));
        t->setId(QStringLiteral("%1:%2:%3:%4").arg(SystemNummer).arg(q.Int(0)).arg(q.Int(1)).arg(q.Text(2)));
        ReadMembers(q, *t);
        result.append(t);
    }
    return result;
}

// The state of an area's statement task for the period: 0 without a task, 5 locked, 2 checked, else 1.
int OmraadeTilstand(sqlite3 *Db, int SystemNummer, int Fra, int Til, const char *Omraade)
{
    TSqlStatement q(Db,
        "SELECT tilstand_opgoerelse FROM opgoerelsesopgave "
        "WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 AND omraade = ?4");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, QString::fromLatin1(Omraade));
    if (!q.Step())
        return 0;
    const QString tilstand = q.Text(0);
    return tilstand == QLatin1String(kLaast) ? 5 : tilstand == QLatin1String("T") ? 2 : 1;
}

// The code of the statement's first picture (Start) or of the one after the session's picture, for a
// property with a task choice.
QString FoersteBillede(TCall &C, int SystemNummer, bool Start = true)
{
    C.Server.Db.With([SystemNummer](sqlite3 *Db) {
        CheckEjendom(Db, SystemNummer);
        if (!StoredOpgave(Db, SystemNummer))
            throw Hovedmodul::Refusal(Db, kIntetOpgavevalg);
    });
    return OpgoerelseBilleder::NaesteBillede(C, SystemNummer, Start);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    // Without a stored task choice (or without a property, system number 0) the answer has no id, so
    // the client starts a new one.
    facade.hentOpgave(TAccess::Read, [](TCall &C, TFacade::THentOpgave &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            if (A.systemNummer != 0)
                CheckEjendom(Db, A.systemNummer);
            OpgavevalgState opgave = A.systemNummer != 0 ? StoredOpgave(Db, A.systemNummer) : nullptr;
            if (!opgave) {
                opgave = std::make_shared<TOpgavevalgState>();
                opgave->setSystemNummer(A.systemNummer);
            }
            return opgave;
        });
    });

    // The stand-in keeps no master data history: nothing has changed since the save.
    facade.erStamdataAendret(TAccess::Read, [](TCall &C, TFacade::TErStamdataAendret &A) {
        C.Server.Db.With([&A](sqlite3 *Db) { CheckEjendom(Db, A.systemNummer); });
        A.Result = std::make_shared<opgoerelse::TStamdataAendretInfoState>();
    });

    // A new task choice ("[NEW]" or empty id) takes the place of the property's stored one; any other
    // id must be the stored one's.
    facade.gemOpgave(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TGemOpgave &A) {
        const TOpgavevalgState &opgave = Hovedmodul::Given(A.opgave, "Opgavevalget");
        A.Result = C.Server.Db.Transaction([&A, &opgave](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            CheckOpgave(Db, opgave);
            const qint64 row = Hovedmodul::RowOfId(opgave.id());
            const OpgavevalgState gemt = StoredOpgave(Db, A.systemNummer);
            if (row != 0 && (!gemt || Hovedmodul::RowOfId(gemt->id()) != row))
                throw Hovedmodul::Refusal(Db, kAndenEjendom);
            return GemOpgavevalg(Db, A.systemNummer, opgave);
        });
    });

    // Amends the stored task choice, which must still be the one the caller last loaded or saved.
    facade.retOpgave(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TRetOpgave &A) {
        const TOpgavevalgState &gammel = Hovedmodul::Given(A.gammelOpgave, "Det gemte opgavevalg");
        const TOpgavevalgState &opgave = Hovedmodul::Given(A.opgave, "Opgavevalget");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            const OpgavevalgState gemt = StoredOpgave(Db, A.systemNummer);
            if (!gemt)
                throw Hovedmodul::Refusal(Db, kIntetOpgavevalg);
            // The screen's kept copy is an object of its own, with a new id.
            const qint64 row = Hovedmodul::RowOfId(opgave.id());
            if (row != 0 && row != Hovedmodul::RowOfId(gemt->id()))
                throw Hovedmodul::Refusal(Db, kAndenEjendom);
            if (gammel.opgoerelseFradato() != gemt->opgoerelseFradato()
                || gammel.opgoerelseTildato() != gemt->opgoerelseTildato()
                || gammel.opgoerelseSidsteFradato() != gemt->opgoerelseSidsteFradato()
                || gammel.opgoerelseSidsteTildato() != gemt->opgoerelseSidsteTildato())
                throw Hovedmodul::Refusal(Db, kOpgavevalgAendret);
            CheckOpgave(Db, opgave);
            return GemOpgavevalg(Db, A.systemNummer, opgave);
        });
    });

    facade.listOpgoerelsesopgaver(TAccess::Read, [](TCall &C, TFacade::TListOpgoerelsesopgaver &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return ListOpgaver(Db, A.systemNummer, ""); });
    });

    facade.listLaasteOpgoerelsesopgaver(TAccess::Read, [](TCall &C, TFacade::TListLaasteOpgoerelsesopgaver &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListOpgaver(Db, A.systemNummer, "AND (tilstand_opgoerelse = 'L' OR tilstand_faerdiggoerelse = 'L')");
        });
    });

    facade.listOpgoerelsesDriftopgaver(TAccess::Read, [](TCall &C, TFacade::TListOpgoerelsesDriftopgaver &A) {
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return ListOpgaver(Db, A.systemNummer, "AND omraade = 'Drift'"); });
    });

    // The property's task choice when its statement period holds the date and the area is in use.
    facade.hentOpgaverTilOmraadePaaDato(TAccess::Read, [](TCall &C, TFacade::THentOpgaverTilOmraadePaaDato &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            opgoerelse::OpgavevalgStateArray result;
            const OpgavevalgState gemt = StoredOpgave(Db, A.systemNummer);
            if (!gemt || A.dato < gemt->opgoerelseFradato() || A.dato > gemt->opgoerelseTildato())
                return result;
            for (const TOmraade &omraade : kOmraader) {
                if (A.omraade == QLatin1String(omraade.Navn) && ((*gemt).*omraade.IBrug)())
                    result.append(gemt);
            }
            return result;
        });
    });

    // Nothing is checked or noted by the stand-in: no controls, no notes, no state.
    facade.hentStatusoplysningerForStamdata(TAccess::Read, [](TCall &C, TFacade::THentStatusoplysningerForStamdata &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            CheckPeriode(Db, A.fraDato, A.tilDato);
        });
        auto status = std::make_shared<opgoerelse::TStatusoplysningerState>();
        status->setId(QStringLiteral("%1:%2:%3").arg(A.systemNummer).arg(A.fraDato).arg(A.tilDato));
        A.Result = status;
    });

    // The task choice worked out again from the master data: the stand-in keeps no master data of the
    // statement beyond the stored choice, so the areas' settings come from it, the period and the areas
    // in use from the caller's choice, which keeps its id.
    facade.hentStamoplOgOpgaveTilstand(TAccess::Read, [](TCall &C, TFacade::THentStamoplOgOpgaveTilstand &A) {
        const TOpgavevalgState &opgave = Hovedmodul::Given(A.opgave, "Opgavevalget");
        C.Server.Db.With([&](sqlite3 *Db) {
            const OpgavevalgState result = Opgoerelse::Stamopl(Db, A.systemNummer, A.fraDato, A.tilDato, opgave);
            A.tilstandMoms = OmraadeTilstand(Db, A.systemNummer, A.fraDato, A.tilDato, "Moms");
            A.tilstandSkat = OmraadeTilstand(Db, A.systemNummer, A.fraDato, A.tilDato, "Skat");
            A.tilstandDrift = OmraadeTilstand(Db, A.systemNummer, A.fraDato, A.tilDato, "Drift");
            A.tilstandLikv = OmraadeTilstand(Db, A.systemNummer, A.fraDato, A.tilDato, "Likv");
            A.Result = result;
        });
    });

    // The outcome of changed master data is only taken note of.
    facade.stamdataAendretUdfald(TAccess::Read, [](TCall &C, TFacade::TStamdataAendretUdfald &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            CheckPeriode(Db, A.fraDato, A.tilDato);
        });
    });

    // A statement starts at its task's first picture and goes on in the task's order; the stand-in asks
    // nothing.
    // They move the session's own current picture.
    facade.startOpgorelse(
        TAccess::Own, [](TCall &C, TFacade::TStartOpgorelse &A) { A.Result = FoersteBillede(C, A.systemNummer); });
    facade.startOpgorelseMSletStatus(TAccess::Own,
        [](TCall &C, TFacade::TStartOpgorelseMSletStatus &A) { A.Result = FoersteBillede(C, A.systemNummer); });
    facade.naeste(
        TAccess::Own, [](TCall &C, TFacade::TNaeste &A) { A.Result = FoersteBillede(C, A.systemNummer, false); });

    Opgoerelse::RegisterStatusseddel(facade);
    Opgoerelse::RegisterLaas(facade);
    Opgoerelse::RegisterPeriode(facade);
    Opgoerelse::RegisterMoms(facade);
    Opgoerelse::RegisterOpgaver(facade);
    OpgoerelseOpfrisk::Register(facade);
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
    Opgoerelse::CreateStatusseddelSchema(Db);
    Opgoerelse::CreateMomsSchema(Db);
    Opgoerelse::CreateOpgaveSchema(Db);
    OpgoerelseOpfrisk::CreateSchema(Db);
}

int Dato(int Aar, int Maaned, int Dag)
{
    return Aar * 10000 + Maaned * 100 + Dag;
}

// A calendar-year task choice of the year Aar with the previous year as last year's period and the
// opening balance of the previous year, reconciled up to last year's end (or its own, once it is over).
OpgavevalgState DemoOpgave(int SystemNummer, int Aar)
{
    auto o = std::make_shared<TOpgavevalgState>();
    o->setSystemNummer(SystemNummer);
    o->setOpgave(1);
    o->setVisning(1);
    o->setOpgoerelseFradato(Dato(Aar, 1, 1));
    o->setOpgoerelseTildato(Dato(Aar, 12, 31));
    o->setOpgoerelseSidsteFradato(Dato(Aar - 1, 1, 1));
    o->setOpgoerelseSidsteTildato(Dato(Aar - 1, 12, 31));
    o->setPrimoFradato(Dato(Aar - 1, 1, 1));
    o->setPrimoTildato(Dato(Aar - 1, 12, 31));
    o->setPrimoSidsteFradato(Dato(Aar - 2, 1, 1));
    o->setPrimoSidsteTildato(Dato(Aar - 2, 12, 31));
    o->setGenOpgoerelsestype(QLatin1Char('C'));
    o->setGenOpgoerelsesOmraadeFindes(true);
    // Reconciled, so that the task selection offers the statement tasks.
    o->setDatoSidsteAfstemning(Dato(Hovedmodul::DemoAaretOmme() ? Aar : Aar - 1, 12, 31));
    return o;
}

// Østergård (10001) does VAT, tax and operating statements, and its previous year's tasks are locked;
// Vestergård (10002) does VAT and liquidity. Each task choice is of the demo's year; once that is over,
// the new year's tasks stand beside its own.
void SeedDemo(sqlite3 *Db)
{
    OpgoerelseOpfrisk::SeedDemo(Db);
    const int aar = Hovedmodul::DemoAar();
    const auto gem = [Db, aar](int SystemNummer, const TOpgavevalgState &Opgave) {
        GemOpgavevalg(Db, SystemNummer, Opgave);
        if (!Hovedmodul::DemoAaretOmme())
            return;
        TOpgavevalgState nytAar(Opgave);
        nytAar.setOpgoerelseFradato(Dato(aar + 1, 1, 1));
        nytAar.setOpgoerelseTildato(Dato(aar + 1, 12, 31));
        GemOpgaver(Db, SystemNummer, nytAar);
    };

    OpgavevalgState oestergaard = DemoOpgave(5001, aar);
    oestergaard->setMomsIBrug(true);
    oestergaard->setMomsFindes(true);
    // The farmer keeps the VAT books himself.
    oestergaard->setMomsLandmandsOpgave(true);
    oestergaard->setMomsprincip(1);
    oestergaard->setSkatIBrug(true);
    oestergaard->setSkatFindes(true);
    oestergaard->setSkatBeskatningsform(1);
    oestergaard->setDriftIBrug(true);
    oestergaard->setDriftFindes(true);
    oestergaard->setDriftPGren(true);
    oestergaard->setDriftAlmKontrolNiv(true);
    auto forrige = std::make_shared<TOpgavevalgState>(*DemoOpgave(5001, aar - 1));
    forrige->setMomsIBrug(true);
    forrige->setSkatIBrug(true);
    forrige->setDriftIBrug(true);
    GemOpgaver(Db, 5001, *forrige, kLaast);
    gem(5001, *oestergaard);

    OpgavevalgState vestergaard = DemoOpgave(5002, aar);
    vestergaard->setMomsIBrug(true);
    vestergaard->setMomsFindes(true);
    vestergaard->setLikvIBrug(true);
    vestergaard->setLikvFindes(true);
    vestergaard->setLikvBudgetkontrol(true);
    gem(5002, *vestergaard);

    // Søndergård and Nordgård do VAT and operating statements; their partnership only the operating one.
    for (const int systemNummer : {5003, 5004}) {
        OpgavevalgState opgave = DemoOpgave(systemNummer, aar);
        opgave->setMomsIBrug(true);
        opgave->setMomsFindes(true);
        opgave->setDriftIBrug(true);
        opgave->setDriftFindes(true);
        gem(systemNummer, *opgave);
    }
    OpgavevalgState faelles = DemoOpgave(5005, aar);
    faelles->setDriftIBrug(true);
    faelles->setDriftFindes(true);
    gem(5005, *faelles);

    Opgoerelse::SeedStatusseddelDemo(Db, aar);
    Opgoerelse::SeedStatusseddelDannet(Db, aar);
    Opgoerelse::SeedLaasTekster(Db);
    Opgoerelse::SeedOpgaveTekster(Db);
}

} // namespace

} // namespace Opgoerelse

extern const TStandinModule OpgoerelseModule;
const TStandinModule OpgoerelseModule
    = {"opgoerelse", &Opgoerelse::RegisterHandlers, &Opgoerelse::CreateSchema, &Opgoerelse::SeedDemo};
