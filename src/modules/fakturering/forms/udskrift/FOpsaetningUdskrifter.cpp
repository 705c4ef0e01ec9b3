/*
 * Runs the screen where print templates are designed: menus, a control bar and a TSkabelonDesigner
 * in paDesigner. The current template, its design and its data sets live in the shared controller;
 * the designer edits that design in place. The constructor only posts a request, whose timer later
 * calls StartDesigner, so until then FDesigner is null and the commands must test it. Opening,
 * previewing and printing go through the controller, and exceptions thrown there are shown in a
 * message box. UpdateControlStates derives what is enabled from the user type, the template's
 * level and the designer. closeEvent takes controller and designer apart again.
 */
#include "modules/fakturering/forms/udskrift/FOpsaetningUdskrifter.h"

#include <functional>
#include <memory>

#include <algorithm>

#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/Q27ControlBar.h"
#include "controls/Q27FilDialog.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27SpeedButton.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/fakturering/forms/udskrift/FGemSkabelon.h"
#include "modules/fakturering/forms/udskrift/FNySkabelon.h"
#include "modules/fakturering/forms/udskrift/SkabelonDesigner.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "platform/Report.h"
#include "platform/ReportDesign.h"
#include "platform/ReportEngine.h"

using namespace Q27Layout;

namespace {

// How many times the timer tries to start the designer before the user is told that it failed.
constexpr int kStartForsoeg = 6;

} // namespace

TfrmOpsaetningUdskrifter::TfrmOpsaetningUdskrifter(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmOpsaetningUdskrifter"));
    setWindowTitle(QString::fromUtf8("Opsætning udskrifter"));
    setProperty("HelpContext", HelpContext);

    // The menu comes first: OpretKontrollinie ties its buttons to menu items made here, and would
    // find null pointers if the two calls were swapped.
    OpretMenu();
    OpretKontrollinie();
    paDesigner = new QWidget(this);
    paDesigner->setObjectName(QStringLiteral("paDesigner"));
    paDesigner->setProperty("HelpContext", DesignerHelpContext);
    // This layout is the one StartDesigner fetches with layout() to put the designer in, so the
    // panel must have it before the timer fires.
    auto *plads = new QVBoxLayout(paDesigner);
    plads->setContentsMargins(0, 0, 0, 0);
    Build(this,
        Column({
                   Widget(cbControlBar),
                   Row({Q27_CONTROL(lblNiveau).MinimumWidth(90), Q27_CONTROL(lblSkabelontype).MinimumWidth(280),
                       Q27_CONTROL(lblSkabelonnavn), Stretch()}),
                   Widget(paDesigner).MinimumSize(900, 500).Stretch(1),
               })
            .Margins(2)
            .Spacing(2));

    tiInitFastReport = new QTimer(this);
    tiInitFastReport->setObjectName(QStringLiteral("tiInitFastReport"));
    tiInitFastReport->setInterval(250);
    // Single shot, so a slow or failing start is never overtaken by the next tick;
    // tiInitFastReportTimer starts the timer again itself when another attempt is due.
    tiInitFastReport->setSingleShot(true);
    connect(tiInitFastReport, &QTimer::timeout, this, [this] { tiInitFastReportTimer(); });
    reqInitDesigner = new TKOVRequestHandler(this);
    reqInitDesigner->setObjectName(QStringLiteral("reqInitDesigner"));
    reqInitDesigner->SetOnKOVExecute([this](QObject *) { tiInitFastReport->start(); });

    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmOpsaetningUdskrifter, QString::fromUtf8("Hjælp til Opsætning udskrifter"));
        // The main window's "Udskriv" and "Vis udskrift" print and preview the template while the screen lives.
        if (QAction *udskriv = hoved->findChild<QAction *>(QStringLiteral("mniUdskriv")))
            connect(udskriv, &QAction::triggered, this, [this] { Udskriv(); });
        if (QAction *vis = hoved->findChild<QAction *>(QStringLiteral("mniVisUdskrift2")))
            connect(vis, &QAction::triggered, this, [this] { VisUdskrift(); });
        // TilfoejOpgavePeriode changes the text it is given, so the window title is set a second
        // time from the result.
        QString titel = QString::fromUtf8("Opsætning udskrifter");
        hoved->TilfoejOpgavePeriode(titel);
        setWindowTitle(titel);
    }
    // Every opening starts without a template.
    Controller().ReleaseTemplate();
    // Sets the start going: the request starts the timer, and 250 ms later the timer calls
    // StartDesigner. The constructor is finished by then, and the screen has had a chance to
    // appear before the designer is built.
    reqInitDesigner->PostRequest(nullptr);
}

