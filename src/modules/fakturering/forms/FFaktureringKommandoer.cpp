// The invoice entry's commands that open another screen or dialog: items, customers, terms, orders, copies,
// places, VAT rates, delivery addresses, print types, the invoice list, drafts, posting and the e-invoice.

#include "modules/fakturering/forms/FFakturering.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "interfaces/kontoplanovrige/co/MomsSatsStateCO.h"
#include "interfaces/opsaetning/co/GenerelOpsaetningStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/BogfoerController.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FFakturaListe.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/FKonterKontantSalg.h"
#include "modules/fakturering/forms/FVaelgTillaegVare.h"
#include "modules/fakturering/forms/FVareListe.h"
#include "modules/fakturering/forms/FVisIgangArbejde.h"
#include "modules/fakturering/forms/FVisOrdrer.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/fakturering/forms/kunder/FKundeOpfoelgning.h"
#include "modules/fakturering/forms/kunder/FKundeOpret.h"
#include "modules/fakturering/forms/kunder/FLeveringsAdresse.h"
#include "modules/fakturering/forms/kunder/LeveringsAdresse.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/opsaetning/FMoms.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"

namespace {

// True when the keyboard focus is on the field itself or on a widget inside it, since a compound
// control gives the focus to an inner editor. With no focused widget in the application it is
// false.
bool HarFokusI(const QWidget *Felt)
{
    const QWidget *fokus = QApplication::focusWidget();
    return fokus && (fokus == Felt || Felt->isAncestorOf(fokus));
}

// A search of customers starts from what is typed in the focused field: the customer number of Kundenr or
// the name of Navn. Whether one of them had the focus.
template<class TSoeg>
bool SoegPaaFokusfelt(TSoeg *Soeg, const QLineEdit *Kundenr, const QLineEdit *Navn)
{
    // Text that is not a whole number sets no criterion but still returns true, so the caller does
    // not go on to try other fields. For example " 1042 " is trimmed and searched as 1042, while
    // "10a" or an empty field gives a search without a number.
    if (HarFokusI(Kundenr)) {
        bool ok = false;
        const qint64 nr = Kundenr->text().trimmed().toLongLong(&ok);
        if (ok)
            Soeg->SetkundeNr(nr);
        return true;
    }
    if (HarFokusI(Navn)) {
        Soeg->Setnavn(Navn->text());
        return true;
    }
    return false;
}

} // namespace

// Adds the items picked in the item list to the form as new lines. Each line is saved on the
// server by itself before it is put in the form's list, so an error half way leaves the earlier
// lines in place.
void TfrmFakturering::Vareliste()
{
    GemBlanket(true);
    grBlanketLinier->UpdateCurrentRow();
    if (!KanRedigere() || !HarSkriveAdgang())
        return;
    TKOVObjectList *valgte = nullptr;
    if (!TfrmVareListe::Vaelg(this, nullptr, true, valgte) || !valgte)
        return;
    // Captured by reference and set before any work on the list, so the list and its items are
    // released on each way out, also when a save fails and the loop breaks.
    const auto frigiv = qScopeGuard([&valgte] { FreeAndNilObjectList(valgte); });
    const TTimeglas timeglas;
    TBlanketStateCO *blanket = AktuelBlanket();
    const TBlanketLinieStateCO *foerste = nullptr;
    for (int i = 0; i < valgte->Count(); ++i) {
        const auto *vare = static_cast<TVareStateCO *>(valgte->Objects(i));
        auto *linie = CreateNew<TBlanketLinieStateCO>();
        const auto frigivLinie = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
        // The new line goes after the highest number in use, found again for each item because the
        // previous pass has added its line. If the highest is 30, this line gets 30 +
        // LoebeNrSkridt and the next one counts on from there. A form without lines starts from 0.
        qint64 sidste = 0;
        for (int j = 0; j < blanket->BlanketLinier()->Count(); ++j)
            sidste = std::max(
                sidste, static_cast<TBlanketLinieStateCO *>(blanket->BlanketLinier()->Objects(j))->loebeNr());
        linie->SetloebeNr(sidste + LoebeNrSkridt);
        linie->SetblanketId(blanket->ObjectID());
        linie->SetblanketKurs(blanket->valutakursIndtast());
        OverfoerVare(vare, linie);
        TBlanketLinieStateCO *gemt = nullptr;
        // A failed save ends the loop. The line that failed is dropped by its guard, and the items
        // after it are not tried, but the lines already added are still shown and summed below.
        if (!KaldOgVisFejl(fmErrorPanel, [&] { gemt = GemBlanketLinie(SysNrFakturering(), linie); },
                {.Ryd = true, .Obj = linie, .ObjektetsFoerst = true, .Bip = true}))
            break;
        // The object the server returned is preferred, as it holds the line as saved; the local
        // one is used only when the call gave none back.
        TBlanketLinieStateCO *vis = gemt ? gemt : linie;
        if (!foerste)
            foerste = vis;
        blanket->BlanketLinier()->Add(vis);
        // The extra reference belongs to the form's list. Without it, frigivLinie would release
        // linie at the end of this pass while the list still points to it.
        vis->IncRefCount();
    }
    // The grid is shown anew: its empty line stays the last.
    VisLinier(blanket);
    BeregnSumFelter();
    // GotoCell counts the grid's fixed rows too, so the list index is shifted by them: index 4
    // under one heading row is grid row 5. The cursor lands on the first of the new lines.
    if (foerste)
        grBlanketLinier->GotoCell(0, grBlanketLinier->GetObjectList()->IndexOf(foerste) + grBlanketLinier->FixedRows());
    grBlanketLinier->setFocus();
}

