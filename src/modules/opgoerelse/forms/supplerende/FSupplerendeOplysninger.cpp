/*
 * Hosts the grid frame fmSupplerendeOplysninger in a dialog with its own menus and a row of
 * selectors for level, place, period and all or filled-in lines. Opsaet builds the parameters
 * FParam and the optional FVisning from a dialog code, gives both the frame and its selection
 * controller the same FParam, places the window and then reads once. After that a selector first
 * asks the frame whether pending changes can be saved, and only then passes the new value to the
 * controller. menuEnabler brings menus and selectors in line with the frame, and locks the
 * selectors while a row is modified or an error is shown.
 */
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "controls/NiveauRamme.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridFokusController.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplVisning.h"
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningerSelectionController.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/controlclasses/PeriodeStrategi.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"
#include "modules/supplerendeoplysninger/controlclasses/SOParameterFactory.h"

using supplerendeoplysninger::SupplOplDialogbetegnelse;

TfrmSupplerendeOplysninger::TfrmSupplerendeOplysninger(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmSupplerendeOplysninger"));
    setWindowTitle(QStringLiteral("<supplerende oplysninger>"));
    // The menu bar has to exist before Build, which puts mmMain into the layout.
    OpretMenuer();

    using namespace Q27Layout;
    const auto panel = [](TControl<TQ27Panel> Panel, std::initializer_list<TItem> Indhold) {
        return Panel.Layout(Row(Indhold).Margins(2));
    };
    Build(this,
        Column({
                   Q27_CONTROL(ControlBarMain)
                       .Layout(Row({Q27_CONTROL(sbStartbestilling).Caption("Start bestilling").NoAutoDefault(),
                           Label(QStringLiteral("Ctrl+B")),
                           Q27_CONTROL(sbOpfriskbillede).Caption("Opfrisk billede").NoAutoDefault(),
                           Label(QStringLiteral("F11")), Stretch()})),
                   Q27_CONTROL(cbValglinie)
                       .Layout(Row({
                           panel(Q27_CONTROL(panGaaTilNummer),
                               {Field(QString::fromUtf8("&Gå til ref.nr."), Q27_CONTROL(edReferencenummer))}),
                           panel(Q27_CONTROL(panOpgave), {Field("O&pgave", Q27_CONTROL(cmbOpgave))}),
                           panel(Q27_CONTROL(panSted), {Field("&Sted", Q27_CONTROL(edSted).MinimumWidth(30))}),
                           panel(Q27_CONTROL(panPeriode), {Field("Perio&de:", Q27_CONTROL(cmbPeriode))}),
                           panel(Q27_CONTROL(panAlleUdfyldte),
                               {Q27_CONTROL(rbVisAlle).Caption("Vis &alle"),
                                   Q27_CONTROL(rbVisUdfyldte).Caption("Vis udfyldte")}),
                           panel(Q27_CONTROL(panNiveau),
                               {Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                                   Q27_CONTROL(rbEjendom).Caption("Eje&ndom")}),
                           panel(Q27_CONTROL(panAjour),
                               {Field("Ajour. af", Q27_CONTROL(edAjourInit).Bind("ajourInit")),
                                   Field("dato", Q27_CONTROL(edAjourDato).Bind("ajourDato"))}),
                           Stretch(),
                       })),
                   Q27_CONTROL(fmSupplerendeOplysninger).Stretch(1),
                   Q27_CONTROL(errPanel).Help(ErrorPanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").Default()}),
               })
            .MenuBar(mmMain),
        {Q27_CONTROLLER(pocAjour).Class<TSupplerendeOplysningBatchCO>()});
    errPanel->SkjulPanel();
    // The selector panels all start hidden, and nothing in this constructor shows them again;
    // Placer later hands the dialog to FVisning, if there is one.
    for (TQ27Panel *p : {panGaaTilNummer, panOpgave, panSted, panPeriode, panAlleUdfyldte, panNiveau, panAjour})
        p->setVisible(false);
    cmbPeriode->setEnabled(false);
    rbVisUdfyldte->setChecked(true);
    rbEjendom->setChecked(true);
    // Two separate groups, so picking a level does not clear the choice between all and filled-in
    // lines.
    TfmNiveauRamme::GrupperKnapper(this, {{rbVisAlle, rbVisUdfyldte}, {rbLand, rbKreds, rbEjendom}});
    edAjourInit->setReadOnly(true);
    edAjourDato->setReadOnly(true);
    edSted->SetKOVCifre(2);
    edReferencenummer->SetKOVCifre(6);

    // The frame's own short cuts would clash with the menu's, which run the same handlers.
    TfmSupplerendeOplysninger *frame = fmSupplerendeOplysninger;
    for (QAction *punkt : {frame->mniNy, frame->mniSlet, frame->mniFortryd, frame->mniOvenliggende, frame->mniAjour,
             frame->mniRegnemaskine})
        punkt->setShortcut(QKeySequence());
    // The field stands in this dialog but searches the frame's rows, so it is tied to the frame's
    // controller by hand and not with Bind in the layout above.
    edReferencenummer->SetKOVObjectController(frame->pocMain);
    edReferencenummer->SetKOVObjectProperty(QStringLiteral("referenceNummer"));
    edReferencenummer->SetKOVSearchField(true);
    frame->gaaTil->Loaded();

    // The frame is the context object here, so Qt drops these connections when it is destroyed and
    // the captured pointer is not used after that.
    connect(mniNy, &QAction::triggered, frame, [frame] { frame->mniNyClick(); });
    connect(mniSlet, &QAction::triggered, frame, [frame] { frame->mniSletClick(); });
    connect(mniFortryd, &QAction::triggered, frame, [frame] { frame->mniFortrydClick(); });
    connect(mniVisovenliggende, &QAction::triggered, frame, [frame] { frame->mniOvenliggendeClick(); });
    connect(mniVisinitdato, &QAction::triggered, frame, [frame] { frame->mniAjourClick(); });
    connect(mniRegnemaskine, &QAction::triggered, frame, [frame] { frame->mniRegnemaskineClick(); });
    connect(mniOpfriskbillede, &QAction::triggered, frame, [frame] { frame->Genindlaes(); });
    connect(mniVisToolbar, &QAction::triggered, this, [this] {
        ControlBarMain->setVisible(!ControlBarMain->isVisible());
        // A checkable action has already flipped its own tick when it fires. Setting it from the
        // bar's real visibility keeps the two from drifting apart.
        mniVisToolbar->setChecked(ControlBarMain->isVisible());
    });
    // The radio buttons are connected through clicked, which Qt does not send for setChecked, so
    // Placer and the roll-backs can move the mark without starting a new selection.
    connect(rbLand, &QAbstractButton::clicked, this, [this] { rbNiveauClick(0); });
    connect(rbKreds, &QAbstractButton::clicked, this, [this] { rbNiveauClick(1); });
    connect(rbEjendom, &QAbstractButton::clicked, this, [this] { rbNiveauClick(2); });
    connect(rbVisAlle, &QAbstractButton::clicked, this, [this] { rbVisClick(true); });
    connect(rbVisUdfyldte, &QAbstractButton::clicked, this, [this] { rbVisClick(false); });
    // Sent on Return as well as when the field loses focus, so edStedExit has to cope with calls
    // where the number is unchanged.
    connect(edSted, &QLineEdit::editingFinished, this, [this] { edStedExit(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    TfmNiveauRamme::OpdaterVedRaekkeskift(this, frame->grSupplerendeOplysninger, [this] { menuEnabler(); });
    SetFirstControl(frame->grSupplerendeOplysninger);
}

TfrmSupplerendeOplysninger::~TfrmSupplerendeOplysninger()
{
    // FParam goes last because both the frame and FVisning were given it. The frame is closed down
    // and FVisning destroyed before the periods and the parameters are freed.
    pocAjour->SetObject(nullptr);
    fmSupplerendeOplysninger->Afslut();
    FVisning.reset();
    RydPerioder();
    if (FParam)
        TKOVForretningsKlasse::Free(std::exchange(FParam, nullptr));
}

void TfrmSupplerendeOplysninger::RydPerioder()
{
    // The entries of the combo box carry period objects that clear() would not free, so they are
    // released first. Entries without an object are skipped.
    for (int i = 0; i < cmbPeriode->count(); ++i)
        if (TPeriodeStateCO *periode = TPeriodeStrategi::periodeVedIndeks(cmbPeriode, i))
            TKOVForretningsKlasse::Free(periode);
    cmbPeriode->clear();
}

void TfrmSupplerendeOplysninger::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    TilfoejMenu(mmMain, mniMenu, "mniMenu", QStringLiteral("&Menu"));
    // This top-level menu, like mniRediger and mniFunktioner below, starts disabled. menuEnabler
    // works on entries inside the menus and does not turn these three on.
    mniMenu->setEnabled(false);
    QMenu *rediger = TilfoejMenu(mmMain, mniRediger, "mniRediger", QString::fromUtf8("&Redigér"));
    mniRediger->setEnabled(false);
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("N&y"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(rediger);
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("&Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(rediger);
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger);
    QMenu *vis = TilfoejMenu(mmMain, mniVis, "mniVis", QStringLiteral("&Vis"));
    mniViskontokort = Handling(this, "mniViskontokort")
                          .Caption(QStringLiteral("Vis &kontokort..."))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(vis);
    mniViskontokort->setEnabled(false);
    mniVisovenliggende = Handling(this, "mniVisovenliggende")
                             .Caption(QStringLiteral("Vis &ovenliggende"))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                             .Menu(vis);
    mniVisovenliggende->setEnabled(false);
    mniVisinitdato = Handling(this, "mniVisinitdato").Caption(QStringLiteral("Vis i&nit/dato")).Menu(vis);
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    QMenu *funktioner = TilfoejMenu(mmMain, mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniFunktioner->setEnabled(false);
    mniStartbestilling = Handling(this, "mniStartbestilling")
                             .Caption(QStringLiteral("Start bestilling"))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_B))
                             .Menu(funktioner);
    mniOpfriskbillede = Handling(this, "mniOpfriskbillede")
                            .Caption(QStringLiteral("Opfrisk billede"))
                            .Shortcut(QKeySequence(Qt::Key_F11))
                            .Menu(funktioner);
    N9 = funktioner->addSeparator();
    N9->setObjectName(QStringLiteral("N9"));
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner);
    QMenu *opsaetning = TilfoejMenu(mmMain, mniOpsaetning, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = TilfoejMenu(mmMain, mniHjaelp, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    const TStandardMenuPunkter standard = StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpOmraade = {"mniContextHjealp"},
            .HjaelpSkaerm = {"mniVisningsHjaelp", QString::fromUtf8("H&jælp til Supplerende oplysninger"),
                [this] { acHjaelpExecute(); }},
            .Om = {"mniAbout"}});
    mniVisningsHjaelp = standard.HjaelpSkaerm;
    // Refreshing as a menu opens makes its entries match the current row, even if something
    // changed without a row shift.
    for (QMenu *menu : {rediger, vis, funktioner, opsaetning, hjaelp})
        connect(menu, &QMenu::aboutToShow, this, [this] { menuEnabler(); });
}

void TfrmSupplerendeOplysninger::Opsaet(int Betegnelse, int Venstre)
{
    // Separates two kinds of failure through placeret. If setting up fails, the dialog is rebuilt
    // on blank parameters that carry only the dialog code, and no read is tried. If only the read
    // fails, the finished set-up is kept. Either way the dialog can still open and show the error.
    const auto betegnelse = SupplOplDialogbetegnelse(Betegnelse);
    bool placeret = false;
    try {
        FParam = TSOParameterFactory::ForDialogbetegnelse(betegnelse);
        FVisning = TSupplOplVisning::ForDialogbetegnelse(FParam);
        // FVisning may be null for a dialog code; the plain TSOBatchStrategy is used then.
        fmSupplerendeOplysninger->Opsaet(
            FParam, FVisning ? FVisning->batchStrategi() : std::make_unique<TSOBatchStrategy>(), errPanel);
        Placer(Venstre);
        // Set before the read, so that an exception from Genindlaes does not throw away a set-up
        // that is already complete.
        placeret = true;
        fmSupplerendeOplysninger->Genindlaes();
    } catch (const EKOVSaveException &e) {
        // Cloned before the clean-up below, so the message shown at the end does not depend on
        // anything freed in between.
        const std::unique_ptr<TKOVError> fejl(e.Error() ? e.Error()->Clone() : nullptr);
        if (!placeret) {
            FVisning.reset();
            RydPerioder();
            if (FParam)
                TKOVForretningsKlasse::Free(FParam);
            FParam = CreateNew<TSupplerendeOplysningerParamStateCO>();
            FParam->SetdialogBetegnelse(betegnelse);
            FVisning = TSupplOplVisning::ForDialogbetegnelse(FParam);
            fmSupplerendeOplysninger->Opsaet(
                FParam, FVisning ? FVisning->batchStrategi() : std::make_unique<TSOBatchStrategy>(), errPanel);
            Placer(Venstre);
        }
        // Shown after the rebuild and before menuEnabler, which looks at the panel's errors to
        // decide whether the selectors are locked.
        TfrmQ27::VisFejl(errPanel, fejl.get(), e.Object());
    }
    menuEnabler();
}

void TfrmSupplerendeOplysninger::Placer(int Venstre)
{
    if (FVisning)
        FVisning->initDialog(this);
    rbVisAlle->setChecked(FParam->visAlle());
    rbVisUdfyldte->setChecked(!FParam->visAlle());
    const TSystemKlasse *system = SystemKlasse();
    const bool medlem = system->aktueltMedlem() != nullptr;
    const bool landKreds = FParam->dialogBetegnelse() == SupplOplDialogbetegnelse::STAMDATA_IS_LANDKREDS;
    // Picks the most specific level available. With a member in an ordinary dialog it is
    // rbEjendom; in STAMDATA_IS_LANDKREDS with district number 12 it is rbKreds; with no member
    // and number -1 it is rbLand.
    TQ27RadioButton *niveau = medlem && !landKreds ? rbEjendom : system->aktuelKredsnr() < 0 ? rbLand : rbKreds;
    niveau->setChecked(true);
    // The numbers 2, 1 and 0 for rbEjendom, rbKreds and rbLand are the same ones the buttons pass
    // to rbNiveauClick, and must stay so.
    if (TSupplerendeOplysningerSelectionController *valg = fmSupplerendeOplysninger->valg()) {
        // The chosen level goes into the parameters without a read: the caller reads once afterwards.
        FParam->Setniveau(supplerendeoplysninger::SupplOplNiveau(niveau == rbEjendom ? 2 : niveau == rbKreds ? 1 : 0));
        valg->setParametre(FParam);
    }
    if (const QScreen *skaerm = screen()) {
        const QRect omraade = skaerm->availableGeometry();
        // Sizes the dialog to its contents before measuring, so the width covers the panels that
        // are visible by now.
        adjustSize();
        int bredde = width();
        // A negative Venstre means centred: on an area 1920 wide starting at 0, a dialog of 1000
        // gets left edge 460. Above 1905 the width is cut to 1905 and the left edge becomes 5,
        // even if Venstre was given.
        int venstre = Venstre >= 0 ? Venstre : omraade.left() + (omraade.width() - bredde) / 2;
        if (bredde > omraade.width() - 15) {
            bredde = omraade.width() - 15;
            venstre = 5;
        }
        // The height ignores the contents and fills the screen, less 20 at the top and 2 at the
        // bottom: an area 1080 high gives 1058.
        setGeometry(venstre, omraade.top() + 20, bredde, omraade.height() - 20 - 2);
    }
}

void TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(int Betegnelse, int Venstre, QWidget *Owner)
{
    const std::unique_ptr<TfrmSupplerendeOplysninger> dialog(Create<TfrmSupplerendeOplysninger>(Owner));
    // Runs before exec, so the dialog opens with its data or its error already in place. The
    // result of exec is not passed on.
    dialog->Opsaet(Betegnelse, Venstre);
    dialog->exec();
}

void TfrmSupplerendeOplysninger::rbNiveauClick(int Niveau)
{
    // Niveau must be 0, 1 or 2, as it indexes the letters below. The controller is null until the
    // frame has been set up, and clicks are ignored until then.
    TSupplerendeOplysningerSelectionController *valg = fmSupplerendeOplysninger->valg();
    if (!valg)
        return;
    static const QChar bogstaver[] = {QLatin1Char('L'), QLatin1Char('K'), QLatin1Char('E')};
    // Clicking the level already in force ends here, without a save check or a new selection.
    if (valg->aktueltNiveauChar() == bogstaver[Niveau])
        return;
    if (!fmSupplerendeOplysninger->KanGemmeAendringer()) {
        // The click has already moved the mark, but FParam still holds the old level. Going from
        // rbEjendom to rbKreds with a row that cannot be saved finds 2 here and marks rbEjendom
        // again.
        const int nu = int(FParam->niveau());
        for (TQ27RadioButton *knap : {rbLand, rbKreds, rbEjendom})
            knap->setChecked(knap == (nu == 0 ? rbLand : nu == 1 ? rbKreds : rbEjendom));
        return;
    }
    valg->SetaktueltNiveau(Niveau);
    menuEnabler();
}

void TfrmSupplerendeOplysninger::rbVisClick(bool VisAlle)
{
    // The flag is set while the code below puts the old button back, so that step cannot be taken
    // for a new choice.
    if (FFortryderValg || !fmSupplerendeOplysninger->valg())
        return;
    if (fmSupplerendeOplysninger->KanGemmeAendringer()) {
        fmSupplerendeOplysninger->valg()->SetvisAlle(VisAlle);
    } else {
        FFortryderValg = true;
        (VisAlle ? rbVisUdfyldte : rbVisAlle)->setChecked(true);
        FFortryderValg = false;
        // Waits until the click has been fully dealt with, since the button could otherwise keep
        // the focus. The user lands in the grid, where the row that blocked the change is.
        QTimer::singleShot(0, this, [this] { fmSupplerendeOplysninger->grSupplerendeOplysninger->setFocus(); });
    }
    menuEnabler();
}

void TfrmSupplerendeOplysninger::edStedExit()
{
    TSupplerendeOplysningerSelectionController *valg = fmSupplerendeOplysninger->valg();
    if (!valg)
        return;
    // Empty or non-numeric text gives 0 from toInt, and a negative number is raised to 0, so "",
    // "x" and "-5" all mean place 0.
    const int sted = std::max(0, edSted->text().trimmed().toInt());
    // Leaving the field without changing the number must not trigger a save check and a new
    // selection.
    if (sted == FParam->sted())
        return;
    if (fmSupplerendeOplysninger->KanGemmeAendringer())
        valg->SetaktueltSted(sted);
}

void TfrmSupplerendeOplysninger::btnOKClick()
{
    // The current row has to be accepted by the grid first; if it is not, the dialog stays open
    // with the edit intact.
    if (fmSupplerendeOplysninger->grSupplerendeOplysninger->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

bool TfrmSupplerendeOplysninger::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // btnOK is the default button, so Return in this field would otherwise close the dialog. It
    // applies the place instead, and the key goes no further.
    if (Sender == edSted && Event->key() == Qt::Key_Return) {
        edStedExit();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

bool TfrmSupplerendeOplysninger::visFejlmeddelelse(TKOVError *Error, QWidget *)
{
    TfrmQ27::VisFejl(errPanel, Error);
    // True reports the error as dealt with; the control it concerns is not used here.
    return true;
}

void TfrmSupplerendeOplysninger::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    mniVisToolbar->setChecked(ControlBarMain->isVisible());
    menuEnabler();
}

void TfrmSupplerendeOplysninger::menuEnabler()
{
    TfmSupplerendeOplysninger *frame = fmSupplerendeOplysninger;
    // The frame must update its own actions first, because the lines below copy their state to
    // this dialog's menu. mniVisinitdato follows the frame's mniAjour.
    frame->OpdaterMenu();
    mniVisinitdato->setEnabled(frame->mniAjour->isEnabled());
    mniSlet->setEnabled(frame->mniSlet->isEnabled());
    mniNy->setEnabled(frame->mniNy->isEnabled());
    mniRegnemaskine->setEnabled(frame->mniRegnemaskine->isEnabled());
    // With an unsaved row or an error on display, changing the selection could replace the rows
    // under the user. All eight selectors are turned off and the rules further down are skipped
    // until the state clears.
    const bool laast = errPanel->HarFejl() || frame->grSupplerendeOplysninger->IsRowModified();
    QWidget *valg[] = {rbLand, rbKreds, rbEjendom, rbVisUdfyldte, rbVisAlle, cmbPeriode, edSted, cmbOpgave};
    if (laast) {
        for (QWidget *w : valg)
            w->setEnabled(false);
        return;
    }
    const TSystemKlasse *system = SystemKlasse();
    rbLand->setEnabled(true);
    // The same limits as in Placer: a negative district number rules out rbKreds, and rbEjendom
    // needs a member and a dialog other than STAMDATA_IS_LANDKREDS.
    rbKreds->setEnabled(system->aktuelKredsnr() >= 0);
    rbEjendom->setEnabled(system->aktueltMedlem() && FParam
        && FParam->dialogBetegnelse() != SupplOplDialogbetegnelse::STAMDATA_IS_LANDKREDS);
    const TSOVisningsBeskrivelse *beskrivelse
        = FParam ? TSupplOplVisning::Beskrivelse(int(FParam->dialogBetegnelse())) : nullptr;
    for (QWidget *w :
        {static_cast<QWidget *>(rbVisUdfyldte), static_cast<QWidget *>(rbVisAlle), static_cast<QWidget *>(cmbOpgave)})
        w->setEnabled(true);
    // A dialog code without a description keeps the period off but the place on: the period needs
    // PeriodeAktiv to be set, while the place is only blocked by the StedDeaktiveret flag.
    cmbPeriode->setEnabled(beskrivelse && beskrivelse->PeriodeAktiv);
    edSted->setEnabled(!beskrivelse || !(beskrivelse->Paneler & TSupplOplVisning::StedDeaktiveret));
}