// After an accepted close the controller no longer points here. The comparison covers a screen
// destroyed without one, and leaves another screen alone if that has registered itself in the
// meantime.
TfrmOpsaetningUdskrifter::~TfrmOpsaetningUdskrifter()
{
    // The controller outlives the screen.
    if (Controller().Designer() == this)
        Controller().SetDesigner(nullptr);
}

void TfrmOpsaetningUdskrifter::OpretMenu()
{
    mmOpsaetningUdskrifter = new QMenuBar(this);
    mmOpsaetningUdskrifter->setObjectName(QStringLiteral("mmOpsaetningUdskrifter"));
    // The main window shows the menus merged into its own.
    mmOpsaetningUdskrifter->hide();
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mmOpsaetningUdskrifter, punkt, "mniRediger", QStringLiteral("&Rediger"));
    rediger->setProperty("GroupIndex", 1);
    QMenu *vis = TilfoejMenu(mmOpsaetningUdskrifter, punkt, "mniVis", QStringLiteral("&Vis"));
    vis->setProperty("GroupIndex", 2);
    QMenu *funktioner = TilfoejMenu(mmOpsaetningUdskrifter, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    funktioner->setProperty("GroupIndex", 3);

    // A function and not a value, because the menu is built while FDesigner is still null; the
    // answer has to be found anew each time it is asked for.
    const auto designerKlar = [this] { return FDesigner != nullptr; };
    // A command with a short-cut is also the screen's own action, so the key works in the merged menu.
    const auto genvej
        = [this](const char *Navn, const QString &Caption, QKeySequence Tast, QMenu *Menu, std::function<void()> Kald) {
              return Handling(this, Navn).Caption(Caption).Shortcut(Tast).Menu(Menu).IFormen().Kald(std::move(Kald));
          };
    mniNySkabelon = genvej("mniNySkabelon", QStringLiteral("N&y skabelon"), Qt::CTRL | Qt::Key_Y, rediger, [this] {
        NySkabelon();
    }).Aktiv(designerKlar);
    mniSletSkabelon = genvej("mniSletSkabelon", QStringLiteral("Slet skabelon"), Qt::CTRL | Qt::Key_Delete, rediger,
        [this] { SletSkabelon(); });
    mniFortryd = genvej("mniFortryd", QStringLiteral("&Fortryd"), Qt::CTRL | Qt::Key_Z, rediger, [this] {
        Fortryd();
    }).Aktiv([this] { return FDesigner && FDesigner->KanFortryde(); });

    mniUdskriftDesignVaerktoejslinier = vis->addMenu(QString::fromUtf8("Udskrift design værktøjslinier"));
    mniUdskriftDesignVaerktoejslinier->setObjectName(QStringLiteral("mniUdskriftDesignVaerktoejslinier"));
    // Each shows or hides one of the designer's windows.
    const auto vindue = [this](const char *Navn, const char *Caption, QAction *&Punkt,
                            std::function<QWidget *(TSkabelonDesigner &)> Vindue) {
        QAction *punkt = Handling(this, Navn)
                             .Caption(QString::fromUtf8(Caption))
                             .Menu(mniUdskriftDesignVaerktoejslinier)
                             .Checkable()
                             .Aktiv([this] { return FDesigner != nullptr; });
        // The window is looked up through a function at the time of the click, since neither the
        // designer nor its windows exist while the menu is being built.
        connect(punkt, &QAction::triggered, this, [this, punkt, Vindue = std::move(Vindue)] {
            if (FDesigner)
                SkiftVindue(punkt, Vindue(*FDesigner));
        });
        Punkt = punkt;
    };
    vindue("mniStandard", "Standard", mniStandard, [](TSkabelonDesigner &D) { return D.tbStandard; });
    vindue("mniRamme", "Ramme", mniRamme, [](TSkabelonDesigner &D) { return D.tbRamme; });
    vindue("mniTekst", "Tekst", mniTekst, [](TSkabelonDesigner &D) { return D.tbTekst; });
    vindue("mniJusteringspalette", "Justeringspalette", mniJusteringspalette,
        [](TSkabelonDesigner &D) { return D.tbJustering; });
    vindue("mniObjektInspector", "Objekt Inspector", mniObjektInspector,
        [](TSkabelonDesigner &D) { return D.ObjektInspector(); });
    vindue("mniDatatrae", "Datatræ", mniDatatrae, [](TSkabelonDesigner &D) { return D.Datatrae(); });
    vindue("mniRapporttrae", "Rapporttræ", mniRapporttrae, [](TSkabelonDesigner &D) { return D.Rapporttrae(); });
    mniVaerktoejslinie
        = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis).Checkable(true);

    mniAabn = genvej("mniAabn", QString::fromUtf8("Å&bn skabelon"), Qt::CTRL | Qt::Key_O, funktioner, [this] {
        AabnSkabelon();
    }).Aktiv(designerKlar);
    mniGem
        = genvej("mniGem", QStringLiteral("&Gem skabelon"), Qt::CTRL | Qt::Key_M, funktioner, [this] { Gem(false); });
    mniGemSom = Handling(this, "mniGemSom")
                    .Dialog()
                    .Caption(QStringLiteral("Ge&m skabelon som"))
                    .Menu(funktioner)
                    .Kald([this] { Gem(true); });
    mniFilSeparator = funktioner->addSeparator();
    tmpbnfrafil1
        = Handling(this, "tmpbnfrafil1")
              .Dialog()
              .Caption(QString::fromUtf8("Åbn fra fil..."))
              .Menu(funktioner)
              .Kald([this] {
                  const QString fil = TQ27FilDialog::AabenFil(this, QString::fromUtf8("Åbn fra fil"), QString(),
                      QStringLiteral("Skabeloner (*.xml);;Alle filer (*)"));
                  if (fil.isEmpty())
                      return;
                  // Tells a cancelled question from an answered one. After OK the typed text goes
                  // on without its outer blanks, and AabnFraFil refuses it when it is not a known
                  // kind.
                  bool ok = false;
                  const QString type = QInputDialog::getText(this, QStringLiteral("Angiv skabelontype"),
                      QStringLiteral("Type"), QLineEdit::Normal, fakturering::UDSKTYPE_FAKTURA.toString(), &ok);
                  // A cancelled question keeps the proposal.
                  AabnFraFil(fil, ok ? type.trimmed() : fakturering::UDSKTYPE_FAKTURA.toString());
              });
    tmpGemtilfil1 = Handling(this, "tmpGemtilfil1")
                        .Dialog()
                        .Caption(QString::fromUtf8("Gem til fil..."))
                        .Menu(funktioner)
                        .Kald([this] {
                            const QString fil = TQ27FilDialog::GemFil(this, QString::fromUtf8("Gem til fil"), QString(),
                                QStringLiteral("Skabeloner (*.xml)"));
                            if (!fil.isEmpty())
                                GemTilFil(fil);
                        })
                        .Aktiv(designerKlar);
    mniUdskriftDesign = funktioner->addMenu(QStringLiteral("Udskrift design"));
    mniUdskriftDesign->setObjectName(QStringLiteral("mniUdskriftDesign"));
    // Commands that open one of the designer's own dialogs. The designer is passed in at the time
    // of the call and tested there too, so a command that arrives after closeEvent does nothing.
    const auto kommando = [this](const char *Navn, const char *Caption, std::function<void(TSkabelonDesigner &)> Kald) {
        Handling(this, Navn)
            .Caption(QString::fromUtf8(Caption))
            .Menu(mniUdskriftDesign)
            .Kald([this, Kald = std::move(Kald)] {
                if (FDesigner)
                    Kald(*FDesigner);
            })
            .Aktiv([this] { return FDesigner != nullptr; });
    };
    kommando("mniData", "Data...", [](TSkabelonDesigner &D) { D.VisDataDialog(); });
    kommando("mniDesignopsaetning", "Designopsætning...", [](TSkabelonDesigner &D) { D.VisDesignOpsaetning(); });
    kommando("mniRapportopsaetning", "Rapportopsætning...", [](TSkabelonDesigner &D) { D.VisRapportOpsaetning(); });
    kommando("mniEditerVariable", "Editer Variable...", [](TSkabelonDesigner &D) { D.VisVariable(); });
    kommando("mniSideopsaetning", "Sideopsætning...", [](TSkabelonDesigner &D) { D.VisSideOpsaetning(); });
}

