/*
 * Shows a period's annual statement as a tree of headings and detail lines. The first show event
 * fetches the lines through the facade and keeps them as long as the dialog lives; the list of
 * differences is picked from them on first use and shares their objects by reference count. The
 * grid gets a copy of one of these lists at each switch. The radio buttons hold the choice of
 * view: the menu item merely checks a button, and the button's signal loads the lines. If that
 * fails, the error goes to the panel and the other button is checked again.
 */
#include "modules/bestillingsmodul/forms/FAarsOpgoerelseSkat.h"

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>

#include "controls/FOm.h"
#include "controls/ListThread.h"
#include "controls/Q27Button.h"
#include "controls/Q27Layout.h"
#include "controls/Q27MainMenu.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// The colour of the fold mark.
const QColor kMaerkeFarve(0x00, 0x00, 0x80);
// Headings, and the text column of every line.
const QColor kOverskriftFarve(0xEA, 0xEA, 0xEA);

// The tree column. BuildNodes gets it as a number, while the colour and font handlers compare it
// as text with the column name they are given. The amounts in columns 1 to 3 follow the order of
// the table in OpbygGrid.
constexpr int kTekstKolonne = 0;

// Rows and grid handlers hold their object as the base class, at times const. The result is null
// both for a null pointer and for an object of another class, so test it before use.
TAarsopgoerelseSkatStateCO *LinieAf(const TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TAarsopgoerelseSkatStateCO *>(const_cast<TKOVForretningsKlasse *>(Obj));
}

} // namespace

// TAarsopgoerelseSkatNode ---------------------------------------------------------------------------

TAarsopgoerelseSkatNode::TAarsopgoerelseSkatNode(TAarsopgoerelseSkatStateCO *Linie)
    : TNode(true, Linie->niveau(), kMaerkeFarve, Linie)
{ }

bool TAarsopgoerelseSkatNode::HarBoern() const
{
    const TAarsopgoerelseSkatStateCO *linie = LinieAf(objekt);
    return linie && linie->udfold();
}

bool TAarsopgoerelseSkatNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    return Obj && objekt && Obj->ObjectID() == objekt->ObjectID();
}

std::unique_ptr<TNode> TAarsopgoerelseSkatNodeContainer::NyNode(TKOVForretningsKlasse *Objekt)
{
    TAarsopgoerelseSkatStateCO *linie = LinieAf(Objekt);
    // The node's constructor reads the level from the line at once, so a null has to stop here.
    if (!linie)
        throw EKOVFrameworkError(
            QStringLiteral("TAarsopgoerelseSkatNodeContainer: the object is no line of the statement"));
    return std::make_unique<TAarsopgoerelseSkatNode>(linie);
}

std::unique_ptr<TNodeContainer> TAarsopgoerelseSkatNodeContainer::NyContainer() const
{
    return std::make_unique<TAarsopgoerelseSkatNodeContainer>();
}

// TfrmAarsOpgoerelseSkat ----------------------------------------------------------------------------

void TfrmAarsOpgoerelseSkat::TFrigivListe::operator()(TKOVObjectList *Liste) const
{
    FreeAndNilObjectList(Liste);
}

