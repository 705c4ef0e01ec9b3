// The invoice entry's form header: a new form, its customer, terms, payment method and exchange rate, and its
// save as the user leaves a field.

#include "modules/fakturering/forms/FFakturering.h"

#include <algorithm>

#include <QAction>
#include <QPlainTextEdit>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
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
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

namespace {

// Dates travel as the integer yyyymmdd: 5 March 2024 is 2024 * 10000 + 3 * 100 + 5 = 20240305.
// Such numbers compare in date order, which FakturaDatoForladt relies on.
int DatoSomTal(const QDate &Dato)
{
    return Dato.year() * 10000 + Dato.month() * 100 + Dato.day();
}

// The inverse of DatoSomTal: for 20240305 the year is 20240305 / 10000 = 2024, the month 202403 %
// 100 = 3 and the day 20240305 % 100 = 5.
QDate TalSomDato(int Dato)
{
    return QDate(Dato / 10000, Dato / 100 % 100, Dato % 100);
}

} // namespace

TBlanketStateCO *GemBlanket(int SysNr, TBlanketStateCO *Blanket)
{
    // The screen holds only the form it shows: the customer's forms of the day are read before a new one is saved,
    // so that a lost answer takes none of them for it.
    TFaktureringFacadeCO *facade = SystemKlasse()->faktureringFacade();
    TBlanketStateCO *gemt = nullptr;
    // GemEnGang gets three steps: one reads the ids the customer already has, one saves, and one
    // looks for the form among the stored ones, leaving out those ids. When the last finds it,
    // Blanket itself is answered, so the caller may get back the object it passed in or another
    // one.
    GemEnGang(
        Blanket, [&] { return facade->blanketterFoer(SysNr, Blanket); },
        [&] { gemt = facade->saveBlanket(SysNr, Blanket); },
        [&](const QSet<QString> &Foer) {
            const bool fundet = facade->blanketGemt(SysNr, Blanket, Foer);
            if (fundet)
                gemt = Blanket;
            return fundet;
        });
    return gemt;
}

// Type 2 counts the days from the end of the invoice's month, other types from the invoice date
// itself. 10 January 2024 with 14 days gives 24 January; with type 2 it gives 21 days to the
// month's end plus 14, thus 14 February. Zero or negative days, the integer null among them, count
// as none.
int TfrmFakturering::BeregnBetalesSenest(int FakturaDato, int BetbetingType, int BetbetingDage)
{
    if (FakturaDato <= 0)
        return HeltalNull;
    QDate dato = TalSomDato(FakturaDato);
    const int dage = BetbetingDage > 0 ? BetbetingDage : 0;
    if (BetbetingDage > 0 || BetbetingType == 2) {
        int tillaeg = dage;
        if (BetbetingType == 2)
            tillaeg += dato.daysInMonth() - dato.day();
        dato = dato.addDays(tillaeg);
    }
    return DatoSomTal(dato);
}

// Each line carries its own copy of the form's rate, so a new rate has to be written to all lines
// in the grid before the sums are computed. Without a current form no line is touched, but the
// grid is repainted and the sums are still refreshed.
void TfrmFakturering::OverfoerKurs()
{
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    for (int i = 0; b && i < linier->Count(); ++i)
        static_cast<TBlanketLinieStateCO *>(linier->Objects(i))->SetblanketKurs(b->valutakursIndtast());
    grBlanketLinier->viewport()->update();
    BeregnSumFelter();
}