void TfrmOpsaetningUdskrifter::OpretKontrollinie()
{
    cbControlBar = new TQ27ControlBar(this);
    cbControlBar->setObjectName(QStringLiteral("cbControlBar"));
    cbControlBar->setProperty("HelpContext", 40050000);
    cbControlBar->SetKOVautoSkjul(true);
    cbControlBar->SetKOVtoggleMenu(mniVaerktoejslinie);
    // Each button with its short-cut written under it.
    const auto knap = [this](TQ27SpeedButton *&Knap, const char *Navn, const char *Tekst, const char *Genvej,
                          QAction *Punkt, QLabel **Etiket = nullptr) {
        Knap = new TQ27SpeedButton(cbControlBar);
        Knap->setObjectName(QLatin1String(Navn));
        Knap->setText(QString::fromUtf8(Tekst));
        // A button with a menu item takes its command and state from that item. Preview and print
        // have no item on this screen, so they are connected by hand below and enabled by
        // UpdateControlStates.
        if (Punkt)
            Knap->SetMenuItem(Punkt);
        auto *etiket = new QLabel(QLatin1String(Genvej), cbControlBar);
        etiket->setAlignment(Qt::AlignHCenter);
        // Only the print button's label is kept, because eventFilter has to recognise it.
        if (Etiket)
            *Etiket = etiket;
        return Column({Widget(Knap), Widget(etiket)}).Spacing(0);
    };
    auto ny = knap(btnNySkabelon, "btnNySkabelon", "Ny skabelon", "Ctrl+Y", mniNySkabelon);
    auto aabn = knap(btnAabnSkabelon, "btnAabnSkabelon", "Åbn skabelon", "Ctrl+O", mniAabn);
    auto gem = knap(btnGemSkabelon, "btnGemSkabelon", "Gem skabelon", "Ctrl+M", mniGem);
    auto slet = knap(btnSletSkabelon, "btnSletSkabelon", "Slet skabelon", "Ctrl+Del", mniSletSkabelon);
    auto fortryd = knap(btnFortryd, "btnFortryd", "Fortryd", "Ctrl+Z", mniFortryd);
    auto vis = knap(btnVisUdskrift, "btnVisUdskrift", "Vis udskrift", "Ctrl+U", nullptr);
    auto udskriv = knap(btnUdskriv, "btnUdskriv", "Udskriv", "Ctrl+P", nullptr, &Q27Label3);
    Q27Label3->setObjectName(QStringLiteral("Q27Label3"));
    // A QLabel has no clicked signal, so the mouse press is caught by the screen's eventFilter.
    Q27Label3->installEventFilter(this);
    connect(btnVisUdskrift, &QAbstractButton::clicked, this, [this] { VisUdskrift(); });
    connect(btnUdskriv, &QAbstractButton::clicked, this, [this] { Udskriv(); });
    Build(
        cbControlBar, Row({ny, aabn, gem, slet, fortryd, Spacing(16), vis, udskriv, Stretch(1)}).Margins(2).Spacing(4));
}

