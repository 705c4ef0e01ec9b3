/*
 * Links data to a chosen picture through ten frames stacked in a scrolling panel. Choosing a
 * picture emits BilledeValgt; the form then puts the picture's ID in the
 * TDatatilknytningController that the frames share and has each frame read its list. The
 * controller also remembers the active frame. When the focus settles in another frame or in the
 * chooser, the active frame must store its current row first, and if it cannot, the focus goes
 * back to it. Closing the window asks for the same. Menu and toolbar actions go to the frame whose
 * panel is current.
 */
#include "modules/opgoerelseadmin/forms/FDatatilknytning.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelseadmin/forms/FBilledtilknytning.h"
#include "modules/opgoerelseadmin/forms/frameDatatilknytning.h"

using namespace Q27Layout;

namespace {

// The user type that sees the data links but changes none.
constexpr int kDatatilknytningKunLaes = 10;

// Starts with Control itself and climbs through its parents, so an editor deep inside a grid still
// finds its frame. Null, or a control outside the frames, gives null.
TfmDatatilknytning *TilknytningsRamme(QWidget *Control)
{
    for (QWidget *w = Control; w; w = w->parentWidget())
        if (auto *ramme = qobject_cast<TfmDatatilknytning *>(w))
            return ramme;
    return nullptr;
}

} // namespace

// The frames, top to bottom.

TfmCenter::TfmCenter(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmCenter"));
    Build(this,
        Column({Q27_CONTROL(panCenter).Layout(Column({
                                                         Q27_CONTROL(fmPrimaerKonti),
                                                         Q27_CONTROL(fmPrimaerSuppOpl),
                                                         Q27_CONTROL(fmSekundaereKonti),
                                                         Q27_CONTROL(fmSekundaereSuppOpl),
                                                         Q27_CONTROL(fmNotater),
                                                         Q27_CONTROL(fmKontroller),
                                                         Q27_CONTROL(fmOpsalingsnummer),
                                                         Q27_CONTROL(fmBeroertKonti),
                                                         Q27_CONTROL(fmBeroertSuppOpl),
                                                         Q27_CONTROL(fmBeroertNotater),
                                                     })
                                                  .Margins(0))})
            .Margins(0));
    // Filled after Build, when the pointers exist. HarFejl and the form's AktuelRamme look only in
    // this list, so a frame left out would neither lock the chooser on an error nor receive menu
    // actions. A new frame also needs an entry in the form's set-up table and in its reading
    // order.
    FRammer = {fmPrimaerKonti, fmPrimaerSuppOpl, fmSekundaereKonti, fmSekundaereSuppOpl, fmNotater, fmKontroller,
        fmOpsalingsnummer, fmBeroertKonti, fmBeroertSuppOpl, fmBeroertNotater};
}

bool TfmCenter::HarFejl() const
{
    return std::any_of(FRammer.begin(), FRammer.end(), [](const TfmDatatilknytning *R) { return R->HarFejl(); });
}

// The picture chooser.

TfmBilledValg::TfmBilledValg(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmBilledValg"));
    Build(this,
        Column({Q27_CONTROL(panBilledValg)
                       .PanelNumber(1)
                       .Layout(Row({Field(Q27_CONTROL(lbBilledValg).Caption("Billed&valg"),
                                        Q27_CONTROL(olcUndertype).MinimumWidth(320)),
                           Stretch()}))})
            .Margins(0));
    // The filter sees the keys before the combo box does, which is what lets Delete mean "read
    // again" in eventFilter.
    olcUndertype->installEventFilter(this);
    connect(olcUndertype, &QComboBox::currentIndexChanged, this, [this] { emit BilledeValgt(); });
}

TfmBilledValg::~TfmBilledValg()
{
    // Null until the first successful LaesBilleder.
    if (FBilleder)
        FreeAndNilObjectList(FBilleder);
}

