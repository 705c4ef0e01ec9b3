// The measured lost answers of the locks and marks, and of the changes the client repeats by itself once the
// connection is made again.

#include "interfaces/arkiv/dk_kov_q27_arkiv_c.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_c.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_c.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_c.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Gentag {

using budget::TBudgetFacadeStub;
using hovedmodul::TStamoplysningerFacadeStub;
using kontrol::TKontrolFacadeStub;
using opgoerelse::TOpgoerelseFacadeStub;

// The district passed along with the property numbers below. Where something is read or changed
// nationally, as group 400 in StopPrisgruppe, -1 stands in its place.
constexpr int kKreds = 4;

// Builds a new period object at each call, from 1 January to 31 December of the demo's year. A
// call that changed the period it was given would therefore not disturb another; StopKontrol gets
// two equal periods, one for the list and one for the stop.
generel::PeriodeState Aaret()
{
    auto periode = std::make_shared<generel::TPeriodeState>();
    periode->setFraDato(DemoDato(0, 101));
    periode->setTilDato(DemoDato(0, 1231));
    return periode;
}

// Like the other functions the table below runs, it takes the test and answers a text: empty when
// nothing was refused, otherwise the refusals as Fejl writes them. This one is measured itself and
// also runs ahead of InaktiverAutomatiskBeregning.
QString AktiverAutomatiskBeregning(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates fejl;
    TBudgetFacadeStub().aktiverAutomatiskBeregning(kOestergaard, 1, budget::Modul(1), fejl, true, false, false, true);
    return Fejl(fejl);
}

// The call hands back no list of refusals, so the answer is empty whenever it returns. Its row in
// the table has AktiverAutomatiskBeregning run first, so that there is a calculation to switch
// off.
QString InaktiverAutomatiskBeregning(StandinTabtSvarMaalingTest &)
{
    TBudgetFacadeStub().inaktiverAutomatiskBeregning(kOestergaard);
    return {};
}

// 6410 01 is an investment of the pane "IF".
QString KontoAnvendtIRude(StandinTabtSvarMaalingTest &)
{
    // The account goes as one number, the main account times 100 plus the specification: 6410 *
    // 100 + 1 = 641001. KontoLinie forms its numbers in the same way.
    TBudgetFacadeStub().markerKontoAnvendtHvisIndenforBudgetdefinition(kOestergaard, QStringLiteral("IF"), 1, 641001);
    return {};
}

// Not measured itself: it places the order that AnnullerKalkuleKopiBestilling then takes back.
QString KalkuleKopiBestilling(StandinTabtSvarMaalingTest &)
{
    TBudgetFacadeStub().opretKalkuleKopiBestillingDefault();
    return {};
}

// The call names no order, so the server picks the one to cancel. KalkuleKopiBestilling must have
// run before it, and a second sending cannot say that it means the same order as the first.
QString AnnullerKalkuleKopiBestilling(StandinTabtSvarMaalingTest &)
{
    TBudgetFacadeStub().annullereSenesteKalkuleKopiBestilling();
    return {};
}

// The district's agreement activated with its right code.
efaktura::ActivateServiceAgreementState Aftale()
{
    auto a = std::make_shared<efaktura::TActivateServiceAgreementState>();
    a->setCvr(12121212);
    a->setKredsNr(kKreds);
    a->setAftaleNr(QStringLiteral("BC-04-0014"));
    a->setAktivieringsKode(QStringLiteral("4471-8820-1935"));
    a->setLandeKode(QStringLiteral("DK"));
    a->setBetalLosning(9);
    return a;
}

// Sends the agreement that Aftale fills, the same values as in AktiverAftaleMedTjek, so that the
// two rows differ in the call alone. Without a list of refusals the answer is empty once the call
// returns.
QString AktiverAftale(StandinTabtSvarMaalingTest &)
{
    efaktura::TEFakturaFacadeStub().activateServiceAgreement(Aftale());
    return {};
}

// The checked form of the call hands its refusals back in a list, and they become the answer.
QString AktiverAftaleMedTjek(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates fejl;
    efaktura::TEFakturaFacadeStub().activateServiceAgreementWithCheck(Aftale(), fejl);
    return Fejl(fejl);
}

// Names the reconciliation by property and date, here 1 April of the year before the demo's: the
// first argument of DemoDato counts years back.
QString OphaevAfstemning(StandinTabtSvarMaalingTest &)
{
    kasseregistrering::TKasseregistreringFacadeStub().ophaevAfstemOgTjek(kOestergaard, DemoDato(1, 401));
    return {};
}

// Runs the controls of the picture "FI", the one Kornsalg reads its outcomes from. It is the
// preparation of AccepterKornsalg and the first step of UdfoerOgAccepter.
QString UdfoerKontroller(StandinTabtSvarMaalingTest &)
{
    TKontrolFacadeStub().udforKontroller(QStringLiteral("FI"), kOestergaard, kKreds);
    return {};
}

// The outcome of control 101 on the grain sales, 1010 05, as the picture lists it.
kontrol::KontrolUdfaldState Kornsalg()
{
    // Takes the first outcome that fits control number, main account and specification together,
    // since one control can have outcomes on several accounts. Empty entries in the list are
    // passed over before anything is read from them.
    for (const kontrol::KontrolUdfaldState &u :
        TKontrolFacadeStub().hentKontrolUdfaldRelevante(kOestergaard, QStringLiteral("FI")))
        if (u && u->kontrolnr() == 101 && u->kontonrGrund() == 1010 && u->kontonrSpec() == 5)
            return u;
    // No match is answered as null, which the callers turn into a text of their own.
    return nullptr;
}

// With a remark, so that the acceptance asks nothing.
QString Accepter(const kontrol::KontrolUdfaldState &U)
{
    // Null is accepted here, so that callers may hand over what Kornsalg found without looking at
    // it first.
    if (!U)
        return QStringLiteral("no outcome of 1010 05");
    // The remark is written into the outcome object the caller passed, before it is sent.
    U->setBemerkningtekst1(QStringLiteral("Tabt svar"));
    generel::InvalidStateStates fejl;
    // The call needs a place for its yes or no. The value is not looked at: the answer rests on
    // the refusals alone.
    bool accepteret = false;
    TKontrolFacadeStub().accepterKontroludfald(kOestergaard, U, fejl, accepteret);
    return Fejl(fejl);
}

// Reads the outcome through T.Foerste under the key "Kornsalg", which FlytAccept and OphaevAccept
// use too. The controls must have run before, which the row's preparation sees to.
QString AccepterKornsalg(StandinTabtSvarMaalingTest &T)
{
    return Accepter(T.Foerste<kontrol::KontrolUdfaldState>("Kornsalg", Kornsalg));
}

// The preparation of FlytAccept and OphaevAccept, which both need an outcome already accepted. The
// controls come first, because the acceptance picks its outcome from what they leave behind.
QString UdfoerOgAccepter(StandinTabtSvarMaalingTest &T)
{
    UdfoerKontroller(T);
    // Kornsalg is called directly and not through T.Foerste. The preparation thus leaves the key
    // "Kornsalg" alone, and the measured call lists the outcome as it stands after the acceptance.
    return Accepter(Kornsalg());
}

// Moves the acceptance that UdfoerOgAccepter made. A missing outcome gives a text, so that a run
// with nothing to move does not look like one that went well.
QString FlytAccept(StandinTabtSvarMaalingTest &T)
{
    const auto u = T.Foerste<kontrol::KontrolUdfaldState>("Kornsalg", Kornsalg);
    if (!u)
        return QStringLiteral("no outcome of 1010 05");
    TKontrolFacadeStub().flytAcceptAfKontroludfald(kOestergaard, u);
    return {};
}

// The user's Yes to the question, as the dialog sends it.
QString OphaevAccept(StandinTabtSvarMaalingTest &T)
{
    const auto u = T.Foerste<kontrol::KontrolUdfaldState>("Kornsalg", Kornsalg);
    if (!u)
        return QStringLiteral("no outcome of 1010 05");
    generel::InvalidStateStates fejl;
    TKontrolFacadeStub().ophaevAcceptAfKontroludfald(kOestergaard, u, fejl, 64);
    return Fejl(fejl);
}

// The movements' control, stopped nationally.
QString StopKontrol(StandinTabtSvarMaalingTest &)
{
    TKontrolFacadeStub stub;
    // The list is asked for the same district and period as the stop below, so the control sent is
    // one the server has just shown for them.
    for (const kontrol::KontrolOplysningState &o : stub.listKontrolOplysninger(kKreds, Aaret()))
        if (o && o->kontrolNr() == 101) {
            // Sends the listed object back unchanged and leaves the loop at once, so one control
            // is stopped even if the list held number 101 twice.
            stub.stopKontrolOplysning(o, Aaret());
            return {};
        }
    // Reached when the list holds no control 101. The text keeps a run that stopped nothing from
    // passing as a good one.
    return QStringLiteral("no control 101");
}

// Sets the mark to a fixed value, true, for the whole year. Sending it again asks for the state
// that is already there, which is why its row is rated Harmloes.
QString MarkerOpgoerelseIBrug(StandinTabtSvarMaalingTest &)
{
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub().markerOpgoerelseIBrug(
        kOestergaard, true, DemoDato(0, 101), DemoDato(0, 1231));
    return {};
}

// The list this call fills holds warnings, and they are answered as refusals are elsewhere: a
// single warning makes the answer non-empty.
QString AktiverBillede(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates advarsler;
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub().aktiverBillede(
        kOestergaard, QStringLiteral("KK"), advarsler, 0);
    return Fejl(advarsler);
}