TfrmAarsOpgoerelseSkat::TfrmAarsOpgoerelseSkat(int PeriodeFra, int PeriodeTil, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FPeriodeFra(std::make_unique<TKOVDate>())
    , FPeriodeTil(std::make_unique<TKOVDate>())
{
    // Must come before OpbygGrid, which already uses FController; the same builder is handed to
    // Build further down.
    const auto controller = Q27_CONTROLLER(FController);
    setObjectName(QStringLiteral("frmAarsOpgoerelseSkat"));
    setWindowTitle(QStringLiteral("Årsopgørelse fra SKAT"));
    FPeriodeFra->SetAsInteger(PeriodeFra);
    FPeriodeTil->SetAsInteger(PeriodeTil);

    OpbygMenu();

    OpbygGrid();
    frameErrorPanel = new TfmErrorPanel(this);
    frameErrorPanel->setObjectName(QStringLiteral("frameErrorPanel"));
    splFejl = new QSplitter(Qt::Vertical, this);
    splFejl->setObjectName(QStringLiteral("splFejl"));
    // Neither pane can be dragged down to nothing. With stretch 1 against 0, the grid takes the
    // height gained when the window grows.
    splFejl->setChildrenCollapsible(false);
    splFejl->addWidget(grdLinier);
    splFejl->addWidget(frameErrorPanel);
    splFejl->setStretchFactor(0, 1);
    splFejl->setStretchFactor(1, 0);
    frameErrorPanel->hide();

    Build(this,
        Column({
                   Q27_CONTROL(lblOverskrift).Caption("Årsopgørelse fra SKAT sammenlignet med Q27"),
                   Row({Q27_CONTROL(rbVisAlle).Caption("Vis &alle"),
                       Q27_CONTROL(rbVisForskelle).Caption("Vis kun forskelle"), Stretch()}),
                   Widget(splFejl).Stretch(1),
                   // The printouts overview is not part of the program yet.
                   Row({Stretch(), Q27_CONTROL(pbUdskrifter).Caption("Udskrifter - &Oversigt").Enabled(false),
                       Q27_CONTROL(pbLuk).Caption("L&uk").Default()}),
               })
            .MenuBar(mnuMain),
        {controller});
    QFont overskrift = lblOverskrift->font();
    overskrift.setBold(true);
    overskrift.setPixelSize(16);
    lblOverskrift->setFont(overskrift);
    // Checked before the handlers are connected, so it loads nothing yet; the first load belongs
    // to showEvent.
    rbVisAlle->setChecked(true);

    // A switch makes both buttons signal. Only the one that becomes checked acts, so the lines are
    // loaded once per switch.
    connect(rbVisAlle, &QRadioButton::toggled, this, [this](bool Checked) {
        if (Checked)
            VisValg(rbVisAlle, rbVisForskelle);
    });
    connect(rbVisForskelle, &QRadioButton::toggled, this, [this](bool Checked) {
        if (Checked)
            VisValg(rbVisForskelle, rbVisAlle);
    });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });

    SetFirstControl(grdLinier);

    // As wide as the columns, 70 % of the screen high.
    const QScreen *skaerm = QGuiApplication::primaryScreen();
    // On a screen 1080 pixels high the dialog becomes 756 high; without a screen it keeps the
    // height of its size hint.
    resize(sizeHint().width(), skaerm ? qRound(skaerm->geometry().height() * 0.7) : sizeHint().height());
}

TfrmAarsOpgoerelseSkat::~TfrmAarsOpgoerelseSkat() = default;

