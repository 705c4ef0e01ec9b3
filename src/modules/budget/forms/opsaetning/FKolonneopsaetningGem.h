#pragma once

// Declares TfrmKolonneopsaetningGem, "Gem kolonneopsætning": the five shown columns of a column set-up saved
// under the name typed, as a new set-up unless the name is the one proposed.

#include <QString>

#include "controls/Q27Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TKOVObjectList;
class TfmErrorPanel;

class TfrmKolonneopsaetningGem : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmKolonneopsaetningGem(QWidget *Owner = nullptr, int KolonneOpsType = 0,
        const QString &OpsaetningId = QString(), const TKOVObjectList *Kolonner = nullptr);

    // Shows the dialog modally for Owner with Navn proposed; True when the set-up was saved. Kolonner (the
    // five columns) stays the caller's.
    static bool Vis(QWidget *Owner, int KolonneOpsType, const QString &OpsaetningId, const QString &Navn,
        const TKOVObjectList *Kolonner);

    bool gemt() const { return FGemt; }
    void pbOKClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblTitel = nullptr;
    QLabel *lblKolonneopsaetning = nullptr;
    QLineEdit *edKolonneopsaetning = nullptr;
    QPushButton *pbOK = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *pbAnnuller = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    int FKolonneOpsType;
    QString FOpsaetningId;
    QString FForeslaaetNavn;
    const TKOVObjectList *FKolonner;
    bool FGemt = false;
};
