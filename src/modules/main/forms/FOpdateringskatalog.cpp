/*
 * Shows the update catalog in a field that is disabled, so it can be read but not edited.
 * ShowUpdateCatalog reads the catalog anew on each call and fills the field before the modal loop
 * starts.
 */
#include "modules/main/forms/FOpdateringskatalog.h"

#include <memory>

#include <QLineEdit>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "kovtools/KOVForm.h"
#include "modules/main/AutoUpdate.h"

using namespace Q27Layout;

TfrmOpdateringskatalog::TfrmOpdateringskatalog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOpdateringskatalog"));
    setWindowTitle(QStringLiteral("Opdateringskatalog"));

    Build(this,
        Column({
            Label("Automatisk programopdatering foretages fra kataloget"),
            Q27_CONTROL(edOpdateringskatalog).Enabled(false).MinimumWidth(360),
            Row({Stretch(), Q27_CONTROL(pbOK).Caption("OK").Default()}),
        }));
    connect(pbOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    // The edit field is disabled and cannot take the focus, which leaves OK as the place to start.
    SetFirstControl(pbOK);
}

void ShowUpdateCatalog()
{
    std::unique_ptr<TfrmOpdateringskatalog> dialog(
        TfrmQ27Dialog::Create<TfrmOpdateringskatalog>(ApplicationMainForm()));
    const QString katalog = TAutoUpdate::LaesKatalog();
    dialog->edOpdateringskatalog->setText(katalog.isEmpty() ? QStringLiteral("<katalog ikke angivet>") : katalog);
    dialog->exec();
}