void TfrmAarsOpgoerelseSkat::OpbygMenu()
{
    mnuMain = new TQ27MainMenu(this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    const auto punkt = [this](QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej) {
        QAction *action = Menu->addAction(Tekst);
        action->setObjectName(QString::fromLatin1(Navn));
        action->setShortcut(Genvej);
        action->setShortcutContext(Qt::WindowShortcut);
        // The shortcut works while the menu bar is closed, too.
        addAction(action);
        return action;
    };

    mnuVis = mnuMain->addMenu(QStringLiteral("&Vis"));
    mnuVis->setObjectName(QStringLiteral("mnuVis"));
    miVisAlleForskelle
        = punkt(mnuVis, "miVisAlleForskelle", QStringLiteral("Vis &alle / Vis kun forskelle"), Qt::Key_F9);
    miUdfoldLinie = punkt(mnuVis, "miUdfoldLinie", QStringLiteral("&Udfold linie/ Sammenfold linie"),
        QKeySequence(Qt::CTRL | Qt::Key_F9));
    miUdfoldAlle = punkt(mnuVis, "miUdfoldAlle", QStringLiteral("U&dfold alle linier/ Sammenfold alle linier"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    connect(miVisAlleForskelle, &QAction::triggered, this, [this] { SkiftVisning(); });
    connect(miUdfoldLinie, &QAction::triggered, this, [this] { SkiftLinie(); });
    connect(miUdfoldAlle, &QAction::triggered, this, [this] { SkiftAlleLinier(); });

    mnuFunktioner = mnuMain->addMenu(QStringLiteral("&Funktioner"));
    mnuFunktioner->setObjectName(QStringLiteral("mnuFunktioner"));
    // The lines are fetched once per dialog; there is nothing to refresh.
    miOpfrisk = punkt(mnuFunktioner, "miOpfrisk", QStringLiteral("Opfrisk billede"), Qt::Key_F11);
    miLommeregner = punkt(mnuFunktioner, "miLommeregner", QStringLiteral("Re&gnemaskine..."), QKeySequence());
    miLommeregner->setEnabled(false);

    mnuHjaelp = mnuMain->addMenu(QStringLiteral("&Hjælp"));
    mnuHjaelp->setObjectName(QStringLiteral("mnuHjaelp"));
    // The dialog's help action (F1) is the menu's first item.
    acHjaelp->setText(QStringLiteral("&Hjælp til aktuelt område"));
    mnuHjaelp->addAction(acHjaelp);
    miOm = punkt(mnuHjaelp, "miOm", QStringLiteral("&Om Q27..."), QKeySequence());
    connect(miOm, &QAction::triggered, this, [] { TfrmOm::VisOm(); });

    // The states are brought up to date as a menu opens, so its items match the panel and the grid
    // at that moment.
    for (QMenu *menu : {mnuVis, mnuFunktioner, mnuHjaelp})
        connect(menu, &QMenu::aboutToShow, this, [this] { OpdaterTilstande(); });
}

void TfrmAarsOpgoerelseSkat::OpbygGrid()
{
    grdLinier = new TQ27TreeGrid(this);
    grdLinier->setObjectName(QStringLiteral("grdLinier"));
    const struct
    {
        const char *Titel;
        int Bredde;
        TColumnType Type;
    } kolonner[] = {{"", 375, tyString}, {"Q27", 90, tyDouble}, {"SKAT", 90, tyDouble}, {"Forskel", 90, tyDouble}};
    for (const auto &k : kolonner) {
        TObjectColumn *kolonne = grdLinier->KOVColumns()->Add();
        kolonne->ColName = QString::fromLatin1(k.Titel);
        kolonne->ColType = k.Type;
        kolonne->ColWidth = k.Bredde;
        kolonne->ReadOnly = true;
        kolonne->Editable = false;
        // The three amount columns get two decimals, thousand separators and right alignment,
        // titles included; the text column keeps the defaults.
        if (k.Type == tyDouble) {
            kolonne->Decimals = 2;
            kolonne->ThousandSep = true;
            kolonne->ColAlignment = taRightJustify;
            kolonne->TitleAlignment = taRightJustify;
        }
    }
    grdLinier->SetKOVEditable(false);
    grdLinier->Loaded();
    grdLinier->SetallExpanded(true);
    FController->SetKOVClassType<TAarsopgoerelseSkatStateCO>();
    grdLinier->SetKOVLookupObjectController(FController);
    // Room for every column with its grid line, and the scroll bar.
    int bredde = 0;
    for (int kolonne = 0; kolonne < grdLinier->ColCount(); ++kolonne)
        bredde += grdLinier->ColWidths(kolonne) + grdLinier->GridLineWidth();
    // The constructor takes the dialog's width from its size hint, which this minimum makes wide
    // enough to show the columns without scrolling sideways.
    grdLinier->setMinimumWidth(
        bredde + 2 * grdLinier->frameWidth() + grdLinier->verticalScrollBar()->sizeHint().width());

    // The dialog's values, then the tree grid's own indentation of the tree column, which makes room
    // for the fold mark.
    const TQ27TreeGrid::TOnKOVGetValue indryk = grdLinier->OnKOVGetValue();
    // This replaces the grid's own handler, so the captured one has to be called from here, and
    // last, since it works on the text HentVaerdi has set.
    grdLinier->SetOnKOVGetValue([this, indryk](QObject *Sender, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        HentVaerdi(Obj, Col, Value);
        if (indryk)
            indryk(Sender, Obj, Col, Value);
    });
    grdLinier->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &ColPropName, QColor &BackColor,
                                      QColor &) { CelleFarver(Obj, ColPropName, BackColor); });
    grdLinier->SetOnKOVCellFont([this](TKOVForretningsKlasse *Obj, const QString &ColPropName, QFont &Font) {
        CelleSkrift(Obj, ColPropName, Font);
    });
}

bool TfrmAarsOpgoerelseSkat::ErOverskrift(const TAarsopgoerelseSkatStateCO *Linie)
{
    // Levels count from the root: 0 and 1 are headings, 2 and deeper are detail lines with
    // amounts.
    return Linie->niveau() < 2;
}

void TfrmAarsOpgoerelseSkat::VisAarsOpgoerelseSkat(int PeriodeFra, int PeriodeTil)
{
    // Without an owner no parent deletes the dialog, so the pointer does when exec returns, and
    // the two lists go with it.
    std::unique_ptr<TfrmAarsOpgoerelseSkat> dialog(
        TfrmQ27Dialog::Create<TfrmAarsOpgoerelseSkat>(PeriodeFra, PeriodeTil, nullptr));
    dialog->exec();
}

bool TfrmAarsOpgoerelseSkat::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}