// Vestergård's slip waits for the decision.
QString AfvisStatusSeddel(StandinTabtSvarMaalingTest &)
{
    // The property is written as a number because kVestergaard is declared further down, at the
    // master data pages. The two must stay the same.
    opgoerelse::TOpgoerelseFacadeStub().afvisStatusSeddel(5002, DemoDato(0, 101), DemoDato(0, 1231));
    return {};
}

// Another mark with a fixed target, kept for the property and the picture "KK". The call has no
// list of refusals.
QString BekraeftBeregningPassiv(StandinTabtSvarMaalingTest &)
{
    opgoerelse::TOpgoerelseFacadeStub().setBrugerBekraeftBeregningPassiv(kOestergaard, QStringLiteral("KK"));
    return {};
}

// The call says which area and period to switch but not the state wanted, so a second sending
// cannot be told from a second wish. That sets it apart from its neighbours, which write a fixed
// value, and its row is the one in this table rated Dobbelt.
QString ToggleOnlineKode(StandinTabtSvarMaalingTest &)
{
    opgoerelse::TOpgoerelseFacadeStub().toggleOnlineKode(kOestergaard, QStringLiteral("Skat"), Aaret());
    return {};
}

// The depreciation of 6410 01 to 03 stopped at midsummer.
QString StopKontering(StandinTabtSvarMaalingTest &T)
{
    // The start date is read from the demo's own row, so that the call names a posting rule that
    // exists, whatever year the demo is built for. A date written as yyyymmdd, such as 20250101,
    // fits an int, hence the cast.
    prisgruppe::TPrisgruppeFacadeStub().stopKontering(6410, 1, 3, 1,
        int(T.Demo("SELECT fra_dato FROM prisgruppe_raekke WHERE art = 'K' AND noegle = 641001001")), DemoDato(0, 630));
    return {};
}

// The runs the order screen shows as started, set back to waiting.
QString NulstilKoersler(StandinTabtSvarMaalingTest &)
{
    bestillingsmodul::TBestillingsModulFacadeStub().nulstilStatusPaaKoersler(kKreds, kOestergaard);
    return {};
}

// Puts a run with status 'B' for property 5001 straight into the table, without a call to the
// server, so that NulstilKoersler has one to set back.
QString StartedeKoersler(StandinTabtSvarMaalingTest &T)
{
    T.Saet("INSERT INTO bestilling_valgt (niveau, sted, bestillings_nummer, udgave, status, medlemmer) "
           "VALUES ('E', 5001, 600, 'A', 'B', '{}')");
    return {};
}

// Last year's tax task, locked, unlocked from the district's list of locked properties.
QString LaastOpgave(StandinTabtSvarMaalingTest &T)
{
    // Property, area and first date here are the ones OphaevLaasPaaOpgoerelse searches for. If one
    // is changed, the other must follow, or the locked task and the task unlocked are no longer
    // the same.
    T.Saet("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L' WHERE system_nummer = 5001 AND omraade = 'Skat' AND "
           "dato_fra = "
        + std::to_string(DemoDato(1, 101)));
    return {};
}

// Finds the task that LaastOpgave locked by listing the property's tasks, and sends it back alone
// with its unlock mark set.
QString OphaevLaasPaaOpgoerelse(StandinTabtSvarMaalingTest &)
{
    opgoerelse::TOpgoerelseFacadeStub stub;
    // The property has tasks of several areas and years, so both the first date and the area are
    // compared. The date alone would also fit last year's tasks of other areas.
    for (const opgoerelse::OpgoerelsesopgaveState &o : stub.listOpgoerelsesopgaver(kOestergaard))
        if (o && o->datoFra() == DemoDato(1, 101) && o->opgoerelsesomraade() == QStringLiteral("Skat")) {
            // The mark is a text, not a bool. It is set on the listed object, which is then the
            // one entry of the list sent.
            o->setLaasOpMarkering(QStringLiteral("1"));
            generel::InvalidStateStates fejl;
            stub.ophaevLaasPaaOpgoerelser(kOestergaard, {o}, fejl);
            return Fejl(fejl);
        }
    return QStringLiteral("no tax task of last year");
}

// Vestergård's approved slip, its approval lifted.
QString OphaevLaasPaaStatusSeddel(StandinTabtSvarMaalingTest &T)
{
    // Works from two sources: the slips as the server lists them, and the id of an approved slip
    // read from the demo's data. The slip whose id fits is marked and sent back.
    opgoerelse::TOpgoerelseFacadeStub stub;
    opgoerelse::StatusseddelStateArray sedler;
    stub.hentStatusSedler(5002, sedler);
    // Approved is read as an approval date other than 0. With several approved slips the lowest id
    // is taken, so that the choice is the same from run to run.
    const QString id = T.DemoId("SELECT min(id) FROM statusseddel WHERE system_nummer = 5002 AND godkendt_dato <> 0");
    for (const opgoerelse::StatusseddelState &s : sedler)
        if (s && s->id() == id) {
            s->setLaasOpMarkering(QStringLiteral("1"));
            // The call fills two lists. The messages are received and left, and only the refusals
            // become the answer.
            generel::InvalidStateStates meddelelser, fejl;
            stub.ophaevLaasPaaStatusSedler(5002, {s}, meddelelser, fejl);
            return Fejl(fejl);
        }
    // The id is part of the text, so that a reader can see which slip was searched for in the
    // list.
    return QStringLiteral("no slip ") + id;
}

// A price group as Østergård's level sees it, or nationally.
prisgruppe::PrisgruppeState Prisgruppe(int Nummer, int Kreds, int System, int Dato)
{
    // The list is asked from one below the wanted number with a count of 1: for group 300 it
    // passes 299 and 1. The number is still compared, so that the next group is not taken when the
    // wanted one does not exist. Mind the order: this function takes district before property, the
    // list property before district, and the compiler cannot tell two ints apart.
    for (const prisgruppe::PrisgruppeState &p :
        prisgruppe::TPrisgruppeFacadeStub().listPrisgrupper(System, Kreds, Dato, Nummer - 1, 1, true))
        if (p && p->prisgruppeNummer() == Nummer)
            return p;
    // No such group on that level and date; both callers test for it before they use the group.
    return nullptr;
}

// Group 300's first rate, set on Østergård.
// Group 300 with a new rate, sent as the stored group or (Ny) as a new row of its number, as the list sends a row
// typed anew.
template<bool Ny>
QString GemPrisgruppe(StandinTabtSvarMaalingTest &T)
{
    // Read as of 31 December, the same date the save below names. Both forms of the template use
    // the key "300", and each starts from the stored group.
    const auto p = T.Foerste<prisgruppe::PrisgruppeState>(
        "300", [] { return Prisgruppe(300, kKreds, kOestergaard, DemoDato(0, 1231)); });
    if (!p)
        return QStringLiteral("no price group 300");
    // A fixed rate and not a rise on the stored one, so that saving twice ends at 12.75 both
    // times.
    p->setSats1(12.75);
    // Only the id changes: the group keeps its number 300 and its other fields, so the server
    // receives a row that calls itself new under a number that is taken. The table keeps the two
    // forms apart by the name "NyRaekke".
    if constexpr (Ny)
        p->setId(QStringLiteral("[NEW]1"));
    generel::InvalidStateStates fejl;
    prisgruppe::TPrisgruppeFacadeStub().savePrisgruppe(kOestergaard, kKreds, DemoDato(0, 1231), p, fejl);
    return Fejl(fejl);
}

// National group 400 stopped at midsummer, as the list of the year's start shows it.
QString StopPrisgruppe(StandinTabtSvarMaalingTest &T)
{
    // The list is read as of 1 January, ahead of the stop on 30 June. Read as of the year's end,
    // as in GemPrisgruppe, it would show the time after the stop. The two -1 stand for no district
    // and no property.
    const auto p
        = T.Foerste<prisgruppe::PrisgruppeState>("400", [] { return Prisgruppe(400, -1, -1, DemoDato(0, 101)); });
    if (!p)
        return QStringLiteral("no price group 400");
    prisgruppe::TPrisgruppeFacadeStub().stopPrisgruppe(p, DemoDato(0, 630));
    return {};
}

// Writes a fixed value under a fixed key of the property, so a second sending leaves the setting
// as the first did. The four functions here share the key name "TabtSvar".
QString IntegerConfig(StandinTabtSvarMaalingTest &)
{
    TStamoplysningerFacadeStub().writeIntegerConfig(kOestergaard, QStringLiteral("TabtSvar"), 7);
    return {};
}

// The L forms of the call keep the setting under a name, here "DEMO", where the others take the
// property's number.
QString IntegerLConfig(StandinTabtSvarMaalingTest &)
{
    TStamoplysningerFacadeStub().writeIntegerLConfig(QStringLiteral("DEMO"), QStringLiteral("TabtSvar"), 7);
    return {};
}

// The text form of IntegerConfig, for the same property and key name.
QString StringConfig(StandinTabtSvarMaalingTest &)
{
    TStamoplysningerFacadeStub().writeStringConfig(kOestergaard, QStringLiteral("TabtSvar"), QStringLiteral("J"));
    return {};
}

// The text form of IntegerLConfig, under the same name "DEMO".
QString StringLConfig(StandinTabtSvarMaalingTest &)
{
    TStamoplysningerFacadeStub().writeStringLConfig(
        QStringLiteral("DEMO"), QStringLiteral("TabtSvar"), QStringLiteral("J"));
    return {};
}

// Saves the task management data by district, property and the year's first and last day. No field
// values are passed, so a repeat carries the same content.
QString Opgavestyring(StandinTabtSvarMaalingTest &)
{
    TStamoplysningerFacadeStub().saveStamdataOpgavestyring(kKreds, kOestergaard, DemoDato(0, 101), DemoDato(0, 1231));
    return {};
}

