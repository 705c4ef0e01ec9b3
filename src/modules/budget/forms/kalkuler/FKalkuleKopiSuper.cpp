/*
 * Builds and runs the common part of the copy dialogs. The constructor makes just the controller
 * and its edit session; a derived constructor must then call Opbyg, which creates the widgets,
 * binds the grid to the controller and connects the callbacks. From then on the grid asks the
 * derived MaaRedigere about its cells. The derived class sets FResultat when a copy is requested,
 * and the caller reads it after the dialog has closed.
 */
#include "modules/budget/forms/kalkuler/FKalkuleKopiSuper.h"

#include <memory>

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27Layout.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/KalkuleKopiStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmKalkuleKopiSuper::TfrmKalkuleKopiSuper(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    Q27_CONTROLLER(pocMain).Class<TKalkuleKopiStateCO>().Session(Q27_SESSION(esMain)).Owner(this);
}

TfrmKalkuleKopiSuper::~TfrmKalkuleKopiSuper()
{
    // The controller lets go of its row and the grid of the controller before the list is cleared,
    // so neither points to a row that is gone. FGrid is null if Opbyg never ran.
    pocMain->SetObject(nullptr);
    if (FGrid) {
        FGrid->SetKOVLookupObjectController(nullptr);
        FGrid->ClearList();
    }
}

void TfrmKalkuleKopiSuper::Opbyg(QLabel *&Overskrift, const char *OverskriftNavn, const char *Tekst,
    TQ27BudgetGrid *&Grid, const char *GridNavn, const QSize &GridStoerrelse, std::span<const TQ27Kolonne> Kolonner,
    bool KopierErStandard)
{
    // Grid, like Overskrift, is a reference to the derived class's own pointer, which is filled in
    // here; code using Grid must come after this call.
    splFejlpanel = OpretGridMedFejlpanel(this, Grid, GridNavn, fmErrorPanel, "fmErrorPanel", GridStoerrelse);
    auto kopier = Q27_CONTROL(btnKopier).Caption("&Kopier");
    if (KopierErStandard)
        kopier.Default();
    else
        kopier.NoAutoDefault();
    Build(this,
        Column({
            Control(Overskrift, OverskriftNavn).Caption(Tekst),
            Widget(splFejlpanel).Stretch(1),
            Row({Stretch(), kopier, Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }));
    fmErrorPanel->SkjulPanel();
    QFont titel = Overskrift->font();
    titel.setBold(true);
    Overskrift->setFont(titel);

    FGrid = Grid;
    TilfoejKolonner(Grid, Kolonner);
    OpsaetRedigerbartGrid(Grid, pocMain, false);
    for (const char *dato : {"fraDato", "tilDato", "ajourDato"})
        TUtil::SaetFireCifretAar(Grid, QString::fromLatin1(dato));
    // This callback and the colour callback below ask the same method, so a locked cell is also a
    // grey one.
    Grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    Grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!MaaRedigere(Obj, Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    VisRaekkefejl(esMain, fmErrorPanel);
    // Closing gives mrOk whether or not a copy was made; Resultat tells whether one was requested.
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(Grid);
}

bool TfrmKalkuleKopiSuper::Bekraeft(int Kode, const QStringList &Parametre)
{
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), Kode, QString(), Parametre));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    // The answer 6 counts as yes, and every other answer as no.
    return SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == 6;
}

// The panel is null until Opbyg has run, hence the test.
void TfrmKalkuleKopiSuper::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The splitter holds the grid as well: only the panel comes and goes.
    if (fmErrorPanel)
        TSplitterController::OpdaterFejlpanel(nullptr, fmErrorPanel);
}

bool TfrmKalkuleKopiSuper::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