void TfrmAarsOpgoerelseSkat::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Qt sends a show event each time the dialog is shown again, but the lines are loaded at the
    // first one only. The flag is set before the load, so a show event arriving meanwhile does not
    // start another.
    if (FVist)
        return;
    FVist = true;
    VisLinier(&TfrmAarsOpgoerelseSkat::AlleLinier);
    OpdaterTilstande();
}

void TfrmAarsOpgoerelseSkat::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    OpdaterTilstande();
}

void TfrmAarsOpgoerelseSkat::OpdaterTilstande()
{
    // A switch clears the panel and replaces the grid's list, so it is barred while there are
    // errors to read or the current row holds changes.
    const bool valgbar = !frameErrorPanel->HarFejl() && !grdLinier->IsRowModified();
    rbVisAlle->setEnabled(valgbar);
    rbVisForskelle->setEnabled(valgbar);
    miVisAlleForskelle->setEnabled(valgbar);
    TSplitterController::OpdaterFejlpanelOgGrid(grdLinier, nullptr, frameErrorPanel);
}

TKOVObjectList *TfrmAarsOpgoerelseSkat::AlleLinier()
{
    if (!FAlleLinier) {
        TSystemKlasse *system = SystemKlasse();
        if (!system)
            throw EKOVFrameworkError(QStringLiteral("There is no system object"));
        const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
        // A missing member does not stop the call: the facade then gets -1 as the system number.
        const int systemNummer = medlem ? medlem->systemNummer() : -1;
        SetCursor(Qt::WaitCursor);
        // The guard puts the cursor back also when the call throws.
        const auto gendan = qScopeGuard([] { RestoreCursor(); });
        // If the call throws, FAlleLinier stays null and the next use fetches again.
        FAlleLinier.reset(MedGenforsoeg([&] {
            return system->bestillingsModulFacade()->listAarsOpgoerelseLinier(
                systemNummer, FPeriodeFra.get(), FPeriodeTil.get());
        }));
    }
    return FAlleLinier.get();
}

TKOVObjectList *TfrmAarsOpgoerelseSkat::Forskelle()
{
    // The test is for null, not for an empty list, so a statement without differences is not
    // searched again at each switch.
    if (!FForskelle) {
        TKOVObjectList *alle = AlleLinier();
        TLinieListe forskelle(new TKOVObjectList);
        for (int i = 0; i < alle->Count(); ++i) {
            TAarsopgoerelseSkatStateCO *linie = LinieAf(alle->Objects(i));
            // Headings pass whether or not anything below them differs, so the chosen lines keep
            // their place in the tree. A detail line passes on its own difference: -0.01 keeps it,
            // 0.0 drops it.
            if (linie && (ErOverskrift(linie) || linie->vaerdiDiff() != 0.0)) {
                // The same object is in FAlleLinier, and each list releases one reference per line
                // when it goes. Without this extra reference the line would be released once too
                // often.
                linie->IncRefCount();
                forskelle->Add(linie);
            }
        }
        // Stored only when complete: an exception on the way leaves FForskelle null, and the
        // half-filled list is released.
        FForskelle = std::move(forskelle);
    }
    return FForskelle.get();
}

bool TfrmAarsOpgoerelseSkat::VisLinier(TKOVObjectList *(TfrmAarsOpgoerelseSkat::*Liste)())
{
    const bool vist = KaldOgVisFejl(frameErrorPanel,
        [&] {
            // The grid takes ownership of the list it is given. Handing it a copy leaves the
            // dialog's own list ready for the next switch.
            auto kopi = std::make_unique<TKOVObjectList>();
            kopi->Assign((this->*Liste)());
            // An empty grid gets its nodes built and unfolded; one with lines has its list
            // exchanged. A first load without lines leaves the grid empty, so the next load builds
            // it.
            if (grdLinier->listeAlle()->Count() == 0) {
                grdLinier->SetlisteAlle(std::move(kopi));
                grdLinier->BuildNodes(std::make_unique<TAarsopgoerelseSkatNodeContainer>(), kTekstKolonne);
                grdLinier->ExpandAll();
            } else {
                grdLinier->ReloadList(std::move(kopi));
            }
        },
        {.Ryd = true});
    // The error now in the panel has to show and bar the switch at once, not first at the next
    // idle step.
    if (!vist)
        OpdaterTilstande();
    return vist;
}