// The shared last step of OpretRetKunde and Kundeliste. Both check HovedKanRettes before calling,
// as nothing is checked here, and both keep ownership of Kunde and free it afterwards.
void TfrmFakturering::KundeOverfoert(TKundeStateCO *Kunde)
{
    OverfoerKunde(Kunde, AktuelBlanket(), true);
    OverfoerKurs();
    meNotat->setPlainText(Kunde->notat());
    // Set to the same text as the editor just got, so the remembered note and the shown one start
    // out equal.
    FNotatVedEnter = Kunde->notat();
    RydFejl();
    GemBlanket(true);
    // Taken from the form after the save rather than from Kunde, so it matches the number the form
    // now holds.
    FKundeNrVedEnter = AktuelBlanket()->kundeNr();
    // Customer number 0 brings up the cash customer text. It has to come after RydFejl above,
    // which would otherwise clear it again.
    if (AktuelBlanket()->kundeNr() == 0)
        VisFejlTekst(FejlKontantKunde);
    pocBlanket->ShowObject();
    if (fmErrorPanel->HarFejl())
        edKundenr->setFocus();
}

// Opens the form's customer for editing, or a new customer filled in from the header when there is
// none to fetch. The customer is carried back to the form only if the dialog ends with 1 and the
// header may be changed.
void TfrmFakturering::OpretRetKunde()
{
    // What is typed in the focused field is moved into the form first, so that a new customer
    // below is filled in with the latest text.
    OpdaterAktivtFelt(pocBlanket);
    GemNotat();
    TBlanketStateCO *blanket = AktuelBlanket();
    TKundeStateCO *kunde = nullptr;
    if (blanket && blanket->kundeNr() > 0)
        KaldOgVisFejl(fmErrorPanel, [&] { kunde = TFakturaUtilController::HentKunde(true, blanket->kundeNr()); });
    // Reached with a null customer when the number is 0 or less, and also when the fetch gave
    // nothing. The header's number, name and address then save the user from typing them again.
    if (!kunde) {
        kunde = CreateNew<TKundeStateCO>();
        if (blanket) {
            kunde->SetkundeNr(blanket->kundeNr());
            kunde->Setnavn(blanket->navn());
            kunde->Setadresse(blanket->adresse());
            kunde->SetpostNummer(blanket->postNummer());
            kunde->SetbyNavn(blanket->byNavn());
            kunde->Setattention(blanket->attention());
        }
    }
    const auto frigiv = qScopeGuard([kunde] { TKOVForretningsKlasse::Free(kunde); });
    // A new form takes a customer as well: the header is saved with it.
    if (TfrmKundeOpret::Vis(this, kunde, !ErLaast()) != 1 || !HovedKanRettes())
        return;
    KundeOverfoert(kunde);
}

