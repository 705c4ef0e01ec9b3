// The data transfer's, the export's and the print templates' rows of the lost answers' table.

#include <QSet>

#include "client/TabtSvarTabel.h"
#include "interfaces/dataoverforsel/co/GruppeStateCO.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_i.h"
#include "interfaces/udlaesdebetkredit/co/UdlaesIntervalStateCO.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_i.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_i.h"
#include "modules/dataoverforsel/businessclasses/BilagskonteringRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LandsVaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstDropStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstKontokoblingStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"
#include "modules/fakturering/forms/udskrift/FGemSkabelon.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesDebetKreditFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"

namespace tabtsvartabel {
namespace {

// Drives the saves of the data transfer, the exports and the print templates. Direct facade saves
// go through GemEnGang, with a send and a check that must name the same object and numbers. Most
// of the posting rules go through the rules' controller instead, wrapped by GemGennemController,
// which owns the questions and errors handed back. Saves of export filters and export templates
// also pass what stood there before the save, so that a new record can be told from an older one
// that looks the same.
constexpr int kDovKreds = 3;
// The prefix keeps these names apart from the ones in the table's other groups, which share the
// namespace when the test program is built as one unit.
constexpr int kDovSysNr = 10001;
constexpr int kDovSeNr = 12345678;

TDataoverforselFacadeCO *DovFacade()
{
    return SystemKlasse()->DataoverforselFacade();
}

// A save of an automatic-posting rule as its screen's row sends it, through the rules' controller; the questions
// and errors the server hands back are the screen's to show.
template<class TSave>
void GemGennemController(TSave Save)
{
    // A fresh controller for the one save, so nothing carries over between entries. It is declared
    // before the guard and therefore outlives the questions and errors.
    TFacadeControllerAK controller;
    TMultiError *spoergsmaal = nullptr;
    TMultiError *fejl = nullptr;
    // Deletes both objects on a normal return and on a throw. Either pointer may still be null,
    // which delete accepts.
    const auto ryd = qScopeGuard([&] {
        delete spoergsmaal;
        delete fejl;
    });
    // The pointers go in by reference, so the callable can fill them. No check is passed, unlike
    // in the direct facade saves: what happens after a missing answer is left to the controller.
    Save(controller, spoergsmaal, fejl);
}

const TRegistrer kDataoverforsel{
    {"DataoverforselFacade.gemGruppe",
        [](TTabtSvarServer &S) {
            auto *gruppe = S.Ny<TGruppeStateCO>();
            gruppe->Sethovedgruppe(4);
            gruppe->Setundergruppe(2);
            gruppe->SethuTekst(QStringLiteral("Foder"));
            // Text here, while the rules below take the same digits as the number kDovSeNr.
            gruppe->SetcvrLeverandor(QStringLiteral("12345678"));
            GemEnGang([&] { DovFacade()->gemGruppe(gruppe); }, [&] { return DovFacade()->gruppeGemt(gruppe); });
        }},
    {"DataoverforselFacade.gemLaanRegel",
        [](TTabtSvarServer &S) {
            auto *laan = S.Gemt<TLaanRegelStateCO>();
            laan->SetLaanenr(QStringLiteral("4711"));
            laan->SetBemaerk(QStringLiteral("Omlagt"));
            // The district and the property are not set on the loan rule but passed beside it, in
            // the same order to the save and to the check.
            GemEnGang([&] { DovFacade()->gemLaanRegel(kDovKreds, kDovSysNr, laan); },
                [&] { return DovFacade()->laanRegelGemt(kDovKreds, kDovSysNr, laan); });
        }},
    {"DataoverforselFacade.gemVareTilGruppe",
        [](TTabtSvarServer &S) {
            auto *regel = S.Ny<TVareTilGruppeStateCO>();
            regel->SetvirkId(QStringLiteral("V1"));
            regel->Setvaretekst(QStringLiteral("Sojaskraa"));
            // A part of the item text above, matching it just when case is ignored: "soja" against
            // the start of "Sojaskraa".
            regel->Setdeltekst(QStringLiteral("soja"));
            regel->SetkoebSalgKode(dataoverforsel::KSKode::KOEB);
            regel->Sethovedgruppe(4);
            regel->Setundergruppe(2);
            // The flag has to be the same in the save and in the check, since it is an argument to
            // both.
            GemEnGang([&] { DovFacade()->gemVareTilGruppe(regel, true); },
                [&] { return DovFacade()->vareTilGruppeGemt(regel, true); });
        }},
    {"DataoverforselFacade.saveBilagskonteringRegel",
        [](TTabtSvarServer &S) {
            auto *regel = S.Ny<TBilagskonteringRegelStateCO>();
            regel->SetvirkId(QStringLiteral("V1"));
            regel->SetsystemNummer(kDovSysNr);
            regel->Settekst(QStringLiteral("Dieselolie"));
            regel->SetcvrNummer(kDovSeNr);
            regel->SetkontoGrund(1300);
            regel->SetkontoSpec(10);
            // This controller method hands back questions but takes no error pointer, so the third
            // parameter is left unnamed and the wrapper's error stays null.
            GemGennemController([&](TFacadeControllerAK &C, TMultiError *&Spoergsmaal, TMultiError *&) {
                C.saveBilagskonteringRegel(regel, Spoergsmaal);
            });
        }},
    {"DataoverforselFacade.saveKundesegment",
        [](TTabtSvarServer &S) {
            auto *segment = S.Ny<TKundesegmentStateCO>();
            segment->SetsegmentNavn(QStringLiteral("Mejeri"));
            segment->SetsegmentType(QStringLiteral("M"));
            segment->Setsortering(2);
            segment->SetreferenceNr(7);
            TKundesegmentStateCO *svar = nullptr;
            // The facade comes from the controller class, but the save bypasses the controller's
            // own methods, so the driver supplies the check itself.
            GemEnGang([&] { svar = TFacadeControllerAK::GetFacade()->saveKundesegment(segment); },
                [&] {
                    // The check yields yes or no rather than an object. On yes the segment that
                    // was sent serves as the answer; on no, svar is set to null, so nothing from
                    // an earlier send lingers.
                    svar = TFacadeControllerAK::GetFacade()->kundesegmentGemt(segment, S.Kendte()) ? segment : nullptr;
                    return svar != nullptr;
                });
        }},
    {"DataoverforselFacade.saveLeverandoer",
        [](TTabtSvarServer &S) {
            auto *lev = S.Ny<TLeverandoerStateCO>();
            lev->Setnavn(QStringLiteral("Foderstoffen"));
            lev->Setbilagsnr(12);
            lev->Setcvr(kDovSeNr);
            GemGennemController([&](TFacadeControllerAK &C, TMultiError *&Spoergsmaal, TMultiError *&Fejl) {
                C.saveLeverandoer(lev, Spoergsmaal, Fejl);
            });
        }},
    {"DataoverforselFacade.saveMellemregningKonto",
        [](TTabtSvarServer &S) {
            auto *konto = S.Ny<TMellemregningKontoStateCO>();
            // The level says property, yet the district is filled in below as well, so the object
            // carries both numbers.
            konto->Setniveau(dataoverforsel::NiveauKode::EJENDOMSNIVEAU);
            konto->Setsystemnr(kDovSysNr);
            konto->Setkredsnr(kDovKreds);
            konto->Setbilagsnr(12);
            konto->Setcvrnr(kDovSeNr);
            konto->SetkontoGrund(6800);
            konto->SetkontoSpec(1);
            GemGennemController([&](TFacadeControllerAK &C, TMultiError *&Spoergsmaal, TMultiError *&Fejl) {
                C.saveMellemregningKonto(konto, Spoergsmaal, Fejl);
            });
        }},
    {"DataoverforselFacade.saveVaretekstDrop",
        [](TTabtSvarServer &S) {
            auto *regel = S.Ny<TVaretekstDropStateCO>();
            regel->SetvareTekst(QStringLiteral("Fragt"));
            regel->SetkoebsalgKode(dataoverforsel::KSKode::KOEB);
            regel->SetvirkId(QStringLiteral("V1"));
            // Questions and errors come back through separate pointers, and the wrapper deletes
            // both.
            GemGennemController([&](TFacadeControllerAK &C, TMultiError *&Spoergsmaal, TMultiError *&Fejl) {
                C.saveVaretekstDrop(regel, Spoergsmaal, Fejl);
            });
        }},
    {"DataoverforselFacade.saveVaretekstIndividuelLand",
        [](TTabtSvarServer &S) {
            // The rule for the whole country: no system number is set, unlike in the two
            // individual rules that follow.
            auto *regel = S.Ny<TLandsVaretekstIndividuelStateCO>();
            regel->SetvirkId(QStringLiteral("V1"));
            regel->SetvareTekst(QStringLiteral("Kalk"));
            regel->SettekstType(QStringLiteral("V"));
            regel->SetkontoGrund(1300);
            regel->SetkoebsalgKode(dataoverforsel::KSKode::KOEB);
            GemGennemController([&](TFacadeControllerAK &C, TMultiError *&Spoergsmaal, TMultiError *&Fejl) {
                C.saveVaretekstIndividuelLand(regel, Spoergsmaal, Fejl);
            });
        }},
    {"DataoverforselFacade.saveVaretekstIndividuelMedMoms",
        [](TTabtSvarServer &S) {
            auto *regel = S.Ny<TVaretekstIndividuelStateCO>();
            regel->SetvirkId(QStringLiteral("V1"));
            regel->SetvareTekst(QStringLiteral("Kalk"));
            regel->SettekstType(QStringLiteral("V"));
            regel->SetkontoGrund(1300);
            regel->SetkoebsalgKode(dataoverforsel::KSKode::KOEB);
            regel->SetsystemNummer(kDovSysNr);
            GemGennemController([&](TFacadeControllerAK &C, TMultiError *&Spoergsmaal, TMultiError *&Fejl) {
                // The supplier's number is an argument beside the rule, not a field set on it.
                C.saveVaretekstIndividuelMedMoms(regel, kDovSeNr, Spoergsmaal, Fejl);
            });
        }},
    {"DataoverforselFacade.saveVaretekstIndividuelUdenMoms",
        [](TTabtSvarServer &S) {
            // Filled exactly like the rule saved with VAT above; the two entries differ just in
            // which controller method takes it.
            auto *regel = S.Ny<TVaretekstIndividuelStateCO>();
            regel->SetvirkId(QStringLiteral("V1"));
            regel->SetvareTekst(QStringLiteral("Kalk"));
            regel->SettekstType(QStringLiteral("V"));
            regel->SetkontoGrund(1300);
            regel->SetkoebsalgKode(dataoverforsel::KSKode::KOEB);
            regel->SetsystemNummer(kDovSysNr);
            GemGennemController([&](TFacadeControllerAK &C, TMultiError *&Spoergsmaal, TMultiError *&Fejl) {
                C.saveVaretekstIndividuelUdenMoms(regel, kDovSeNr, Spoergsmaal, Fejl);
            });
        }},
    {"DataoverforselFacade.saveVaretekstKontokobling",
        [](TTabtSvarServer &S) {
            // No account is set here, unlike in the individual rules; the link is saved with its
            // texts and its purchase code.
            auto *regel = S.Ny<TVaretekstKontokoblingStateCO>();
            regel->SetvirkId(QStringLiteral("V1"));
            regel->SetvareTekst(QStringLiteral("Kalk"));
            regel->SettekstType(QStringLiteral("V"));
            regel->SetkoebsalgKode(dataoverforsel::KSKode::KOEB);
            GemGennemController([&](TFacadeControllerAK &C, TMultiError *&Spoergsmaal, TMultiError *&Fejl) {
                C.saveVaretekstKontokobling(regel, Spoergsmaal, Fejl);
            });
        }},
    {"DataoverforselFacade.saveVaretekstMoms",
        [](TTabtSvarServer &S) {
            auto *regel = S.Ny<TVaretekstMomsStateCO>();
            regel->SetvirkId(QStringLiteral("V1"));
            regel->SetvareTekst(QStringLiteral("Kalk"));
            regel->SettekstType(QStringLiteral("V"));
            regel->SetkoebsalgKode(dataoverforsel::KSKode::KOEB);
            // Here the supplier's number is set on the rule itself, so the save takes no separate
            // argument for it.
            regel->Setleverandorcvr(kDovSeNr);
            regel->SetkontoMomsLand(1);
            GemGennemController([&](TFacadeControllerAK &C, TMultiError *&Spoergsmaal, TMultiError *&Fejl) {
                C.saveVaretekstMoms(regel, Spoergsmaal, Fejl);
            });
        }},
    {"UdlaesDebetKreditFacade.saveUdlaesInterval",
        [](TTabtSvarServer &S) {
            auto *linie = S.Ny<TUdlaesIntervalStateCO>();
            // Accounts 1000 to 1999 are gathered on account 9100, with the sign turned.
            linie->SetfraInterval(1000);
            linie->SettilInterval(1999);
            linie->SettilKontonummer(9100);
            linie->SetvendFortegn(true);
            // Held in one constant, because the interval does not have its type set: the save and
            // the check must both be told the same one.
            const auto type = udlaesdebetkredit::UdlaesIntervalType::RESULTATKONTI;
            GemEnGang([&] { SystemKlasse()->udlaesDebetKreditFacade()->saveUdlaesInterval(type, linie); },
                [&] { return SystemKlasse()->udlaesDebetKreditFacade()->udlaesIntervalGemt(type, linie); });
        }},
    {"UdlaesFacade.saveExportFilter",
        [](TTabtSvarServer &S) {
            auto *filter = S.Ny<TExportFilterStateCO>();
            filter->SetejerNiveau(u'K');
            filter->SetfilterNavn(QStringLiteral("Kun drift"));
            TUdlaesFacadeCO *facade = SystemKlasse()->udlaesFacade();
            // The form with three callables: the first reads the filters that stand before the
            // save, and its result reaches the check as Foer. A filter of the same name that was
            // already there is then not mistaken for the new one. District and -1 must be the same
            // in all three.
            GemEnGang(
                filter, [&] { return facade->exportFiltreFoer(kDovKreds, -1); },
                [&] { facade->saveExportFilter(kDovKreds, -1, filter); },
                [&](const QSet<QString> &Foer) { return facade->exportFilterGemt(kDovKreds, -1, filter, Foer); });
        }},
    {"UdlaesFacade.saveUdlaesSkabelon",
        [](TTabtSvarServer &S) {
            auto *skabelon = S.Ny<TUdlaesSkabelonStateCO>();
            skabelon->SetejerNiveau(u'E');
            skabelon->SetskabelonNavn(QStringLiteral("Aarsudtraek"));
            skabelon->SetfraKonto(1000);
            skabelon->SettilKonto(9999);
            skabelon->SetkassePost(true);
            TUdlaesFacadeCO *facade = SystemKlasse()->udlaesFacade();
            // The screen keeps what it read before the save for its reading after the text that it may be stored.
            QSet<QString> foer;
            // Needed just for a template with a new id; one that already has its own id can be
            // looked up by it, and foer stays empty. The reading changes nothing, so it can be
            // repeated freely, unlike the save.
            if (TKOVCorbaObject::IsNewID(skabelon))
                foer = MedGenforsoeg([&] { return facade->udlaesSkabelonerFoer(kDovKreds, kDovSysNr); });
            // The set is filled before the first send and captured by reference. Filled later, it
            // could already contain the new template, and the check would take that for an old
            // one.
            GemEnGang([&] { facade->saveUdlaesSkabelon(kDovKreds, kDovSysNr, skabelon); },
                [&] { return facade->udlaesSkabelonGemt(kDovKreds, kDovSysNr, skabelon, foer); });
        }},
    {"UdskrifterFacade.saveUdskriftSkabelon",
        [](TTabtSvarServer &S) {
            auto *skabelon = S.Ny<TUdskriftSkabelonStateCO>();
            skabelon->SetkredsNummer(kDovKreds);
            skabelon->SetsystemNummer(kDovSysNr);
            skabelon->Setskabelontype(QStringLiteral("FAKTURA"));
            skabelon->Setnavn(QStringLiteral("Min faktura"));
            skabelon->Setskabelon(QStringLiteral("<design/>"));
            TUdskriftSkabelonStateCO *gemt = GemUdskriftSkabelon(skabelon, S.Kendte());
            // The result may be null, the template that was sent, or another object. Just the last
            // is the driver's to free; the template itself came from the server object, and
            // freeing it here would release it once too often.
            if (gemt && gemt != skabelon)
                TKOVForretningsKlasse::Free(gemt);
        }},
};

} // namespace
} // namespace tabtsvartabel
