#pragma once

// Declares TfrmKopiBudgetKontering, "Kopi budgetkonteringer": all the budget account links of one version,
// in the environment chosen ("Medio" or "Produktion"), copied into a version of this environment once the
// user has confirmed the server's warnings.

#include <QStringList>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TBudgetKopiVersionStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmKopiBudgetKontering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int VersionKopieret = 1810341;
    // The grid column of the version drop-down.
    static constexpr int VersionKolonne = 2;

    Q_INVOKABLE explicit TfrmKopiBudgetKontering(QWidget *Owner = nullptr);
    ~TfrmKopiBudgetKontering() override;

    // The version numbers offered on the "Kopier fra" row and on the "Kopier til" row, as text; the opener
    // fills both before the dialog shows.
    QStringList FraListe;
    QStringList TilListe;
    // The version the opener shows; both rows start at it. -1 (none) when the opener shows none or its
    // first version.
    int ValgtVersion = -1;

    // The version copied into, -1 when nothing was copied.
    int Resultat() const { return FResultat; }
    TBudgetKopiVersionStateCO *FraRaekke() const;
    TBudgetKopiVersionStateCO *TilRaekke() const;

    void btnKopierClick();

    QLabel *lblKopiering = nullptr;
    TQ27Grid *grKopiVersion = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnKopier = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretGrid();
    void Aabn();
    bool MaaRedigere(const TBudgetKopiVersionStateCO *Raekke, const QString &Egenskab) const;
    // The version drop-down offers the from list on the "Kopier fra" row, the to list on the other.
    void GivVersionsliste(int Row);
    TBudgetKopiVersionStateCO *Raekke(int Index) const;

    int FResultat = -1;
    bool FAabnet = false;
};