// The controller belongs to the system class and is not owned here. What one screen leaves in it
// is there for the next, which is why the template is released on opening and the data cleared on
// closing.
TOpsaetningUdskrifterController &TfrmOpsaetningUdskrifter::Controller() const
{
    return *SystemKlasse()->udskriftController();
}

// A borrowed pointer: null when no template is current or the current one is of another class.
// Loading, creating or releasing a template changes the answer, so ask again after such a call
// instead of keeping the pointer.
TUdskriftSkabelonStateCO *TfrmOpsaetningUdskrifter::Aktuel() const
{
    return dynamic_cast<TUdskriftSkabelonStateCO *>(Controller().CurrentTemplate());
}

void TfrmOpsaetningUdskrifter::tiInitFastReportTimer()
{
    tiInitFastReport->stop();
    // Counts every attempt, also the first. With kStartForsoeg at 6, failures 1 to 5 start the
    // timer again and failure 6 shows the message, so the waiting alone comes to 6 x 250 ms = 1.5
    // seconds.
    ++FStartForsoeg;
    try {
        StartDesigner();
    } catch (const std::exception &) {
        if (FStartForsoeg >= kStartForsoeg)
            VisBesked(QString::fromUtf8("Initiering af FastReport fejlede. Prøv at gå ind på billedet igen."));
        else
            tiInitFastReport->start();
    }
}