// Puts a new form of the given type on the screen, but only when neither edit session holds
// changes; otherwise the old form stays and just the sums, the focus and the note are handled.
// With BevarKunde the customer number is taken over and the customer's data is fetched again
// through KundeNrForladt.
void TfrmFakturering::NyBlanket(bool BevarKunde, int Type)
{
    qint64 kundeNr = -1;
    if (BevarKunde) {
        // The number is read before VisBlanket replaces the current form; -1 stands for no form to
        // take it from.
        const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        kundeNr = b ? b->kundeNr() : -1;
    }
    if (!esBlanket->HasChanges() && !esBlanketLinier->HasChanges()) {
        RydFejl();
        grBlanketLinier->ClearList();
        auto *ny = CreateNew<TBlanketStateCO>();
        const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
        ny->SetblanketType(Type);
        if (BevarKunde)
            ny->SetkundeNr(kundeNr);
        if (!FSenesteBogfoerteHentet) {
            // Set before the call, so that a failed read is not repeated for each new form while
            // the flag stands.
            FSenesteBogfoerteHentet = true;
            KaldOgVisFejl(
                fmErrorPanel, [&] { FSenesteBogfoerte = TFakturaUtilController::HentSidstBogfoerteBlanket(); });
        }
        // Stays 0 when the setting cannot be read, and 0 means the date of the last posted form.
        // Without such a form, or with another choice, the new form is dated today.
        int valg = 0;
        KaldOgVisFejl(fmErrorPanel, [&] { valg = TFakturaUtilController::NyFakturaDatoValg(); });
        if (FSenesteBogfoerte && valg == 0)
            ny->fakturaDato()->SetAsInteger(FSenesteBogfoerte->fakturaDato()->AsInteger());
        else
            ny->fakturaDato()->SetAsInteger(DatoSomTal(Kalender::IDag()));
        // Both stay null when the lookup fails; the two transfers below then write nulls, and
        // freeing is done here because they only copy the values out.
        TBetalBetingStateCO *beting = nullptr;
        TIndbetalMaadeStateCO *maade = nullptr;
        KaldOgVisFejl(fmErrorPanel, [&] {
            beting = TFakturaUtilController::HentBetalBeting(QString());
            maade = TFakturaUtilController::HentIndbetalMaade(QString());
        });
        OverfoerBetalingsbetingelse(ny, beting);
        OverfoerIndbetalingsmaade(ny, maade);
        TKOVForretningsKlasse::Free(beting);
        TKOVForretningsKlasse::Free(maade);
        VisBlanket(ny);
    }
    BeregnSumFelter();
    if (BevarKunde) {
        // With -1 as the number on entry, KundeNrForladt sees the kept customer as a change and
        // fetches it, yet does not ask about a change of customer, since that takes an earlier
        // number above 0.
        FKundeNrVedEnter = -1;
        if (KundeNrForladt())
            grBlanketLinier->setFocus();
    } else {
        edKundenr->setFocus();
    }
    meNotat->clear();
    FNotatVedEnter.clear();
    FKundeNrVedEnter = -1;
}

TBlanketStateCO *TfrmFakturering::NyKladde()
{
    NyBlanket(true, btKladde);
    return AktuelBlanket();
}

// All five fields are reset first, so a null Beting leaves nothing of the previous terms behind.
// The due date is not touched: the caller computes it afterwards from the type and days set here.
void TfrmFakturering::OverfoerBetalingsbetingelse(TBlanketStateCO *Blanket, TBetalBetingStateCO *Beting)
{
    Blanket->SetbetbetingRente(HeltalNull);
    Blanket->SetbetbetingDage(HeltalNull);
    Blanket->SetbetbetingNavn(QString());
    Blanket->SetbetbetingSuppl(QString());
    Blanket->SetbetbetingType(HeltalNull);
    if (!Beting)
        return;
    Blanket->SetbetbetingRente(Beting->rente());
    Blanket->SetbetbetingDage(Beting->betalingsDage());
    Blanket->SetbetbetingNavn(Beting->navn());
    Blanket->SetbetbetingSuppl(Beting->supplerendeTekst());
    Blanket->SetbetbetingType(Beting->betalingsType());
}

// Resets before it copies, as the payment terms do. OverfoerKunde reads the type set here when it
// picks the print layout.
void TfrmFakturering::OverfoerIndbetalingsmaade(TBlanketStateCO *Blanket, TIndbetalMaadeStateCO *Maade)
{
    Blanket->SetbetMaadeType(HeltalNull);
    Blanket->SetbetmaadeSuppl(QString());
    Blanket->SetbetmaadeRegNr(HeltalNull);
    Blanket->SetbetmaadeKontoNr(QString());
    if (!Maade)
        return;
    Blanket->SetbetMaadeType(Maade->indbetalMaadeType());
    Blanket->SetbetmaadeSuppl(Maade->supplerendeTekst());
    Blanket->SetbetmaadeRegNr(Maade->regNr());
    Blanket->SetbetmaadeKontoNr(Maade->kontoNr());
}