// Say the user picks the differences and the lines cannot be had: VisLinier returns false,
// rbVisAlle is checked again with FRadioVagt set, its handler returns at once, and nothing is
// loaded a second time.
void TfrmAarsOpgoerelseSkat::VisValg(TQ27RadioButton *Valgt, TQ27RadioButton *Anden)
{
    if (FRadioVagt)
        return;
    const bool vist
        = VisLinier(Valgt == rbVisAlle ? &TfrmAarsOpgoerelseSkat::AlleLinier : &TfrmAarsOpgoerelseSkat::Forskelle);
    if (vist)
        return;
    FRadioVagt = true;
    // setChecked runs the connected handler before it returns, so the flag is still set then; the
    // guard clears it on leaving the method.
    const auto slip = qScopeGuard([this] { FRadioVagt = false; });
    Anden->setChecked(true);
}

void TfrmAarsOpgoerelseSkat::SkiftVisning()
{
    // Checking the other button is enough, as its signal does the loading. Menu item and mouse
    // thus take the same path, including the way back after an error.
    if (rbVisAlle->isChecked())
        rbVisForskelle->setChecked(true);
    else
        rbVisAlle->setChecked(true);
}

void TfrmAarsOpgoerelseSkat::SkiftLinie()
{
    TKOVForretningsKlasse *aktuel = grdLinier->GetCurrentObject();
    // The index is -1 both without a current object and for an object that has no node in the
    // tree; either way there is nothing to fold.
    const int index = aktuel ? grdLinier->NodeIndex(aktuel) : -1;
    if (index < 0)
        return;
    if (grdLinier->nodeListe()->Items(index)->udfoldet)
        grdLinier->Collapse(aktuel);
    else
        grdLinier->Expand(aktuel);
}

void TfrmAarsOpgoerelseSkat::SkiftAlleLinier()
{
    // The shortcut holds for the whole window. Without this test it would fold the tree while the
    // focus is in another control.
    if (!grdLinier->HarFokus())
        return;
    if (grdLinier->allExpanded())
        grdLinier->CollapseAll();
    else
        grdLinier->ExpandAll();
}

void TfrmAarsOpgoerelseSkat::pbLukClick()
{
    // The dialog stays open when the current row cannot be brought in order.
    if (grdLinier->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmAarsOpgoerelseSkat::HentVaerdi(TKOVForretningsKlasse *Obj, int Col, QVariant &Value) const
{
    const TAarsopgoerelseSkatStateCO *linie = LinieAf(Obj);
    if (!linie)
        return;
    switch (Col) {
    case kTekstKolonne:
        // Three spaces per level, so a text at level 2 starts after six. Trimming comes first, as
        // spaces sent with the text would shift it further.
        Value = QString(3 * linie->niveau(), QLatin1Char(' ')) + linie->linieTekst().trimmed();
        break;
    case 1:
        // A heading gets the empty double instead of 0, which would read as a real amount of
        // nothing.
        Value = ErOverskrift(linie) ? KOVEmptyValue::Double : linie->vaerdiQ27();
        break;
    case 2:
        Value = ErOverskrift(linie) ? KOVEmptyValue::Double : linie->vaerdiSKAT();
        break;
    case 3:
        Value = ErOverskrift(linie) ? KOVEmptyValue::Double : linie->vaerdiDiff();
        break;
    default:
        break;
    }
}

void TfrmAarsOpgoerelseSkat::CelleFarver(
    TKOVForretningsKlasse *Obj, const QString &ColPropName, QColor &BackColor) const
{
    const TAarsopgoerelseSkatStateCO *linie = LinieAf(Obj);
    // A heading is coloured across the whole row, a detail line in its text column alone; other
    // cells keep the colour passed in.
    if (linie && (ErOverskrift(linie) || ColPropName == QString::number(kTekstKolonne)))
        BackColor = kOverskriftFarve;
}

void TfrmAarsOpgoerelseSkat::CelleSkrift(TKOVForretningsKlasse *Obj, const QString &ColPropName, QFont &Font) const
{
    const TAarsopgoerelseSkatStateCO *linie = LinieAf(Obj);
    if (linie && ErOverskrift(linie) && ColPropName == QString::number(kTekstKolonne))
        Font.setBold(true);
}