void TfrmOpsaetningUdskrifter::StartDesigner()
{
    if (FDesigner)
        return;
    Controller().ClearData();
    // The panel is the Qt parent and owns the designer; FDesigner only points to it.
    auto *designer = new TSkabelonDesigner(paDesigner);
    paDesigner->layout()->addWidget(designer);
    FDesigner = designer;
    FDesigner->SetDesign(&Controller().Design());
    // From here on the controller can reach the designer through this screen, by calls such as
    // NyRapport and GenindlaesRapport. FDesigner and its design are therefore set first.
    Controller().SetDesigner(this);
    Controller().ClearData();
    // Comes after ClearData, so that the tree shows the data sets that are enabled once the old
    // data is gone.
    SaetDatatrae();
    // The ticks are taken from the windows themselves, since the menu was built before they
    // existed. The casts give all pairs one type, which the braced list needs in order to compile.
    for (const auto &[punkt, vindue] : {std::pair{mniStandard, static_cast<QWidget *>(FDesigner->tbStandard)},
             std::pair{mniRamme, static_cast<QWidget *>(FDesigner->tbRamme)},
             std::pair{mniTekst, static_cast<QWidget *>(FDesigner->tbTekst)},
             std::pair{mniJusteringspalette, static_cast<QWidget *>(FDesigner->tbJustering)},
             std::pair{mniObjektInspector, FDesigner->ObjektInspector()}, std::pair{mniDatatrae, FDesigner->Datatrae()},
             std::pair{mniRapporttrae, FDesigner->Rapporttrae()}})
        punkt->setChecked(!vindue->isHidden());
    // Once the designer runs, F11 shows or hides its object inspector; without the main window, whose items carry
    // them, the preview and print keys run the buttons' commands while the buttons may be pressed.
    Handling(this, "actObjektInspector").Genvej(QKeySequence(Qt::Key_F11)).Folger(mniObjektInspector);
    if (!Hovedvindue()) {
        actVisUdskrift
            = Handling(this, "actVisUdskrift").Dialog().Genvej(QKeySequence(Qt::CTRL | Qt::Key_U)).Kald([this] {
                  VisUdskrift();
              });
        actUdskriv = Handling(this, "actUdskriv").Dialog().Genvej(QKeySequence(Qt::CTRL | Qt::Key_P)).Kald([this] {
            Udskriv();
        });
    }
    // Set near the end, so it is true only when every step above has run without an exception.
    FDesignerStartet = true;
    FDesigner->Arbejdsflade()->setFocus();
}

// Turns the window round and then reads the tick back from it. A checkable action has already
// changed its own tick when triggered arrives, so the last line makes the menu follow the window
// whatever VisVindue did. Example: a hidden window gives isHidden() true, is asked to show, and
// the item ends up ticked.
void TfrmOpsaetningUdskrifter::SkiftVindue(QAction *Punkt, QWidget *Vindue)
{
    if (!FDesigner)
        return;
    FDesigner->VisVindue(Vindue, Vindue->isHidden());
    Punkt->setChecked(!Vindue->isHidden());
}

// Like the three methods after it, this passes a call on to the designer and does nothing while
// there is none, so it may be called before the start and after the close.
void TfrmOpsaetningUdskrifter::NyRapport()
{
    if (FDesigner)
        FDesigner->NytDesign();
}

// Stops the painting of the designer while its design is being changed. Every call must be
// followed by GenindlaesRapport, which turns painting on again; otherwise the designer stays
// frozen on the screen.
void TfrmOpsaetningUdskrifter::LaasRapport()
{
    if (FDesigner)
        FDesigner->setUpdatesEnabled(false);
}

void TfrmOpsaetningUdskrifter::GenindlaesRapport()
{
    if (!FDesigner)
        return;
    FDesigner->setUpdatesEnabled(true);
    FDesigner->Genindlaes();
}

void TfrmOpsaetningUdskrifter::GenopbygDatatrae()
{
    SaetDatatrae();
}

void TfrmOpsaetningUdskrifter::SaetDatatrae()
{
    if (!FDesigner)
        return;
    QList<TDesignerDataSet> saet;
    // Only the name and the field list are handed over, which is what the tree has to show; the
    // data sets themselves stay with the controller.
    for (const TReportDataSet *data : Controller().EnabledDataSets())
        saet.append({data->UserName(), data->Fields()});
    FDesigner->SetDataSets(saet);
}

// Gem is the right to save over or delete a template of this level, GemSom the right to save it as
// another. Example: type 21 gets both at level K, only GemSom at level L and neither at level E.
TfrmOpsaetningUdskrifter::TRettigheder TfrmOpsaetningUdskrifter::Rettigheder(int Brugertype, bool Ejendom, QChar Niveau)
{
    if (Brugertype == 21)
        return {Niveau == u'K', Niveau != u'E'};
    // Must stand before the next test, which also takes type 12. Without a property the type works
    // at level L: both rights there, only GemSom at K. With a property it falls through, and then
    // has Gem at level E alone and GemSom at all levels.
    if (Brugertype == 12 && !Ejendom)
        return {Niveau == u'L', Niveau != u'E'};
    if (Brugertype == 20 || Brugertype == 12 || Brugertype == 10 || (Brugertype >= 30 && Brugertype <= 90))
        return {Niveau == u'E', true};
    // Any other user type gets the empty set of rights.
    return {};
}

