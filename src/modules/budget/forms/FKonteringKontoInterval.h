#pragma once

// Declares TfrmKonteringKontoInterval, "KontoInterval": the extra account intervals of one budget account
// link, each saved when its row is left or deleted at once.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKonteringKontoIntervalStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmKonteringKontoInterval : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmKonteringKontoInterval(QWidget *Owner = nullptr);
    ~TfrmKonteringKontoInterval() override;

    // Shows the intervals of the link; True when one was saved or deleted.
    static bool Vis(const QString &KonteringId);

    void Aabn(const QString &KonteringId);
    bool Aendret() const { return FAendret; }
    TKonteringKontoIntervalStateCO *AktueltInterval() const;
    void UpdateControlStates();

    void pmiNyClick();
    void pmiSletClick();
    void pmiFortrydClick();
    void btnOKClick();

    TQ27Grid *grKontoInterval = nullptr;
    QMenu *pmKontoInterval = nullptr;
    QAction *pmiNy = nullptr;
    QAction *pmiSlet = nullptr;
    QAction *pmiFortryd = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *btnOK = nullptr;
    TKOVObjectController *pocKontoInterval = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void KontoplanOpslag();

    QString FKonteringId;
    bool FAendret = false;
};
