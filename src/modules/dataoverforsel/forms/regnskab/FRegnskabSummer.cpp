/*
 * Builds a modal dialog of six read-only numbers, three for the work group and three for the
 * district, each bound by property name to one summary object. VisSummer creates the dialog, hands
 * the object to the controller ocRegnskabSummer through Vis and runs the dialog until it is
 * closed. The caller keeps the object; nothing here deletes it.
 */
#include "modules/dataoverforsel/forms/regnskab/FRegnskabSummer.h"

#include <memory>

#include <QPushButton>

#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "interfaces/bestillingsmodul/co/RegnskabSummerStateCO.h"
#include "kovtools/KOVObjectController.h"

using namespace Q27Layout;

TfrmRegnskabSummer::TfrmRegnskabSummer(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmRegnskabSummer"));
    setWindowTitle(QStringLiteral("Vis summer"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Group("Sum hold",
                Form({
                    Field(QString::fromUtf8("Alle overførte:"), Q27_CONTROL(oeHoldOverfoerte).Bind("holdOverfoerte")),
                    Field(QString::fromUtf8("Ikke overført: "),
                        Q27_CONTROL(oeHoldIkkeOverfoerte).Bind("holdIkkeOverfoerte")),
                    Field("I alt:", Q27_CONTROL(oeHoldIalt).Bind("holdIalt")),
                })),
            Group("Sum kreds",
                Form({
                    Field(QString::fromUtf8("Alle overførte:"), Q27_CONTROL(oeKredsOverfoerte).Bind("kredsOverfoerte")),
                    Field(QString::fromUtf8("Ikke overført: "),
                        Q27_CONTROL(oeKredsIkkeOverfoerte).Bind("kredsIkkeOverfoerte")),
                    Field("I alt:", Q27_CONTROL(oeKredsIalt).Bind("kredsIalt")),
                })),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("L&uk").Default().Help(HelpContext)}),
        }),
        {Q27_CONTROLLER(ocRegnskabSummer).Class<TRegnskabSummerStateCO>()});
    // Being read-only would still let the fields take the focus by tab or click; NoFocus leaves
    // the keyboard to btnLuk.
    for (TQ27ObjectNumEdit *tal :
        {oeHoldOverfoerte, oeHoldIkkeOverfoerte, oeHoldIalt, oeKredsOverfoerte, oeKredsIkkeOverfoerte, oeKredsIalt}) {
        tal->SetKOVCifre(5);
        tal->SetKOVDecimaler(0);
        tal->SetKOVThousandSeparator(true);
        tal->setReadOnly(true);
        tal->setFocusPolicy(Qt::NoFocus);
    }
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(btnLuk);
}

TfrmRegnskabSummer::~TfrmRegnskabSummer()
{
    // The body of the destructor runs before the base classes delete the child widgets, so the
    // controller lets go of the caller's object while the bound fields still exist.
    ocRegnskabSummer->SetObject(nullptr);
}

void TfrmRegnskabSummer::Vis(TRegnskabSummerStateCO *Summer)
{
    ocRegnskabSummer->SetObject(Summer);
}

void TfrmRegnskabSummer::VisSummer(TRegnskabSummerStateCO *Summer)
{
    // The pointer deletes the dialog when exec has returned, so Summer must stay alive until the
    // user closes it.
    const std::unique_ptr<TfrmRegnskabSummer> dialog(TfrmQ27Dialog::Create<TfrmRegnskabSummer>(nullptr));
    dialog->Vis(Summer);
    dialog->exec();
}