void TfrmOpsaetningUdskrifter::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    const TSystemKlasse *system = SystemKlasse();
    const TUdskriftSkabelonStateCO *skabelon = Aktuel();
    lblNiveau->setText(skabelon ? QStringLiteral("Niveau: ") + QString(skabelon->niveau()) : QString());
    lblSkabelontype->setText(skabelon ? QStringLiteral("Skabelontype: ") + SkabelontypeTekst(skabelon) : QString());
    lblSkabelonnavn->setText(skabelon ? QStringLiteral("Skabelonnavn: ") + skabelon->navn() : QString());

    // The speed buttons follow these items.
    for (QAction *punkt : {mniNySkabelon, mniAabn})
        punkt->setEnabled(FDesigner != nullptr);
    mniFortryd->setEnabled(FDesigner && FDesigner->KanFortryde());

    const int brugertype = system->aktuelBrugertype();
    // Types 10 and 12 see the file commands; 20, 21 and 30 to 90 do not, and the separator
    // disappears with them.
    const bool filer = brugertype <= 12;
    for (QAction *punkt : {mniFilSeparator, tmpbnfrafil1, tmpGemtilfil1}) {
        punkt->setVisible(filer);
        punkt->setEnabled(filer && (punkt != tmpGemtilfil1 || FDesigner));
    }
    tmpbnfrafil1->setEnabled(filer && FDesigner);

    // A user who may only read, a missing template or a missing designer shuts all three commands,
    // before any level is looked at.
    if (system->readAdgang() || !skabelon || !FDesigner) {
        for (QAction *punkt : {mniGem, mniGemSom, mniSletSkabelon})
            punkt->setEnabled(false);
    } else {
        // The user types that Rettigheder has a rule for. The two lists must be changed together,
        // or a type with rights never has them applied here.
        const bool kendt = brugertype == 10 || brugertype == 12 || brugertype == 20 || brugertype == 21
            || (brugertype >= 30 && brugertype <= 90);
        if (kendt) {
            // A current member counts as a property being chosen, which matters for type 12 only.
            const TRettigheder ret = Rettigheder(brugertype, system->aktueltMedlem() != nullptr, skabelon->niveau());
            mniGem->setEnabled(ret.Gem);
            mniSletSkabelon->setEnabled(ret.Gem);
            mniGemSom->setEnabled(ret.GemSom);
        }
    }
    // Preview and print ask for a designer and a template but for no right, so a user who may only
    // read can still use them.
    btnVisUdskrift->setEnabled(FDesigner && skabelon);
    btnUdskriv->setEnabled(FDesigner && skabelon);
    // Both actions are null before StartDesigner has run, and remain so when there is a main
    // window, whose own items carry the keys.
    for (QAction *genvej : {actVisUdskrift, actUdskriv})
        if (genvej)
            genvej->setEnabled(FDesigner && skabelon);
}

void TfrmOpsaetningUdskrifter::VisSkabelonFejl()
{
    const QString tekst = Controller().LastErrorText();
    // The text goes in as an argument to the message of the error code. When it is empty the list
    // is empty too, so that no blank argument is passed.
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(
        QString(), Controller().LastErrorCode(), QString(), tekst.isEmpty() ? QStringList() : QStringList{tekst}));
    fejl->SetStyle(KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION);
    SystemKlasse()->ShowError(fejl.get(), this);
}

// For texts that have no error code of their own: code 0 with the text given directly, where
// VisSkabelonFejl leaves the wording to the code.
void TfrmOpsaetningUdskrifter::VisBesked(const QString &Tekst)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, Tekst));
    fejl->SetStyle(KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION);
    SystemKlasse()->ShowError(fejl.get(), this);
}

bool TfrmOpsaetningUdskrifter::Spoerg(int Kode, const QString &Titel)
{
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), Kode, QString()));
    spoergsmaal->SetStyle(KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONEXCLAMATION);
    spoergsmaal->SetTitle(Titel);
    // Only a clear yes counts; any other result of the box is taken as no, and the callers then
    // stop before they change anything on the server.
    return SystemKlasse()->ShowError(spoergsmaal.get(), this) == KOVMessageBox::IDYES;
}

// Turns the controller's exception into a message and a false. The exception's own text is not
// used, because VisSkabelonFejl reads code and text from the controller's last error; it must
// therefore be called before anything else can replace that error.
bool TfrmOpsaetningUdskrifter::Valider()
{
    try {
        Controller().ValidateTemplate();
        return true;
    } catch (const Exception &) {
        VisSkabelonFejl();
        return false;
    }
}

void TfrmOpsaetningUdskrifter::NySkabelon()
{
    const QString type = TfrmNySkabelon::Vis();
    // An empty kind means the dialog was not ended with OK, and the current template stays as it
    // is.
    if (type.isEmpty())
        return;
    try {
        Controller().NewTemplate(type);
    } catch (const Exception &E) {
        VisBesked(E.Message());
    }
}