// Saves the form and shows the follow-up screen. A customer chosen there is not carried into the
// form.
void TfrmFakturering::Kundeopfoelgning()
{
    auto *soeg = CreateNew<TKundeOpfoelgningSoegeParamStateCO>();
    const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    // The follow-up searches on what is typed in the focused field, read before the header is saved.
    SoegPaaFokusfelt(soeg, edKundenr, ednavn);
    GemBlanket(true);
    GemNotat();
    TKundeStateCO *kunde = nullptr;
    TfrmKundeOpfoelgning::Vaelg(this, soeg, kunde);
}

void TfrmFakturering::Kundeliste()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    auto *soeg = CreateNew<TKundeSoegeParamStateCO>();
    soeg->SetDefaults();
    const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    // The list searches on what is typed in the focused field; that text is not stored into the form.
    if (blanket && !SoegPaaFokusfelt(soeg, edKundenr, ednavn)) {
        // Tried only when neither customer number nor name has the focus, so the search gets at
        // most one criterion from the screen. With the focus elsewhere it runs on the defaults
        // alone.
        if (HarFokusI(edadresse))
            soeg->Setadresse(edadresse->text());
        else if (HarFokusI(edpostNummer))
            soeg->SetpostNummer(edpostNummer->text());
        else if (HarFokusI(edbyNavn))
            soeg->SetbyNavn(edbyNavn->text());
    }
    GemBlanket(false);
    GemNotat();
    TKundeStateCO *kunde = nullptr;
    const bool valgt = TfrmKundeListe::Vaelg(this, soeg, !ErLaast(), kunde) && kunde;
    const auto frigiv = qScopeGuard([&kunde] { TKOVForretningsKlasse::Free(kunde); });
    // Fetched again instead of using the pointer from before the save and the dialog.
    blanket = AktuelBlanket();
    // The order of the tests matters: kunde is read only once valgt has shown it is not null. The
    // question is asked only when both numbers are real and differ. Form 1001 and choice 1002
    // asks; form 1001 and choice 1001 does not; form -1 does not; form 0 and choice 1002 does.
    // Answering no counts as cancelling.
    if (!valgt || !HovedKanRettes()
        || (kunde->kundeNr() > 0 && blanket->kundeNr() >= 0 && kunde->kundeNr() != blanket->kundeNr()
            && !FakturaSpoerg(SpoergKundeskift))) {
        // Undoes what is pending in the header and shows the stored values again, which also
        // replaces the search text typed in the field.
        esBlanket->Rollback();
        pocBlanket->ShowObject();
        return;
    }
    KundeOverfoert(kunde);
}

void TfrmFakturering::VaelgBetalingsbetingelse()
{
    TBetalBetingStateCO *beting = nullptr;
    if (!TfrmBetalingsBetingelser::Vaelg(this, beting, !ErLaast()) || !beting)
        return;
    const auto frigiv = qScopeGuard([beting] { TKOVForretningsKlasse::Free(beting); });
    // The change only borrows beting, which the guard frees when this method returns, so RetHoved
    // has to run it before then.
    RetHoved([this, beting](TBlanketStateCO *Blanket) {
        OverfoerBetalingsbetingelse(Blanket, beting);
        // Worked out after the terms are transferred, because type and days are read back from the
        // form. Done earlier, the due date would follow the old terms.
        Blanket->betalesSenestDato()->SetAsInteger(BeregnBetalesSenest(
            Blanket->fakturaDato()->AsInteger(), Blanket->betbetingType(), Blanket->betbetingDage()));
    });
}

