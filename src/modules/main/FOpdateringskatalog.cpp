/*
 * Shows the user which folder automatic program updates are taken from. ShowUpdateCatalog reads
 * the folder through TAutoUpdate, puts it in the dialog's disabled field and waits until the
 * dialog is closed; nothing is written back.
 */
#include "modules/main/FOpdateringskatalog.h"

#include <memory>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kovtools/KOVForm.h"
#include "modules/main/AutoUpdate.h"

TfrmOpdateringskatalog::TfrmOpdateringskatalog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOpdateringskatalog"));
    setWindowTitle(QStringLiteral("Opdateringskatalog"));

    auto *lbTekst = new QLabel(QStringLiteral("Automatisk programopdatering foretages fra kataloget"), this);
    edOpdateringskatalog = new QLineEdit(this);
    edOpdateringskatalog->setObjectName(QStringLiteral("edOpdateringskatalog"));
    // The folder is for reading only here, which is also why the first focus goes to pbOK.
    edOpdateringskatalog->setEnabled(false);
    edOpdateringskatalog->setMinimumWidth(360);
    pbOK = new QPushButton(QStringLiteral("OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    connect(pbOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });

    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(pbOK);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbTekst);
    layout->addWidget(edOpdateringskatalog);
    layout->addLayout(knapper);
    SetFirstControl(pbOK);
}

void ShowUpdateCatalog()
{
    std::unique_ptr<TfrmOpdateringskatalog> dialog(
        TfrmQ27Dialog::Create<TfrmOpdateringskatalog>(ApplicationMainForm()));
    const QString katalog = TAutoUpdate::LaesKatalog();
    // An empty folder name is replaced by a visible text, since a blank disabled field would not
    // tell the user that no folder is set.
    dialog->edOpdateringskatalog->setText(katalog.isEmpty() ? QStringLiteral("<katalog ikke angivet>") : katalog);
    dialog->exec();
}