void TfmBilledValg::LaesBilleder()
{
    // The new list is fetched before the old one is freed, so a call that throws leaves the old
    // pictures and the combo box as they were, still matching each other.
    TKOVObjectList *billeder = nullptr;
    {
        const TTimeglas timeglas;
        billeder = MedGenforsoeg([] { return SystemKlasse()->opgoerelseAdminFacade()->listBilleder(); });
    }
    if (FBilleder)
        FreeAndNilObjectList(FBilleder);
    // A null answer becomes an empty list, so the code below needs no null test.
    FBilleder = billeder ? billeder : new TKOVObjectList;
    {
        // Clearing, adding and selecting would each emit currentIndexChanged and make the frames
        // read again. The signals are blocked and one BilledeValgt is sent at the end, which also
        // comes when the index is 0 both before and after.
        const QSignalBlocker stille(olcUndertype);
        olcUndertype->clear();
        for (int i = 0; i < FBilleder->Count(); ++i) {
            const auto *billede = static_cast<TBilledStateCO *>(FBilleder->Objects(i));
            // Items are added in list order, because ValgtBilledId uses the combo box index
            // directly as an index into FBilleder.
            olcUndertype->addItem(QStringLiteral("%1      %2").arg(billede->undertype(), billede->navn()));
        }
        olcUndertype->setCurrentIndex(FBilleder->IsEmpty() ? -1 : 0);
    }
    emit BilledeValgt();
}

QString TfmBilledValg::ValgtBilledId() const
{
    // No selection is index -1 and gives an empty ID, as does an index outside the list.
    const int i = olcUndertype->currentIndex();
    if (!FBilleder || i < 0 || i >= FBilleder->Count())
        return QString();
    return FBilleder->Objects(i)->ObjectID();
}

bool TfmBilledValg::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == olcUndertype && Event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Delete) {
        // Exceptions are caught here because Qt does not support them passing out of an event
        // handler. The key counts as used even when the read fails.
        try {
            LaesBilleder();
        } catch (const std::exception &E) {
            HandleApplicationException(E);
        }
        return true;
    }
    return TframeQ27::eventFilter(Watched, Event);
}

// The form.