QString UdenFaktureringsopsaetning(StandinTabtSvarMaalingTest &T)
{
    // Removes the property's row, so that StandardFakturering has defaults to set. SQL texts here
    // write Østergård as 5001 while the calls pass kOestergaard; the two must name the same
    // property.
    T.Saet("DELETE FROM faktura_stamdata WHERE system_nummer = 5001");
    return {};
}

// Sets the defaults for a property whose setup UdenFaktureringsopsaetning has just deleted.
QString StandardFakturering(StandinTabtSvarMaalingTest &)
{
    fakturering::TFaktureringFacadeStub().setDefaultStamdataFakturering(kOestergaard);
    return {};
}

// Gives the property a setting of its own, so that ResetVirksomhedsform has something to take
// away. It uses the same server call that StringConfig measures.
QString EgenVirksomhedsform(StandinTabtSvarMaalingTest &)
{
    TStamoplysningerFacadeStub().writeStringConfig(
        kOestergaard, QStringLiteral("BUDGET_BRUGER_VIRKFORM"), QStringLiteral("2"));
    return {};
}

// Needs no value: the property is all the call is told, and its effect rests on the setting
// written by EgenVirksomhedsform.
QString ResetVirksomhedsform(StandinTabtSvarMaalingTest &)
{
    TBudgetFacadeStub().resetVirksomhedsform(kOestergaard);
    return {};
}

// This and PrimoFraUltimoRegnskab take the same arguments, the budget beginning on 1 January of
// the demo's year, and differ in where the openings come from.
QString PrimoFraRealiseret(StandinTabtSvarMaalingTest &)
{
    TBudgetFacadeStub().setPrimoFraRealiseret(kOestergaard, 1, DemoDato(0, 101), 0);
    return {};
}

QString PrimoFraUltimoRegnskab(StandinTabtSvarMaalingTest &)
{
    TBudgetFacadeStub().setPrimoFraUltimoRegnskab(kOestergaard, 1, DemoDato(0, 101), 0);
    return {};
}

// Names the property and a set of switches but no amounts, so a repeat works the figures out again
// from what is stored. That is what its rating as Beregner rests on.
QString GenberegnRuder(StandinTabtSvarMaalingTest &)
{
    TBudgetFacadeStub().genberegnRuderMedSupplerende(kOestergaard, 1, true, false, false, false, true);
    return {};
}

// Last year's tax task chosen.
QString SkiftOpgave(StandinTabtSvarMaalingTest &)
{
    // First and last day are both one year back, so that they describe one task. This year's task
    // would need 0 in both.
    TOpgoerelseFacadeStub().skiftOpgoerelsesopgave(
        kOestergaard, DemoDato(1, 101), DemoDato(1, 1231), QStringLiteral("Skat"));
    return {};
}

QString TjekOpgoerelse(StandinTabtSvarMaalingTest &)
{
    TOpgoerelseFacadeStub().tjekOpgoerelse(kOestergaard, QStringLiteral("Skat"), Aaret());
    return {};
}

// The preparation of TjekFaerdiggoerelse: it sets this year's task of the area "Drift" to 'L'.
// Area and year must be those the check names, or it would look at a task left as it was.
QString LaastDriftsopgoerelse(StandinTabtSvarMaalingTest &T)
{
    T.Saet("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L' WHERE system_nummer = 5001 AND omraade = 'Drift' "
           "AND dato_fra = "
        + std::to_string(DemoDato(0, 101)));
    return {};
}

// Checks the task that LaastDriftsopgoerelse locked; Aaret begins on the same date as the one in
// that update.
QString TjekFaerdiggoerelse(StandinTabtSvarMaalingTest &)
{
    TOpgoerelseFacadeStub().tjekFaerdiggoerelse(kOestergaard, QStringLiteral("Drift"), Aaret());
    return {};
}

QString BeregnBillede(StandinTabtSvarMaalingTest &)
{
    // Of the three lists only the refusals decide the answer. Messages and questions are received
    // because the call needs somewhere to put them.
    generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
    // Starts empty and is passed as a place for the call's answer; nothing here reads it
    // afterwards.
    posteringer::KontoNummer14CifretState foerste;
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub().beregnBillede(
        kOestergaard, QStringLiteral("KK"), 0, fejl, meddelelser, spoergsmaal, foerste);
    return Fejl(fejl);
}

// The property's form with the lowest id, shared by Udskrevet and UdskType, which write different
// fields of it.
QString Blanket(StandinTabtSvarMaalingTest &T)
{
    return T.DemoId("SELECT min(id) FROM faktura_blanket WHERE system_nummer = 5001");
}

// Picks its own form and does not use Blanket, since it needs one not paid yet: marking a paid
// form as paid would change nothing. It sets true, not the opposite of what is stored.
QString Betalt(StandinTabtSvarMaalingTest &T)
{
    fakturering::TFaktureringFacadeStub().setbetalt(
        T.DemoId("SELECT min(id) FROM faktura_blanket WHERE system_nummer = 5001 AND betalt = 0"), true);
    return {};
}

// Sets the printed mark to a fixed true on the form Blanket finds.
QString Udskrevet(StandinTabtSvarMaalingTest &T)
{
    fakturering::TFaktureringFacadeStub().opdaterUdskrevet(Blanket(T), true);
    return {};
}

// Sets the type to the text "2", a fixed value, on the same form as Udskrevet.
QString UdskType(StandinTabtSvarMaalingTest &T)
{
    fakturering::TFaktureringFacadeStub().opdaterUdskType(Blanket(T), QStringLiteral("2"));
    return {};
}

// The customer number is taken from the property's own forms, so that the note goes to a customer
// that has been invoiced. The note is replaced with a fixed text, not added to.
QString KundeNotat(StandinTabtSvarMaalingTest &T)
{
    fakturering::TFaktureringFacadeStub().opdaterNotat(kOestergaard,
        int(T.Demo("SELECT min(kunde_nr) FROM faktura_blanket WHERE system_nummer = 5001")),
        QStringLiteral("Tabt svar"));
    return {};
}

// Vestergård's master data pages, each read as its page opens and saved with a change.
constexpr int kVestergaard = 5002;

// The record is read through T.Foerste, one field is changed on the object it hands out, and the
// whole page is saved. The other fields go back as they were read, so the save changes the name
// alone. Vestergård must have this page's record.
QString FasteDel(StandinTabtSvarMaalingTest &T)
{
    const auto d = T.Foerste<hovedmodul::StamdataFasteDelState>(
        "FasteDel", [] { return TStamoplysningerFacadeStub().hentStamdataFasteDel(kKreds, kVestergaard); });
    d->setAltNavn(QStringLiteral("Tabt svar"));
    TStamoplysningerFacadeStub().saveStamdataFasteDel(kKreds, kVestergaard, d, 0, 0);
    return {};
}

// Works like FasteDel, but this page's save can refuse, and the refusals are the answer.
QString Ejendomsoplysninger(StandinTabtSvarMaalingTest &T)
{
    const auto o = T.Foerste<hovedmodul::StamdataEjendomsoplysningerState>("Ejendomsoplysninger",
        [] { return TStamoplysningerFacadeStub().hentStamdataEjendomsoplysninger(kKreds, kVestergaard, 0); });
    o->setTelefonNr3(QStringLiteral("33 33 33 33"));
    generel::InvalidStateStates fejl;
    TStamoplysningerFacadeStub().saveStamdataEjendomsoplysninger(kKreds, kVestergaard, 0, 0, o, fejl);
    return Fejl(fejl);
}

// Changes one field of the agreements page. The value is fixed, so the second save carries the
// same content as the first.
QString KontorAftaler(StandinTabtSvarMaalingTest &T)
{
    const auto k = T.Foerste<hovedmodul::StamdataKontorAftalerState>(
        "KontorAftaler", [] { return TStamoplysningerFacadeStub().hentStamdataKontorAftaler(kKreds, kVestergaard); });
    k->setHoldNr(QStringLiteral("09"));
    TStamoplysningerFacadeStub().saveStamdataKontorAftaler(kKreds, kVestergaard, k, 0, 0);
    return {};
}

// Follows the same path as Ejendomsoplysninger: read, change one field, save, answer the refusals.
QString CprNumre(StandinTabtSvarMaalingTest &T)
{
    const auto n = T.Foerste<hovedmodul::StamdataCprNumreState>(
        "CprNumre", [] { return TStamoplysningerFacadeStub().hentStamdataCprNumre(kKreds, kVestergaard); });
    n->setPersonnummerEjer(QStringLiteral("1503621009"));
    generel::InvalidStateStates fejl;
    TStamoplysningerFacadeStub().saveStamdataCprNumre(kKreds, kVestergaard, 0, 0, n, fejl);
    return Fejl(fejl);
}

// This page is read and saved by property alone, without the district the other pages take.
QString OpsaetningFaktura(StandinTabtSvarMaalingTest &T)
{
    const auto f = T.Foerste<hovedmodul::StamdataOpsaetninge_fakturaState>(
        "OpsaetningFaktura", [] { return TStamoplysningerFacadeStub().hentStamdataOpsaetninge_faktura(kVestergaard); });
    f->setOverfoeresTil(2);
    TStamoplysningerFacadeStub().saveStamdataOpsaetninge_faktura(kVestergaard, f, 0, {});
    return {};
}

// The page's lines with a new one added.
QString StamdataTekst(StandinTabtSvarMaalingTest &T)
{
    // The list is copied into a variable of its own because a line is added to it. The stored
    // lines are sent along with the new one, as the page saves all its lines in one call.
    auto linier = T.Foerste<hovedmodul::StamdataTekstStateArray>(
        "StamdataTekst", [] { return TStamoplysningerFacadeStub().hentStamdataTekst(kKreds, kVestergaard); });
    auto ny = std::make_shared<hovedmodul::TStamdataTekstState>();
    // The same kind of id that GemPrisgruppe gives a new row. Since the line has no stored id yet,
    // a repeated save has nothing but the text to know it by.
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setTekst(QStringLiteral("Tabt svar"));
    linier.append(ny);
    TStamoplysningerFacadeStub().saveStamdataTekst(kKreds, kVestergaard, linier);
    return {};
}