void TfrmOpsaetningUdskrifter::AabnSkabelon()
{
    TUdskriftSkabelonStateCO *skabelon = nullptr;
    if (!TfrmAabnSkabelon::Kald(this, skabelon, QString(), false, QString::fromUtf8("Ov&erfør")))
        return;
    // The dialog hands over a reference that must be given back. The guard does so on every way
    // out, also after an exception, but not until LoadTemplate is done with the template. It calls
    // Free and not delete, since others may hold the same object.
    const std::unique_ptr<TUdskriftSkabelonStateCO, void (*)(TUdskriftSkabelonStateCO *)> frigiv(
        skabelon, [](TUdskriftSkabelonStateCO *S) { TKOVForretningsKlasse::Free(S); });
    // A stored text that is no design is shown; the template does not become current, so it is never
    // written over.
    try {
        Controller().LoadTemplate(skabelon);
    } catch (const Exception &E) {
        VisBesked(E.Message());
    }
}

// Copies the design into the template object; nothing is sent to the server here. Neither pointer
// is tested, so the caller must have made sure of both a template and a designer, as Gem does.
void TfrmOpsaetningUdskrifter::GemDesignISkabelon()
{
    Aktuel()->Setskabelon(Controller().DesignText());
    FDesigner->SaetUaendret();
}

void TfrmOpsaetningUdskrifter::Gem(bool GemSom)
{
    TUdskriftSkabelonStateCO *skabelon = Aktuel();
    if (!skabelon || !FDesigner)
        return;
    // Checked before the design is copied, so a design that is refused never replaces the text
    // held in the template.
    if (!Valider())
        return;
    GemDesignISkabelon();
    // Without the right to update this level, a plain save becomes a save under another name
    // instead of being refused. Example: a user who may not change level L still gets the dialog
    // for a template of that level.
    if (!HarOpdateringsAdgang(skabelon->niveau(), false))
        GemSom = true;
    // Saving directly needs a template that already has an id on the server; a new one always goes
    // on to the dialog below. Level L is the only one that asks first.
    if (!GemSom && !TKOVCorbaObject::IsNewID(skabelon)) {
        if (skabelon->niveau() == u'L' && !Spoerg(SpoergGemLand, QStringLiteral("Gem")))
            return;
        TUdskriftSkabelonStateCO *gemt = nullptr;
        KaldOgVisFejlIBoks([&gemt, skabelon] { gemt = GemUdskriftSkabelon(skabelon, nullptr); }, {.Skaerm = this});
        // Only an answer under another id is a reference of its own.
        if (gemt != skabelon)
            TKOVForretningsKlasse::Free(gemt);
        return;
    }
    TUdskriftSkabelonStateCO *gemt = TfrmGemSkabelon::Vis(skabelon);
    if (!gemt)
        return;
    const std::unique_ptr<TUdskriftSkabelonStateCO, void (*)(TUdskriftSkabelonStateCO *)> frigiv(
        gemt, [](TUdskriftSkabelonStateCO *S) { TKOVForretningsKlasse::Free(S); });
    // When the dialog returns the same object, it is already current and there is nothing to load.
    // Another object is the newly stored template, which takes over as the current one.
    if (gemt != skabelon) {
        try {
            Controller().LoadTemplate(gemt);
        } catch (const Exception &E) {
            VisBesked(E.Message());
        }
    }
}

void TfrmOpsaetningUdskrifter::SletSkabelon()
{
    TUdskriftSkabelonStateCO *skabelon = Aktuel();
    // A new template is unknown to the server, so the questions and the call are skipped and it is
    // only dropped from the screen. For a stored one, levels E and L each ask their own question,
    // while level K is deleted without any.
    if (skabelon && !TKOVCorbaObject::IsNewID(skabelon)) {
        const QChar niveau = skabelon->niveau();
        if (niveau == u'E' && !Spoerg(SpoergSletEjendom, QStringLiteral("Slet")))
            return;
        if (niveau == u'L' && !Spoerg(SpoergSletLand, QStringLiteral("Slet")))
            return;
        TKOVObjectList liste;
        liste.Add(skabelon);
        // The call waits for its answer, as the list it refers to lives in this method only.
        KaldOgVisFejlIBoks(
            [&liste] { MedGenforsoeg([&liste] { UdskrifterFacade()->deleteUdskriftSkabelon(&liste); }); },
            {.Skaerm = this});
        liste.Clear();
    }
    Controller().ClearData();
    Controller().ReleaseTemplate();
}

// Checks the template, lays the report out and shows the pages, in that order. If the layout fails
// the method stops at the message, since VisSider would have no fresh pages to show.
void TfrmOpsaetningUdskrifter::VisUdskrift()
{
    if (!Aktuel() || !FDesigner || !Valider())
        return;
    try {
        // The designer shows the sample data: no data list is set, so no completeness check applies.
        Controller().PrepareReport();
    } catch (const Exception &E) {
        VisBesked(E.Message());
        return;
    }
    Controller().VisSider(this, QStringLiteral("frmVisSkabelon"), QStringLiteral("Vis udskrift"));
}