// Takes over the customer typed in the number field: fetches it, copies its data and rate to the
// form and the lines, loads its note and saves the header. False means the focus was put back in
// the field, either because the change was declined or because the error panel holds an error
// afterwards.
bool TfrmFakturering::KundeNrForladt()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    // The typed number has to reach the object before it is compared with the one held on entry.
    OpdaterAktivtFelt(pocBlanket);
    const qint64 nyt = blanket->kundeNr();
    if (nyt == FKundeNrVedEnter)
        return true;
    // The question comes only when one customer replaces another. A No writes the old number back
    // inside an edit of the session and shows the form again.
    if (FKundeNrVedEnter > 0 && nyt >= 0 && !FakturaSpoerg(SpoergKundeskift)) {
        esBlanket->Start();
        blanket->SetkundeNr(FKundeNrVedEnter);
        esBlanket->Stop();
        pocBlanket->ShowObject();
        edKundenr->setFocus();
        return false;
    }
    if (nyt <= 0)
        return true;
    TKundeStateCO *kunde = nullptr;
    // A failed or empty lookup lets the user go on with the typed number. The number on entry is
    // left as it was, so leaving the field again repeats the lookup.
    if (!KaldOgVisFejl(fmErrorPanel, [&] { kunde = TFakturaUtilController::HentKunde(false, nyt); }) || !kunde)
        return true;
    const auto frigiv = qScopeGuard([kunde] { TKOVForretningsKlasse::Free(kunde); });
    OverfoerKunde(kunde, blanket, true);
    OverfoerKurs();
    meNotat->setPlainText(kunde->notat());
    // The loaded text is also what GemNotat compares with, so that a note merely shown is not sent
    // back.
    FNotatVedEnter = kunde->notat();
    RydFejl();
    // The active field was already stored above. The save may show another object in place of
    // blanket, which is why the number below is read through AktuelBlanket again.
    GemBlanket(false);
    pocBlanket->ShowObject();
    FKundeNrVedEnter = AktuelBlanket()->kundeNr();
    if (fmErrorPanel->HarFejl()) {
        edKundenr->setFocus();
        return false;
    }
    return true;
}