// Søndergård's consent to Foderstoffen, its customer number given.
QString Tilladelse(StandinTabtSvarMaalingTest &)
{
    auto t = std::make_shared<dataoverforsel::TTilladelseState>();
    t->setSysNr(5003);
    t->setVirkid(QStringLiteral("1502-3"));
    // The number is above 2147483647, the largest a 32-bit int holds, so it has to be carried in
    // 64 bits all the way.
    t->setKundeLevNr(9876543210LL);
    generel::InvalidStateStates fejl;
    dataoverforsel::TDataoverforselFacadeStub().gemTilladelser(t, fejl);
    return Fejl(fejl);
}

// The company is given twice, as the numbers 1502 and 3 and as the joined text "1502-3"; the two
// must agree. Unlike Tilladelse, no customer number is set.
QString TilladelseAgtefalle(StandinTabtSvarMaalingTest &)
{
    auto t = std::make_shared<dataoverforsel::TTilladelseState>();
    t->setSysNr(kOestergaard);
    t->setProjnr(1502);
    t->setVirknr(3);
    t->setVirkid(QStringLiteral("1502-3"));
    generel::InvalidStateStates fejl;
    dataoverforsel::TDataoverforselFacadeStub().gemTilladelserAgtefalle(t, fejl);
    return Fejl(fejl);
}

// Changes the web address on Østergård's invoicing page. StandardFakturering works on the same
// property, but there the setup is deleted first.
QString StamdataFakturering(StandinTabtSvarMaalingTest &T)
{
    const auto f = T.Foerste<fakturering::StamdataFaktureringState>("StamdataFakturering",
        [] { return fakturering::TFaktureringFacadeStub().hentStamdataFakturering(kOestergaard); });
    f->setWebAdresse(QStringLiteral("www.tabt-svar.dk"));
    fakturering::TFaktureringFacadeStub().saveStamdataFakturering(kOestergaard, f);
    return {};
}

// Nordgård's 2025 accounts marked ready.
QString OverfoertRegnskab(StandinTabtSvarMaalingTest &T)
{
    // Searches the list for property number 3002 and hands out a copy of the entry, so that the
    // changes below do not reach the object in the list.
    const auto r = T.Foerste<bestillingsmodul::OverfoertRegnskabState>("OverfoertRegnskab", [] {
        for (const bestillingsmodul::OverfoertRegnskabState &o :
            bestillingsmodul::TBestillingsModulFacadeStub().listOverfoerteRegnskaber(
                kKreds, bestillingsmodul::OverfoertTilTyper::ALLE_OVERFOERSLER, 0, 2024))
            if (o && o->ejendomsNummer() == 3002)
                return std::make_shared<bestillingsmodul::TOverfoertRegnskabState>(*o);
        // An empty state and not a plain nullptr: the return statements of a lambda without a
        // stated type must agree on it. The other searching lambdas below end in the same way.
        return bestillingsmodul::OverfoertRegnskabState();
    });
    if (!r)
        return QStringLiteral("no accounts of Nordgård");
    // The copy is sent under this id in place of the one it was listed with, so the entry found
    // serves as a pattern for the 2025 accounts.
    r->setId(QStringLiteral("5004-2025"));
    r->setBeretningKlar(true);
    r->setBeretningGenoverfoer(false);
    bestillingsmodul::TBestillingsModulFacadeStub().gemOverfoertRegnskab(r);
    return {};
}

// The soil type of the pane "FB" given nationally.
QString BudgetSup(StandinTabtSvarMaalingTest &T)
{
    // The line is found by its text, "Jordtype", among the lines of pane "FB". The list and the
    // save below name the same level, LANDS_NIVEAU; with another level in the save, the line read
    // and the line written would be two different ones.
    const auto l = T.Foerste<budget::BudgetSupLinieState>("BudgetSup", [] {
        for (const budget::BudgetSupLinieState &l :
            TBudgetFacadeStub().listBudgetSupTilRude(QStringLiteral("FB"), 1, kOestergaard, 0, 0, DemoDato(0, 101),
                DemoDato(0, 1231), supplerendeoplysninger::SupplOplNiveau::LANDS_NIVEAU))
            if (l && l->tekst() == QStringLiteral("Jordtype"))
                return l;
        return budget::BudgetSupLinieState();
    });
    if (!l)
        return QStringLiteral("no soil type");
    // A fixed number in the numeric field; the rest of the line goes back as it was listed.
    l->setNumeriskOplysning(2);
    TBudgetFacadeStub().saveBudgetSup(kOestergaard, supplerendeoplysninger::SupplOplNiveau::LANDS_NIVEAU, l);
    return {};
}

// Østergård's reconciliation periods as the dialogs list them, read once.
kasseregistrering::TjekOgLaasAfstemPeriodeStateArray Perioder(StandinTabtSvarMaalingTest &T)
{
    // Both the preparation MartsKasse and the measured TjekPosteringTilstand take the periods from
    // here, so they agree on which dates March has.
    return T.Foerste<kasseregistrering::TjekOgLaasAfstemPeriodeStateArray>("Perioder", [] {
        return kasseregistrering::TKasseregistreringFacadeStub().listPosteringsTilstand(
            kasseregistrering::TjekLaasAktivitet(0), kOestergaard);
    });
}

// March's cash postings in the state the activity starts from: checked before a lock, locked before its undoing.
template<char Tilstand>
QString MartsKasse(StandinTabtSvarMaalingTest &T)
{
    const auto perioder = Perioder(T);
    // The periods are the months in order, so March has index 2 and at least three entries are
    // needed.
    if (perioder.size() < 3)
        return QStringLiteral("no March");
    // A row for March may be there already, and then only its state is replaced, so the
    // preparation works in both cases. The state is one char, joined to a std::string on its left;
    // put next to a literal instead, it would move a pointer and not add a letter.
    T.Saet("INSERT INTO kasse_tjeklaas (system_nummer, fra_dato, til_dato, art, tilstand) VALUES (5001, "
        + std::to_string(perioder[2]->fraDato()) + ", " + std::to_string(perioder[2]->tilDato()) + ", 'K', '" + Tilstand
        + "') ON CONFLICT (system_nummer, fra_dato, art) DO UPDATE SET tilstand = excluded.tilstand");
    return {};
}

// March's cash postings marked for the activity: checked, locked, their reconciliation or their lock undone.
template<int Aktivitet>
QString TjekPosteringTilstand(StandinTabtSvarMaalingTest &T)
{
    auto perioder = Perioder(T);
    if (perioder.size() < 3)
        return QStringLiteral("no March");
    // The whole list is sent, and the mark tells the server which month is meant. Here it is set
    // on March's cash postings.
    perioder[2]->setErMarkeretKassePostering(true);
    generel::InvalidStateStates fejl;
    // The template's number becomes the activity: 0 checks, 1 locks, 2 undoes the reconciliation
    // and 3 undoes the lock. Activities 1 and 3 need March prepared by MartsKasse with 'T' and
    // 'L'.
    kasseregistrering::TKasseregistreringFacadeStub().tjekPosteringTilstand(
        kasseregistrering::TjekLaasAktivitet(Aktivitet), kOestergaard, false, perioder, fejl);
    return Fejl(fejl);
}

// Asks the client's own code whether it repeats this activity, so that the table does not keep a
// second copy of that rule. As one server call serves four activities, the answer belongs to the
// activity and not to the call's name. A template gives each row a plain function without
// arguments.
template<int Aktivitet>
bool GentagesTjek()
{
    return TKasseregistreringFacadeCO::GentagesTjek(kasseregistrering::TjekLaasAktivitet(Aktivitet));
}

// Stands outside the functions, so that lambdas with an empty capture list can use it as well.
const QString kBudgetConfig = QStringLiteral("BRUG_CONFIG");

// Finds the line of an account given as one number: main account 3110 with specification 0 is
// 311000, and 6410 with 1 is 641001. Generated total lines are skipped, as a total is not a cell
// the user types in. The stated return type lets the function answer either a line or nullptr.
template<class TArray>
auto KontoLinie(const TArray &Linier, int Konto) -> typename TArray::value_type
{
    for (const auto &l : Linier)
        if (l && l->kontoGrund() * 100 + l->kontoSpec() == Konto && !l->genereretIalt())
            return l;
    return nullptr;
}

