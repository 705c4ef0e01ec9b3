#pragma once

// The task panels of the task selection: fourteen clickable panels, one per task the user can start,
// each filled by a centred label, and the hidden button that hands a focus it gets on to the
// highlighted panel.

#include <QList>

#include "controls/Q27Frame.h"

class QLabel;
class QPushButton;
class TQ27Panel;

class TfmOpgaver : public TframeQ27
{
    Q_OBJECT

public:
    explicit TfmOpgaver(QWidget *Parent = nullptr);

    // The panel of a panel number (1-15, there is no 5); null for another number.
    TQ27Panel *Panel(int Nummer) const;
    QLabel *Label(int Nummer) const;
    // The panel numbers in the order the window reads the highlight back: 1, 2, 3, 4, 6, 10, 7, 8, 9,
    // 11, 12, 13, 14, 15.
    static const QList<int> &PanelNumre();
    // The number of a panel of the frame; 0 for anything else.
    int Nummer(const QWidget *Panel) const;

    TQ27Panel *panOpgStatusseddel;
    QLabel *lbOpgStatusseddel;
    TQ27Panel *panOpgFaktura;
    QLabel *lbOpgFaktura;
    TQ27Panel *panOpgKasseregistrering;
    QLabel *lbOpgKasseregistrering;
    TQ27Panel *panOpgMoms;
    QLabel *lbOpgMoms;
    TQ27Panel *panOpgOpgoerelse;
    QLabel *lbOpgOpgoerelse;
    TQ27Panel *panOpgSuplOpgoerelse;
    QLabel *lbOpgSuplOpgoerelse;
    TQ27Panel *panOpgBestilUdskrifter;
    QLabel *lbOpgBestilUdskrifter;
    TQ27Panel *panOpgVisFaerdigeUdskrifter;
    QLabel *lbOpgVisFaerdigeUdskrifter;
    TQ27Panel *panOpgOpretPrimo;
    QLabel *lbOpgOpretPrimo;
    TQ27Panel *panOpgBudget;
    QLabel *lbOpgBudget;
    TQ27Panel *panOpgBudgetKontrol;
    QLabel *lbOpgBudgetKontrol;
    TQ27Panel *panOpgBenchmarking;
    QLabel *lbOpgBenchmarking;
    TQ27Panel *panOpgOkonomiopfolg;
    QLabel *lbOpgOkonomiopfolg;
    TQ27Panel *panOpgControl;
    QLabel *lbOpgControl;
    QPushButton *btSkjulKnap;

private:
    struct TPanel
    {
        int Nummer;
        TQ27Panel *Panel;
        QLabel *Label;
    };
    QList<TPanel> FPaneler;
};