// Copies a customer to the form in one edit of the session. Overskriv decides only over name,
// title, address, postal number and town: when false, these are filled just where they are empty.
// Everything else is replaced in both cases. Kunde stays the caller's.
void TfrmFakturering::OverfoerKunde(TKundeStateCO *Kunde, TBlanketStateCO *Blanket, bool Overskriv)
{
    esBlanket->Start();
    const auto stop = qScopeGuard([this] { esBlanket->Stop(); });
    TBetalBetingStateCO *beting = nullptr;
    TIndbetalMaadeStateCO *maade = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] {
        beting = TFakturaUtilController::HentBetalBeting(Kunde->betalbetingidx());
        maade = TFakturaUtilController::HentIndbetalMaade(Kunde->indbetalmaadeidx());
    });
    const auto frigiv = qScopeGuard([&] {
        TKOVForretningsKlasse::Free(beting);
        TKOVForretningsKlasse::Free(maade);
    });
    Blanket->SetkundeNr(Kunde->kundeNr());
    // Keeps KundeNrForladt from treating the transferred number as a new change when the field is
    // left.
    FKundeNrVedEnter = Kunde->kundeNr();
    Blanket->SetkontoGrund(Kunde->kontoGrund());
    Blanket->SetkontoSpec(Kunde->kontoSpec());
    if (Overskriv || Blanket->navn().trimmed().isEmpty())
        Blanket->Setnavn(Kunde->navn());
    if (Overskriv || Blanket->titel().trimmed().isEmpty())
        Blanket->Settitel(Kunde->titel());
    if (Overskriv || Blanket->adresse().trimmed().isEmpty())
        Blanket->Setadresse(Kunde->adresse());
    Blanket->Setadresse2(Kunde->adresse2());
    if (Overskriv || Blanket->postNummer().isEmpty())
        Blanket->SetpostNummer(Kunde->postNummer());
    if (Overskriv || Blanket->byNavn().isEmpty())
        Blanket->SetbyNavn(Kunde->byNavn());
    Blanket->Setland(Kunde->land());
    Blanket->SettelefonNummer1(Kunde->telefonNummer1());
    Blanket->SettelefonNummer2(Kunde->telefonNummer2());
    Blanket->SetfaxNummer(Kunde->faxNummer());
    Blanket->SetemailAdresse1(Kunde->emailAdresse1());
    Blanket->SetwebAdresse(Kunde->webAdresse());
    Blanket->Setattention(Kunde->attention());
    Blanket->SetrabatProcent(Kunde->rabatProcent());
    Blanket->SetcvrNummer(Kunde->cvrNummer());
    Blanket->SetchrNummer(Kunde->chrNummer());
    Blanket->SetmomsnrUdenlandsk(Kunde->momsnrUdenlandsk());
    Blanket->SetAnvendeFaktura(Kunde->AnvendeFaktura());
    Blanket->SeteanNr(Kunde->eanNr());
    // Cleared first, so that a customer without an active delivery address does not keep the
    // previous customer's.
    Blanket->SetlevAdrNavn(QString());
    Blanket->SetlevAdrAdresse(QString());
    Blanket->SetlevAdrAdresse2(QString());
    Blanket->SetlevAdrPostnr(QString());
    Blanket->SetlevAdrBy(QString());
    // The customer numbers its delivery addresses in the property names: with n = 2 the name is
    // read from levAdr2Navn and the town from levAdr2by.
    if (const int n = Kunde->levAdrAktivNr(); n > 0) {
        const auto felt
            = [&](const char *Format) { return Kunde->GetPropertyByName(QString::asprintf(Format, n)).toString(); };
        Blanket->SetlevAdrNavn(felt("levAdr%dNavn"));
        Blanket->SetlevAdrAdresse(felt("levAdr%dAdresse"));
        Blanket->SetlevAdrAdresse2(felt("levAdr%dAdresse2"));
        Blanket->SetlevAdrPostnr(felt("levAdr%dpostnr"));
        Blanket->SetlevAdrBy(felt("levAdr%dby"));
    }
    OverfoerBetalingsbetingelse(Blanket, beting);
    OverfoerIndbetalingsmaade(Blanket, maade);
    const int type = Blanket->blanketType();
    // Only drafts, quotes and orders keep their type; a form of another type becomes a draft.
    if (type != btKladde && type != btTilbud && type != btOrdre)
        Blanket->SetblanketType(btKladde);
    Blanket->Setsendt(false);
    Blanket->Setudskrevet(false);
    // Must follow the transfer of the payment terms, whose type and days it uses.
    Blanket->betalesSenestDato()->SetAsInteger(
        BeregnBetalesSenest(Blanket->fakturaDato()->AsInteger(), Blanket->betbetingType(), Blanket->betbetingDage()));
    // A layout already chosen is kept. Otherwise quotes and orders take the customer's layout for
    // their type, and the rest depends on the payment method copied above: type 2 takes the giro
    // layout, others the invoice layout.
    if (Blanket->udskLayoutIdx().isEmpty()) {
        if (type == btTilbud)
            Blanket->SetudskLayoutIdx(Kunde->udsktypetilbudidx());
        else if (type == btOrdre)
            Blanket->SetudskLayoutIdx(Kunde->udsktypeordreidx());
        else if (Blanket->betMaadeType() == 2)
            Blanket->SetudskLayoutIdx(Kunde->udsktypegiroidx());
        else
            Blanket->SetudskLayoutIdx(Kunde->udsktypefakturaidx());
    }
    Blanket->SetudskLayoutNavn(QString());
    Blanket->SetvalutaBetegnelse(Kunde->valutaBetegnelse());
    Blanket->SetvalutakursIndtast(0);
    if (!Kunde->valutaBetegnelse().trimmed().isEmpty())
        Blanket->SetvalutakursIndtast(HentValutakurs(Kunde->valutaBetegnelse(), Blanket->fakturaDato()->AsInteger()));
    Blanket->SetmomsFravalg(Kunde->momsFravalg());
}

