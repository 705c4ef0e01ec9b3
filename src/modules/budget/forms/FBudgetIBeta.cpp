#include "modules/budget/forms/FBudgetIBeta.h"

#include <memory>

#include <QCheckBox>
#include <QTreeWidget>

#include "controls/Q27Button.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmBudgetIBeta::TfrmBudgetIBeta(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBudgetIBeta"));
    setWindowTitle(QStringLiteral("Besked"));
    Build(this,
        Column({
            Q27_CONTROL(fmErrorPanel).MinimumSize(420, 90).Stretch(1),
            Row({Q27_CONTROL(cbVisIkkeIgen).Caption("&Vis ikke denne besked igen"), Stretch(),
                Q27_CONTROL(btnOK).Caption("&OK").Default()}),
        }));
    // The panel carries the message only: nothing in it to pick or jump to, the text kept readable.
    fmErrorPanel->listFejl->setFocusPolicy(Qt::NoFocus);
    fmErrorPanel->listFejl->setSelectionMode(QAbstractItemView::NoSelection);
    fmErrorPanel->listFejl->setAttribute(Qt::WA_TransparentForMouseEvents);
    fmErrorPanel->SetBip(false);
    VisFejl(fmErrorPanel, Besked);
    fmErrorPanel->repaint();
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    SetFirstControl(btnOK);
}

TfrmBudgetIBeta::~TfrmBudgetIBeta() = default;

bool TfrmBudgetIBeta::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmBudgetIBeta> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetIBeta>(Owner ? Owner : ApplicationMainForm()));
    dialog->exec();
    return dialog->visIkkeIgen();
}

void TfrmBudgetIBeta::btnOKClick()
{
    if (cbVisIkkeIgen->isChecked()) {
        TSystemKlasse *system = SystemKlasse();
        // The setting is the user's own: stored under the name that logged on.
        const TTimeglas timeglas;
        system->stamoplysningerFacade()->writeStringLConfig(
            system->UserName(), QStringLiteral("BUDGET_ADVARSEL_VIS"), QStringLiteral("0"));
        FVisIkkeIgen = true;
    }
    done(Q27ModalResult::mrOk);
}