// A pane's line of the account, as the pane lists it, changed by Ret and saved as the pane saves a typed cell; the
// follow-up's panes (Opfoelgning) show the expected result and the realised.
template<class TLinier, bool Opfoelgning = false, class TListe, class TGem, class TRet>
QString GemBudgetlinie(
    StandinTabtSvarMaalingTest &T, const std::string &Rude, int Konto, TListe Liste, TGem Gem, TRet Ret)
{
    using TLinie = typename TLinier::value_type;
    TBudgetFacadeStub stub;
    // Rude is the key the line is read under, so each pane needs a name of its own; two panes
    // sharing one would share a line as well.
    const auto linie = T.Foerste<TLinie>(Rude, [&] {
        budget::KolonneOpstillingStateArray kolonner;
        TLinier linier;
        generel::InvalidStateStates fejl;
        // The follow-up's list functions take two more switches than the budget's. Since Liste has
        // one type or the other, the branch must be chosen at compile time: with a plain if, the
        // call that does not fit would not compile.
        if constexpr (Opfoelgning)
            (stub.*Liste)(kOestergaard, 1, kolonner, linier, fejl, false, false, false, true, true, true, kBudgetConfig,
                true, true);
        else
            (stub.*Liste)(
                kOestergaard, 1, kolonner, linier, fejl, false, false, false, false, kBudgetConfig, true, true);
        const TLinie l = KontoLinie(linier, Konto);
        // Hands out a copy, so that Ret changes this one line and not the one in the list. Both
        // sides are written as TLinie to give the choice a single type.
        return l ? TLinie(std::make_shared<typename TLinie::element_type>(*l)) : TLinie();
    });
    // The text shows the joined number, such as 311000, as the caller gave it.
    if (!linie)
        return QStringLiteral("no line of %1").arg(Konto);
    Ret(*linie);
    // An empty list for the lines the save hands back. It is not the list the line came from,
    // which ended with the lambda.
    TLinier linier;
    generel::InvalidStateStates fejl, spoergsmaal;
    // The same choice as above for the save, where the two kinds of pane differ in their arguments
    // too: the budget's take the configuration and one more switch.
    if constexpr (Opfoelgning)
        (stub.*Gem)(kOestergaard, 1, linie, linier, fejl, false, false, false, true, spoergsmaal);
    else
        (stub.*Gem)(kOestergaard, 1, linie, linier, fejl, false, false, false, false, kBudgetConfig, true, spoergsmaal);
    // A question counts like a refusal here, because nobody answers it: a save that stops to ask
    // has not been carried out.
    return Fejl(fejl) + Fejl(spoergsmaal);
}

// Followed up to the end of June, so that the year has months after it.
QString Opfoelgning(StandinTabtSvarMaalingTest &T)
{
    // The preparation of the three follow-up rows, run before the panes are listed. It covers all
    // of the property's tasks of alternative 1. With 30 June as the limit, July to December remain
    // as months still to come.
    T.Saet("UPDATE budget_opgave SET opfolgning_til_dato = " + std::to_string(DemoDato(0, 630))
        + " WHERE system_nummer = 5001 AND alternativ_nr = 1");
    return {};
}

// The change ResultatKontrolLinie and InvesteringFinansKontrolLinie share, since both lists hold
// the same type of line. A figure and its mark as typed are set together, as in the other changes
// of this kind below.
const auto kAaretsBudget = [](budget::TResultatKontrolLinieState &L) {
    L.setResultatKol4(-60000);
    L.setResultatKol4Tastet(true);
};

// The true in the template selects the follow-up's form of list and save; the two member functions
// passed must be of that form.
QString ResultatKontrolLinie(StandinTabtSvarMaalingTest &T)
{
    return GemBudgetlinie<budget::ResultatKontrolLinieStateArray, true>(T, "RK", 311000,
        &TBudgetFacadeStub::listResultatKontrol, &TBudgetFacadeStub::saveResultatKontrolLinie, kAaretsBudget);
}

// Uses the same change as ResultatKontrolLinie, on account 6410 00 of the investment pane and
// under a key of its own.
QString InvesteringFinansKontrolLinie(StandinTabtSvarMaalingTest &T)
{
    return GemBudgetlinie<budget::ResultatKontrolLinieStateArray, true>(T, "IK", 641000,
        &TBudgetFacadeStub::listInvesteringFinansKontrol, &TBudgetFacadeStub::saveInvesteringFinansKontrolLinie,
        kAaretsBudget);
}

// Balance lines have their own type and a closing amount in place of a result, so the change is
// written here and kAaretsBudget cannot be used.
QString BalanceKontrolLinie(StandinTabtSvarMaalingTest &T)
{
    return GemBudgetlinie<budget::BalanceKontrolLinieStateArray, true>(T, "BK", 611000,
        &TBudgetFacadeStub::listBalanceKontrol, &TBudgetFacadeStub::saveBalanceKontrolLinie,
        [](budget::TBalanceKontrolLinieState &L) {
            L.setUltimoResultatKol4(12345);
            L.setUltimoResultatKol4Tastet(true);
        });
}

// Column 2 is the budget column, the one Budgetkolonne picks as well. The two budget panes and
// AfstemInternLinie use this change.
const auto kBudgetTastet = [](budget::TResultatBudgetLinieState &L) {
    L.setResultatKol2(-30000);
    L.setResultatKol2Tastet(true);
};

// Without the true in the template, GemBudgetlinie uses the budget's form of list and save.
QString ResultatBudgetLinie(StandinTabtSvarMaalingTest &T)
{
    return GemBudgetlinie<budget::ResultatBudgetLinieStateArray>(T, "RB", 311000,
        &TBudgetFacadeStub::listResultatBudget, &TBudgetFacadeStub::saveResultatBudgetLinie, kBudgetTastet);
}

// Differs from ResultatBudgetLinie in the account and in the functions that list and save; the
// type of line and the change are the same.
QString InvesteringFinansLinie(StandinTabtSvarMaalingTest &T)
{
    return GemBudgetlinie<budget::ResultatBudgetLinieStateArray>(T, "IF", 641000,
        &TBudgetFacadeStub::listInvesteringFinans, &TBudgetFacadeStub::saveInvesteringFinansLinie, kBudgetTastet);
}

// The raw trial balance's line taking its budget from another account.
QString ResultatRaabalanceLinie(StandinTabtSvarMaalingTest &T)
{
    return GemBudgetlinie<budget::ResultatRaabalanceLinieStateArray>(T, "RR", 311000,
        &TBudgetFacadeStub::listResultatRaabalance, &TBudgetFacadeStub::saveResultatRaabalanceLinie,
        [](budget::TResultatRaabalanceLinieState &L) {
            // Types an amount, as in kBudgetTastet, but on the trial balance's own type of line.
            // The line that takes its budget from another account is the one of
            // InvesteringFinansRaabalanceLinie.
            L.setResultatKol2(-30000);
            L.setResultatKol2Tastet(true);
        });
}

QString InvesteringFinansRaabalanceLinie(StandinTabtSvarMaalingTest &T)
{
    return GemBudgetlinie<budget::ResultatRaabalanceLinieStateArray>(T, "IR", 641000,
        &TBudgetFacadeStub::listInvesteringFinansRaabalance, &TBudgetFacadeStub::saveInvesteringFinansRaabalanceLinie,
        [](budget::TResultatRaabalanceLinieState &L) {
            // No amount is typed: the line of 6410 00 is told to fetch its budget from account
            // 6410 01, written 641001.
            L.setKontoKildeKol2(641001);
            L.setKontoKildeKol2Tastet(true);
        });
}

// The closing amount of 6110 00 typed.
template<class TLinie>
void UltimoTastet(TLinie &L)
{
    // A template because the two balance panes have different line types with setters of the same
    // names.
    L.setUltimoResultatKol2(12345);
    L.setUltimoResultatKol2Tastet(true);
}

QString BalanceLinie(StandinTabtSvarMaalingTest &T)
{
    // The type of UltimoTastet is written out, since a template's name alone does not tell the
    // compiler which function to pass on.
    return GemBudgetlinie<budget::BalanceLinieStateArray>(T, "BA", 611000, &TBudgetFacadeStub::listBalance,
        &TBudgetFacadeStub::saveBalanceLinie, UltimoTastet<budget::TBalanceLinieState>);
}

// The trial balance's counterpart of BalanceLinie, with the same account and the same amount on
// another type of line.
QString BalanceRaabalanceLinie(StandinTabtSvarMaalingTest &T)
{
    return GemBudgetlinie<budget::BalanceRaabalanceLinieStateArray>(T, "BR", 611000,
        &TBudgetFacadeStub::listBalanceRaabalance, &TBudgetFacadeStub::saveBalanceRaabalanceLinie,
        UltimoTastet<budget::TBalanceRaabalanceLinieState>);
}

// The result line chosen for the reconciliation, its internal part saved.
QString AfstemInternLinie(StandinTabtSvarMaalingTest &T)
{
    // Repeats the reading part of GemBudgetlinie, with a copy for the same reason. The save of the
    // reconciliation takes other arguments, so that function cannot be used.
    auto linie = T.Foerste<budget::ResultatBudgetLinieState>("Afstem", [] {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        TBudgetFacadeStub().listResultatBudget(
            kOestergaard, 1, kolonner, linier, fejl, false, false, false, false, kBudgetConfig, true, true);
        const auto l = KontoLinie(linier, 311000);
        return l ? budget::ResultatBudgetLinieState(std::make_shared<budget::TResultatBudgetLinieState>(*l))
                 : budget::ResultatBudgetLinieState();
    });
    if (!linie)
        return QStringLiteral("no line of 3110 00");
    // The line is changed in two ways before it is sent: the typed amount, and the choice for the
    // reconciliation.
    kBudgetTastet(*linie);
    linie->setUdvalgtTilAfstem(true);
    budget::ResultatBudgetLinieStateArray linier, sum;
    generel::InvalidStateStates fejl, spoergsmaal;
    TBudgetFacadeStub().saveAfstemInternLinie(
        kOestergaard, 1, budget::Dialog(0), linier, sum, 0, false, linie, fejl, false, spoergsmaal);
    // An unanswered question counts as a refusal, as in GemBudgetlinie.
    return Fejl(fejl) + Fejl(spoergsmaal);
}

// Foderstoffen's company, marked deleted once its consents are confirmed gone.
QString Virksomhedstilladelse(StandinTabtSvarMaalingTest &T)
{
    // The company is looked up by its two numbers, 1502 and 1, which elsewhere are written
    // together as '1502-1'.
    const auto v = T.Foerste<dataoverforsel::VirksomhedstilladelseState>(
        "Foderstoffen", [] { return dataoverforsel::TDataoverforselFacadeStub().findVirksomhedSamtykke(1502, 1); });
    if (!v)
        return QStringLiteral("no company 1502-1");
    // The record is marked and saved, not removed by a call of its own, so a repeat sets a mark
    // that is already there.
    v->setSletmarkering(true);
    dataoverforsel::TDataoverforselFacadeStub().gemVirksomhedstilladelse(v, true);
    return {};
}

