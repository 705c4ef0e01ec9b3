#pragma once

// "Vælg Kundesegment": every customer segment in a check list, those chosen ticked; "Overfør" makes the
// ticked ones the choice, "Luk" leaves it as it was.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class QTreeWidgetItem;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TQ27ListView;

class TfrmSegmentValg : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51170100;

    Q_INVOKABLE explicit TfrmSegmentValg(QWidget *Owner = nullptr);
    ~TfrmSegmentValg() override;

    // Shows Alle with the segments of Valgte ticked; on "Overfør" Valgte holds the ticked ones, in the list's
    // order, a reference on each. Answers whether the choice was taken.
    static bool Vaelg(QWidget *Owner, const TKOVObjectList *Alle, TKOVObjectList *Valgte);

    // Fills the list from Alle (a reference on each), ticking the segments of Valgte.
    void VisSegmenter(const TKOVObjectList *Alle, const TKOVObjectList *Valgte);
    // The ticked segments in the list's order.
    QList<TKOVForretningsKlasse *> Afkrydsede() const;

    QLabel *lbTitel = nullptr;
    TQ27ListView *lvSegmenter = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;

private:
    TKOVObjectList *FAlle = nullptr;
};
