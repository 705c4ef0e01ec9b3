/*
 * Names a picture that otherwise behaves as template 5, and enters it both in the form
 * registration with its two access levels and in the picture registry with its menu caption.
 */
#include "modules/opgoerelse/forms/billeder/FOpgorelseFordelingskontroller.h"

#include "controls/Q27FormAdgang.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"

TFrmFordelingskontroller::TFrmFordelingskontroller(QWidget *Owner)
    : TfrmSkabelon5(Owner)
{
    setObjectName(QStringLiteral("FrmFordelingskontroller"));
    setWindowTitle(QStringLiteral("Fordelingskontroller"));
}

QString TFrmFordelingskontroller::HjaelpTitel() const
{
    return QString::fromUtf8("Hjælp til Fordelnigskontroller");
}

void RegistrerFordelingskontroller()
{
    RegistrerForm<TFrmFordelingskontroller>(98, 80);
    // The "&" makes F the access key of the menu item.
    TBilledController::RegistrerBillede<TFrmFordelingskontroller>(QStringLiteral("&Fordelingskontroller"));
}
