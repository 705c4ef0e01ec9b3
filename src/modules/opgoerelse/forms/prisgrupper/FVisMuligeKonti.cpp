/*
 * Shows the account intervals of one formula in a grid that can't be edited. VisMuligeKonti makes
 * the dialog, lets SetFormel fill the label and the grid, and then runs it until the user closes
 * it. SetFormel turns each interval of the formula into a row object of its own, whose properties
 * the grid's columns read. The constructor has to couple the grid to its controller before rows
 * arrive, and the destructor takes that coupling apart again.
 */
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeKonti.h"

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/opgoerelse/controlclasses/KontoIntervalTilFormel.h"

using namespace Q27Layout;

namespace {

// The third entry names the row property a column reads. SetFormel sets these four properties, so
// a column added here also needs its setter called there.
const TQ27Kolonne kMuligeKontiKolonner[] = {
    {"Kontointerval", "Fra", "kontoGrundFra", tyAutomatic, 70, 10, 4},
    {"-", "Til", "kontoGrundTil", tyAutomatic, 70, 10, 4},
    {"Specifikation", "Fra", "kontoSpecFra", tyAutomatic, 70, 10, 2},
    {"-", "Til", "kontoSpecTil", tyAutomatic, 70, 10, 2},
};

const QColor kMuligeKontiFarve(0xEA, 0xEA, 0xEA);

} // namespace

TfrmVisMuligeKonti::TfrmVisMuligeKonti(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVisMuligeKonti"));
    setWindowTitle(QStringLiteral("Vis mulige konti"));

    TKOVObjectController *pocMuligeKonti = nullptr;
    Build(this,
        Column({
            Q27_CONTROL(lbFormel),
            Q27_CONTROL(grMuligeKonti).MinimumSize(320, 200).Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbOK).Caption("OK").Default()}),
        }),
        {Q27_CONTROLLER(pocMuligeKonti).Class<TKontoIntervalTilFormel>()});
    TilfoejKolonner(grMuligeKonti, kMuligeKontiKolonner);
    grMuligeKonti->Loaded();
    grMuligeKonti->SetKOVEditable(false);
    grMuligeKonti->SetKOVTitleSort(false);
    grMuligeKonti->SetKOVLookupObjectController(pocMuligeKonti);
    // Gives each cell the same grey background whatever its row or property, and leaves the text
    // colour as it was.
    grMuligeKonti->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kMuligeKontiFarve; });
    connect(pbOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(pbOK);
}

TfrmVisMuligeKonti::~TfrmVisMuligeKonti()
{
    // Child widgets are deleted later, in the base class destructor, so the grid gives up its rows
    // and its controller while both pointers can still be used.
    grMuligeKonti->ClearList();
    grMuligeKonti->SetKOVLookupObjectController(nullptr);
}

void TfrmVisMuligeKonti::SetFormel(TMuligeFormlerStateCO *Formel)
{
    lbFormel->setText(QStringLiteral("Formel %1 kan anvendes på disse kontonumre.").arg(Formel->formelnummer()));
    TEjetObjektListe raekker(new TKOVObjectList);
    // A formula without intervals skips the loop and leaves an empty grid beneath the label.
    for (const auto &interval : Formel->kontointervaller()) {
        auto *r = CreateNew<TKontoIntervalTilFormel>();
        TaskBroker()->ChangeObjectID(r,
            QStringLiteral("%1%2%3%4")
                .arg(interval->kontoGrundKontoFra())
                .arg(interval->kontoGrundKontoTil())
                .arg(interval->kontoSpecifikationFra())
                .arg(interval->kontoSpecifikationTil()));
        r->SetkontoGrundFra(interval->kontoGrundKontoFra());
        r->SetkontoGrundTil(interval->kontoGrundKontoTil());
        r->SetkontoSpecFra(interval->kontoSpecifikationFra());
        r->SetkontoSpecTil(interval->kontoSpecifikationTil());
        raekker->Add(r);
    }
    grMuligeKonti->ShowList(raekker.get());
}

void TfrmVisMuligeKonti::VisMuligeKonti(QWidget *Owner, TMuligeFormlerStateCO *Formel)
{
    // The dialog is deleted on return although it has an owner; a Qt child that is deleted first
    // removes itself from its parent.
    const std::unique_ptr<TfrmVisMuligeKonti> dialog(TfrmQ27Dialog::Create<TfrmVisMuligeKonti>(Owner));
    dialog->SetFormel(Formel);
    dialog->exec();
}
