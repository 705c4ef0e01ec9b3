/*
 * Shows a list of segments with check boxes and, if the user accepts, replaces the caller's chosen
 * list with the ticked ones. Vaelg drives it: it creates the dialog, lets VisSegmenter fill the
 * list, runs it modally and reads the ticks back through Afkrydsede. The rows and FAlle are filled
 * together and share their index, which is how a ticked row leads back to its segment.
 */
#include "modules/dataoverforsel/forms/regler/FSegmentValg.h"

#include <memory>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "controls/Q27ListView.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"

using namespace Q27Layout;

TfrmSegmentValg::TfrmSegmentValg(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FAlle(new TKOVObjectList)
{
    setObjectName(QStringLiteral("frmSegmentValg"));
    setWindowTitle(QString::fromUtf8("Vælg Kundesegment"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
                   Q27_CONTROL(lbTitel).Caption("Kundesegmenter"),
                   Q27_CONTROL(lvSegmenter).MinimumSize(320, 260).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Overfør")).Default(),
                       Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
               })
            .KeepFixedSize());
    QFont titel = lbTitel->font();
    titel.setBold(true);
    lbTitel->setFont(titel);
    lvSegmenter->setHeaderLabels({QStringLiteral("Navn")});
    lvSegmenter->setRootIsDecorated(false);
    lvSegmenter->header()->setSectionResizeMode(QHeaderView::Stretch);

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(lvSegmenter);
}

TfrmSegmentValg::~TfrmSegmentValg()
{
    FreeAndNilObjectList(FAlle);
}

void TfrmSegmentValg::VisSegmenter(const TKOVObjectList *Alle, const TKOVObjectList *Valgte)
{
    lvSegmenter->setUpdatesEnabled(false);
    lvSegmenter->clear();
    FAlle->ClearItems();
    for (int i = 0; Alle && i < Alle->Count(); ++i) {
        auto *segment = dynamic_cast<TKundesegmentStateCO *>(Alle->Objects(i));
        // An object of another class is left out of both FAlle and the tree. Skipping it in only
        // one of them would shift the rows against the objects.
        if (!segment)
            continue;
        segment->IncRefCount();
        FAlle->Add(segment);
        auto *punkt = new QTreeWidgetItem(lvSegmenter, {segment->segmentNavn()});
        punkt->setFlags(punkt->flags() | Qt::ItemIsUserCheckable);
        // Objects are one per id, so the chosen list holds the very objects of all.
        punkt->setCheckState(0, Valgte && Valgte->IndexOf(segment) >= 0 ? Qt::Checked : Qt::Unchecked);
    }
    lvSegmenter->setUpdatesEnabled(true);
    if (lvSegmenter->topLevelItemCount() > 0)
        lvSegmenter->setCurrentItem(lvSegmenter->topLevelItem(0));
}

// Row i stands for FAlle's object i, so the tree must not be sorted or filtered on its own. With
// rows A, B, C and ticks on A and C the answer is A, C. No reference is added for the caller.
QList<TKOVForretningsKlasse *> TfrmSegmentValg::Afkrydsede() const
{
    QList<TKOVForretningsKlasse *> valgte;
    for (int i = 0; i < lvSegmenter->topLevelItemCount(); ++i) {
        if (lvSegmenter->topLevelItem(i)->checkState(0) == Qt::Checked)
            valgte.append(FAlle->Objects(i));
    }
    return valgte;
}

bool TfrmSegmentValg::Vaelg(QWidget *Owner, const TKOVObjectList *Alle, TKOVObjectList *Valgte)
{
    const std::unique_ptr<TfrmSegmentValg> dialog(TfrmQ27Dialog::Create<TfrmSegmentValg>(Owner));
    dialog->VisSegmenter(Alle, Valgte);
    // Accepting with nothing ticked still answers true and leaves Valgte empty; on any other way
    // out Valgte is untouched.
    if (dialog->exec() != Q27ModalResult::mrOk || !Valgte)
        return false;
    // The ticks are read before Valgte is cleared, and the dialog's own references keep the
    // segments alive until they are added again.
    const QList<TKOVForretningsKlasse *> afkrydsede = dialog->Afkrydsede();
    Valgte->ClearItems();
    for (TKOVForretningsKlasse *segment : afkrydsede) {
        segment->IncRefCount();
        Valgte->Add(segment);
    }
    return true;
}
