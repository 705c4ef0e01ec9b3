#pragma once

// "Standardkolonne": the standard columns (distributions) of an analysis kind, kept by the national
// administrators, and the choice of one with "Ov&erfør".

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TAnalyseFordelingStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmAnalyseFordeling : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8450800;
    static constexpr int GridHelpContext = 8450810;

    Q_INVOKABLE explicit TfrmAnalyseFordeling(QWidget *Owner = nullptr, int AnalyseNr = 0, bool KanOverfoere = false);
    ~TfrmAnalyseFordeling() override;

    // Shows the dialog modally, owned by the main window. True when the user chose a column with
    // "Ov&erfør"; Valgt then holds it with one reference for the caller (else null).
    static bool VaelgStandardkolonne(int AnalyseNr, bool KanOverfoere, TAnalyseFordelingStateCO *&Valgt);

    TAnalyseFordelingStateCO *AktuelFordeling() const;
    // Only the national administrators keep the standard columns.
    static bool MaaRedigere();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Grid *grAnalyseFordeling = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniNyFordeling = nullptr;
    QAction *mniSletFordeling = nullptr;
    QAction *mniFortrydRettelse = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Laes();
    void Gem();
    void NyFordeling();
    void SletFordeling();
    void FortrydRettelse();
    void pbOverfoerClick();
    void pbOkClick();
    void OpdaterKontroller();
    bool FeltRedigerbar(TAnalyseFordelingStateCO *Fordeling, const QString &Egenskab) const;

    int FAnalyseNr;
    bool FKanOverfoere;
    bool FAabnet = false;
    TAnalyseFordelingStateCO *FValgt = nullptr;
};
