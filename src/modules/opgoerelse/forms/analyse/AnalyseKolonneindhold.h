#pragma once

// What the two column-contents dialogs share: the intervals of places or production branches that make
// up each standard column of an analysis, nation-wide ("&Land", all or only the used ones) or as the chosen
// property sees them ("Eje&ndom"). Each committed row is saved at once, the server's questions asked one by
// one; intervals made at property level are green while that level is shown.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TAnalyseIntervalStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TMultiError;
class TQ27Grid;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmAnalyseKolonneindhold : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    TAnalyseIntervalStateCO *AktueltInterval() const;
    QChar Niveau() const { return FNiveau; }
    bool Aendret() const { return FAendret; }
    bool MaaOpdatere() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27RadioButton *rbLand = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbVisAnvendte = nullptr;
    TQ27Grid *grInterval = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniNytInterval = nullptr;
    QAction *mniSletInterval = nullptr;
    QAction *mniFortrydRettelse = nullptr;
    QAction *mniVisMuligheder = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    // Steder: places, with two-digit numbers; else production branches with four.
    TfrmAnalyseKolonneindhold(
        QWidget *Owner, int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet, bool Steder, int HelpKontekst);
    ~TfrmAnalyseKolonneindhold() override;

    void showEvent(QShowEvent *Event) override;

private:
    void Laes();
    void NiveauKlik(QChar Niveau);
    void VisningKlik(bool Alle);
    // The long caption names the analysis.
    void SaetCaption(bool Lang);
    bool MaaRedigere(TAnalyseIntervalStateCO *Interval, const QString &Egenskab) const;
    bool KanOverfoere() const;
    void Gem();
    void NytInterval();
    void SletInterval();
    void FortrydRettelse();
    void VisMuligheder();
    void pbOkClick();
    void OpdaterKontroller();
    // Each question of the list asked in turn; true when every one was answered Yes.
    static bool BekraeftSpoergsmaal(const TMultiError *Spoergsmaal);
    int NiveauNummer() const { return FNiveau == u'E' ? 2 : 0; }

    int FAnalyseNr;
    QString FBilledKode;
    bool FSkrivebeskyttet;
    bool FSteder;
    QChar FNiveau = u'L';
    bool FAendret = false;
    bool FAabnet = false;
    QString FGrundCaption;
};
