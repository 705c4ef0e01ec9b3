/*
 * Leads the user through a series of checks on the postings, one check at a time, in the inherited
 * cash-book grid. StartControl stores the parameters and resets the run; from then on HentKontrol
 * asks the server for the current or the next check, has VisKontrol show its postings and acts on
 * the check number that came back. FKontrolArt and FKonto hold the position between fetches, and
 * the enabled state of btnOpfrisk doubles as the lock that keeps a second fetch out. StartControl
 * must come first: without parameters HentKontrol returns at once.
 */
#include "modules/kasseregistrering/forms/FKasseregistreringControl.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>

#include "controls/Q27Button.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/KOVMessages.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Fixed wording of one check. Praesentation finds the row by Art; a check without a row gets its
// neutral fallback, so a gap in the numbers is no error.
struct TKontrolArt
{
    int Art;
    const char *Caption;
    const char *Meddelelse;
    int HelpContext;
};

const TKontrolArt KArter[] = {
    {1, "Control Interessent", "I n t e r e s s e n t", 7200002},
    {2, "Control Betalingsservice", "B e t a l i n g s s e r v i c e", 7200010},
    {3, "Control Link", "L i n k", 7200020},
    {4, "Control Blank konto", "B l a n k   k o n t o", 7200030},
    {5, "Control Konto 7999", "K o n t o   7 9 9 9", 7200040},
    {6, "Control Bilag uden link", "B i l a g   u d e n   l i n k", 7200050},
    {8, "Control I/S", "I / S", 7200100},
    {9, "Control Aflusning", "A f l u s n i n g", 7200070},
};

// Help context for a chosen account with a number above 99999, whose texts Praesentation builds
// from the digits instead of reading them from KArter.
constexpr int KKontoHelpContext = 7211000;

const TQ27Kolonne KUdenMoms[] = {
    {"Beløb uden moms", "", "belobUdenMoms", tyDouble, 122, 12, 9, 2, taRightJustify, false, true, true},
};

// Each character followed by a blank, as the message line spells its words.
QString Spaerret(const QString &Tekst)
{
    // The blank also follows the last character: "7999" becomes "7 9 9 9 " with a trailing blank.
    // Empty text stays empty.
    QString spaerret;
    for (const QChar tegn : Tekst)
        spaerret += tegn + QLatin1Char(' ');
    return spaerret;
}

// An error list that holds errors or questions.
bool HarIndhold(const TKOVError *Fejl)
{
    // An error that is no list counts by itself, a list only when it has entries. Null gives
    // false.
    const auto *liste = dynamic_cast<const TMultiError *>(Fejl);
    return Fejl && (!liste || liste->Count() > 0);
}

} // namespace

TfrmKasseregistreringControl::TfrmKasseregistreringControl(QWidget *Owner)
    : TfrmKasseregistrering(Owner)
{
    setObjectName(QStringLiteral("frmKasseregistreringControl"));
    resize(1121, height());
    // The review reads the postings of its checks, not the property's pages.
    framePosteringsGrid->SetControlVariant(true);
    TilfoejUdenMomsKolonne();

    panButtons = new TQ27Panel(this);
    panButtons->setObjectName(QStringLiteral("panButtons"));
    panButtons->SetKOVPanelNummer(4);
    panButtons->setMinimumHeight(41);
    const auto knap = [](TControl<TQ27Button> Knap, const QString &Caption) {
        return Knap.Caption(Caption).NoAutoDefault().MinimumSize(75, 25);
    };
    Build(panButtons,
        Row({
                Stretch(1),
                Q27_CONTROL(panButtonsInner)
                    .MinimumWidth(359)
                    .Layout(Row({
                        Stretch(1),
                        knap(Q27_CONTROL(btnForfra), QStringLiteral("Forfra (&1)")),
                        knap(Q27_CONTROL(btnOpfrisk), QStringLiteral("O&pfrisk")),
                        knap(Q27_CONTROL(btnNext), QStringLiteral("N&æste")),
                    })),
            })
            .Margins(4));
    // The button row becomes the last item of the window's box layout. Under another kind of
    // layout the panel would exist but not be placed.
    if (auto *kolonne = qobject_cast<QBoxLayout *>(layout()))
        kolonne->addWidget(panButtons);
    // HentKontrol(false) fetches the current check again and HentKontrol(true) asks for the one
    // after it; Forfra resets the position before it fetches.
    connect(btnOpfrisk, &QPushButton::clicked, this, [this] { HentKontrol(false); });
    connect(btnNext, &QPushButton::clicked, this, [this] { HentKontrol(true); });
    connect(btnForfra, &QPushButton::clicked, this, [this] { Forfra(); });
}