void TfrmFakturering::VaelgIndbetalingsmaade()
{
    TIndbetalMaadeStateCO *maade = nullptr;
    if (!TfrmIndbetalMaade::Vaelg(this, maade, !ErLaast()) || !maade)
        return;
    const auto frigiv = qScopeGuard([maade] { TKOVForretningsKlasse::Free(maade); });
    RetHoved([this, maade](TBlanketStateCO *Blanket) {
        // The print template depends on whether giro is used.
        if (maade->indbetalMaadeType() != Blanket->betMaadeType()) {
            // Going from type 2 to another, or back, would otherwise leave a template chosen for
            // the wrong kind of payment, see VaelgUdskriftstype. With an unchanged type the user's
            // own choice of template is kept.
            Blanket->SetudskLayoutIdx(QString());
            Blanket->SetudskLayoutNavn(QString());
        }
        // Kept last, since the comparison above needs the type the form had before the transfer.
        OverfoerIndbetalingsmaade(Blanket, maade);
    });
}

// The dialog's result and id give the outcome: accepted with an id opens that order, accepted with
// only a customer starts a new order for him, and not accepted but with an id reads the current
// form again.
void TfrmFakturering::VisOrdrer()
{
    GemBlanket(true);
    GemNotat();
    TBlanketStateCO *blanket = AktuelBlanket();
    QString id;
    qint64 kundeNr = blanket ? blanket->kundeNr() : -1;
    if (TfrmVisOrdrer::Vis(this, true, id, kundeNr, blanket, [this] { return NyKladde(); })) {
        if (!id.isEmpty()) {
            VisBlanketMedId(id);
            FKundeNrVedEnter = AktuelBlanket() ? AktuelBlanket()->kundeNr() : -1;
        } else if (kundeNr > 0) {
            NyBlanket(false, btOrdre);
            // The chosen number is above 0, so -1 is sure to differ from it when KundeNrForladt
            // runs, as if the user had typed the number and left the field.
            FKundeNrVedEnter = -1;
            esBlanket->Start();
            AktuelBlanket()->SetkundeNr(kundeNr);
            esBlanket->Stop();
            if (KundeNrForladt()) {
                esBlanket->Start();
                // Set again after KundeNrForladt, so the form ends as an order whatever that call
                // left in it.
                AktuelBlanket()->SetblanketType(btOrdre);
                esBlanket->Stop();
                pocBlanket->ShowObject();
            }
        }
        grBlanketLinier->setFocus();
    } else if (!id.isEmpty()) {
        LaesBlanketIgen();
    }
    // Runs on all paths, also after a cancelled dialog, so no pending edit in header or lines
    // outlives the command.
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    BeregnSumFelter();
}

void TfrmFakturering::KopiTilKladde()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    TBlanketStateCO *kopi = nullptr;
    TMultiError *fejl = nullptr;
    const auto frigiv = qScopeGuard([&] {
        delete fejl;
        TKOVForretningsKlasse::Free(kopi);
    });
    // The customer's drafts before the copy: a copy whose answer was lost is the draft that was not among them.
    const qint64 kunde = blanket->kundeNr();
    QStringList kladder;
    // Without this list a finished copy could not be told from an older draft, so a failed read
    // stops the command before anything is copied.
    if (!LaesOgVisFejl(fmErrorPanel,
            [&] { kladder = SystemKlasse()->faktureringFacade()->kladdeIder(SysNrFakturering(), kunde); },
            {.Ryd = true}))
        return;
    const auto kopier
        = [&] { kopi = SystemKlasse()->faktureringFacade()->kopiBlanket(SysNrFakturering(), blanket, fejl); };
    // Looks for a copy that was made although its answer never arrived. If the customer had drafts
    // A and B before and now has A, B and C, then C is the copy and is used instead of making a
    // second one.
    const auto kopieret = [&] {
        kopi = SystemKlasse()->faktureringFacade()->kopiGemt(SysNrFakturering(), kunde, kladder);
        return kopi != nullptr;
    };
    if (!KaldOgVisFejl(
            fmErrorPanel, [&] { GemEnGang(kopier, kopieret); }, {.Ryd = true, .Obj = blanket, .ObjektetsFoerst = true}))
        return;
    // Messages may come together with a copy, so they do not end the command; only a missing copy
    // does.
    if (fejl && fejl->Count() > 0)
        VisFejl(fmErrorPanel, fejl);
    if (!kopi)
        return;
    // Pending edits belong to the source form and are dropped before the copy takes its place.
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    VisBlanket(kopi);
    FKundeNrVedEnter = kopi->kundeNr();
    BeregnSumFelter();
    grBlanketLinier->setFocus();
}

