#pragma once

// "Analyse linier": the line definitions of an analysis, kept by consultants and national administrators;
// a committed line is saved at once.

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TAnalyseLinieStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmAnalyseLinier : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8450700;
    static constexpr int GridHelpContext = 8450710;

    Q_INVOKABLE explicit TfrmAnalyseLinier(QWidget *Owner = nullptr, int AnalyseNr = 0);
    ~TfrmAnalyseLinier() override;

    // Shows the dialog modally, owned by the main window; true when a line was saved or deleted.
    static bool VisAnalyseLinier(int AnalyseNr);

    TAnalyseLinieStateCO *AktuelLinie() const;
    static bool MaaRedigere();
    bool Aendret() const { return FAendret; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Grid *grAnalyseLinier = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniNyLinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortrydRettelse = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniVisOpsamlingstekst = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Laes();
    void Gem();
    void NyLinie();
    void SletLinie();
    void FortrydRettelse();
    void VisOpsamlingstekst();
    void VaelgKonto();
    void pbOkClick();
    void OpdaterKontroller();
    bool FeltRedigerbar(TAnalyseLinieStateCO *Linie, const QString &Egenskab) const;

    int FAnalyseNr;
    bool FAendret = false;
    bool FAabnet = false;
};