// Both of Foderstoffen's goods texts placed in the fertiliser group, so that the invoice is posted.
QString VarerIGruppe(StandinTabtSvarMaalingTest &T)
{
    // The preparation of SkiftLeveranceStatus. One text is tied to company 1502-1 and the other
    // has no company, so the rows cover both ways of placing a goods text in a group.
    T.Saet("INSERT INTO vare_til_gruppe (id, nummer, virk_id, vare_tekst, deltekst, kskode, gruppe_id, ajour_dato, "
           "ajour_ini) VALUES ('VG-91', 91, '1502-1', 'Kalkammonsalpeter 27 N', '', 0, 'G-12-3', 0, ''), ('VG-92', "
           "92, NULL, 'Bindegarn', '', 0, 'G-12-3', 0, '')");
    return {};
}

// Today's invoice from Foderstoffen run through the transfer, as a double-click on its status does.
QString SkiftLeveranceStatus(StandinTabtSvarMaalingTest &T)
{
    // Both queries below share this ending, so that date and number come from the same delivery:
    // the newest date and, within it, the lowest number. A different order in one of them could
    // join the date of one delivery with the number of another.
    const std::string leverance = " FROM leverance WHERE virk_id = '1502-1' AND status = 1 ORDER BY dato DESC, nummer";
    auto l = std::make_shared<dataoverforsel::TLeveranceStatusState>();
    // The id is put together from company, date and number: a delivery numbered 7 on 20250601
    // gives 1502-1-20250601-7. Nothing else is filled in, so the id must be exact.
    l->setId(QStringLiteral("1502-1-%1-%2")
                 .arg(T.Demo("SELECT dato" + leverance + " LIMIT 1"))
                 .arg(T.Demo("SELECT nummer" + leverance + " LIMIT 1")));
    dataoverforsel::TDataoverforselFacadeStub().skiftStatusForLeveranceStatus(l);
    return {};
}

// The national rule of plan 1 of group G-12-4, given a quantity account of the district's own, as the district's
// screen saves it.
QString Konteringsregl(StandinTabtSvarMaalingTest &T)
{
    // Searches the group's rules for plan 1, with the district given in the request, and keeps the
    // first that fits.
    const auto r = T.Foerste<dataoverforsel::KonteringsreglState>("G-12-4", [] {
        for (const dataoverforsel::KonteringsreglState &r :
            dataoverforsel::TDataoverforselFacadeStub().listKonteringsreglerForOverforselsplan(
                QStringLiteral("G-12-4"), kKreds, -1))
            if (r && r->overforselsplanNr() == 1)
                return r;
        return dataoverforsel::KonteringsreglState();
    });
    if (!r)
        return QStringLiteral("no rule of plan 1");
    // Setting the district turns the rule that was read into one of the district's own when it is
    // saved.
    r->setKredsnr(kKreds);
    r->setKontoKvantum1(3);
    // Account number and level belong together: 3 is to be read as an account of the district, and
    // the level code says so.
    r->setKontoKvantum1NiveauKode(dataoverforsel::NiveauKode::KREDSNIVEAU);
    dataoverforsel::TDataoverforselFacadeStub().gemKonteringsregl(false, r);
    return {};
}

// Østergård's budget columns as the result pane lists them: the second is the budget task's.
budget::KolonneOpstillingState Budgetkolonne(StandinTabtSvarMaalingTest &T)
{
    // The pane is listed for the sake of its columns; lines and refusals are received and left.
    // With fewer than two columns there is no budget column, and the answer is null.
    return T.Foerste<budget::KolonneOpstillingState>("Budgetkolonne", [] {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        TBudgetFacadeStub().listResultatBudget(
            kOestergaard, 1, kolonner, linier, fejl, true, false, false, false, kBudgetConfig, true, true);
        return kolonner.size() > 1 ? kolonner[1] : budget::KolonneOpstillingState();
    });
}

// The tractor's (6410 01) sold share typed in the register of the budget task.
QString SolgtAndelTastet(StandinTabtSvarMaalingTest &T)
{
    const std::string opgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1)";
    // Makes sure there is a row before the update, which would otherwise change nothing. If the
    // row exists, the insert is ignored and its other columns keep their values.
    T.Saet("INSERT OR IGNORE INTO budget_anlaeg_variabel (opgave_id, konto) VALUES (" + opgave + ", 641001)");
    T.Saet("UPDATE budget_anlaeg_variabel SET solgt_andel = 40 WHERE konto = 641001 AND opgave_id = " + opgave);
    return {};
}

// The preparation SolgtAndelTastet typed the share for account 641001; here the same account goes
// as main account 6410 and specification 1.
QString BeregnSolgtAndel(StandinTabtSvarMaalingTest &T)
{
    const auto kolonne = Budgetkolonne(T);
    if (!kolonne)
        return QStringLiteral("no budget column");
    TBudgetFacadeStub().beregnSolgtAndel(kOestergaard, kolonne, 6410, 1, 1);
    return {};
}

// May of 2110 00 typed in the month distribution, before it is saved.
QString OpdaterMaanedsfordeling(StandinTabtSvarMaalingTest &T)
{
    const auto kolonne = Budgetkolonne(T);
    if (!kolonne)
        return QStringLiteral("no budget column");
    budget::BudgetMaanedsfordelingslinieStateArray linier;
    budget::BudgetMaanedsfordelingSaldoStateArray saldi;
    budget::BudgetMaanedsfordelingModKontoStateArray modKonti;
    kontoplan::KontoState konto, mod;
    // The list fills the lines, the balances and the counter accounts, and these are sent back
    // below together with the head. The update thus works on what the client holds.
    const budget::BudgetMaanedsfordelingState hoved = TBudgetFacadeStub().listMaanedsfordeling(kOestergaard, 2110, 0,
        kolonne, budget::Modul(0), linier, true, saldi, modKonti, 0, 0, false, false, konto, mod, 0, 1);
    // May has index 4, so fewer than five lines means there is no May to change.
    if (!hoved || linier.size() < 5)
        return QStringLiteral("no month distribution of 2110 00");
    // The line is copied, changed and put back in its place, so that the list sent differs from
    // the one read in May alone. Nothing is stored by this call, which is why its row is marked as
    // saving nothing.
    auto maj = std::make_shared<budget::TBudgetMaanedsfordelingslinieState>(*linier[4]);
    maj->setVisBelobEkstern(2500);
    linier[4] = maj;
    TBudgetFacadeStub().opdaterMaanedsfordeling(linier, hoved, true, saldi, modKonti, 0, 0);
    return {};
}

// The surcharge of Østergård's setting (item 90) on its first form not posted.
QString BeregnTillaeg(StandinTabtSvarMaalingTest &T)
{
    // The form is named by its id and nothing more is filled in; the server has to know the rest
    // from what it has stored.
    auto blanket = std::make_shared<fakturering::TBlanketState>();
    blanket->setId(T.DemoId("SELECT min(id) FROM faktura_blanket WHERE system_nummer = 5001 AND bogfoert = 0"));
    generel::InvalidStateStates fejl;
    fakturering::TFaktureringFacadeStub().beregnTillaeg(kOestergaard, blanket, fejl);
    return Fejl(fejl);
}

// The combine harvester (6410 02) depreciated at 30 % instead of 25 %, confirmed, as the depreciation picture
// sends it.
QString BeregnAfskrivningsObjekt(StandinTabtSvarMaalingTest &T)
{
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub stub;
    // Lists the depreciation lines of main account 6410 and keeps the one with specification 2.
    // The state number the list returns is required by the call and not used.
    const auto linie = T.Foerste<opgoerelsebilleder::OpgoerelseState>("Mejetaersker", [] {
        int tilstand = 0;
        for (const opgoerelsebilleder::OpgoerelseState &l :
            opgoerelsebilleder::TOpgoerelseBillederFacadeStub().listAfskrivningSpecifikation(kOestergaard, 6410, 0, 1,
                QStringLiteral("AOD"), DemoDato(0, 101), DemoDato(0, 1231), QString(), tilstand))
            if (l && l->kontoSpecifikation() == 2)
                return l;
        return opgoerelsebilleder::OpgoerelseState();
    });
    if (!linie)
        return QStringLiteral("no line of 6410 02");
    // A fixed percentage, set on the line as listed, so that the repeat asks for 30 again and does
    // not add to it.
    linie->setAfskrivningsPct(30);
    bool beregnet = false;
    generel::InvalidStateStates fejl, spoergsmaal, meddelelser;
    stub.beregnAfskrivningsObjekt(kOestergaard, QStringLiteral("AOD"), linie, 1, DemoDato(0, 101), DemoDato(0, 1231),
        64, 0, QString(), beregnet, fejl, spoergsmaal, meddelelser);
    // The call goes out already confirmed, so a question that still comes back counts as a
    // refusal.
    return Fejl(fejl) + Fejl(spoergsmaal);
}

// The grain sales, 1010 05, of the financial picture.
posteringer::KontoNummer14CifretState Kornsalgskonto()
{
    // The account as TjekLinie and TjekBillede name it, a new object at each call. Site and
    // production branch are given as -1, so the check is not tied to either.
    auto konto = std::make_shared<posteringer::TKontoNummer14CifretState>();
    konto->setKontoGrundkonto(1010);
    konto->setKontoSpecifikation(5);
    konto->setKodeSted(-1);
    konto->setKodeProduktionsgren(-1);
    return konto;
}

// Checks a single line of the picture "FI" and answers the refusals.
QString TjekLinie(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates fejl;
    TOpgoerelseFacadeStub().tjekLinie(kOestergaard, QStringLiteral("FI"), Kornsalgskonto(), true, u'F', fejl, 0);
    return Fejl(fejl);
}