// The server locks the order; the form is read anew to show it locked.
void TfrmFakturering::LaasOrdre()
{
    RydFejl();
    // Held as a separate string because VisBlanketMedId replaces the form it came from.
    const QString id = AktuelBlanket()->ObjectID();
    TMultiError *fejl = nullptr;
    const auto frigiv = qScopeGuard([&fejl] { delete fejl; });
    const bool ok = KaldOgVisFejl(fmErrorPanel,
        [&] { SystemKlasse()->faktureringFacade()->laasOrdre(SysNrFakturering(), id, true, fejl); }, {.Ryd = true});
    // Done before looking at ok: a call that failed on the way back may still have locked the
    // order, and the screen should show how it stands on the server.
    VisBlanketMedId(id);
    if (!ok)
        return;
    // The call can go through and still report problems in fejl, so the message that the order is
    // locked is shown only when that list is missing or empty.
    if (fejl && fejl->Count() > 0)
        VisFejl(fmErrorPanel, fejl);
    else
        VisFejlTekst(FejlOrdreLaast);
}

// Without a surcharge item of the member's the user names one first; cancelling leaves the form alone.
void TfrmFakturering::BeregnTillaeg()
{
    TVareStateCO *vare = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] { vare = TFakturaUtilController::HentTillaegVare(); });
    // Only whether the item exists matters here, so that is noted before the object is released.
    const bool harVare = vare != nullptr;
    TKOVForretningsKlasse::Free(vare);
    if (!harVare && !TfrmVaelgTillaegVare::Vaelg(this))
        return;
    RydFejl();
    TBlanketStateCO *blanket = AktuelBlanket();
    const QString id = blanket->ObjectID();
    TMultiError *fejl = nullptr;
    const auto frigiv = qScopeGuard([&fejl] { delete fejl; });
    const bool ok = KaldOgVisFejl(fmErrorPanel,
        [&] { SystemKlasse()->faktureringFacade()->beregnTillaeg(SysNrFakturering(), blanket, fejl); }, {.Ryd = true});
    // The server does the calculation, so the form is read again to show its lines and totals,
    // also when the call failed.
    VisBlanketMedId(id);
    if (!ok)
        return;
    if (fejl && fejl->Count() > 0)
        VisFejl(fmErrorPanel, fejl);
    else
        VisFejl(fmErrorPanel, FejlTillaegBeregnet, TFejlVisning{.Som = TfmErrorPanel::tyInformation});
}

void TfrmFakturering::VaelgSted()
{
    TKOVForretningsKlasse *sted = nullptr;
    bool aendret = false;
    const bool valgt = TfrmSteder::VaelgSted(this, nullptr, !ErLaast(), false, QLatin1Char('E'), sted, aendret);
    const auto frigiv = qScopeGuard([&sted] { TKOVForretningsKlasse::Free(sted); });
    // The dialog returns the general base type. The cast gives null both for no choice and for an
    // object of another type, so the single test of kode below covers both.
    const auto *kode = dynamic_cast<const TStederStateCO *>(sted);
    if (!valgt || !kode || !HovedKanRettes())
        return;
    esBlanket->Start();
    AktuelBlanket()->SetkodeSted(kode->kodeSted());
    esBlanket->Stop();
    pocBlanket->ShowObject();
}

