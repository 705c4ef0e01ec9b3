#pragma once

// Declares TfrmKalkuleKopiSuper, what the two copy dialogs of calculations share: a bold heading above a
// grid of TKalkuleKopiStateCO rows with the error panel under it, and "&Kopier", "L&uk" and "&Hjælp". The
// grid's cells are editable where the dialog says so, grey elsewhere; an error of the edit session shows
// in the panel.

#include <span>

#include <QSize>
#include <QStringList>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class QSplitter;
class TKOVEditSession;
class TKOVObjectController;
class TQ27BudgetGrid;
class TfmErrorPanel;
struct TQ27Kolonne;

class TfrmKalkuleKopiSuper : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The question asked before a copy starts.
    static constexpr int StartSpoergsmaal = 1810381;

    ~TfrmKalkuleKopiSuper() override;

    // True when "&Kopier" was pressed, whether or not anything was copied.
    bool Resultat() const { return FResultat; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnKopier = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    explicit TfrmKalkuleKopiSuper(QWidget *Owner);

    // The heading Overskrift and the grid Grid of the dialog, made and named here, the grid of at least
    // GridStoerrelse with Kolonner; KopierErStandard makes "&Kopier" the default button.
    void Opbyg(QLabel *&Overskrift, const char *OverskriftNavn, const char *Tekst, TQ27BudgetGrid *&Grid,
        const char *GridNavn, const QSize &GridStoerrelse, std::span<const TQ27Kolonne> Kolonner,
        bool KopierErStandard);

    // Whether the cell of Egenskab on the row Obj can be edited.
    virtual bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const = 0;

    // Asks the question of Kode with Parametre; True for yes.
    static bool Bekraeft(int Kode, const QStringList &Parametre = {});

    bool FResultat = false;

private:
    TQ27BudgetGrid *FGrid = nullptr;
};
