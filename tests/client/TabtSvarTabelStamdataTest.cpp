// The master data's rows of the lost answers' table: the districts and their users, the properties and their
// partnerships, the error texts and the help, and the control copies.

#include "client/TabtSvarTabel.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_c.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/hovedmodul/businessclasses/ISSammensaetningStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

namespace tabtsvartabel {
namespace TabtSvarTabelStamdataTest {

// Adds the drivers of the master data operations to the table's shared list during static
// initialisation; a test later finds each by its operation's name. A driver fills an object, sends
// it through GemEnGang and supplies the check that looks for it on the server afterwards. Unless a
// driver builds its own row, the server lists the value that was sent, so what is set here is also
// what comes back. The new property and the copied partnership period build their rows themselves.
// The two partnership changes go through Aendr, which wraps GemEnGang in a further retry and owns
// the error object.
constexpr int kKredsNr = 5;

// Asks for the system's facade anew on each call, because the system is replaced between tests.
TStamoplysningerFacadeCO *Stamdata()
{
    return SystemKlasse()->stamoplysningerFacade();
}

TSikkerhedFacadeCO *Sikkerhed()
{
    return SystemKlasse()->sikkerhedFacade();
}

// A partnership's property, the day its period is copied from and the first day of the copy.
constexpr int kISEjendom = 10050;
constexpr int kDag = 20260630;
// Written out because dates are yyyymmdd numbers: kDag + 1 would give 20260631, which is no day.
constexpr int kDagenEfter = 20260701;

// A change of the partnership screen, which repeats it once after a new session and owns what the server objected.
void Aendr(const std::function<void(TMultiError *&Fejl)> &Kald)
{
    // The call wants a reference to a plain pointer it can set, so the unique_ptr takes over only
    // after it has returned; null is fine there. GemEnGang sits inside Kald, so a lost answer is
    // settled first and MedGenforsoeg sees only what comes out of that.
    TMultiError *modtaget = nullptr;
    MedGenforsoeg([&] { Kald(modtaget); });
    const std::unique_ptr<TMultiError> fejl(modtaget);
}

const TRegistrer kStamdata{
    {"KontrolFacade.gemKontrolKopi",
        [](TTabtSvarServer &S) {
            auto *kopi = S.Ny<TKontrolKopiStateCO>();
            kopi->SetkontrolKopiFra(1000);
            kopi->SetkontrolKopiTil(1999);
            // The date is an object inside the state and is set in place through its getter.
            kopi->kontrolKopiKlar()->SetAsInteger(20270105);
            // The leading 0 is not part of the copy, so the save and the check must both be given
            // the same one.
            GemEnGang([&] { SystemKlasse()->kontrolFacade()->gemKontrolKopi(0, kopi); },
                [&] { return SystemKlasse()->kontrolFacade()->kontrolKopiGemt(0, kopi); });
        }},
    {"SikkerhedFacade.gemBruger",
        [](TTabtSvarServer &S) {
            // The lambda writes the user id into the state it is handed in the form EnCryptString
            // gives, while the object below gets it in plain text. Both must start from the same
            // "TVILLING", or the state and the object would name different users.
            auto *bruger = S.Ny<TBrugerStateCO>([](sikkerhed::TBrugerState &Holdt) {
                Holdt.setBrugerID(TSikkerhedFacadeCO::EnCryptString(QStringLiteral("TVILLING")));
            });
            bruger->SetkredsID(QStringLiteral("KR05"));
            bruger->SetbrugerID(QStringLiteral("TVILLING"));
            bruger->Setnavn(QStringLiteral("Tvilling Hansen"));
            bruger->SetbrugerType(2);
            GemEnGang([&] { Sikkerhed()->gemBruger(bruger); }, [&] { return Sikkerhed()->brugerGemt(bruger); });
        }},
    {"SikkerhedFacade.gemKredsoplysninger",
        [](TTabtSvarServer &S) {
            auto *kreds = S.Ny<TKredsoplysningerStateCO>();
            kreds->SetkredsNummer(77);
            kreds->Setnavn(QStringLiteral("Tvillingkredsen"));
            kreds->SetkredsID(QStringLiteral("KR77"));
            GemEnGang([&] { Sikkerhed()->gemKredsoplysninger(kreds); },
                [&] { return Sikkerhed()->kredsoplysningerGemt(kreds); });
        }},
    {"SikkerhedFacade.gemLegalisering",
        [](TTabtSvarServer &S) {
            // The user's values are repeated in full, as each case runs against a new server:
            // nothing the gemBruger driver saved exists here.
            auto *legalisering = S.Ny<TBrugerLegaliseringStateCO>();
            legalisering->SetkredsNummer(kKredsNr);
            legalisering->SetbrugerKredsID(QStringLiteral("KR05"));
            legalisering->SetbrugerID(QStringLiteral("TVILLING"));
            legalisering->SetejendomsNummer(10001);
            legalisering->SetbrugerType(2);
            GemEnGang([&] { Sikkerhed()->gemLegalisering(legalisering); },
                [&] { return Sikkerhed()->legaliseringGemt(legalisering); });
        }},
    {.Kald = "SikkerhedFacade.opretNyEjendom",
        .Gem =
            [](TTabtSvarServer &S) {
                auto *ejendom = S.Ny<TNyEjendomStateCO>();
                ejendom->SetkredsNr(kKredsNr);
                ejendom->SetejendomsNr(10077);
                ejendom->Setnavn(QStringLiteral("Tvillinggården"));
                // This form of GemEnGang also takes a look-up for the time before the save, and
                // its ids reach the check as Foer. Reads list the case's earlier rows until the
                // first send and the later ones after it. Row "20" in case (a) therefore counts as
                // new only if nyEjendomFoer is asked first; in case (b) "11" is in the set and is
                // passed over.
                GemEnGang(
                    ejendom, [&] { return Sikkerhed()->nyEjendomFoer(ejendom); },
                    [&] { Sikkerhed()->opretNyEjendom(ejendom); },
                    [&](const QSet<QString> &Foer) { return Sikkerhed()->nyEjendomGemt(ejendom, Foer); });
            },
        .RaekkeType = "MedlemsoplysningerState",
        .Raekke =
            [](TTabtSvarServer &, const char *Id) {
                // The reads list properties as another structure than the one sent, so the row is
                // written out by hand. District, number 10077 and name must follow what the driver
                // sets above, or the check would find no match. The row is the same before and
                // after the save; the case's lists of ids decide whether it is there.
                return boost::json::object{
                    {"id", Id}, {"kredsNummer", kKredsNr}, {"ejendomsNummer", 10077}, {"medlemNavn", "Tvillinggården"}};
            },
        .EnRaekkePrNoegle = "the property of a number in a district"},
    {"StamoplysningerFacade.copyPartnerShipPeriode",
        [](TTabtSvarServer &S) {
            auto *sammensaetning = S.Gemt<TISSammensaetningStateCO>();
            auto linie = std::make_shared<hovedmodul::TISOplState>();
            // The read-back cases list row "11", and the builder below gives the composition and
            // the period inside it that same id.
            linie->setId(QStringLiteral("11"));
            linie->setKreds(kKredsNr);
            linie->setEjendom(kISEjendom);
            linie->setDatoFra(20260101);
            // Before the copy the period runs on to 99991231. The builder lists the same end until
            // the copy is stored.
            linie->setDatoTil(99991231);
            sammensaetning->SetpartnerShip(linie);
            Aendr([&](TMultiError *&Fejl) {
                GemEnGang([&] { Stamdata()->copyPartnerShipPeriode(sammensaetning, kDag, Fejl); },
                    [&] { return Stamdata()->partnerShipPeriodeKopieret(sammensaetning, kDag); });
            });
        },
        "ISSammensaetningState",
        [](TTabtSvarServer &S, const char *Id) {
            // Once the copy is stored, the period of the day ends on it and the one of the day after is the copy;
            // the read-back asks for the day, then for the day after.
            int laest = 0;
            // The read being answered is already in the list, as DoSend notes a call before it
            // builds the row. The first read thus counts 1, which is odd and means the day, and
            // the second counts 2, the day after. Reads made before the save count too, so one
            // more or one fewer of them would swap the two answers.
            for (const std::string &kald : S.Kald())
                laest += kald == "StamoplysningerFacade.getPartnerShip";
            const bool kopieret = S.Gemninger() > 0 && S.Tilfaelde().Gemt;
            const bool dagenEfter = laest % 2 == 0;
            // Once stored, the day's read gives 20260101 to 20260630 and the next gives 20260701
            // to 99991231, so the periods meet without gap or overlap. If the case does not keep
            // the change, both reads give 20260101 to 99991231, and the copy has to be sent again.
            boost::json::object periode{{"id", Id}, {"kreds", kKredsNr}, {"ejendom", kISEjendom},
                {"datoFra", kopieret && dagenEfter ? kDagenEfter : 20260101},
                {"datoTil", kopieret && !dagenEfter ? kDag : 99991231}};
            return boost::json::object{
                {"id", Id}, {"newPartnership", false}, {"partnerShip", periode}, {"partner", boost::json::array{}}};
        }},
    {"StamoplysningerFacade.saveDriftsgren",
        [](TTabtSvarServer &S) {
            auto *driftsgren = S.Ny<TDriftsgrenStateCO>();
            driftsgren->Setkontoplan(1);
            driftsgren->Setloebenr(42);
            driftsgren->SetdriftsgrenTekst(QStringLiteral("Tvillingkvæg"));
            // Save and check both work from the object alone, so chart 1, number 42 and the text
            // are all the driver supplies to find the row again.
            GemEnGang([&] { Stamdata()->saveDriftsgren(driftsgren); },
                [&] { return Stamdata()->driftsgrenGemt(driftsgren); });
        }},
    {"StamoplysningerFacade.saveFejltekst",
        [](TTabtSvarServer &S) {
            auto *linie = S.Ny<TFejlTekstStateCO>();
            linie->SetfejlNummer(1120009);
            linie->SetlinieNummer(1);
            linie->Settekst(QStringLiteral("Notatet findes allerede"));
            // The 3 is not set on the line, so the check has to be told it as well. The known
            // objects go along because case (b) lists an older line with the same number and text,
            // which must not be taken for this one.
            GemEnGang([&] { Stamdata()->saveFejltekst(3, linie); },
                [&] { return Stamdata()->fejltekstGemt(3, linie, S.Kendte()); });
        }},
    {"StamoplysningerFacade.saveFejltekstDelopgave",
        [](TTabtSvarServer &S) {
            auto *omraade = S.Ny<TFejltekstDelopgaveStateCO>();
            omraade->SetdelopgaveNummer(77);
            omraade->Setnavn(QStringLiteral("Tvillingområde"));
            GemEnGang([&] { Stamdata()->saveFejltekstDelopgave(omraade); },
                [&] { return Stamdata()->fejltekstDelopgaveGemt(omraade); });
        }},
    {"StamoplysningerFacade.saveFlytNedlaegEjendom",
        [](TTabtSvarServer &S) {
            auto *ordre = S.Ny<TFlytNedlaegEjendomStateCO>();
            ordre->SetkredsNummer(kKredsNr);
            // Both property numbers belong to the one district set above; an order across
            // districts is what the next driver sends.
            ordre->SetejendomFraNummer(10050);
            ordre->SetejendomTilNummer(10060);
            ordre->SetkodeFlytSlet(QStringLiteral("F"));
            GemEnGang([&] { Stamdata()->saveFlytNedlaegEjendom(ordre); },
                [&] { return Stamdata()->flytNedlaegEjendomGemt(ordre, S.Kendte()); });
        }},
    {"StamoplysningerFacade.saveFlytningKopiEjendom",
        [](TTabtSvarServer &S) {
            auto *ordre = S.Ny<TFlytningKopiEjendomStateCO>();
            // Each end names its own district, as this copy goes from property 10050 in district 5
            // to property 20050 in district 6.
            ordre->SetkredsFra(kKredsNr);
            ordre->SetejendomFra(10050);
            ordre->SetflytningKopi(QStringLiteral("K"));
            ordre->SetkredsTil(6);
            ordre->SetejendomTil(20050);
            // An order just like this one may already be listed, as in case (b), so the check is
            // also given the orders known before the save.
            GemEnGang([&] { Stamdata()->saveFlytningKopiEjendom(ordre); },
                [&] { return Stamdata()->flytningKopiEjendomGemt(ordre, S.Kendte()); });
        }},
    {"StamoplysningerFacade.saveHjaelpeOmraade",
        [](TTabtSvarServer &S) {
            auto *omraade = S.Ny<THjaelpeOmraadeStateCO>();
            omraade->SetomraadeNr(77);
            omraade->SetomraadeNavn(QStringLiteral("Tvillinghjælp"));
            GemEnGang([&] { Stamdata()->saveHjaelpeOmraade(omraade); },
                [&] { return Stamdata()->hjaelpeOmraadeGemt(omraade); });
        }},
    {"StamoplysningerFacade.saveHjaelpeSammenhaeng",
        [](TTabtSvarServer &S) {
            auto *link = S.Ny<THjaelpesammenhaengStateCO>();
            // Area 77 is the number the driver above saves, but the two do not depend on each
            // other: the server of this case knows nothing of that area.
            link->Setomraadenr(77);
            link->Setident(4711);
            link->Sethyperlink(QStringLiteral("tvilling.htm"));
            GemEnGang([&] { Stamdata()->saveHjaelpeSammenhaeng(link); },
                [&] { return Stamdata()->hjaelpeSammenhaengGemt(link); });
        }},
    {.Kald = "StamoplysningerFacade.saveKreds",
        .Gem =
            [](TTabtSvarServer &S) {
                // The entry is marked as one row for each key. The test then skips cases (c) and
                // (d), which would need two districts with number 77 side by side. In case (b) it
                // leaves the final id unchecked, because the server's refusal of the repeat
                // decides which row is shown.
                auto *kreds = S.Ny<TKredsStateCO>();
                kreds->SetkredsNr(77);
                kreds->Setnavn(QStringLiteral("Tvillingkredsen"));
                GemEnGang([&] { Stamdata()->saveKreds(kreds); }, [&] { return Stamdata()->kredsGemt(kreds); });
            },
        .EnRaekkePrNoegle = "the district of a number"},
    {"StamoplysningerFacade.saveKredsAfd",
        [](TTabtSvarServer &S) {
            auto *afdeling = S.Ny<TKredsAfdStateCO>();
            afdeling->SetafdNr(3);
            afdeling->Setnavn(QStringLiteral("Tvillingafdelingen"));
            // The department does not carry its district here, so the save and the check must be
            // given the same kKredsNr.
            GemEnGang([&] { Stamdata()->saveKredsAfd(afdeling, kKredsNr); },
                [&] { return Stamdata()->kredsAfdGemt(afdeling, kKredsNr); });
        }},
    {"StamoplysningerFacade.saveKredsAfdKontakt",
        [](TTabtSvarServer &S) {
            auto *kontakt = S.Ny<TKredsAfdKontaktStateCO>();
            // The contact names its department itself, while the district is passed beside it in
            // both calls.
            kontakt->SetafdNr(3);
            kontakt->Setnavn(QStringLiteral("Tvilling Hansen"));
            kontakt->Setfunktion(QStringLiteral("Revisor"));
            // With the known contacts at hand, the check can pass over an older one of the same
            // name and function in the same department.
            GemEnGang([&] { Stamdata()->saveKredsAfdKontakt(kontakt, kKredsNr); },
                [&] { return Stamdata()->kredsAfdKontaktGemt(kontakt, kKredsNr, S.Kendte()); });
        }},
    {"StamoplysningerFacade.savePartner",
        [](TTabtSvarServer &S) {
            auto *deltager = S.Ny<TISOplStateCO>();
            deltager->Setkreds(kKredsNr);
            // The participant's own property, 10060. The partnership's property is 10050 and is
            // not set on the object; the check gets it separately as kISEjendom.
            deltager->Setejendom(10060);
            deltager->SetkredsISEjendom(kKredsNr);
            deltager->datoFra()->SetAsInteger(20260101);
            deltager->SetantalDele(100);
            deltager->Setandel(50);
            Aendr([&](TMultiError *&Fejl) {
                // Fejl is the pointer that Aendr owns, so the driver must not delete it. The other
                // partnership driver follows the same rule.
                GemEnGang([&] { Stamdata()->savePartner(deltager, Fejl); },
                    [&] { return Stamdata()->partnerGemt(deltager, kISEjendom); });
            });
        }},
};

} // namespace TabtSvarTabelStamdataTest
} // namespace tabtsvartabel