// The rate stays 0 (every price then converts to 0) unless exactly one quote answers: the panel says why and
// the user types the rate. Kroner need no quote: 100 kroner are 100 kroner.
double TfrmFakturering::HentValutakurs(const QString &Valuta, int Dato)
{
    if (Valuta.trimmed().compare(QStringLiteral("DKK"), Qt::CaseInsensitive) == 0)
        return 100;
    RydFejl();
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    double kurs = 0;
    QString besked;
    // The same date is passed as both ends of the period, so the quote is sought for that single
    // day.
    if (SystemKlasse()->KursFacade()->hentValutakurs(Valuta.trimmed(), &dato, &dato, kurs, besked))
        return kurs;
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QStringLiteral("valutakursIndtast"), 0, besked));
    VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true, .Fokus = oneKurs});
    // KundeNrForladt clears the panel right after the transfer; the flag lets this message outlive
    // that clearing.
    FBevarFejlEnGang = true;
    if (!panValglinje2->isVisible())
        mniValgLinje->trigger();
    // Callers move the focus themselves before they return, to the customer number or the lines.
    // Waiting for the event loop lets the rate field have it last.
    QTimer::singleShot(0, oneKurs, [this] { oneKurs->setFocus(); });
    return 0;
}

// Stores the header, and with GemLinien the current line first. After a successful save the
// server's form replaces the one shown; after a failed one the form stays with its changes still
// in the session.
void TfrmFakturering::GemBlanket(bool GemAktivtFelt, bool GemLinien)
{
    auto *blanket = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    if (!blanket)
        return;
    // On a locked form or without write access, changes in both sessions are dropped instead of
    // sent.
    if (ErLaast() || !HarSkriveAdgang()) {
        esBlanket->Rollback();
        esBlanketLinier->Rollback();
        return;
    }
    if (GemAktivtFelt)
        OpdaterAktivtFelt(pocBlanket);
    if (GemLinien)
        grBlanketLinier->UpdateCurrentRow();
    if (!esBlanket->HasChanges())
        return;
    const TTimeglas timeglas;
    // Read before VisBlanket, which sets the field to the saved form's customer. The cash
    // customer's message thus comes only when the form has just changed to that customer, not at
    // each later save.
    const qint64 foer = FGemtKundeNr;
    TBlanketStateCO *gemt = nullptr;
    // The leading :: is needed: inside the class the plain name finds this method rather than the
    // free function that talks to the server.
    const bool ok = KaldOgVisFejl(fmErrorPanel, [&] { gemt = ::GemBlanket(SysNrFakturering(), blanket); },
        {.Ryd = true, .Obj = blanket, .ObjektetsFoerst = true, .Bip = true});
    if (ok && gemt) {
        // The changes are committed before the new form is shown, so the session no longer counts
        // them as unsaved.
        esBlanket->Commit();
        const bool kontant = gemt->kundeNr() == KontantKundeNr && foer != KontantKundeNr;
        // The saved form shows its lines anew, which hides the cell editor that a click into them has just opened:
        // the grid holds the focus meanwhile (as the click's, which does not hand it on to the editor), else the
        // hiding editor hands it to the header's first field, and the clicked cell takes it back.
        TQ27Grid *grid = grBlanketLinier;
        const bool iLinierne = grid->hasFocus() || grid->EditorHasFocus();
        const int kolonne = grid->Col();
        const int raekke = grid->Row();
        if (iLinierne)
            grid->setFocus(Qt::MouseFocusReason);
        VisBlanket(gemt);
        // Selecting the cell anew makes the waiting empty line's object, as the click did.
        if (iLinierne && grid->RowCount() > grid->FixedRows() && kolonne < grid->ColCount())
            grid->FocusCell(kolonne, std::clamp(raekke, grid->FixedRows(), grid->RowCount() - 1), true);
        if (kontant) {
            FLukker = false;
            VisFejlTekst(FejlKontantKunde);
        }
    }
    pocBlanket->ShowObject();
}

void TfrmFakturering::ForladHoved()
{
    RydFejl();
    // Into the lines the header alone is saved: the row the user comes to is about to be typed, not left, and
    // storing it would drop its untouched new line under the editor being opened.
    GemBlanket(true, !grBlanketLinier->hasFocus() && !grBlanketLinier->EditorHasFocus());
    // The cash customer's message appears after a save that succeeded, so it does not hold the
    // user back in the header as other errors do.
    if (fmErrorPanel->HarFejl() && !fmErrorPanel->HarFejlkode(FejlKontantKunde))
        edKundenr->setFocus();
}

