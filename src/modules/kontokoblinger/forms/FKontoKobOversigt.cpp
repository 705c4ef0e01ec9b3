/*
 * Wraps the account-link frame in a modal dialog whose menu items, OK button and error display all
 * act on the frame's own actions, grid and error panel. The constructor builds the menu and the
 * frame and joins them by signals; Initialiser then gives the frame its period and level before
 * the dialog runs. UpdateControlStates copies enablement from the frame to the menu, so the frame
 * alone decides what may be done. VisKontoKobOversigt runs these steps in order, and
 * VisKontokoblingerForPostering goes through it with a period asked of the server for the current
 * posting.
 */
#include "modules/kontokoblinger/forms/FKontoKobOversigt.h"
#include "controls/Q27Menupunkt.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"

#include <memory>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolBar>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontokoblinger/forms/frameKontokobOversigt.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmKontoKobOversigt::TfrmKontoKobOversigt(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKontoKobOversigt"));
    setWindowTitle(QStringLiteral("Kontokoblinger oversigt"));
    setProperty("HelpContext", HelpContext);

    // Made before Build, which takes the finished menu bar as the top of the layout.
    mmKontoKobOversigt = new QMenuBar(this);
    mmKontoKobOversigt->setObjectName(QStringLiteral("mmKontoKobOversigt"));
    const TKontoKoblingMenuer menuer(this, mmKontoKobOversigt);
    QMenu *rediger = menuer.Menu("mniRediger", QStringLiteral("&Redigér"));
    mniRedigerKontokobling = Handling(this, "mniRedigerKontokobling")
                                 .Caption(QStringLiteral("&Rediger kontokobling"))
                                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                                 .Menu(rediger);
    mniNyKontokobling = Handling(this, "mniNyKontokobling")
                            .Caption(QStringLiteral("N&y kontokobling"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                            .Menu(rediger);
    mniSletKontokobling = Handling(this, "mniSletKontokobling")
                              .Caption(QStringLiteral("&Slet kontokobling"))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                              .Menu(rediger);
    QMenu *vis = menuer.Menu("mniVis", QStringLiteral("&Vis"));
    mniVisOvenliggende = Handling(this, "mniVisOvenliggende").Caption(QStringLiteral("Vis &ovenliggende")).Menu(vis);
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    // What is kept is the submenu's action, so the whole menu can be disabled in one call; nothing
    // is added to it here.
    mniFunktioner = menuer.Menu("mniFunktioner", QStringLiteral("&Funktioner"))->menuAction();
    mniFunktioner->setEnabled(false);
    menuer.OpsaetningOgHjaelp(HelpContext);

    Build(this,
        Column({
                   Q27_CONTROL(fmKontokobOversigt).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default()}),
               })
            .MenuBar(mmKontoKobOversigt));

    // The frame exists from Build onwards, so every connection to its actions has to come after
    // it.
    TfmKontokobOversigt *frame = fmKontokobOversigt;
    connect(mniRedigerKontokobling, &QAction::triggered, frame->mniRedigerKontokobling, &QAction::trigger);
    connect(mniNyKontokobling, &QAction::triggered, frame->mniNyKontokobling, &QAction::trigger);
    connect(mniSletKontokobling, &QAction::triggered, frame->mniSletKontokobling, &QAction::trigger);
    connect(mniVisOvenliggende, &QAction::triggered, frame->mniVisOvenliggende, &QAction::trigger);
    // Linked to toggled because its checked state is just what setVisible takes; the setChecked
    // above came before this connection and so does not touch the toolbar.
    connect(mniVisToolbar, &QAction::toggled, frame->tbKontokobOversigt, &QToolBar::setVisible);
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });

    SetFirstControl(frame->grKontokobOversigt);
    move(5, 20);
}

void TfrmKontoKobOversigt::Initialiser(const TKOVDate *FraDato, QChar Niveau, const TKOVDate *TilDato)
{
    // The period is in place before the level is chosen.
    fmKontokobOversigt->Opsaet(FraDato, TilDato);
    fmKontokobOversigt->VaelgNiveau(Niveau);
}

void TfrmKontoKobOversigt::pbOkClick()
{
    // When the current row cannot be completed the dialog stays open and the user can correct it.
    if (fmKontokobOversigt->grKontokobOversigt->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmKontoKobOversigt::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The frame settles its own actions first; copied before this call, the menu would show the
    // state from the previous update.
    fmKontokobOversigt->OpdaterKontroller();
    const TfmKontokobOversigt *frame = fmKontokobOversigt;
    mniRedigerKontokobling->setEnabled(frame->mniRedigerKontokobling->isEnabled());
    mniNyKontokobling->setEnabled(frame->mniNyKontokobling->isEnabled());
    mniSletKontokobling->setEnabled(frame->mniSletKontokobling->isEnabled());
    mniVisOvenliggende->setEnabled(frame->mniVisOvenliggende->isEnabled());
}

bool TfrmKontoKobOversigt::visFejlmeddelelse(TKOVError *Error, QWidget *)
{
    // Answers true for every error, and the control it concerns is not used: the message goes to
    // the frame's panel.
    fmKontokobOversigt->fmErrorPanel->VisFejlOgPanel(Error, TfmErrorPanel::tyFejl, true);
    return true;
}

void VisKontoKobOversigt(QWidget *Owner, const TKOVDate *FraDato, QChar Niveau, const TKOVDate *TilDato)
{
    const std::unique_ptr<TfrmKontoKobOversigt> dialog(TfrmQ27Dialog::Create<TfrmKontoKobOversigt>(Owner));
    dialog->Initialiser(FraDato, Niveau, TilDato);
    dialog->exec();
}

void VisKontokoblingerForPostering(TfmPosteringsGrid *Grid)
{
    // The current posting is read after the wait, so a save that fails ends the call before any
    // period is asked for.
    if (!Grid->VentPaaGemning())
        return;
    const TEksternposteringStateCO *postering = Grid->AktuelPostering();
    TSystemKlasse *system = SystemKlasse();
    if (!postering || !system->aktueltMedlem())
        return;
    TPeriodeStateCO *periode = nullptr;
    {
        // The block ends before the dialog opens, so the guard covers the server call and not the
        // time the user spends in the overview.
        const TTimeglas timeglas;
        periode = MedGenforsoeg([&] {
            return system->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(
                postering->posteringsDato(), system->aktueltMedlem()->systemNummer());
        });
    }
    if (!periode)
        return;
    // The two dates passed on are the period's own objects, so it is released when the function
    // returns, after the dialog has closed. The guard is set below the null test and thus has a
    // period to free.
    const auto frigiv = qScopeGuard([periode] { periode->Free(); });
    VisKontoKobOversigt(Grid, periode->fraDato(), QLatin1Char('E'), periode->tilDato());
    // Links changed in the overview apply to the next posting typed.
    Grid->KoblingsKontroller()->GenindlaesKoblinger();
    Grid->grPosteringer->setFocus();
}
