#pragma once

// "Billedtilstand": the states of one statement picture over a period, with the initials, date and time
// of who set each state per area (VAT, tax, operating, liquidity). Read only.

#include <QString>

#include "controls/Q27Dialog.h"
#include "kovtools/KOVDate.h"

class QPushButton;
class TKOVObjectController;
class TKOVRequestHandler;
class TQ27Grid;

class TfrmBilledTilstand : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51131510;

    explicit TfrmBilledTilstand(QWidget *Owner = nullptr);
    ~TfrmBilledTilstand() override;

    // Shows the states of picture Undertype from Fra to Til modally; Suffiks (when not empty) is appended
    // to the caption, and Anker (or null) places the dialog beside it. True when it ended with OK.
    static bool VisBilledTilstand(QWidget *Owner, const TKOVDate &Fra, const TKOVDate &Til, const QString &Undertype,
        const QString &Suffiks, QWidget *Anker);

    // What VisBilledTilstand gives the dialog before it is shown.
    void Start(const TKOVDate &Fra, const TKOVDate &Til, const QString &Undertype);

    TQ27Grid *grid = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *pocTilstand = nullptr;
    TKOVRequestHandler *reqIndlaes = nullptr;

private:
    void Indlaes();

    TKOVDate FFra;
    TKOVDate FTil;
    QString FUndertype;
};