TfrmKasseregistreringControl::~TfrmKasseregistreringControl()
{
    // Gives back the reference that StartControl took.
    TKOVForretningsKlasse::Free(FParametre);
}

// Renames the amount column and places the amount without VAT directly to its right. A grid
// without a "belob" column keeps its columns unchanged.
void TfrmKasseregistreringControl::TilfoejUdenMomsKolonne()
{
    TQ27Grid *grid = framePosteringsGrid->grPosteringer;
    grid->SetKOVTitleSort(true);
    TObjectListColumns *kolonner = grid->KOVColumns();
    TObjectColumn *belob = nullptr;
    for (int i = 0; i < kolonner->Count(); ++i) {
        if (kolonner->GetItem(i)->PropertyName == QLatin1String("belob"))
            belob = kolonner->GetItem(i);
    }
    if (!belob)
        return;
    belob->ColName = QStringLiteral("Beløb med moms");
    // The amount without VAT, shown beside the amount with it.
    const int position = belob->GridPosition + 1;
    // Opens a gap for the new column: with belob at 5, position is 6, and the columns at 6, 7 and
    // 8 move to 7, 8 and 9. This must precede the adding, or the new column could be shifted too.
    for (int i = 0; i < kolonner->Count(); ++i) {
        if (kolonner->GetItem(i)->GridPosition >= position)
            ++kolonner->GetItem(i)->GridPosition;
    }
    // The new column is appended to the list, so the count before the call is its index
    // afterwards. Its place in the grid comes from GridPosition, not from that index.
    const int udenMomsIndeks = kolonner->Count();
    TilfoejKolonner(grid, KUdenMoms);
    TObjectColumn *udenMoms = kolonner->GetItem(udenMomsIndeks);
    udenMoms->GridPosition = position;
    grid->ArrangeColumns();
    grid->RebuildColumns(false);
}

TfrmKasseregistreringControl::TPraesentation TfrmKasseregistreringControl::Praesentation(int Art, int Konto)
{
    // Account 123456 is spelled as "1 2 3 4" and "5 6" with a wider gap between them. Until an
    // account is chosen Konto is -1, so the table or the fallback below decides.
    if (Art == ArtKonto && Konto > 99999) {
        const QString cifre = QString::number(Konto);
        return {QStringLiteral("Control Kontonummer"),
            QStringLiteral("K o n t o   ") + Spaerret(cifre.left(4)) + QLatin1Char(' ') + Spaerret(cifre.right(2)),
            KKontoHelpContext};
    }
    for (const TKontrolArt &art : KArter) {
        if (art.Art == Art)
            return {QString::fromUtf8(art.Caption), QString::fromUtf8(art.Meddelelse), art.HelpContext};
    }
    // The message is a blank rather than empty, and help context 0 tells VisKontrol to leave the
    // current one alone.
    return {QStringLiteral("Control"), QStringLiteral(" "), 0};
}

// Starts the review for the period of the chosen task, with the e-invoice date 0 and its flag off.
// The local reference is released on return; StartControl keeps one of its own.
void TfrmKasseregistreringControl::StartStandardControl()
{
    TOpfriskParamCO *parametre = CreateNew<TOpfriskParamCO>();
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    const TSystemKlasse *system = SystemKlasse();
    int fra = system ? system->opgaveValgFradato() : 0;
    int til = system ? system->opgaveValgTildato() : 0;
    // If either end of the period is missing, both are replaced by the current calendar year: 2024
    // gives 20240101 to 20241231.
    if (fra <= 0 || til <= 0) {
        const int aar = Kalender::IDag().year();
        fra = aar * 10000 + 101;
        til = aar * 10000 + 1231;
    }
    parametre->opfriskFraDato()->SetAsInteger(fra);
    parametre->opfriskTilDato()->SetAsInteger(til);
    parametre->opfriskEFakturaDato()->SetAsInteger(0);
    parametre->SetopfriskEFakturaBoolean(false);
    StartControl(parametre);
}

