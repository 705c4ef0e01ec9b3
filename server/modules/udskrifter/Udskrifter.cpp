// The printouts facade: the design packages of the document-composition tool, the district's printout
// order and the deletion of a property's editable documents; the overview, documents and print log are
// served by UdskrifterOversigt.cpp, what an order produces by UdskrifterProduktion.cpp.
//
// A package line is kept with its file name, its content (and so its size), comment, flags, the date
// and time it last went into service and who changed it. A save stores every line sent (a line without
// id is new); the chosen lines (udVaelg) go into service: they are dated now. A chosen line without
// content is refused, and then nothing is stored.
//
// A district order records the district, the period and who ordered it; the period must be valid and
// end before the day a year after its first day.

#include <QDate>
#include <QString>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_s.h"
#include "modules/StandinModules.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/udskrifter/Udskrifter.h"
#include "modules/udskrifter/UdskrifterDialogue.h"
#include "modules/udskrifter/UdskrifterProduktion.h"
#include "platform/Kalender.h"

namespace Udskrifter {

namespace {

using Kontoplan::Refusal;
using Kontoplan::TFejl;
using TFacade = udskrifter::TUdskrifterFacadeSkeleton;
using udskrifter::DialogueDeployStateArray;

constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS dialogue_deploy (
        id INTEGER PRIMARY KEY,
        filename TEXT NOT NULL,
        indhold BLOB NOT NULL,
        stoerrelse INTEGER NOT NULL,
        kommentar TEXT NOT NULL DEFAULT '',
        genstart INTEGER NOT NULL DEFAULT 0,
        udvaelg INTEGER NOT NULL DEFAULT 0,
        deploy_dato INTEGER NOT NULL DEFAULT 0,
        deploy_klok INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE IF NOT EXISTS kreds_udskrift (
        id INTEGER PRIMARY KEY,
        kreds_nr INTEGER NOT NULL,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        bestilt_af TEXT NOT NULL,
        bestilt_dato INTEGER NOT NULL))",
};

constexpr TFejl kPeriodeUgyldig{1501054, "Til-datoen må ikke ligge før fra-datoen."};
constexpr TFejl kPeriodeForLang{1904522, "Perioden må højst være på et år."};
constexpr TFejl kTomPakke{1904523, "Design package %1 har intet indhold og kan ikke igangsættes."};

// Texts the screens of these operations show; the server itself never raises them.
constexpr TFejl kIngenData{1507112, "Der er ingen %s at udlæse for det valgte udsnit."};
constexpr TFejl kUdlaeser{1507121, "Udlæsningen er i gang. Vent venligst..."};
constexpr TFejl kOk{1901094, "Igangsætningen er gennemført%s"};

constexpr const TFejl *kFejltekster[] = {&kPeriodeForLang, &kTomPakke, &kIngenData, &kUdlaeser, &kOk};

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
    CreateProduktionSchema(Db);
    CreateSkabelonSchema(Db);
    CreateDialogueSchema(Db);
}

DialogueDeployStateArray ListPakker(sqlite3 *Db)
{
    DialogueDeployStateArray pakker;
    TSqlStatement s(Db,
        "SELECT id, filename, indhold, kommentar, genstart, udvaelg, deploy_dato, deploy_klok, ajour_dato, ajour_ini "
        "FROM dialogue_deploy ORDER BY id");
    while (s.Step()) {
        auto p = std::make_shared<udskrifter::TDialogueDeployState>();
        p->setId(Hovedmodul::IdOfRow(s.Int(0)));
        p->setFilename(s.Text(1));
        p->setByteArray(s.Blob(2));
        p->setKommentar(s.Text(3));
        p->setGenstart(s.Int(4) != 0);
        p->setUdVaelg(s.Int(5) != 0);
        p->setDeployDato(int(s.Int(6)));
        p->setDeployKlok(int(s.Int(7)));
        p->setAjourDato(int(s.Int(8)));
        p->setAjourIni(s.Text(9));
        pakker.append(p);
    }
    return pakker;
}

