/*
 * Builds the settings dialog and opens it modally. The constructor lays out the outer frame first,
 * then each tab page as a separate widget, and last fills the lists and explanatory memos. That
 * order matters, because the layout helper sets the member pointers that the later lines use.
 * VisIndstillinger is the entry point: it owns the dialog for the length of the call and turns the
 * modal result into a bool.
 */
#include "modules/kasseregistrering/forms/FIndstillinger.h"

#include <memory>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "controls/Q27CheckListBox.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Memo.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioGroup.h"

using namespace Q27Layout;

TfrmIndstillinger::TfrmIndstillinger(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmIndstillinger"));
    setWindowTitle(QStringLiteral("Indstillinger"));

    Build(this,
        Column({
            Q27_CONTROL(panTop).NoFrame().Layout(Grid({
                {Q27_CONTROL(btnNy).Caption("Ny").NoAutoDefault(),
                    Q27_CONTROL(btnRedigerSupplerendeTekster).Caption("Rediger supplerende tekster").NoAutoDefault()},
                {Q27_CONTROL(lbCtrlY).Caption("Ctrl + Y"), Q27_CONTROL(lbCtrlT).Caption("Ctrl + T")},
            })),
            Q27_CONTROL(pcIndstillinger).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("&Luk").Default()}),
        }));

    // The pages are built apart: a page control takes its pages as tabs, not as a layout.
    tsKasseregistrering = new QWidget;
    tsKasseregistrering->setObjectName(QStringLiteral("tsKasseregistrering"));
    Build(tsKasseregistrering,
        Column({
            Group(Q27_CONTROL(gbOverspring), QStringLiteral("Overspring "),
                Column({Q27_CONTROL(grOverspring).Stretch(1), Q27_CONTROL(mmOverspring)})),
            Group(Q27_CONTROL(gbKolonneraekkefoelge), QString::fromUtf8("Kolonnerækkefølge "),
                Column({
                    Row({Q27_CONTROL(rgEjendom).Caption("Ejendom "), Q27_CONTROL(rgKreds).Caption("Kreds ")}),
                    Row({Q27_CONTROL(lbEller).Caption("Eller"), Q27_CONTROL(cmbKolonneraekkefoelge), Stretch()}),
                    Q27_CONTROL(mmKolonneraekkefoelge),
                })),
        }));
    tsEfterposteringer = new QWidget;
    tsEfterposteringer->setObjectName(QStringLiteral("tsEfterposteringer"));
    tsAabningAfKontoplaner = new QWidget;
    tsAabningAfKontoplaner->setObjectName(QStringLiteral("tsAabningAfKontoplaner"));
    Build(tsAabningAfKontoplaner,
        Column({Group(Q27_CONTROL(gbAabneKontoplaner), QStringLiteral("Åbne kontoplaner"),
            Column({Q27_CONTROL(clbKontoplaner).Stretch(1), Q27_CONTROL(mmKontoplaner)}))}));
    // The pages were created without a parent, so it is here that the page control takes them
    // over. The order of these calls is the order of the tabs.
    pcIndstillinger->addTab(tsKasseregistrering, QStringLiteral("Kasseregistrering"));
    pcIndstillinger->addTab(tsEfterposteringer, QStringLiteral("Efterposteringer"));
    pcIndstillinger->addTab(tsAabningAfKontoplaner, QString::fromUtf8("Åbning af kontoplaner"));

    grOverspring->setColumnCount(2);
    grOverspring->setHorizontalHeaderLabels({QStringLiteral("Felt"), QStringLiteral("Overspring")});
    grOverspring->horizontalHeader()->setStretchLastSection(true);
    grOverspring->verticalHeader()->hide();
    mmOverspring->setReadOnly(true);
    mmOverspring->setPlainText(QString::fromUtf8(
        "Marker de felter, som markøren skal springe over, når en ny postering indtastes i kasseregistreringen."));
    // The property's column order has a third choice, "Kredsbestemt", which the group for the
    // district itself does not offer.
    rgEjendom->SetItems({QStringLiteral("Kassebog"), QStringLiteral("Bilag"), QStringLiteral("Kredsbestemt")});
    rgKreds->SetItems({QStringLiteral("Kassebog"), QStringLiteral("Bilag")});
    cmbKolonneraekkefoelge->SetItems({QStringLiteral("Kassebog"), QStringLiteral("Bilag")});
    mmKolonneraekkefoelge->setReadOnly(true);
    mmKolonneraekkefoelge->setPlainText(QString::fromUtf8(
        "Kolonnerækkefølgen bestemmer, om kasseregistreringens kolonner står som i kassebogen eller som på bilaget."));
    // Nine entries, "Kontoplan 1" to "Kontoplan 9". Passing the list as parent appends each item
    // to it, so no separate add call is needed.
    for (int i = 1; i <= 9; ++i) {
        auto *item = new QListWidgetItem(QStringLiteral("Kontoplan %1").arg(i), clbKontoplaner);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes the box appear: an item that is checkable by its flags but
        // has no check state is drawn without one.
        item->setCheckState(Qt::Unchecked);
    }
    mmKontoplaner->setReadOnly(true);
    mmKontoplaner->setPlainText(QString::fromUtf8("De markerede kontoplaner åbnes, når programmet startes."));
    setMinimumSize(474, 763);

    // Closes with mrOk, the one result that VisIndstillinger reports as true.
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(btnLuk);
}

bool VisIndstillinger(QWidget *Owner)
{
    // Create hands back a plain pointer. Holding it here deletes the dialog when the function
    // returns, also when exec throws, instead of leaving it to Owner until that is destroyed.
    std::unique_ptr<TfrmIndstillinger> dialog(TfrmQ27Dialog::Create<TfrmIndstillinger>(Owner));
    return dialog->exec() == Q27ModalResult::mrOk;
}