void TfrmKasseregistreringControl::StartControl(TOpfriskParamCO *Parametre)
{
    // The new reference is taken before the old one is released, so passing the object already
    // held in FParametre does not destroy it in between.
    if (Parametre)
        Parametre->IncRefCount();
    TKOVForretningsKlasse::Free(FParametre);
    FParametre = Parametre;
    // -1 means that no account is chosen, and 0 is the position before the first check has come
    // back.
    FKonto = -1;
    FKontrolArt = 0;

    // "Op&hæv find" fetches the current check again instead of leaving the search view.
    QAction *gridPunkt = framePosteringsGrid->mniAfslutSoegning;
    // The old connections go first, including those made by an earlier StartControl; otherwise one
    // click would start several fetches. On the grid's item every receiver is dropped, on the
    // screen's own item just this form's.
    disconnect(mniAfslutSoegning, &QAction::triggered, this, nullptr);
    disconnect(gridPunkt, &QAction::triggered, nullptr, nullptr);
    connect(mniAfslutSoegning, &QAction::triggered, this, [this] { HentKontrol(false); });
    connect(gridPunkt, &QAction::triggered, this, [this] { HentKontrol(false); });

    if (FParametre)
        framePosteringsGrid->SaetSoegePeriode(FParametre->opfriskFraDato(), FParametre->opfriskTilDato());
    if (QWidget *hoved = SystemKlasse() ? SystemKlasse()->Hovedvindue() : nullptr) {
        if (auto *hjaelp = hoved->findChild<QAction *>(QStringLiteral("mniFormHjaelp")))
            hjaelp->setText(QStringLiteral("Hjælp til Control"));
    }
    HentKontrol(false);
}

void TfrmKasseregistreringControl::AktiverKnapper(bool Enabled)
{
    for (TQ27Button *knap : {btnForfra, btnOpfrisk, btnNext})
        knap->setEnabled(Enabled);
}

