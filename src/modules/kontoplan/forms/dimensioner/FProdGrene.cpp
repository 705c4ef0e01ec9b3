/*
 * Puts the production-branch frame in a dialog with two ways in: one lets a caller pick a branch
 * and returns its number, the other links branches to a standard property. Both create the dialog,
 * call Opret before exec, and delete the dialog on return. The frame holds the rows, the saving
 * and the error panel; the buttons that transfer or close first make it store pending edits and
 * end the dialog only when that succeeds.
 */
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"

#include <memory>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVUtils.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/kontoplan/forms/dimensioner/FSamleproduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/frameProduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/frameSamleProduktionsgrene.h"
#include "modules/kontoplan/forms/kontoplan/Niveau.h"
#include "modules/kontoplan/forms/kontoplan/SelectionController.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

Qt::WindowFlags Flags()
{
    // Once one of these hints is given Qt adds no defaults, so the title, system menu and close
    // button are named along with the maximise button.
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint;
}

} // namespace

TfrmProdgrene::TfrmProdgrene(QWidget *Owner)
    : TfrmQ27Dialog(Owner, Flags())
{
    setObjectName(QStringLiteral("frmProdgrene"));
    setWindowTitle(QStringLiteral("Produktionsgrene"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);
    Build(this,
        Column({
            Q27_CONTROL(frameProdgrene).Stretch(1),
            Row({Q27_CONTROL(btnSamleProduktionsgren).Caption("&Samle produktionsgren").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }));
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    connect(btnSamleProduktionsgren, &QPushButton::clicked, this, [this] { btnSamleProduktionsgrenClick(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
}

TfrmProdgrene::~TfrmProdgrene()
{
    // Runs here because the frame is a child widget and still exists; the base destructor deletes
    // it.
    frameProdgrene->OnDestroy();
}

void TfrmProdgrene::Loaded()
{
    TfrmQ27Dialog::Loaded();
    const QScreen *skaerm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!skaerm)
        return;
    // Leaves 70 pixels free at each side and 5 above and below. An available area of 1920 by 1040
    // at 0,0 gives a dialog at 70,5 of 1780 by 1030; on a small screen the minimum size wins.
    const QRect omraade = skaerm->availableGeometry();
    setGeometry(omraade.left() + 70, omraade.top() + 5, qMax(minimumWidth(), omraade.width() - 140),
        qMax(minimumHeight(), omraade.height() - 10));
}

int TfrmProdgrene::NiveauFraTegn(QChar Niveau)
{
    return TNiveau::FraNiveauTegn(Niveau);
}

void TfrmProdgrene::Opret(int Niveau, TDriftsgrenStateCO *Driftsgren, TKOVObjectList *Tilknyttede)
{
    FStartNiveau = Niveau;
    frameProdgrene->Setdriftsgren(Driftsgren);
    frameProdgrene->SetdriftsgrenTilknyttedePgrene(Tilknyttede);
    // Comes last, so the frame already knows the property and its linked branches when it sets
    // itself up. Both pointers stay the caller's and must outlive the dialog.
    frameProdgrene->OnCreate(this, Niveau);
}

void TfrmProdgrene::SaetStartNummer(int Nummer)
{
    if (Nummer == KOVEmptyValue::Integer)
        return;
    FStartNummer = Nummer;
    // Needs the controller behind Hentning(), so call this after Opret.
    frameProdgrene->Hentning()->gaaTilLinie(Nummer);
}

int TfrmProdgrene::VaelgProduktionsgren(const QString &Nummer, QChar Niveau, bool Overfoer, bool &Aendret)
{
    const int nummer = StrToInt(Nummer);
    const std::unique_ptr<TfrmProdgrene> dialog(TfrmQ27Dialog::Create<TfrmProdgrene>(ApplicationMainForm()));
    dialog->Opret(NiveauFraTegn(Niveau));
    dialog->SaetStartNummer(nummer);
    dialog->btnOverfoer->setEnabled(Overfoer);
    const int resultat = dialog->exec();
    // Read whichever way the dialog was closed, since branches may have been deleted before it was
    // cancelled.
    Aendret = dialog->frameProdgrene->Aendret();
    // The number counts only with mrOk: transferring branch 42 returns 42, while closing with
    // btnLuk returns -1.
    return resultat == Q27ModalResult::mrOk ? dialog->Valgt() : -1;
}

void TfrmProdgrene::TilknytProduktionsgrene(TDriftsgrenStateCO *Driftsgren, TKOVObjectList *Tilknyttede)
{
    const std::unique_ptr<TfrmProdgrene> dialog(TfrmQ27Dialog::Create<TfrmProdgrene>(ApplicationMainForm()));
    dialog->setWindowTitle(QStringLiteral("Produktionsgrene - Tilknyt produktionsgrene til standard ejendom [%1]")
                               .arg(Driftsgren->driftsgrenTekst()));
    dialog->Opret(0, Driftsgren, Tilknyttede);
    // Nothing is returned from this mode, so there is no branch to transfer; the links are made in
    // the frame.
    dialog->btnOverfoer->setEnabled(false);
    dialog->exec();
}

void TfrmProdgrene::btnOverfoerClick()
{
    TQ27Grid *grid = frameProdgrene->grProduktionsgrene;
    // The row leaves its edit before the changes are saved; if either step fails the dialog stays
    // open.
    if (!grid->UpdateCurrentRow() || !frameProdgrene->GemAendringer())
        return;
    const TProduktionsgrenStateCO *gren = frameProdgrene->AktuelLinie();
    // An empty list or a branch numbered 0 cannot be picked; FValgt then keeps its value and the
    // dialog stays open.
    if (!gren || gren->produktionsGrensNummer() == 0)
        return;
    FValgt = gren->produktionsGrensNummer();
    done(Q27ModalResult::mrOk);
}

void TfrmProdgrene::btnLukClick()
{
    // Closing saves as well, and mrCancel only says that no branch was picked.
    if (frameProdgrene->grProduktionsgrene->UpdateCurrentRow() && frameProdgrene->GemAendringer())
        done(Q27ModalResult::mrCancel);
}

void TfrmProdgrene::btnSamleProduktionsgrenClick()
{
    if (!frameProdgrene->GemAendringer() || !frameProdgrene->grProduktionsgrene->UpdateCurrentRow())
        return;
    const TProduktionsgrenStateCO *gren = frameProdgrene->AktuelLinie();
    if (!gren)
        return;
    // The server gives 0 as well as -1 for a branch in no collective branch.
    const int samle = gren->samleProduktionsGrensNummer() > 0 ? gren->samleProduktionsGrensNummer()
                                                              : gren->produktionsGrensNummer();
    // samle is now the number to open: 7 when branch 12 belongs to collective branch 7, and 12
    // itself when the server gave 0 or -1.
    const int niveau = frameProdgrene->Valg()->AktueltNiveau();
    const std::unique_ptr<TfmSamleproduktionsgrene> dialog(TfrmQ27Dialog::Create<TfmSamleproduktionsgrene>(this));
    // If the read fails the dialog is never shown; the error appears in this dialog's panel and
    // the controls are brought up to date.
    if (!KaldOgVisFejl(frameProdgrene->errPanel, [&] { dialog->Initialiser(samle, niveau); },
            {.Ryd = true, .KastUdenFejl = false})) {
        frameProdgrene->OpdaterKontroller();
        return;
    }
    // The callback holds this, which outlives the modal dialog opened below.
    dialog->fmSamleProdgrene1->SetErstat(
        [this](TProduktionsgrenStateCO *Produktionsgren) { ErstatProduktionsgren(Produktionsgren); });
    dialog->exec();
}

void TfrmProdgrene::ErstatProduktionsgren(TProduktionsgrenStateCO *Produktionsgren)
{
    frameProdgrene->ErstatLinie(Produktionsgren);
}

void TfrmProdgrene::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // Collective branches can be opened only while the frame's rbEjendom is chosen.
    btnSamleProduktionsgren->setEnabled(frameProdgrene->rbEjendom->isChecked());
}

bool TfrmProdgrene::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameProdgrene->errPanel, Error, Control);
}
