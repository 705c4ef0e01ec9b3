/*
 * Lets the user pick one of three branches and has the server transfer that branch's data. Vis()
 * makes the dialog, runs it modally and frees it. btnStartClick() turns the radio buttons into a
 * parameter object, shows a progress message and makes the server call, whose errors and closing
 * message land in the same error panel. The dialog stays open after a transfer, so another branch
 * can be sent before it is closed.
 */
#include "modules/budget/forms/opsaetning/FVaelgDataTilFaggrene.h"

#include <memory>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetSOAParamStateCO.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

TfrmVaelgDataTilFaggrene::TfrmVaelgDataTilFaggrene(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVaelgDataTilFaggrene"));
    setWindowTitle(QStringLiteral("Data til faggrene"));
    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption("Send data til faggrene"),
            Row({Q27_CONTROL(lblModtager).Caption("Til modtager: "),
                Q27_CONTROL(lblModtagerNavn).Caption("Q27 Services"), Stretch()}),
            Group(Q27_CONTROL(gbKalkuleDef), QStringLiteral("Kalkuledefinitioner - Produktionsgrene - Produktnumre"),
                Column({Q27_CONTROL(rbKalkuleDefMark).Caption("Mark ( 100 - 5999 )"),
                    Q27_CONTROL(rbKalkuleDefKvag).Caption("Kvæg ( 6000- 6999 )"),
                    Q27_CONTROL(rbKalkuleDefSvin).Caption("Svin ( 7000 - 7999 )")})),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnStart).Caption("&Start overførsel").Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
        }));
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);
    // One branch is checked from the start; with none checked, all the branch flags in
    // btnStartClick() would be false.
    rbKalkuleDefMark->setChecked(true);
    resize(595, 333);
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    SetFirstControl(rbKalkuleDefMark);
}

void TfrmVaelgDataTilFaggrene::Vis(QWidget *Hovedvindue)
{
    const std::unique_ptr<TfrmVaelgDataTilFaggrene> dialog(
        TfrmQ27Dialog::Create<TfrmVaelgDataTilFaggrene>(Hovedvindue));
    dialog->exec();
}

void TfrmVaelgDataTilFaggrene::btnStartClick()
{
    fmErrorPanel->RydFejl();
    auto *param = CreateNew<TBudgetSOAParamStateCO>();
    // Frees the parameter object on every way out, also when the call throws.
    const auto frigiv = qScopeGuard([param] { TKOVForretningsKlasse::Free(param); });
    const bool mark = rbKalkuleDefMark->isChecked();
    const bool kvag = rbKalkuleDefKvag->isChecked();
    const bool svin = rbKalkuleDefSvin->isChecked();
    param->SetkalkulerMark(mark);
    param->SetkalkulerKvag(kvag);
    param->SetkalkulerSvin(svin);
    // Set whichever branch is chosen, while the other flags follow the radio buttons: with cattle
    // checked, kalkulerKvag and prodGreneKvag are true and the flags for Mark and Svin false.
    param->SetproduktNumreAlle(true);
    param->SetprodGreneMark(mark);
    param->SetprodGreneKvag(kvag);
    param->SetprodGreneSvin(svin);

    VisFejl(fmErrorPanel, OverfoerselIGang);
    // The server call blocks this thread, so the progress message has to be painted before it.
    // User input is held back meanwhile, or a second click on the start button could begin another
    // transfer inside this one.
    repaint();
    const TTimeglas timeglas;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            try {
                SystemKlasse()->BudgetFacade()->overfoerXMLTilFaggrene(param);
            } catch (const EReconnected &) {
                // The session was made anew: the transfer goes once more, and its end is not reported.
                SystemKlasse()->BudgetFacade()->overfoerXMLTilFaggrene(param);
                return;
            }
            VisFejl(fmErrorPanel, OverfoerselFaerdig);
        },
        {.Ryd = true});
}

void TfrmVaelgDataTilFaggrene::btnLukClick()
{
    fmErrorPanel->RydFejl();
    done(Q27ModalResult::mrOk);
}

// Qt calls reject() for Esc and the window's close box, so these end the dialog the same way as
// the close button, with mrOk.
void TfrmVaelgDataTilFaggrene::reject()
{
    btnLukClick();
}