void TfrmFakturering::FakturaDatoForladt()
{
    OpdaterAktivtFelt(pocBlanket);
    TBlanketStateCO *blanket = AktuelBlanket();
    const int dato = blanket->fakturaDato()->AsInteger();
    // An unchanged date leaves the due date alone, including one the user typed.
    if (dato == FFakturaDatoVedEnter)
        return;
    // The message does not reject the date: it stays on the form and the due date is computed from
    // it.
    if (dato > DatoSomTal(Kalender::IDag()))
        VisFejlTekst(FejlDatoEfterIDag);
    esBlanket->Start();
    blanket->betalesSenestDato()->SetAsInteger(
        BeregnBetalesSenest(dato, blanket->betbetingType(), blanket->betbetingDage()));
    esBlanket->Stop();
    pocBlanket->ShowObject();
}

// The town is kept when the master data know no town of the number, and the number when they know none of
// the town.
void TfrmFakturering::PostNummerByForladt(bool FraPostNummer)
{
    QLineEdit *felt = FraPostNummer ? static_cast<QLineEdit *>(edpostNummer) : edbyNavn;
    QLineEdit *andet = FraPostNummer ? static_cast<QLineEdit *>(edbyNavn) : edpostNummer;
    if (felt->text() == FPostNrByVedEnter)
        return;
    RydFejl();
    QString svar;
    LaesOgVisFejl(fmErrorPanel, [&] {
        SystemKlasse()->stamoplysningerFacade()->findPostNummerBy(
            FraPostNummer ? felt->text() : QString(), FraPostNummer ? QString() : felt->text(), svar);
    });
    if (svar.trimmed().isEmpty())
        return;
    // Stores the typed half first, then the answered half goes to the object and straight into its
    // field, as the form is not shown anew here.
    OpdaterAktivtFelt(pocBlanket);
    esBlanket->Start();
    if (FraPostNummer)
        AktuelBlanket()->SetbyNavn(svar.trimmed());
    else
        AktuelBlanket()->SetpostNummer(svar.trimmed());
    esBlanket->Stop();
    andet->setText(svar.trimmed());
}

void TfrmFakturering::GemNotat()
{
    if (!HarSkriveAdgang() || meNotat->toPlainText() == FNotatVedEnter)
        return;
    // The note belongs to the customer, not to the form, so without a customer number there is
    // nowhere to store it.
    const qint64 kundeNr = AktuelBlanket()->kundeNr();
    if (kundeNr > 0)
        KaldOgVisFejl(fmErrorPanel, [&] {
            SystemKlasse()->faktureringFacade()->opdaterNotat(SysNrFakturering(), meNotat->toPlainText(), kundeNr);
        });
    FNotatVedEnter = meNotat->toPlainText();
}

// A refused delete leaves the form on the screen with the server's error.
void TfrmFakturering::SletKladde()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    if (!KanRedigere() || !HarSkriveAdgang())
        return;
    if (!FaktSletEnkelt(fmErrorPanel, blanket,
            [](TKOVObjectList *Liste) { SystemKlasse()->faktureringFacade()->deleteBlanketter(Liste); }))
        return;
    // Both sessions must be without changes here, otherwise NyBlanket would not create the new
    // form and the screen would be left without one.
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    grBlanketLinier->ClearList();
    pocBlanket->SetObject(nullptr);
    NyBlanket(false, btKladde);
}

bool TfrmFakturering::HovedKanRettes() const
{
    return pocBlanket->CurrentObject() && !ErLaast() && HarSkriveAdgang();
}

// Ret must make its changes on the form it is handed, between Start and Stop. Nothing is sent
// here: the edit waits in the session until GemBlanket saves the header.
void TfrmFakturering::RetHoved(const std::function<void(TBlanketStateCO *)> &Ret)
{
    TBlanketStateCO *blanket = AktuelBlanket();
    if (!HovedKanRettes())
        return;
    esBlanket->Start();
    Ret(blanket);
    esBlanket->Stop();
    pocBlanket->ShowObject();
}