TfrmDatatilknytning::TfrmDatatilknytning(QWidget *Owner)
    : TfrmQ27(Owner)
    , FController(new TDatatilknytningController(this))
{
    setObjectName(QStringLiteral("frmDatatilknytning"));
    setProperty("HelpContext", HelpContext);
    // The menus come first: the control bar takes mniVaerktoejslinie, and its buttons take the
    // other actions.
    OpretMenuer();
    cbarMain = NyControlBar(this, "cbarMain", mniVaerktoejslinie, false);
    auto *knapper = new QHBoxLayout(cbarMain);
    knapper->setContentsMargins(4, 2, 4, 2);
    for (QAction *a : {mniNy, mniSlet, mniFortryd, mniBilledraekkefoelge}) {
        auto *knap = new QToolButton(cbarMain);
        knap->setDefaultAction(a);
        // Without this, a click would move the focus out of the frame that the action is meant
        // for.
        knap->setFocusPolicy(Qt::NoFocus);
        knapper->addWidget(knap);
    }
    knapper->addStretch(1);

    Build(this,
        Column({
                   Widget(cbarMain),
                   Q27_CONTROL(fmBilledValg),
                   Row({Q27_CONTROL(panVisning).Stretch(1), Q27_CONTROL(sbCenter)}).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0));
    fmErrorPanel->SkjulPanel();
    // The frames are taller than the window: they move inside panVisning as the scroll bar says.
    fmCenter = new TfmCenter(panVisning);
    panVisning->setMinimumSize(640, 200);
    // fmCenter is in no layout, so it does not follow the panel's size by itself; the filter calls
    // TilpasRulning on each resize.
    panVisning->installEventFilter(this);
    sbCenter->setOrientation(Qt::Vertical);
    sbCenter->setSingleStep(10);
    sbCenter->setPageStep(50);
    // A scroll value of 120 puts the top of the frames 120 pixels above the panel's top edge.
    connect(sbCenter, &QScrollBar::valueChanged, this, [this](int Pos) { fmCenter->move(0, -Pos); });

    struct TRammeOpsaetning
    {
        TfmDatatilknytning *Ramme;
        int Anvendelseskode;
        const char *Overskrift;
        int Panel;
        int Hjaelp;
    };
    // Marks the two frames that have no Anvendelseskode of their own.
    const int ingen = TQ27CorbaObject::NullInt;
    // Accounts and supplementary information share a code in the primary pair (4) and in the
    // secondary pair (5), so the code alone does not identify a frame. Panel is what
    // VisAktueltPanel scrolls by, and two frames share 7. The letters after & all differ, also
    // from the v in the chooser's label; a repeated letter would make its Alt key ambiguous.
    const TRammeOpsaetning rammer[] = {
        {fmCenter->fmPrimaerKonti, 4, "Tilknyt primære &konti", 2, 51100200},
        {fmCenter->fmPrimaerSuppOpl, 4, "Tilknyt primære suppl&erende oplysninger", 3, 51100250},
        {fmCenter->fmSekundaereKonti, 5, "Tilknyt &sekundære konti", 4, 51100300},
        {fmCenter->fmSekundaereSuppOpl, 5, "Tilknyt sekundære s&upplerende oplysninger", 5, 51100350},
        {fmCenter->fmNotater, 6, "Tilknyt &notater", 6, 51100400},
        {fmCenter->fmKontroller, ingen, "Tilknyt kontroller (&Q)", 7, 51100500},
        {fmCenter->fmOpsalingsnummer, ingen, "Tilknyt o&psamlingsnummer", 7, 0},
        {fmCenter->fmBeroertKonti, 2, "Tilknyt &berørtangivelse konti", 8, 51100600},
        {fmCenter->fmBeroertSuppOpl, 3, "Tilknyt berør&tangivelse supplerende oplysninger", 9, 51100630},
        {fmCenter->fmBeroertNotater, 1, "Tilknyt berørtangivelse not&ater", 10, 51100660},
    };
    const bool kunLaes = SystemKlasse()->aktuelBrugertype() == kDatatilknytningKunLaes;
    for (const TRammeOpsaetning &r : rammer) {
        // Each frame gets the controller here, before the first LaesBilleder below, whose signal
        // makes the frames read their lists.
        r.Ramme->Opsaet(FController, r.Anvendelseskode, QString::fromUtf8(r.Overskrift), r.Panel, r.Hjaelp);
        if (kunLaes)
            r.Ramme->SkrivebeskytRamme();
    }
    fmBilledValg->SetController(FController);
    // Connected before the pictures are read, since that signal also starts the first reading of
    // the frames.
    connect(fmBilledValg, &TfmBilledValg::BilledeValgt, this, [this] { BilledeValgt(); });
    SetFirstControl(fmBilledValg->olcUndertype);
    // Every frame of the picture chosen reads its links again.
    SaetGenindlaesning([this] {
        // With no picture chosen there are no links to read.
        if (!FController->BilledId.isEmpty())
            BilledeValgt();
    });

    QString caption = QStringLiteral("Datatilknytning");
    // The cast gives null if there is no main window or it is of another type; the form then keeps
    // its plain caption and its menus are not merged.
    if (auto *hoved = qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue())) {
        hoved->FletMenu(mmMain, QString::fromUtf8("Hjælp til Datatilknytning"));
        hoved->OpdaterCaption();
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
    // mniBilledraekkefoelge stays enabled, because its dialog checks the user type itself and
    // opens for reading only.
    if (kunLaes)
        for (QAction *a : {mniNy, mniSlet, mniFortryd})
            a->setEnabled(false);
    // A failed read is reported, but the constructor goes on, so the window still opens and the
    // user can try again with Delete in the chooser.
    try {
        fmBilledValg->LaesBilleder();
    } catch (const std::exception &E) {
        HandleApplicationException(E);
    }
    OpdaterControlBar();
    TilpasRulning();
    UpdateControlStates();
}

TfrmDatatilknytning::~TfrmDatatilknytning()
{
    // The frames go before the controller they know.
    delete fmCenter;
    // Deleting widgets can move the focus. SetFocusedControl, UpdateControlStates and
    // TilpasRulning test fmCenter before they go on, so the null pointer stops them from using the
    // deleted frames or the controller.
    fmCenter = nullptr;
    delete FController;
}

void TfrmDatatilknytning::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // The bar is never shown in the form; it holds the menus that the constructor hands to the
    // main window's FletMenu.
    mmMain->hide();
    QMenu *rediger = TilfoejGruppeMenu(mmMain, "mniRediger", QString::fromUtf8("&Redigér"), 1);
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("&Ny"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(rediger)
                .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                .IFormen();
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("&Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(rediger)
                  .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                  .IFormen();
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                     .IFormen();
    QMenu *vis = TilfoejGruppeMenu(mmMain, "mniVis", QStringLiteral("V&is"), 2);
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = TilfoejGruppeMenu(mmMain, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniBilledraekkefoelge = Handling(this, "mniBilledraekkefoelgeModul")
                                .Dialog()
                                .Caption(QString::fromUtf8("Billedrækkefølge"))
                                .Menu(funktioner)
                                .Kald([this] { TfrmBilledtilknytning::Vis(this); });

    // Makes a click handler from a frame method. The frame is looked up when the action is
    // triggered, not when it is connected, so one action serves all ten frames. With no current
    // frame nothing is called, but the control states are still updated.
    const auto iRamme = [this](void (TfmDatatilknytning::*Handling)()) {
        return [this, Handling] {
            if (TfmDatatilknytning *ramme = AktuelRamme())
                (ramme->*Handling)();
            UpdateControlStates();
        };
    };
    connect(mniNy, &QAction::triggered, this, iRamme(&TfmDatatilknytning::NyRaekke));
    connect(mniSlet, &QAction::triggered, this, iRamme(&TfmDatatilknytning::SletAktuelRaekke));
    connect(mniFortryd, &QAction::triggered, this, iRamme(&TfmDatatilknytning::FortrydRaekke));
}

TfmDatatilknytning *TfrmDatatilknytning::AktuelRamme()
{
    AktueltPanelNummer();
    const TQ27Panel *panel = aktueltPanel();
    if (!panel || !fmCenter)
        return nullptr;
    // Finds the frame by its panel. When the current panel is not a frame's, as in the chooser,
    // the result is null.
    for (TfmDatatilknytning *ramme : fmCenter->Rammer())
        if (ramme->panRamme == panel)
            return ramme;
    return nullptr;
}

void TfrmDatatilknytning::BilledeValgt()
{
    // The ID must be in place before the frames read, as they know the picture only through the
    // controller. Clearing AktivRamme keeps the next focus move from storing a row that belonged
    // to the previous picture.
    FController->BilledId = fmBilledValg->ValgtBilledId();
    FController->AktivRamme = nullptr;
    FController->GlemUdklip();
    fmErrorPanel->RydFejl();
    const TfmCenter *c = fmCenter;
    // The reading order is not the order on screen: fmKontroller and fmOpsalingsnummer come after
    // the first two berørt frames.
    TfmDatatilknytning *const laeseorden[]
        = {c->fmPrimaerKonti, c->fmPrimaerSuppOpl, c->fmSekundaereKonti, c->fmSekundaereSuppOpl, c->fmNotater,
            c->fmBeroertKonti, c->fmBeroertSuppOpl, c->fmKontroller, c->fmOpsalingsnummer, c->fmBeroertNotater};
    // One try surrounds the whole round, so the first frame that fails ends it with a single
    // message and the frames after it are not read.
    try {
        for (TfmDatatilknytning *ramme : laeseorden)
            ramme->LaesListe();
    } catch (const std::exception &E) {
        HandleApplicationException(E);
    }
    UpdateControlStates();
}

void TfrmDatatilknytning::TilpasRulning()
{
    if (!fmCenter || !panVisning)
        return;
    const int hoejde = fmCenter->sizeHint().height();
    // Frames 1500 high in a panel of 600 give a maximum of 900; in a panel of 1600 the result is 0
    // and nothing scrolls. setMaximum comes before value() is read, because Qt pulls a value that
    // is too large down to the new maximum.
    const int maks = std::max(0, hoejde - panVisning->height());
    sbCenter->setMaximum(maks);
    fmCenter->setGeometry(0, -sbCenter->value(), panVisning->width(), hoejde);
}

void TfrmDatatilknytning::VisAktueltPanel()
{
    // Panel 1 is the chooser, which lies outside the scrolled area.
    const int nummer = AktueltPanelNummer();
    if (nummer < 2)
        return;
    TilpasRulning();
    // The position is estimated from the panel number, not measured. With a maximum of 900 the
    // step is 90, so panel 2 goes to 0, panel 7 to 540 and panel 10 to 810. TilpasRulning runs
    // first so that the maximum is current.
    sbCenter->setValue(nummer == 2 ? 0 : (nummer - 1) * (sbCenter->maximum() / 10));
}

void TfrmDatatilknytning::SetFocusedControl(QWidget *Control)
{
    TfrmQ27::SetFocusedControl(Control);
    // The first frame entered becomes the active one at once: there is no row to commit before it.
    if (fmCenter && !FController->AktivRamme)
        FController->AktivRamme = TilknytningsRamme(Control);
    // The focus passes through other controls while a grid moves its editor: only where it settles counts.
    if (!FFokusPlanlagt && fmCenter) {
        // The flag gathers a burst of focus changes into one FokusFlyttet, run when control is
        // back in the event loop. It is cleared before the call, so that a focus change made there
        // can plan a new one. With this as context, Qt drops the timer if the form is deleted.
        FFokusPlanlagt = true;
        QTimer::singleShot(0, this, [this] {
            FFokusPlanlagt = false;
            FokusFlyttet();
        });
    }
}

void TfrmDatatilknytning::FokusFlyttet()
{
    QWidget *fokus = QApplication::focusWidget();
    // Focus in another window, or nowhere, stores nothing and leaves the active frame as it is.
    if (!fokus || !isAncestorOf(fokus))
        return;
    TfmDatatilknytning *ramme = TilknytningsRamme(fokus);
    const bool iValg = fmBilledValg->isAncestorOf(fokus);
    TfmDatatilknytning *aktiv = FController->AktivRamme;
    // True when another frame is entered, or the chooser while a frame is active. Moving within
    // the active frame, or to other controls such as the error panel, does not store the row.
    if ((ramme && ramme != aktiv) || (iValg && aktiv)) {
        if (aktiv && !aktiv->GemAktuelRaekke()) {
            // The row that cannot be stored keeps the focus.
            aktiv->grFrame->setFocus();
            UpdateControlStates();
            return;
        }
        // In the chooser ramme is null, so the frame just left stays active until another frame is
        // entered or a picture is chosen.
        if (ramme)
            FController->AktivRamme = ramme;
    }
    if (ramme)
        VisAktueltPanel();
    UpdateControlStates();
}

bool TfrmDatatilknytning::eventFilter(QObject *Watched, QEvent *Event)
{
    // Only acts on the resize; the event still goes on to the base class and the panel.
    if (Watched == panVisning && Event->type() == QEvent::Resize)
        TilpasRulning();
    return TfrmQ27::eventFilter(Watched, Event);
}

bool TfrmDatatilknytning::FormCloseQuery()
{
    // With no active frame there is nothing to store, and the form may close. Otherwise the answer
    // depends on whether the row could be stored, so asking is also what saves it.
    TfmDatatilknytning *aktiv = FController->AktivRamme;
    return !aktiv || aktiv->GemAktuelRaekke();
}

void TfrmDatatilknytning::closeEvent(QCloseEvent *Event)
{
    // An ignored close event makes Qt leave the window open, with the row still there to be
    // corrected.
    if (!FormCloseQuery()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmDatatilknytning::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    if (!fmCenter || !fmBilledValg)
        return;
    // While a frame has an error the picture cannot be changed, since a new choice makes the
    // frames read again and the row in error would be lost.
    fmBilledValg->olcUndertype->setEnabled(!fmCenter->HarFejl());
    mniVaerktoejslinie->setChecked(ToolbarVist());
}

bool TfrmDatatilknytning::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