// Checks the picture through a list of accounts, here with the one account TjekLinie names. The
// call hands back no refusals.
QString TjekBillede(StandinTabtSvarMaalingTest &)
{
    TOpgoerelseFacadeStub().tjekBillede(kOestergaard, QStringLiteral("FI"), {Kornsalgskonto()});
    return {};
}

// Østergård's first cash posting linked to its first archived voucher not linked yet.
QString LinkArkivTilPostering(StandinTabtSvarMaalingTest &T)
{
    // Posting and voucher are named by id alone. The voucher must be one with linket = 0, so that
    // the first call has a link to make.
    auto postering = std::make_shared<kasseregistrering::TEksternposteringState>();
    postering->setId(T.DemoId("SELECT min(id) FROM eksternpostering WHERE system_nummer = 5001"));
    auto bilag = std::make_shared<arkiv::TArkivBilagSoegeState>();
    bilag->setId(T.DemoId("SELECT min(id) FROM arkiv_bilag WHERE system_nummer = 5001 AND linket = 0"));
    kasseregistrering::TKasseregistreringFacadeStub().linkArkivTilPostering(kOestergaard, postering, bilag);
    return {};
}

// The Control review's lines of June's invoice without a document, linked to document 9101.
QString LinkArkivTilControlLinier(StandinTabtSvarMaalingTest &T)
{
    // The lines are read once under the key "Juni", because the list holds lines without a link:
    // after the first linking, a new reading could leave them out.
    auto linier = T.Foerste<kasseregistrering::ControlFakturaDetailStateArray>("Juni", [] {
        generel::InvalidStateStates fejl;
        return kasseregistrering::TKasseregistreringFacadeStub().listControlFakturaDetailUdenLink(
            kOestergaard, DemoDato(0, 601), DemoDato(0, 630), fejl);
    });
    // An empty list is stopped here, since linking no lines would look like a run that went well.
    if (linier.isEmpty())
        return QStringLiteral("no lines of June without a document");
    auto bilag = std::make_shared<arkiv::TArkivBilagSoegeState>();
    bilag->setId(T.DemoId("SELECT id FROM arkiv_bilag WHERE bilagsnr = 9101"));
    kasseregistrering::TKasseregistreringFacadeStub().linkArkivTilControlFakturaDetailPosteringer(
        kOestergaard, linier, bilag);
    return {};
}

// A voucher archived for the first of Østergård's cash postings with a voucher number and no document, so that the
// match has one to link.
QString BilagTilMatch(StandinTabtSvarMaalingTest &T)
{
    // Number, date and amount are copied from the posting itself, so the new voucher agrees with
    // it in all three. ORDER BY with LIMIT 1 keeps it to one voucher, for the first posting by id.
    T.Saet(
        "INSERT INTO arkiv_bilag (system_nummer, bilagsnr, arkiv_dato, afsender, belob_oere, url) SELECT 5001, bilag, "
        "posterings_dato, 'Tabt svar', belob_oere, 'https://arkiv.demo.invalid/5001/tabt-svar.pdf' FROM "
        "eksternpostering WHERE system_nummer = 5001 AND bilag > 0 AND url = '' ORDER BY id LIMIT 1");
    return {};
}

// Passes only the property and leaves it to the server to find the pairs, so BilagTilMatch must
// have run to be sure there is one.
QString LinkArkivMatch(StandinTabtSvarMaalingTest &)
{
    kasseregistrering::TKasseregistreringFacadeStub().linkArkiveToPosteringMatch2(kOestergaard);
    return {};
}

// Vestergård (5002) locked by a session that has no property open, as opening it does.
QString LaasEjendom(StandinTabtSvarMaalingTest &)
{
    // The lock can fail without a refusal list: the bool says whether it was gained, and the
    // returned text names the one who holds it. A lock not gained therefore becomes a text with
    // that name.
    bool laast = false;
    const QString holder = sikkerhed::TSikkerhedFacadeStub().laasEjendom(-1, kVestergaard, laast);
    return laast ? QString() : QStringLiteral("locked by ") + holder;
}

// Takes no property, as the session's own lock is the one released. The row uses the usual log-on,
// which has locked a property, and not kUdenEjendom.
QString FrigivEjendom(StandinTabtSvarMaalingTest &)
{
    sikkerhed::TSikkerhedFacadeStub().frigivEjendom();
    return {};
}

// The log-on's own call, naming Østergård, from the client the session's user works at.
QString LogPaa(StandinTabtSvarMaalingTest &)
{
    // The answer stays empty whatever this list receives; what the log-on did is seen in the
    // sessions that the row reads through Sessioner.
    generel::InvalidStateStates fejl;
    sikkerhed::TSikkerhedFacadeStub().logPaa(QStringLiteral("tabt-svar-pc"), 10001, fejl);
    return {};
}

// Ends the session itself, so a repeated call comes from a session already closed. Its row is
// rated Afvist, unlike the other three rows of the security calls.
QString LogAf(StandinTabtSvarMaalingTest &)
{
    sikkerhed::TSikkerhedFacadeStub().logAf();
    return {};
}

// Hands on the test's own method as a plain function of the table's form. The four rows about
// locks and log-on use it, because their effect is on the sessions.
QString Sessioner(StandinTabtSvarMaalingTest &T)
{
    return T.Sessioner();
}

// Østergård's accounts with postings since last new year, in the cash book and the accounts, marked used.
QString KontoAnvendtMarkering(StandinTabtSvarMaalingTest &T)
{
    // The date is 1 January a year back, so postings of both last year and this one count. The two
    // switches take in the cash book and the accounts.
    kontoplan::TKontoplanFacadeStub().saetEjendomsKontoAnvendtMarkering(
        T.Kontoplan(), kKreds, kOestergaard, DemoDato(1, 101), true, true);
    return {};
}

// Logged on without a property: the log-on's own lock is not the call measured, and a log-off leaves none to let
// go.
const TPaalogning kUdenEjendom{QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 0};

} // namespace Gentag

