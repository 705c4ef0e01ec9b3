/*
 * Shows one VAT transfer receipt in a modal dialog where the user can change nothing.
 * VisMomsKvittering creates the dialog, has Indlaes fetch the receipt through the VAT facade, and
 * then runs it. Indlaes hands the receipt to ocMain, the controller that the fields were bound to
 * by attribute name in the constructor. The load must come before exec, since showing the dialog
 * fetches nothing.
 */
#include "modules/opgoerelse/forms/moms/FMomsKvittering.h"

#include <QFont>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"

using namespace Q27Layout;

TfrmMomsKvittering::TfrmMomsKvittering(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmMomsKvittering"));
    setWindowTitle(QString::fromUtf8("Overførselskvittering"));
    setProperty("HelpContext", HelpContext);
    const auto controller = Q27_CONTROLLER(ocMain).Class<TMomsKvitteringStateCO>();

    Build(this,
        Column({
            Form({
                Field("SE-nummer", Q27_CONTROL(edSenr).Bind(ocMain, "senr").MinimumWidth(90)),
                Field("Sted", Q27_CONTROL(edSted).Bind(ocMain, "sted").MinimumWidth(40)),
                Field("Periode",
                    Row({Q27_CONTROL(edFradato).Bind(ocMain, "fradato"), Label(QStringLiteral("__")),
                        Q27_CONTROL(edTildato).Bind(ocMain, "tildato"), Stretch()})),
            }),
            Label(QStringLiteral("Meddelelser fra SKAT om moms")),
            Q27_CONTROL(memKvittering).Bind(ocMain, "kvittering").MinimumSize(520, 160).Stretch(1),
            Label(QStringLiteral("Bankoverførsel::")),
            Form({
                Field("Kortid", Q27_CONTROL(edKortid).Bind(ocMain, "kortid").MinimumWidth(40)),
                Field("Betalingsid", Q27_CONTROL(edBetalingsid).Bind(ocMain, "betalingsid").MinimumWidth(180)),
                Field("Kontoid", Q27_CONTROL(edKontoid).Bind(ocMain, "kontoid").MinimumWidth(100)),
            }),
            Q27_CONTROL(fmErrorPanel1).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("Hjælp")).NoAutoDefault()}),
        }),
        {controller});
    fmErrorPanel1->SkjulPanel();
    // Eight digits without grouping, so a number such as 12345678 is shown as one unbroken run.
    edSenr->SetKOVCifre(8);
    edSenr->SetKOVThousandSeparator(false);
    edSted->SetKOVCifre(2);
    edKortid->setMaxLength(2);
    edBetalingsid->setMaxLength(16);
    edKontoid->setMaxLength(8);
    QFont skrift(QStringLiteral("Arial"));
    skrift.setPixelSize(18);
    memKvittering->setFont(skrift);
    memKvittering->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QWidget *felt : {static_cast<QWidget *>(edSenr), static_cast<QWidget *>(edSted),
             static_cast<QWidget *>(edFradato), static_cast<QWidget *>(edTildato), static_cast<QWidget *>(edKortid),
             static_cast<QWidget *>(edBetalingsid), static_cast<QWidget *>(edKontoid)})
        felt->setEnabled(false);
    // Read-only rather than disabled like the other fields: a long message can still be scrolled
    // and its text selected.
    memKvittering->setReadOnly(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContextHjaelp); });
}

TfrmMomsKvittering::~TfrmMomsKvittering()
{
    // Runs before the base class deletes the child widgets, so the controller has let go of the
    // receipt while the bound fields still exist.
    ocMain->SetObject(nullptr);
}

void TfrmMomsKvittering::VisMomsKvittering(QWidget *Owner, const QString &Id)
{
    std::unique_ptr<TfrmMomsKvittering> dialog(TfrmQ27Dialog::Create<TfrmMomsKvittering>(Owner));
    // A refused load does not stop the dialog: it opens with blank fields and the reason in the
    // error panel.
    dialog->Indlaes(Id);
    dialog->exec();
}

void TfrmMomsKvittering::Indlaes(const QString &Id)
{
    const auto kvittering = KaldOgVisFejl(fmErrorPanel1,
        [&] { return MedGenforsoeg([&] { return SystemKlasse()->momsOpgoerelseFacade()->hentMomsKvittering(Id); }); },
        {.Ryd = true, .KastUdenFejl = false});
    // Two cases end here: the call was refused and holds no value, or it succeeded but answered
    // null. Both leave the fields unbound.
    if (!kvittering || !*kvittering)
        return;
    // Bind first, free afterwards: SetObject has to be given a live object.
    ocMain->SetObject(*kvittering);
    (*kvittering)->Free();
}

void TfrmMomsKvittering::showEvent(QShowEvent *Event)
{
    // The base class goes first so that its own handling of the event cannot take the focus from
    // OK afterwards.
    TfrmQ27Dialog::showEvent(Event);
    btnOk->setFocus();
}