// Fetches and shows a check, then performs the step that belongs to it. The parts before the
// server call can each stop the fetch, leaving FKontrolArt as it was.
void TfrmKasseregistreringControl::HentKontrol(bool Naeste)
{
    // The buttons are disabled while a fetch runs, so a call arriving through processEvents ends
    // here. The same test holds back fetches in the reconciliation step, which leaves btnOpfrisk
    // disabled until Forfra.
    if (!btnOpfrisk->isEnabled() || !FParametre)
        return;
    AktiverKnapper(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QPointer<TfrmKasseregistreringControl> skaerm(this);
    // Every way out gives the cursor back, and the buttons unless the end says otherwise.
    bool genaktiver = true;
    const auto slut = qScopeGuard([&] {
        QGuiApplication::restoreOverrideCursor();
        if (skaerm && genaktiver)
            AktiverKnapper(true);
    });
    // Lets the disabled buttons and the wait cursor be drawn. Events handled here may close the
    // screen, hence the QPointer test before a member is touched again.
    QCoreApplication::processEvents();
    if (!skaerm)
        return;
    frameErrorPanel->RydAlt();

    TfmPosteringsGrid *frame = framePosteringsGrid;
    TQ27Grid *grid = frame->grPosteringer;
    // Commits the cell, then the row, then waits for the save queue, so that no typed change is
    // pending when the list is replaced. A row that cannot be committed stops the fetch.
    grid->UpdateCurrentCell();
    if (grid->IsRowModified() && !grid->UpdateCurrentRow())
        return;
    if (!frame->VentPaaGemning() || !frame->KanForlade())
        return;
    frame->LukHint(false);

    // No call is made when the review is finished, nor when Next is pressed in the account check
    // with an account chosen: that only brings the account window back through the switch below.
    const bool kald = FKontrolArt != ArtFaerdig && !(Naeste && FKontrolArt == ArtKonto && FKonto != -1);
    if (kald) {
        TSystemKlasse *system = SystemKlasse();
        TKOVObjectList *posteringer = nullptr;
        TPosteringError *fejl = nullptr;
        TFindSumStateCO *sum = nullptr;
        const auto frigiv = [&] {
            FreeAndNilObjectList(posteringer);
            delete fejl;
            fejl = nullptr;
            TKOVForretningsKlasse::Free(sum);
            sum = nullptr;
        };
        const auto frigivAltid = qScopeGuard(frigiv);
        // The server's answer goes into a local, so a failed call leaves FKontrolArt on the check
        // still shown and pressing the button again repeats the same request.
        int art = FKontrolArt;
        const auto kaldet = [&] {
            // Releases what an earlier run of this lambda delivered, so that a repeated call
            // neither leaks nor mixes results.
            frigiv();
            art = int(system->kasseregistreringFacade()->controlRefreshPosteringer(system->aktueltMedlemSystemNummer(),
                kasseregistrering::ControlStateType(FKontrolArt), Naeste, FParametre->opfriskFraDato(),
                FParametre->opfriskTilDato(), FParametre->opfriskEFakturaBoolean(), FParametre->opfriskEFakturaDato(),
                FKonto, posteringer, fejl, sum));
        };
        if (!KaldOgVisFejl(
                frameErrorPanel, kaldet, {.Ryd = true, .Som = TfmErrorPanel::tyAdvarsel, .KastUdenFejl = false}))
            return;
        // The pointers are passed by value; the guard above still releases the results when this
        // block ends.
        VisKontrol(art, posteringer, sum);
        QCoreApplication::processEvents();
        if (!skaerm)
            return;
        FKontrolArt = art;
        if (HarIndhold(fejl))
            frameErrorPanel->VisFejl(fejl, TfmErrorPanel::tyAdvarsel, true);
    }

    AktiverKnapper(true);
    // The switch may disable single buttons, and the guard would turn them on again on the way
    // out.
    genaktiver = false;
    switch (FKontrolArt) {
    case ArtFaerdig:
        TilbageTilOpgavevalg();
        return;
    case ArtKonto:
        // Until an account is chosen the review starts over only through the Control account window.
        btnForfra->setEnabled(false);
        VisTrinVindue(FKontrolArt);
        break;
    case ArtEFaktura:
    case ArtKlarTilLink:
        VisTrinVindue(FKontrolArt);
        break;
    case ArtAfstem:
        // The item is triggered only when enabled. Its handler may close this screen, so skaerm is
        // tested before the buttons are touched.
        if (mniAfstem->isEnabled())
            mniAfstem->trigger();
        if (skaerm) {
            btnOpfrisk->setEnabled(false);
            btnNext->setEnabled(false);
        }
        break;
    default:
        break;
    }
}

void TfrmKasseregistreringControl::VisTrinVindue(int Art)
{
    if (!Tjeneste<TControlTrinVindue>())
        return;
    // The window comes once this fetch has given the cursor and the buttons back.
    QMetaObject::invokeMethod(
        this,
        [this, Art] {
            // The call is queued, so the review may have moved on meanwhile; the window opens only
            // if Art is still the current check. The service is looked up again for the same
            // reason.
            const auto &vindue = Tjeneste<TControlTrinVindue>();
            const QPointer<TfrmKasseregistreringControl> skaerm(this);
            if (!vindue || FKontrolArt != Art || !vindue(Art, *this, FParametre) || !skaerm)
                return;
            // After a modal window the run goes on with the next step, whatever the window's result.
            if (Art != ArtKonto)
                HentKontrol(true);
        },
        Qt::QueuedConnection);
}

void TfrmKasseregistreringControl::VisKontrol(int Art, TKOVObjectList *Posteringer, TFindSumStateCO *Sum)
{
    TfmPosteringsGrid *frame = framePosteringsGrid;
    // The previous search is released before the new list is shown. Title and message follow from
    // Art as passed in, since FKontrolArt still holds the old check at this point.
    frame->FrigivSoegning();
    frame->VisSoegeListe(Posteringer, Sum);
    const TPraesentation praesentation = Praesentation(Art, FKonto);
    setWindowTitle(praesentation.Caption);
    frame->SaetMeddelelse(praesentation.Meddelelse);
    if (praesentation.HelpContext != 0) {
        setProperty("HelpContext", praesentation.HelpContext);
        frame->panGrid->setProperty("HelpContext", praesentation.HelpContext);
    }
}

void TfrmKasseregistreringControl::TilbageTilOpgavevalg()
{
    const TSystemKlasse *system = SystemKlasse();
    if (auto *hoved = qobject_cast<TfrmMainForm *>(system ? system->Hovedvindue() : nullptr))
        hoved->AabnModul(TfrmMainForm::OpgavevalgKlasse(), false, false);
}

void TfrmKasseregistreringControl::Forfra()
{
    // Must come before HentKontrol, which refuses to run while btnOpfrisk is disabled, as the
    // reconciliation step leaves it.
    btnOpfrisk->setEnabled(true);
    btnNext->setEnabled(true);
    FKonto = -1;
    FKontrolArt = 0;
    HentKontrol(false);
}

void TfrmKasseregistreringControl::KontoValgt(int Konto)
{
    if (Konto <= 0)
        return;
    // With Naeste false the server is called even in the account check, now with this account
    // number.
    FKonto = Konto;
    HentKontrol(false);
    raise();
    activateWindow();
    if (QWidget *hoved = SystemKlasse() ? SystemKlasse()->Hovedvindue() : nullptr) {
        hoved->raise();
        hoved->activateWindow();
    }
}

void TfrmKasseregistreringControl::Opfrisk()
{
    // The reconciliation step keeps its list; other checks are fetched again instead of the base
    // class's reading of the property's postings.
    if (FKontrolArt != ArtAfstem)
        HentKontrol(false);
}

void TfrmKasseregistreringControl::UpdateControlStates()
{
    // The base rules run first because the lines below override their result for three items.
    TfrmKasseregistrering::UpdateControlStates();
    const bool kontrol = FKontrolArt > 0 && FKontrolArt != ArtFaerdig;
    for (QAction *punkt : {framePosteringsGrid->mniAfslutSoegning, mniAfslutSoegning}) {
        if (punkt->isEnabled() != kontrol)
            punkt->setEnabled(kontrol);
    }
    // In the search view of the check's postings the screen's rule turns the search off; here it is
    // there in the partner check.
    const bool fejlIS
        = FKontrolArt == 1 && Tilstand().Opdateringsret && static_cast<bool>(Tjeneste<TKasseFindFejlIS>());
    if (mniFindFejlIS->isEnabled() != fejlIS)
        mniFindFejlIS->setEnabled(fejlIS);
}

bool TfrmKasseregistreringControl::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmKasseregistrering::FormKeyDown(Sender, Event))
        return true;
    // The modifiers must match exactly: Alt with 1 on the numeric keypad, and no Shift or Ctrl.
    if (Event->key() == Qt::Key_1 && Event->modifiers() == (Qt::AltModifier | Qt::KeypadModifier)) {
        if (btnForfra->isEnabled())
            Forfra();
        // The key counts as handled even while btnForfra is disabled, so it goes no further.
        return true;
    }
    return false;
}

bool TfrmKasseregistreringControl::event(QEvent *Event)
{
    if (IsKOVMessage(Event, MsgKontoVindueLukket)) {
        const auto parameter = static_cast<TMessageEvent *>(Event)->WParam;
        // 0 ends the review and returns to the task selection. -1 forgets the account and goes on:
        // with FKonto at -1, HentKontrol(true) does ask the server for the next check. Other
        // values are consumed without effect.
        if (parameter == 0) {
            TilbageTilOpgavevalg();
        } else if (parameter == -1) {
            FKonto = -1;
            HentKontrol(true);
        }
        return true;
    }
    return TfrmKasseregistrering::event(Event);
}