// The rate goes into the current line; leaving the row saves it.
void TfrmFakturering::VaelgMomssats()
{
    TKOVForretningsKlasse *valgt = nullptr;
    const bool ok = TfrmMoms::VaelgMomssats(this, !ErLaast(), 1, valgt);
    const auto frigiv = qScopeGuard([&valgt] { TKOVForretningsKlasse::Free(valgt); });
    const auto *sats = dynamic_cast<const TMomsSatsStateCO *>(valgt);
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (ok && sats && linie && KanRedigere() && HarSkriveAdgang()) {
        // Code, default setting and rate are set in one step, so a line cannot carry the code of
        // one rate and the percentage of another.
        grBlanketLinier->SaetValgtVaerdi(esBlanketLinier, QStringLiteral("momsKode"), [&] {
            linie->SetmomsKode(sats->momsKode());
            linie->SetmomsForvalg(sats->forvalg());
            linie->SetmomsSats(sats->momsSats());
        });
    }
    // Also runs when nothing was chosen; the sums are then merely worked out again from the same
    // lines.
    BeregnSumFelter();
}

void TfrmFakturering::VaelgLeveringsAdresse()
{
    TLeveringsAdresse *adresse = nullptr;
    const bool valgt = TfrmLeveringsAdresse::Vaelg(this, !ErLaast(), adresse, AktuelBlanket()->kundeNr());
    const auto frigiv = qScopeGuard([&adresse] { TKOVForretningsKlasse::Free(adresse); });
    if (!valgt || !adresse || !HovedKanRettes())
        return;
    TBlanketStateCO *blanket = AktuelBlanket();
    // The address is copied field by field into the form, which keeps no link to adresse; that
    // object is freed on return.
    esBlanket->Start();
    blanket->SetlevAdrNavn(adresse->navn());
    blanket->SetlevAdrAdresse(adresse->adresse());
    blanket->SetlevAdrAdresse2(adresse->adresse2());
    blanket->SetlevAdrPostnr(adresse->postnr());
    blanket->SetlevAdrBy(adresse->byNavn());
    esBlanket->Stop();
    pocBlanket->ShowObject();
}

// The templates offered follow the form's kind; a read-only form stores the choice on the server.
void TfrmFakturering::VaelgUdskriftstype()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    QString type;
    switch (blanket->blanketType()) {
    case btTilbud:
        type = fakturering::UDSKTYPE_TILBUD.toString();
        break;
    case btOrdre:
        type = fakturering::UDSKTYPE_ORDRE.toString();
        break;
    case btKladde:
    case btFaktura:
        // Drafts and invoices share templates, and the payment type decides which: a draft with
        // type 2 is offered the giro templates, one with type 1 the ordinary invoice templates.
        type = (blanket->betMaadeType() == 2 ? fakturering::UDSKTYPE_GIRO : fakturering::UDSKTYPE_FAKTURA).toString();
        break;
    default:
        break;
    }
    TUdskriftSkabelonStateCO *skabelon = nullptr;
    const bool valgt = TfrmAabnSkabelon::Kald(this, skabelon, type, false, QString::fromUtf8("Ov&erfør"));
    const auto frigiv = qScopeGuard([&skabelon] { TKOVForretningsKlasse::Free(skabelon); });
    if (!valgt || !skabelon || !HarSkriveAdgang())
        return;
    // A form open for editing takes the template into its header like other header changes,
    // without a server call here.
    if (!ErLaast()) {
        esBlanket->Start();
        blanket->SetudskLayoutIdx(skabelon->ObjectID());
        blanket->SetudskLayoutNavn(skabelon->AsPresentation());
        esBlanket->Stop();
        pocBlanket->ShowObject();
        return;
    }
    // A locked form cannot go through the edit session, so the choice is stored directly by the
    // two ids and the data is loaded again only if that went well.
    if (KaldOgVisFejl(fmErrorPanel,
            [&] { SystemKlasse()->faktureringFacade()->opdaterUdskType(blanket->ObjectID(), skabelon->ObjectID()); }))
        IndlaesData();
}

void TfrmFakturering::Regnemaskine()
{
    // Inside a grid cell that allows it, the grid's own calculator is used; anywhere else the
    // general one opens.
    if (grBlanketLinier->HarFokus() && grBlanketLinier->LommeregnerTilladt())
        grBlanketLinier->VisLommeregner();
    else
        TQ27Lommeregner::VisLommeregner();
}