void TfrmOpsaetningUdskrifter::Udskriv()
{
    if (!Aktuel() || !FDesigner || !Valider())
        return;
    try {
        // Laid out anew: the report's last pages may be those of another screen's output.
        Controller().PrepareReport();
        // Inside the try block as well, so that a failure while printing is shown in the same way
        // as one during the layout.
        Controller().UdskrivSider(true, this);
    } catch (const Exception &E) {
        VisBesked(E.Message());
    }
}

void TfrmOpsaetningUdskrifter::Fortryd()
{
    if (FDesigner)
        FDesigner->Fortryd();
}

void TfrmOpsaetningUdskrifter::AabnFraFil(const QString &Fil, const QString &Type)
{
    if (!FDesigner)
        return;
    // The kind decides the rules and data sets of the template; a kind of no printout would be stored as such.
    if (!ErSkabelontype(Type)) {
        VisBesked(QStringLiteral("Ukendt skabelontype: %1").arg(Type));
        return;
    }
    QFile fil(Fil);
    if (!fil.open(QIODevice::ReadOnly)) {
        VisBesked(QStringLiteral("Filen %1 kan ikke læses: %2").arg(Fil, fil.errorString()));
        return;
    }
    // Read once and used twice: first for the trial design, then as the text of the new template,
    // so both see the same content.
    const QByteArray indhold = fil.readAll();
    try {
        // Read into a design of its own first: a file that is no design changes nothing.
        TReportDesign proeve;
        proeve.LoadFromXml(indhold);
    } catch (const Exception &E) {
        VisBesked(QStringLiteral("Filen %1 er ikke en skabelon: %2").arg(Fil, E.Message()));
        return;
    }
    // The file becomes a new template object and not a change to the current one, so saving it
    // later goes through the dialog for a new template.
    auto *skabelon = CreateNew<TUdskriftSkabelonStateCO>();
    const std::unique_ptr<TUdskriftSkabelonStateCO, void (*)(TUdskriftSkabelonStateCO *)> frigiv(
        skabelon, [](TUdskriftSkabelonStateCO *S) { TKOVForretningsKlasse::Free(S); });
    skabelon->Setskabelontype(Type);
    skabelon->Setskabelon(QString::fromUtf8(indhold));
    try {
        Controller().LoadTemplate(skabelon);
    } catch (const Exception &E) {
        VisBesked(E.Message());
    }
}

// Writes the design as it stands, without validating it. The template's text and the designer's
// mark for unsaved changes are left alone, so this does not count as saving the template. An
// existing file is overwritten.
void TfrmOpsaetningUdskrifter::GemTilFil(const QString &Fil)
{
    QFile fil(Fil);
    // The tests run in order and stop at the first failure. The flush belongs to them: written
    // bytes may still lie in the buffer, and a full disk would otherwise show itself only when the
    // file closes, after the result has been judged.
    if (!fil.open(QIODevice::WriteOnly | QIODevice::Truncate) || fil.write(Controller().Design().SaveToXml()) < 0
        || !fil.flush())
        VisBesked(QStringLiteral("Filen %1 kan ikke skrives: %2").arg(Fil, fil.errorString()));
}

bool TfrmOpsaetningUdskrifter::eventFilter(QObject *Watched, QEvent *Event)
{
    // The short-cut label under the print button reloads the stored design.
    if (Watched == Q27Label3 && Event->type() == QEvent::MouseButtonPress) {
        try {
            Controller().LoadReportFromTemplate();
        } catch (const Exception &E) {
            VisBesked(E.Message());
        }
        // The press is used up here, even when loading failed, and does not reach the label.
        return true;
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

void TfrmOpsaetningUdskrifter::closeEvent(QCloseEvent *Event)
{
    // The base class decides first. If it refuses the close, the screen lives on and must keep its
    // designer, so nothing may be taken down before the answer is known.
    TfrmQ27::closeEvent(Event);
    if (!Event->isAccepted())
        return;
    Controller().ClearData();
    Controller().SetDesigner(nullptr);
    if (FDesigner) {
        // deleteLater removes the designer only when control is back in the event loop. Until then
        // it must not hold on to the controller's design, and with FDesigner null the commands
        // already treat it as gone.
        FDesigner->SetDesign(nullptr);
        FDesigner->deleteLater();
        FDesigner = nullptr;
    }
}

bool TfrmOpsaetningUdskrifter::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return TfrmQ27::visFejlmeddelelse(Error, Control);
}