void GemPakker(sqlite3 *Db, const TCall &C, const DialogueDeployStateArray &Pakker)
{
    for (const auto &p : Pakker)
        if (p && p->udVaelg() && p->byteArray().isEmpty())
            throw Refusal(kTomPakke, p->filename());
    const QTime nu = Kalender::Klokken();
    const int klok = nu.hour() * 10000 + nu.minute() * 100 + nu.second();
    for (const auto &p : Pakker) {
        if (!p)
            continue;
        const qint64 row = p->id().isEmpty() ? 0 : Hovedmodul::RowOfId(p->id());
        if (row == 0)
            TSqlStatement(Db, "INSERT INTO dialogue_deploy (filename, indhold, stoerrelse) VALUES ('', x'', 0)").Run();
        const qint64 id = row == 0 ? sqlite3_last_insert_rowid(Db) : row;
        TSqlStatement(Db,
            "UPDATE dialogue_deploy SET filename = ?2, indhold = ?3, stoerrelse = ?4, kommentar = ?5, genstart = ?6, "
            "udvaelg = ?7, ajour_dato = ?8, ajour_ini = ?9 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, p->filename())
            .BindBlob(3, p->byteArray())
            .Bind(4, qint64(p->byteArray().size()))
            .Bind(5, p->kommentar())
            .Bind(6, int(p->genstart()))
            .Bind(7, int(p->udVaelg()))
            .Bind(8, Hovedmodul::Today())
            .Bind(9, Hovedmodul::Initialer(C))
            .Run();
        if (p->udVaelg())
            TSqlStatement(Db, "UPDATE dialogue_deploy SET deploy_dato = ?2, deploy_klok = ?3 WHERE id = ?1")
                .Bind(1, id)
                .Bind(2, Hovedmodul::Today())
                .Bind(3, klok)
                .Run();
    }
}

void RequirePeriode(int Fra, int Til)
{
    const QDate fra = Hovedmodul::AfDato(Fra);
    const QDate til = Hovedmodul::AfDato(Til);
    if (!fra.isValid() || !til.isValid() || til < fra)
        throw Refusal(kPeriodeUgyldig);
    if (til >= fra.addYears(1))
        throw Refusal(kPeriodeForLang);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &f = D.Serve<TFacade>();
    // The print data of an invoicing form: from the invoicing's own store.
    f.hentUdskFaktura(TAccess::Read, [](TCall &C, TFacade::THentUdskFaktura &A) {
        C.Server.Db.With([&A](sqlite3 *Db) { Fakturering::HentUdskFaktura(Db, A); });
    });
    f.hentUdskKundeliste(TAccess::Read, [](TCall &C, TFacade::THentUdskKundeliste &A) {
        C.Server.Db.With([&A](sqlite3 *Db) { Fakturering::HentUdskKundeliste(Db, A); });
    });
    f.hentUdskKontoudtog(TAccess::Read, [](TCall &C, TFacade::THentUdskKontoudtog &A) {
        C.Server.Db.With([&A](sqlite3 *Db) { Fakturering::HentUdskKontoudtog(Db, A); });
    });
    f.listDialogueDeploy(TAccess::Read, [](TCall &C, TFacade::TListDialogueDeploy &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return ListPakker(Db); });
    });
    f.saveDialogueDeploy(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveDialogueDeploy &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) { GemPakker(Db, C, A.dialogueDeployStates); });
    });
    f.sletDLFUdskrifter(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSletDLFUdskrifter &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            TSqlStatement(Db,
                "DELETE FROM udskrift_oversigt WHERE system_nummer = ?1 AND udskrift_nr = ?2 AND udskriftstype = 'DLF'")
                .Bind(1, A.systemNummer)
                .Bind(2, A.bestillingsNummer)
                .Run();
        });
    });
    f.udskrivKredsUdskrift(
        TAccess::Change(Right::District(
            "kredsNummer", UserGroup::System | UserGroup::Consultant | UserGroup::National | UserGroup::DistrictAdmin)),
        [](TCall &C, TFacade::TUdskrivKredsUdskrift &A) {
            RequirePeriode(A.fraDato, A.tilDato);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement(Db,
                    "INSERT INTO kreds_udskrift (kreds_nr, fra_dato, til_dato, bestilt_af, bestilt_dato) "
                    "VALUES (?1, ?2, ?3, ?4, ?5)")
                    .Bind(1, A.kredsNummer)
                    .Bind(2, A.fraDato)
                    .Bind(3, A.tilDato)
                    .Bind(4, Hovedmodul::Initialer(C))
                    .Bind(5, Hovedmodul::Today())
                    .Run();
            });
            A.Result = true;
        });
    RegisterOversigt(D);
    RegisterSkabeloner(D);
}

// The error texts of the printouts and the export of professional information.
void SeedDemo(sqlite3 *Db)
{
    Hovedmodul::GemFejltekstOmraade(Db, 507, QString::fromUtf8("Udlæsning af fagoplysninger"));
    Hovedmodul::GemFejltekstOmraade(Db, 901, QStringLiteral("Udskrifter"));
    Hovedmodul::GemFejltekstOmraade(Db, 904, QStringLiteral("Udskriftsbestilling"));
    for (const TFejl *fejl : kFejltekster)
        Hovedmodul::GemFejltekst(Db, fejl->Code, 1, QString::fromUtf8(fejl->Text));
    SeedOversigtTekster(Db);
    SeedSkabelonTekster(Db);
    SeedStandardSkabeloner(Db);
    SeedProduktionDemo(Db);
    SeedDialogueDemo(Db);
}

} // namespace

} // namespace Udskrifter

extern const TStandinModule UdskrifterModule;
const TStandinModule UdskrifterModule
    = {"udskrifter", &Udskrifter::RegisterHandlers, &Udskrifter::CreateSchema, &Udskrifter::SeedDemo};