// The list searches on the typed customer number or name of the focused field, which is not stored.
void TfrmFakturering::Fakturaliste()
{
    RydFejl();
    auto *soeg = CreateNew<TFakturaListeSoegeParamStateCO>();
    const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    soeg->SetsysNr(SysNrFakturering());
    // Has to come before GemBlanket, while the field still holds what the user typed.
    SoegPaaFokusfelt(soeg, edKundenr, ednavn);
    GemBlanket(false);
    GemNotat();
    TBlanketStateCO *blanket = nullptr;
    const auto frigiv = qScopeGuard([&blanket] { TKOVForretningsKlasse::Free(blanket); });
    if (TfmFakturaListe::VaelgBlanket(this, soeg, blanket) && blanket) {
        esBlanket->Rollback();
        esBlanketLinier->Rollback();
        // The guard still frees blanket on return, so the form must hold its own reference to what
        // it shows.
        VisBlanket(blanket);
        if (blanket->kundeNr() > 0) {
            TKundeStateCO *kunde = nullptr;
            KaldOgVisFejl(
                fmErrorPanel, [&] { kunde = TFakturaUtilController::HentKunde(true, AktuelBlanket()->kundeNr()); });
            if (kunde) {
                meNotat->setPlainText(kunde->notat());
                // The note text has been copied into the editor, so the customer is not needed any
                // longer.
                TKOVForretningsKlasse::Free(kunde);
            }
        }
        grBlanketLinier->setFocus();
    }
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    BeregnSumFelter();
}

// The customer's drafts: the one chosen opens, else a customer chosen there starts a new draft.
void TfrmFakturering::OpretRetKladde()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    qint64 kundeNr = blanket ? blanket->kundeNr() : -1;
    QString id;
    // kundeNr and id carry the answer back: an id means an existing draft, while no id and a
    // customer above 0 means a new one.
    if (TfrmVisIgangArbejde::Vaelg(this, kundeNr, id)) {
        if (!id.isEmpty()) {
            VisBlanketMedId(id);
            if (TBlanketStateCO *vist = AktuelBlanket()) {
                FKundeNrVedEnter = vist->kundeNr();
                if (vist->kundeNr() > 0) {
                    TKundeStateCO *kunde = nullptr;
                    KaldOgVisFejl(
                        fmErrorPanel, [&] { kunde = TFakturaUtilController::HentKunde(true, vist->kundeNr()); });
                    if (kunde) {
                        meNotat->setPlainText(kunde->notat());
                        TKOVForretningsKlasse::Free(kunde);
                    }
                }
            }
        } else if (kundeNr > 0) {
            NyBlanket(false, btKladde);
            // As in VisOrdrer, -1 makes the chosen number count as changed when KundeNrForladt
            // runs.
            FKundeNrVedEnter = -1;
            esBlanket->Start();
            AktuelBlanket()->SetkundeNr(kundeNr);
            esBlanket->Stop();
            KundeNrForladt();
        }
        grBlanketLinier->setFocus();
    }
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    BeregnSumFelter();
}

