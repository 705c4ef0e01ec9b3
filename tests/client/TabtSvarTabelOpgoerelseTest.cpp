// The statement facades' rows of the lost answers' table: the VAT returns and terms, the administration of the
// pictures' ranges, the analyses and the preview's remarks, and the locks, transfers and decisions of the statement.

#include <functional>
#include <memory>
#include <utility>

#include "client/TabtSvarTabel.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/momsopgoerelse/co/MomsTerminerStateCO.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_i.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_i.h"
#include "interfaces/opgoerelsebilleder/co/AnalyseFordelingStateCO.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVDate.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/IntervalStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/KontrolStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpsamlingsnummerStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/ReferencenummerStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

namespace tabtsvartabel {
// Named apart: the table's files are built as one.
namespace opgoerelsesraekker {
namespace {

// Registers the drivers for statement operations whose first answer the test server loses, so the
// tests can see how the client settles each save. A driver fills an object or takes plain keys,
// sends the change through GemEnGang and passes beside it a check that asks the same facade
// whether the change stands. What the check reads back decides whether the change goes once more.
// Rows that must differ after the send are built here from the server's count of sends and the
// case. Building kOpgoerelse adds the drivers at static initialisation; their lambdas run later,
// inside a test.
constexpr int kSysNr = 10001;
constexpr int kKredsnr = 7;
// Dates are yyyymmdd numbers, so the period runs from 1 January to 31 December 2026. The task's
// object and the rows built below share the two constants, which keeps the period a driver names
// and the one the server lists the same.
constexpr int kFra = 20260101;
constexpr int kTil = 20261231;
constexpr int kAnalyseNr = 3;
const QString kBillede = QStringLiteral("DRIFT");

// The facade is fetched on each call and not kept, as the fixture builds a new TSystemKlasse for
// each test and frees it afterwards. A pointer kept in a static would still point into the system
// of an earlier test.
TMomsOpgoerelseFacadeCO *Moms()
{
    return SystemKlasse()->momsOpgoerelseFacade();
}

TOpgoerelseAdminFacadeCO *Admin()
{
    return SystemKlasse()->opgoerelseAdminFacade();
}

TOpgoerelseBillederFacadeCO *Billeder()
{
    return SystemKlasse()->opgoerelseBillederFacade();
}

TOpgoerelseFacadeCO *Opgoerelse()
{
    return SystemKlasse()->opgoerelseFacade();
}

// Whether the server carried the change out: its first send went and the case keeps it.
bool Udfoert(const TTabtSvarServer &S)
{
    // The count covers sends of the driver's own operation, so a read before the save sees 0 and
    // the old state. After the lost send, case (a) turns the row, while case (e) has Gemt false
    // and leaves it. Gemt is fixed for the whole case, so in (e) the row stays unchanged after the
    // repeat too.
    return S.Gemninger() > 0 && S.Tilfaelde().Gemt;
}

struct TDato : TKOVDate
{
    // Explicit, so that a bare number never turns into a date unnoticed. The setters below take
    // the address of a date, which is why callers give each one a name first.
    explicit TDato(int Dag) { SetAsInteger(Dag); }
};

// The statement task of the year as the overview holds it, stored under "11".
TOpgoerelsesopgaveStateCO *Opgave(TTabtSvarServer &S)
{
    auto *opgave = S.Gemt<TOpgoerelsesopgaveStateCO>();
    TDato fra(kFra);
    TDato til(kTil);
    // The area and the period repeat what OpgaveRaekke lists, so that the object and the server's
    // row describe one and the same task. Change them in both places.
    opgave->Setopgoerelsesomraade(QStringLiteral("D"));
    opgave->SetdatoFra(&fra);
    opgave->SetdatoTil(&til);
    return opgave;
}

// The task as the server lists it, its statement or completion locked once the lock went.
boost::json::object OpgaveRaekke(TTabtSvarServer &S, const char *Id, bool Faerdiggoerelse)
{
    opgoerelse::TOpgoerelsesopgaveState raekke;
    raekke.setId(QString::fromLatin1(Id));
    raekke.setOpgoerelsesomraade(QStringLiteral("D"));
    raekke.setDatoFra(kFra);
    raekke.setDatoTil(kTil);
    const QString laast = Udfoert(S) ? QStringLiteral("L") : QStringLiteral("B");
    // For the completion, the statement is already "L" and the completion goes from "B" to "L"
    // once the send has gone. For the statement, it goes from "B" to "L" itself while the
    // completion stays "B". Only the state the operation changes may move, or the row would show a
    // lock that nobody sent.
    raekke.setTilstandOpgoerelse(Faerdiggoerelse ? QStringLiteral("L") : laast);
    raekke.setTilstandFaerdiggoerelse(Faerdiggoerelse ? laast : QStringLiteral("B"));
    // Vaerdi walks the structure's own member list, so members not set above go out as well, with
    // the values a new state starts with.
    return TTabtSvarServer::Vaerdi(raekke);
}

// The slip of the year as the server lists it. Godkender: the change is its approval, which the slip holds once it
// went; else the slip is approved and the change is its transfer.
boost::json::object SeddelRaekke(TTabtSvarServer &S, const char *Id, bool Godkender)
{
    opgoerelse::TStatusseddelState raekke;
    raekke.setId(QString::fromLatin1(Id));
    raekke.setSystemNr(kSysNr);
    raekke.setDatoFra(kFra);
    raekke.setDatoTil(kTil);
    // The condition groups as (not approval, or carried out), and 0 means no date yet. An approval
    // goes from 0 and 0 to 20260315 and 0; a transfer starts at 20260315 and 0 and ends at
    // 20260315 and 20260316.
    raekke.setGodkendtDato(!Godkender || Udfoert(S) ? 20260315 : 0);
    raekke.setOverfortDato(!Godkender && Udfoert(S) ? 20260316 : 0);
    return TTabtSvarServer::Vaerdi(raekke);
}

// The refresh's notice: a touched period until it is decided on, then none.
boost::json::object BeroertRaekke(TTabtSvarServer &S, const char *Id)
{
    // An empty object is how a row builder says that nothing is listed: DoSend leaves it out of
    // the answer, so the read-back gets an empty list. In case (e) the period stays listed, and
    // the decision is sent again.
    if (Udfoert(S))
        return {};
    opgoerelse::TOpfriskBerortOpgavePeriodeState raekke;
    raekke.setId(QString::fromLatin1(Id));
    raekke.setDatoFra(kFra);
    raekke.setDatoTil(kTil);
    return TTabtSvarServer::Vaerdi(raekke);
}

// The notice's decision as its screen sends it: done when the server lists no touched period.
template<class TAfgoer>
void Afgoer(TAfgoer Afgoerelse)
{
    // Both decisions are settled by the same check, which needs nothing but the system number. No
    // object is tied to the server here, so the drivers that use this must bring a row type and a
    // row builder: without an object the server has no structure to recognise and no state to
    // encode.
    GemEnGang(Afgoerelse, [] { return Opgoerelse()->opfriskBerortAfgjort(kSysNr); });
}

// A range of a picture: its condition goes beside it, and the reads list the stored one beside each range.
TDrev MedBetingelse(const char *Kald, std::function<void(TTabtSvarServer &)> Gem)
{
    // The server keeps the first BetingelseState found in the request and lists a copy beside each
    // row. The two are joined by id, "9" put before the row's own: row "20" gets betingelseid
    // "920", and its condition is listed under "920". The repeat's answer uses "40" and "940" in
    // the same way.
    return {.Kald = Kald, .Gem = std::move(Gem), .Ledsager = "BetingelseState", .LedsagerNoegle = "betingelseid"};
}

// The constructor appends these drivers to a list held in a function-local static, so it does not
// matter which of the table's files is initialised first. The positional values are the operation,
// the save, the row type and the row builder. The name must equal the rule table's: a test finds
// its driver by it, and an unknown or repeated name fails EveryDriverIsOfAnOperationTheTableRuns.
const TRegistrer kOpgoerelse{
    {"MomsOpgoerelseFacade.laasOgOverfoerMomsTilSkat",
        // One step of the lock and transfer, as the exchange sends each.
        [](TTabtSvarServer &S) {
            auto *tilsvar = S.Gemt<TMomsTilsvarStateCO>();
            int trin = TMomsOpgoerelseFacadeCO::FoersteTrin;
            // Both pointers start as null and are handed to the call to be set. The driver owns
            // what comes back and deletes it at the end, where a pointer still null does no harm.
            TMultiError *spoergsmaal = nullptr;
            TMultiError *fejl = nullptr;
            GemEnGang(
                [&] {
                    // The returned object is freed at once, as the outcome is judged by asking
                    // momsOverfoert about tilsvar and not from this result.
                    TKOVForretningsKlasse::Free(
                        Moms()->laasOgOverfoerMomsTilSkat(kSysNr, tilsvar, trin, spoergsmaal, fejl, true));
                },
                [&] { return Moms()->momsOverfoert(tilsvar, kSysNr); });
            delete spoergsmaal;
            delete fejl;
        },
        "MomsTilsvarState",
        [](TTabtSvarServer &S, const char *Id) {
            momsopgoerelse::TMomsTilsvarState raekke;
            raekke.setId(QString::fromLatin1(Id));
            // The status is the one member that tells the two states apart: 2 until the send has
            // gone and the case keeps it, 9 from then on.
            raekke.setStatusTS(Udfoert(S) ? 9 : 2);
            return TTabtSvarServer::Vaerdi(raekke);
        }},
    {"MomsOpgoerelseFacade.saveMomsAngivelse",
        [](TTabtSvarServer &S) {
            // No row builder goes with this driver. The server picks the value sent for this
            // object out of the request and lists it again under the case's ids, "20" in case (a),
            // or "11" and "21" in case (d). Fields set here therefore come back on the rows the
            // check compares.
            auto *angivelse = S.Ny<TMomsTilsvarStateCO>();
            // The return covers the first quarter, so it has dates of its own and not the year of
            // kFra and kTil.
            TDato fra(20260101);
            TDato til(20260331);
            angivelse->Setsenr(12345678);
            angivelse->Setsted(1);
            angivelse->Setfradato(&fra);
            angivelse->Settildato(&til);
            angivelse->Setmomsprincip(1);
            angivelse->Setomfang(1);
            TMultiError *fejl = nullptr;
            // The check gets the objects known before the save beside the return itself. In case
            // (b) row "11" is alike in content, so only its being known already tells the check
            // that it is not the row just sent.
            GemEnGang([&] { TKOVForretningsKlasse::Free(Moms()->saveMomsAngivelse(fejl, false, angivelse, kSysNr)); },
                [&] { return Moms()->momsAngivelseGemt(angivelse, kSysNr, S.Kendte()); });
            delete fejl;
        }},
    {"MomsOpgoerelseFacade.saveMomsTerminer",
        [](TTabtSvarServer &S) {
            auto *termin = S.Ny<TMomsTerminerStateCO>();
            TDato primo(20260101);
            TDato ultimo(20260331);
            TDato frist(20260601);
            termin->SetmomsPrincip(1);
            termin->SetperiodeNummer(1);
            termin->SetangivelsesPrimo(&primo);
            termin->SetangivelsesUltimo(&ultimo);
            termin->SetbetalingsFrist(&frist);
            GemEnGang([&] { Moms()->saveMomsTerminer(termin); }, [&] { return Moms()->momsTerminGemt(termin); });
        }},
    {"OpgoerelseAdminFacade.gemBilledPlacering",
        [](TTabtSvarServer &S) {
            auto *placering = S.Ny<TBilledPlaceringStateCO>();
            placering->Setundertype(QStringLiteral("D1"));
            placering->SetdriftLandbrug(true);
            // This check works from the placement alone and is given no list of known objects.
            GemEnGang([&] { Admin()->gemBilledPlacering(placering); },
                [&] { return Admin()->billedPlaceringGemt(placering); });
        }},
    {"OpgoerelseAdminFacade.gemInterval",
        [](TTabtSvarServer &S) {
            // A range without a condition beside it, hence a plain driver, unlike the three that
            // follow.
            auto *interval = S.Ny<TIntervalStateCO>();
            interval->SetkontoGrundFra(1000);
            interval->SetkontoGrundTil(1999);
            interval->Setbilledid(kBillede);
            interval->Setanvendelseskode(1);
            GemEnGang(
                [&] { Admin()->gemInterval(interval); }, [&] { return Admin()->intervalGemt(interval, S.Kendte()); });
        }},
    MedBetingelse("OpgoerelseAdminFacade.gemKontrol",
        [](TTabtSvarServer &S) {
            // No condition is set here. Whatever BetingelseState the request carries is what the
            // server lists; if it carries none, the rows come alone.
            auto *kontrol = S.Ny<TKontrolStateCO>();
            kontrol->SetkontrolNrFra(100);
            kontrol->SetkontrolNrTil(199);
            kontrol->SetprLinie(true);
            kontrol->Setbilledid(kBillede);
            GemEnGang([&] { Admin()->gemKontrol(kontrol); }, [&] { return Admin()->kontrolGemt(kontrol, S.Kendte()); });
        }),
    MedBetingelse("OpgoerelseAdminFacade.gemOpsamlingsnummer",
        [](TTabtSvarServer &S) {
            auto *opsamling = S.Ny<TOpsamlingsnummerStateCO>();
            opsamling->SetopsNrFra(200);
            opsamling->SetopsNrTil(299);
            opsamling->SetprBillede(true);
            opsamling->Setbilledid(kBillede);
            GemEnGang([&] { Admin()->gemOpsamlingsnummer(opsamling); },
                [&] { return Admin()->opsamlingsnummerGemt(opsamling, S.Kendte()); });
        }),
    MedBetingelse("OpgoerelseAdminFacade.gemReferenceNummer",
        [](TTabtSvarServer &S) {
            auto *reference = S.Ny<TReferencenummerStateCO>();
            // The account numbers are objects inside the state, so they are changed in place
            // through their getters and not replaced by a setter.
            reference->kontonummerFra()->SetAsInteger(100000);
            reference->kontonummerTil()->SetAsInteger(199900);
            reference->Setbilledid(kBillede);
            reference->Setanvendelseskode(1);
            GemEnGang([&] { Admin()->gemReferenceNummer(reference); },
                [&] { return Admin()->referenceNummerGemt(reference, S.Kendte()); });
        }),
    {"OpgoerelseBillederFacade.saveAnalyseFordeling",
        [](TTabtSvarServer &S) {
            auto *fordeling = S.Ny<TAnalyseFordelingStateCO>();
            fordeling->SetfordelingIdent(4);
            fordeling->SetfordelingTxt(QStringLiteral("Pr. ha"));
            // The last day of the year goes with the save but not with the check, which is asked
            // with the distribution and the letter alone.
            GemEnGang([&] { Billeder()->saveAnalyseFordeling(fordeling, kTil, u'D'); },
                [&] { return Billeder()->analyseFordelingGemt(fordeling, u'D'); });
        }},
    {"OpgoerelseBillederFacade.saveAnalyseInterval",
        [](TTabtSvarServer &S) {
            auto *interval = S.Ny<TAnalyseIntervalStateCO>();
            interval->SetkolonneNr(2);
            interval->SetfordelingIdent(4);
            interval->SetintervalFra(1000);
            interval->SetintervalTil(1999);
            TMultiError *modtaget = nullptr;
            GemEnGang(
                [&] {
                    // Save and check must name the same analysis: 3, 'D', district 7, 1, system
                    // number 10001 and 20261231. The test server lists the case's rows whatever
                    // arguments a read carries, so keep the two argument lists in step by hand.
                    Billeder()->saveAnalyseInterval(
                        kAnalyseNr, kBillede, u'D', interval, kKredsnr, 1, kSysNr, kTil, modtaget, true);
                },
                [&] {
                    return Billeder()->analyseIntervalGemt(
                        kAnalyseNr, u'D', interval, kKredsnr, 1, kSysNr, kTil, S.Kendte());
                });
            delete modtaget;
        }},
    {"OpgoerelseBillederFacade.saveAnalyseLinie",
        [](TTabtSvarServer &S) {
            auto *linie = S.Ny<TAnalyseLinieStateCO>();
            linie->SetlinieNr(10);
            linie->SetlinieNavn(QStringLiteral("Planteavl"));
            // The analysis number is not set on the line, so both the save and the check are told
            // it separately.
            GemEnGang([&] { Billeder()->saveAnalyseLinie(linie, kAnalyseNr); },
                [&] { return Billeder()->analyseLinieGemt(linie, kAnalyseNr); });
        }},
    {"OpgoerelseBillederFacade.saveBemPreview",
        [](TTabtSvarServer &S) {
            auto *bemerkning = S.Ny<TPreviewBemerkningStateCO>();
            bemerkning->Setafsnit(6);
            bemerkning->Setnavn(QStringLiteral("Revisor"));
            bemerkning->Settekst(QStringLiteral("Lageret er optalt"));
            bemerkning->Setaktiv(u'J');
            // The arguments differ between the two calls: 55 goes only to the save, while "D1" and
            // u'A' go only to the check, together with the known objects.
            GemEnGang([&] { Billeder()->saveBemPreview(kKredsnr, kSysNr, 55, bemerkning); },
                [&] {
                    return Billeder()->bemPreviewGemt(
                        kKredsnr, kSysNr, QStringLiteral("D1"), u'A', bemerkning, S.Kendte());
                });
        }},
    {"OpgoerelseFacade.annullerOpfriskBerortEksterneData",
        [](TTabtSvarServer &) { Afgoer([] { Opgoerelse()->annullerOpfriskBerortEksterneData(kSysNr); }); },
        "OpfriskBerortOpgavePeriodeState", &BeroertRaekke},
    {"OpgoerelseFacade.laasFaerdiggoerelse",
        [](TTabtSvarServer &S) {
            TOpgoerelsesopgaveStateCO *opgave = Opgave(S);
            TMultiError *fejl = nullptr;
            TMultiError *advarsler = nullptr;
            // The closing true of the check belongs with the true given to OpgaveRaekke below,
            // where it makes the completion the state that changes. The two must be switched
            // together.
            GemEnGang([&] { Opgoerelse()->laasFaerdiggoerelse(fejl, opgave, advarsler, true, kSysNr); },
                [&] { return Opgoerelse()->opgaveLaast(opgave, kSysNr, true); });
            delete fejl;
            delete advarsler;
        },
        "OpgoerelsesopgaveState", [](TTabtSvarServer &S, const char *Id) { return OpgaveRaekke(S, Id, true); }},
    {"OpgoerelseFacade.laasOpgoerelse",
        [](TTabtSvarServer &S) {
            TOpgoerelsesopgaveStateCO *opgave = Opgave(S);
            // Here the row built below moves the statement's own state and leaves the completion
            // at "B", which is why both the check and OpgaveRaekke get false.
            GemEnGang([&] { Opgoerelse()->laasOpgoerelse(opgave, kSysNr); },
                [&] { return Opgoerelse()->opgaveLaast(opgave, kSysNr, false); });
        },
        "OpgoerelsesopgaveState", [](TTabtSvarServer &S, const char *Id) { return OpgaveRaekke(S, Id, false); }},
    {"OpgoerelseFacade.laasStatusSeddel",
        [](TTabtSvarServer &S) {
            auto *seddel = S.Gemt<TStatusseddelStateCO>();
            // SeddelRaekke puts the same number on the row it lists, so the slip asked about and
            // the slip read back belong to one system.
            seddel->SetsystemNr(kSysNr);
            GemEnGang(
                [&] {
                    TStatusseddelStateCO *godkendt = Opgoerelse()->laasStatusSeddel(seddel);
                    // The result may be null, the slip itself or another object. Another object is
                    // copied into seddel, since the check that follows and the id the test reads
                    // at the end both look at seddel.
                    if (godkendt && godkendt != seddel)
                        seddel->Assign(godkendt);
                    if (godkendt)
                        godkendt->Free();
                },
                [&] { return Opgoerelse()->statusSeddelGodkendt(seddel); });
        },
        "StatusseddelState", [](TTabtSvarServer &S, const char *Id) { return SeddelRaekke(S, Id, true); }},
    {"OpgoerelseFacade.opfriskBeroertEksterneData",
        [](TTabtSvarServer &) {
            Afgoer([] {
                // The call hands over an error object that the driver must free. It is held by a
                // named pointer until the lambda ends and is not looked at, as the check alone
                // settles the decision.
                const std::unique_ptr<TKOVError> besked(Opgoerelse()->opfriskBeroertEksterneData(false, kSysNr));
            });
        },
        "OpfriskBerortOpgavePeriodeState", &BeroertRaekke},
    {"OpgoerelseFacade.overfoerStatusSeddel",
        [](TTabtSvarServer &) {
            // The slip is named by period and system number, with no object tied to the server.
            // That is why the row type and SeddelRaekke are given, and why the test does not
            // demand that a slip was found in the request.
            TMultiError *fejl = nullptr;
            TMultiError *advarsler = nullptr;
            // The dates and the system number are plain ints in a different order in the two
            // calls, so a swapped pair would still compile.
            GemEnGang([&] { Opgoerelse()->overfoerStatusSeddel(fejl, kFra, 0, advarsler, kSysNr, kTil); },
                [&] { return Opgoerelse()->statusSeddelOverfoert(kFra, kSysNr, kTil); });
            delete fejl;
            delete advarsler;
        },
        "StatusseddelState", [](TTabtSvarServer &S, const char *Id) { return SeddelRaekke(S, Id, false); }},
};

} // namespace
} // namespace opgoerelsesraekker
} // namespace tabtsvartabel