// Gives the measured calls as one table, built at the first call and kept until the program ends,
// so the reference stays valid. Each row joins the server call's name, its kind and expected
// outcome with the function that sends it. Where a call needs a certain state, the row also names
// a preparation, and calls that change national data are logged on as kLandsadm. The kinds and
// outcomes go together: Laaser and Beregner with Harmloes, SkifterTilstand with Afvist.
const std::vector<TMaalt> &MaalteGentag()
{
    using namespace Gentag;
    // After the function come, in order: log-on, preparation, a reader such as Sessioner, the mark
    // for saving nothing, and the name of the case; {} and nullptr leave a field at its default.
    // Rows that share a call's name need different case names. The true in last place stands on
    // the rows that send something without a stored id: GemPrisgruppe<true>, StamdataTekst,
    // Tilladelse and TilladelseAgtefalle. The rows with named fields must keep the order in which
    // TMaalt declares them.
    static const std::vector<TMaalt> raekker = {
        {"BudgetFacade.aktiverAutomatiskBeregning", Laaser, Harmloes, AktiverAutomatiskBeregning},
        {"BudgetFacade.inaktiverAutomatiskBeregning", Laaser, Harmloes, InaktiverAutomatiskBeregning, {},
            AktiverAutomatiskBeregning},
        {"BudgetFacade.markerKontoAnvendtHvisIndenforBudgetdefinition", Laaser, Harmloes, KontoAnvendtIRude},
        {"BudgetFacade.annullereSenesteKalkuleKopiBestilling", SkifterTilstand, Afvist, AnnullerKalkuleKopiBestilling,
            kLandsadm, KalkuleKopiBestilling},
        {"EFakturaFacade.activateServiceAgreement", SkifterTilstand, Afvist, AktiverAftale},
        {"EFakturaFacade.activateServiceAgreementWithCheck", SkifterTilstand, Afvist, AktiverAftaleMedTjek},
        {"KasseregistreringFacade.ophaevAfstemOgTjek", SkifterTilstand, Afvist, OphaevAfstemning},
        {"BestillingsModulFacade.nulstilStatusPaaKoersler", Laaser, Harmloes, NulstilKoersler, {}, StartedeKoersler},
        {"OpgoerelseFacade.ophaevLaasPaaOpgoerelser", SkifterTilstand, Afvist, OphaevLaasPaaOpgoerelse, {},
            LaastOpgave},
        {"OpgoerelseFacade.ophaevLaasPaaStatusSedler", SkifterTilstand, Afvist, OphaevLaasPaaStatusSeddel},
        {"KontrolFacade.accepterKontroludfald", SkifterTilstand, Afvist, AccepterKornsalg, {}, UdfoerKontroller},
        {"KontrolFacade.flytAcceptAfKontroludfald", SkifterTilstand, Afvist, FlytAccept, {}, UdfoerOgAccepter},
        {"KontrolFacade.ophaevAcceptAfKontroludfald", SkifterTilstand, Afvist, OphaevAccept, {}, UdfoerOgAccepter},
        {"KontrolFacade.stopKontrolOplysning", Laaser, Harmloes, StopKontrol, kLandsadm},
        {"OpgoerelseBillederFacade.markerOpgoerelseIBrug", Laaser, Harmloes, MarkerOpgoerelseIBrug},
        {"OpgoerelseBillederFacade.aktiverBillede", Laaser, Harmloes, AktiverBillede},
        {"OpgoerelseFacade.afvisStatusSeddel", SkifterTilstand, Afvist, AfvisStatusSeddel},
        {"OpgoerelseFacade.setBrugerBekraeftBeregningPassiv", Laaser, Harmloes, BekraeftBeregningPassiv},
        {"OpgoerelseFacade.toggleOnlineKode", AendrerVedNoegle, Dobbelt, ToggleOnlineKode},
        {"PrisgruppeFacade.stopKontering", Laaser, Harmloes, StopKontering, kLandsadm},
        {"PrisgruppeFacade.stopPrisgruppe", Laaser, Harmloes, StopPrisgruppe, kLandsadm},
        {"PrisgruppeFacade.savePrisgruppe", AendrerVedNoegle, Harmloes, GemPrisgruppe<false>},
        {"PrisgruppeFacade.savePrisgruppe", AendrerVedNoegle, Harmloes, GemPrisgruppe<true>, {}, nullptr, nullptr,
            false, "NyRaekke", true},
        {"StamoplysningerFacade.writeIntegerConfig", AendrerVedNoegle, Harmloes, IntegerConfig},
        {"StamoplysningerFacade.writeIntegerLConfig", AendrerVedNoegle, Harmloes, IntegerLConfig},
        {"StamoplysningerFacade.writeStringConfig", AendrerVedNoegle, Harmloes, StringConfig},
        {"StamoplysningerFacade.writeStringLConfig", AendrerVedNoegle, Harmloes, StringLConfig},
        {"StamoplysningerFacade.saveStamdataOpgavestyring", AendrerVedNoegle, Harmloes, Opgavestyring},
        {"StamoplysningerFacade.saveStamdataFasteDel", AendrerVedNoegle, Harmloes, FasteDel},
        {"StamoplysningerFacade.saveStamdataEjendomsoplysninger", AendrerVedNoegle, Harmloes, Ejendomsoplysninger},
        {"StamoplysningerFacade.saveStamdataKontorAftaler", AendrerVedNoegle, Harmloes, KontorAftaler},
        {"StamoplysningerFacade.saveStamdataCprNumre", AendrerVedNoegle, Harmloes, CprNumre},
        {"StamoplysningerFacade.saveStamdataOpsaetninge_faktura", AendrerVedNoegle, Harmloes, OpsaetningFaktura},
        {"StamoplysningerFacade.saveStamdataTekst", AendrerVedNoegle, Harmloes, StamdataTekst, {}, nullptr, nullptr,
            false, nullptr, true},
        {"FaktureringFacade.setDefaultStamdataFakturering", AendrerVedNoegle, Harmloes, StandardFakturering, {},
            UdenFaktureringsopsaetning},
        {"FaktureringFacade.saveStamdataFakturering", AendrerVedNoegle, Harmloes, StamdataFakturering},
        {"DataoverforselFacade.gemTilladelser", AendrerVedNoegle, Harmloes, Tilladelse, {}, nullptr, nullptr, false,
            nullptr, true},
        {"DataoverforselFacade.gemVirksomhedstilladelse", AendrerVedNoegle, Harmloes, Virksomhedstilladelse, kLandsadm},
        {"DataoverforselFacade.skiftStatusForLeveranceStatus", AendrerVedNoegle, Harmloes, SkiftLeveranceStatus,
            kLandsadm, VarerIGruppe},
        {"DataoverforselFacade.gemKonteringsregl", AendrerVedNoegle, Harmloes, Konteringsregl},
        {"DataoverforselFacade.gemTilladelserAgtefalle", AendrerVedNoegle, Harmloes, TilladelseAgtefalle, {}, nullptr,
            nullptr, false, nullptr, true},
        {"BestillingsModulFacade.gemOverfoertRegnskab", AendrerVedNoegle, Harmloes, OverfoertRegnskab},
        {"BudgetFacade.saveResultatBudgetLinie", AendrerVedNoegle, Harmloes, ResultatBudgetLinie},
        {"BudgetFacade.saveAfstemInternLinie", AendrerVedNoegle, Harmloes, AfstemInternLinie},
        {"BudgetFacade.saveInvesteringFinansRaabalanceLinie", AendrerVedNoegle, Harmloes,
            InvesteringFinansRaabalanceLinie},
        {"BudgetFacade.saveInvesteringFinansLinie", AendrerVedNoegle, Harmloes, InvesteringFinansLinie},
        {"BudgetFacade.saveResultatRaabalanceLinie", AendrerVedNoegle, Harmloes, ResultatRaabalanceLinie},
        {"BudgetFacade.saveBalanceLinie", AendrerVedNoegle, Harmloes, BalanceLinie},
        {"BudgetFacade.saveResultatKontrolLinie", AendrerVedNoegle, Harmloes, ResultatKontrolLinie, {}, Opfoelgning},
        {"BudgetFacade.saveInvesteringFinansKontrolLinie", AendrerVedNoegle, Harmloes, InvesteringFinansKontrolLinie,
            {}, Opfoelgning},
        {"BudgetFacade.saveBalanceKontrolLinie", AendrerVedNoegle, Harmloes, BalanceKontrolLinie, {}, Opfoelgning},
        {"BudgetFacade.saveBalanceRaabalanceLinie", AendrerVedNoegle, Harmloes, BalanceRaabalanceLinie},
        {"BudgetFacade.saveBudgetSup", AendrerVedNoegle, Harmloes, BudgetSup},
        {.Kald = "KasseregistreringFacade.tjekPosteringTilstand",
            .Art = Laaser,
            .Udfald = Harmloes,
            .Koer = TjekPosteringTilstand<0>,
            .Gentages = GentagesTjek<0>},
        {.Kald = "KasseregistreringFacade.tjekPosteringTilstand",
            .Art = Laaser,
            .Udfald = Harmloes,
            .Koer = TjekPosteringTilstand<1>,
            .Forbered = MartsKasse<'T'>,
            .Tilfaelde = "Laas",
            .Gentages = GentagesTjek<1>},
        // The cash book undoes a reconciliation with ophaevAfstemOgTjek; this activity changes nothing.
        {.Kald = "KasseregistreringFacade.tjekPosteringTilstand",
            .Art = Beregner,
            .Udfald = Harmloes,
            .Koer = TjekPosteringTilstand<2>,
            .GemmerIntet = true,
            .Tilfaelde = "OphaevAfstemning",
            .Gentages = GentagesTjek<2>},
        {.Kald = "KasseregistreringFacade.tjekPosteringTilstand",
            .Art = SkifterTilstand,
            .Udfald = Afvist,
            .Koer = TjekPosteringTilstand<3>,
            .Forbered = MartsKasse<'L'>,
            .Tilfaelde = "OphaevLaas",
            .Gentages = GentagesTjek<3>},
        {"FaktureringFacade.setbetalt", AendrerVedNoegle, Harmloes, Betalt},
        {"FaktureringFacade.opdaterUdskrevet", AendrerVedNoegle, Harmloes, Udskrevet},
        {"FaktureringFacade.opdaterUdskType", AendrerVedNoegle, Harmloes, UdskType},
        {"FaktureringFacade.opdaterNotat", AendrerVedNoegle, Harmloes, KundeNotat},
        {"BudgetFacade.resetVirksomhedsform", Beregner, Harmloes, ResetVirksomhedsform, {}, EgenVirksomhedsform},
        {"BudgetFacade.setPrimoFraRealiseret", Beregner, Harmloes, PrimoFraRealiseret},
        {"BudgetFacade.setPrimoFraUltimoRegnskab", Beregner, Harmloes, PrimoFraUltimoRegnskab},
        {"BudgetFacade.genberegnRuderMedSupplerende", Beregner, Harmloes, GenberegnRuder},
        {"OpgoerelseFacade.skiftOpgoerelsesopgave", Beregner, Harmloes, SkiftOpgave},
        {"OpgoerelseFacade.tjekOpgoerelse", Beregner, Harmloes, TjekOpgoerelse},
        {"OpgoerelseFacade.tjekFaerdiggoerelse", Beregner, Harmloes, TjekFaerdiggoerelse, {}, LaastDriftsopgoerelse},
        {"OpgoerelseBillederFacade.beregnBillede", Beregner, Harmloes, BeregnBillede},
        {"BudgetFacade.beregnSolgtAndel", Beregner, Harmloes, BeregnSolgtAndel, {}, SolgtAndelTastet},
        {"BudgetFacade.opdaterMaanedsfordeling", Beregner, Harmloes, OpdaterMaanedsfordeling, {}, nullptr, nullptr,
            true},
        {"FaktureringFacade.beregnTillaeg", Beregner, Harmloes, BeregnTillaeg},
        {"OpgoerelseBillederFacade.beregnAfskrivningsObjekt", Beregner, Harmloes, BeregnAfskrivningsObjekt},
        {"OpgoerelseFacade.tjekLinie", Beregner, Harmloes, TjekLinie},
        {"OpgoerelseFacade.tjekBillede", Beregner, Harmloes, TjekBillede},
        {"KasseregistreringFacade.linkArkivTilPostering", AendrerVedNoegle, Harmloes, LinkArkivTilPostering},
        {"KasseregistreringFacade.linkArkivTilControlFakturaDetailPosteringer", AendrerVedNoegle, Harmloes,
            LinkArkivTilControlLinier},
        {"KasseregistreringFacade.linkArkiveToPosteringMatch2", AendrerVedNoegle, Harmloes, LinkArkivMatch, {},
            BilagTilMatch},
        {"KontoplanFacade.saetEjendomsKontoAnvendtMarkering", Laaser, Harmloes, KontoAnvendtMarkering},
        {"SikkerhedFacade.laasEjendom", Laaser, Harmloes, LaasEjendom, kUdenEjendom, nullptr, Sessioner},
        {"SikkerhedFacade.frigivEjendom", Laaser, Harmloes, FrigivEjendom, {}, nullptr, Sessioner},
        {"SikkerhedFacade.logPaa", Laaser, Harmloes, LogPaa, {}, nullptr, Sessioner},
        {"SikkerhedFacade.logAf", SkifterTilstand, Afvist, LogAf, kUdenEjendom, nullptr, Sessioner},
    };
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