// Posts the form and shows it again, followed by the cash sale dialog when the terms are cash. The
// posting works on the saved form, so the current line is finished first.
void TfrmFakturering::Bogfoer()
{
    RydFejl();
    FBevarFejlEnGang = true;
    // The guard covers the early return too. A zero timer fires only when control is back in the
    // event loop, so the flag outlives this method; with the form as context it does not fire
    // after the form is destroyed.
    const auto nulstil = qScopeGuard([this] {
        // The errors of the posting stay for the one refresh that follows it.
        QTimer::singleShot(0, this, [this] { FBevarFejlEnGang = false; });
    });
    grBlanketLinier->UpdateCurrentRow();
    TBlanketStateCO *blanket = AktuelBlanket();
    // Changes still left after UpdateCurrentRow mean the line was not saved, and posting now would
    // leave them out.
    if (!blanket || esBlanketLinier->HasChanges())
        return;
    const QString id = blanket->ObjectID();
    // Read before posting, because the form is loaded again below and the cash sale dialog needs
    // the total the user saw.
    const double beloeb = nePrisIaltMMoms->GetKOVValue();
    {
        const TTimeglas timeglas;
        TBogfoerController bogfoering;
        bogfoering.BlanketId = id;
        bogfoering.FejlPanel = fmErrorPanel;
        bogfoering.Ejer = this;
        bogfoering.Bogfoer();
        if (bogfoering.Bogfoert) {
            if (FSenesteBogfoerte)
                TKOVForretningsKlasse::Free(FSenesteBogfoerte);
            FSenesteBogfoerte = nullptr;
            // The remembered last posted form is out of date after a new posting; clearing the
            // mark lets it be fetched anew.
            FSenesteBogfoerteHentet = false;
            FBevarFejlEnGang = true;
            VisBlanketMedId(id);
            // Lets the posted form be drawn before a dialog covers it. The form is looked up
            // afterwards, since handling events may have changed it.
            QApplication::processEvents();
            TBlanketStateCO *bogfoert = AktuelBlanket();
            if (bogfoert && bogfoert->bogfoert() && bogfoert->betbetingType() == BetBetingKontant)
                TfrmKonterKontaltSalg::Vis(this, bogfoert, beloeb);
        }
        pocBlanket->ShowObject();
        grBlanketLinier->setFocus();
    }
    // The message follows what the form on screen says, not the controller's own flag. Ryd is
    // false so that errors from the posting stay beside it.
    const TBlanketStateCO *efter = AktuelBlanket();
    const bool bogfoert = efter && efter->bogfoert();
    VisFejl(fmErrorPanel, bogfoert ? InfoBogfoert : InfoIkkeBogfoert,
        TFejlVisning{.Ryd = false, .Som = TfmErrorPanel::tyInformation});
    if (fmErrorPanel->HarFejl())
        fmErrorPanel->setFocus();
}

void TfrmFakturering::SendEfaktura()
{
    RydFejl();
    grBlanketLinier->UpdateCurrentRow();
    TBlanketStateCO *blanket = AktuelBlanket();
    if (!blanket)
        return;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(
        QString(), SpoergEFaktura, QString(), {QString::number(blanket->fakturaNr()), blanket->navn()}));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    // Sending requires both a yes and a posted form; anything else leaves without a call to the
    // server.
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES || !blanket->bogfoert())
        return;
    const TTimeglas timeglas;
    const QString id = blanket->ObjectID();
    if (KaldOgVisFejl(fmErrorPanel, [&id] { SystemKlasse()->faktureringFacade()->opbygOgAfsendFakturaer({id}); },
            {.Bip = true})) {
        // The form is read again before the message is shown, so the message is the last thing put
        // in the panel.
        VisBlanketMedId(id);
        VisFejl(fmErrorPanel, InfoEFakturaSendt, TFejlVisning{.Som = TfmErrorPanel::tyInformation});
    }
    pocBlanket->ShowObject();
}

// The card opens on the period of the current line's date, else on the task choice's.
void TfrmFakturering::VisKontokort()
{
    TPeriodeStateCO *periode = nullptr;
    if (const TBlanketLinieStateCO *linie = AktuelLinie())
        KaldOgVisFejl(fmErrorPanel, [&] {
            // The retry lies inside KaldOgVisFejl, so the user sees an error only when
            // MedGenforsoeg itself gives up.
            periode = MedGenforsoeg([&] {
                return SystemKlasse()->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(
                    linie->ajourDato(), SysNrFakturering());
            });
        });
    auto *konto = CreateNew<TKontoStateCO>();
    // Captures by reference and frees both objects after the card is closed. Without a current
    // line, or after a failed fetch, periode is still null and is passed on as such.
    const auto frigiv = qScopeGuard([&] {
        TKOVForretningsKlasse::Free(konto);
        TKOVForretningsKlasse::Free(periode);
    });
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, periode, -1, -1, true);
}
