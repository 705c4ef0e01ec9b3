#pragma once

// "Kolonneopsætning": the six column headings of an analysis, with the standard column that fills each
// and its unit type, nation-wide ("&Land") or the chosen property's own ("Eje&ndom"). A committed row is
// saved at once; values set at property level are green while that level is shown.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TAnalyseKolonneOverskriftStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmKolonneOverskrift : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8450400;
    static constexpr int GridHelpContext = 8450410;
    // The dialog was opened read-only.
    static constexpr int KunLaesning = 1780146;
    // Asked before a property's unit type takes the place of the national one.
    static constexpr int ErstatLandsEnhedstype = 1780147;
    // A message that does not stop headings being created or deleted.
    static constexpr int IkkeBlokerende = 1780148;

    Q_INVOKABLE explicit TfrmKolonneOverskrift(QWidget *Owner = nullptr, int AnalyseNr = 0,
        const QString &BilledKode = QString(), bool Skrivebeskyttet = false, int SkabelonNr = 0);
    ~TfrmKolonneOverskrift() override;

    // Shows the dialog modally, owned by the main window; true when anything was saved or deleted.
    static bool VisKolonneOpsaetning(int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet, int SkabelonNr);

    // The unit types a heading with that standard column may have, of the ones given, in their order.
    static QList<int> TilladteEnhedstyper(int FordelingIdent, const QList<int> &Alle);

    TAnalyseKolonneOverskriftStateCO *AktuelOverskrift() const;
    QChar Niveau() const { return FNiveau; }
    bool Aendret() const { return FAendret; }
    bool MaaOpdatere() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27RadioButton *rbLand = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27Grid *grKolonneOverskrift = nullptr;
    QPushButton *pbStandardkolonne = nullptr;
    QPushButton *pbKolonneindhold = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniNytKolonne = nullptr;
    QAction *mniSletKolonne = nullptr;
    QAction *mniFortrydRettelse = nullptr;
    QAction *mniStandardkolonne = nullptr;
    QAction *mniKolonneindhold = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretKolonner();
    void Laes();
    void NiveauKlik(QChar Niveau);
    bool MaaRedigere(TAnalyseKolonneOverskriftStateCO *Overskrift, const QString &Egenskab) const;
    bool StandardkolonneRedigerbar(TAnalyseKolonneOverskriftStateCO *Overskrift) const;
    void Gem();
    void NyKolonne();
    void SletKolonne();
    void FortrydRettelse();
    void VaelgStandardkolonne();
    void FjernStandardkolonne();
    void VisKolonneindhold();
    void EnhedstypeAendret(TAnalyseKolonneOverskriftStateCO *Overskrift);
    void pbOkClick();
    bool BlokerendeFejl() const;
    void OpdaterKontroller();
    int NiveauNummer() const { return FNiveau == u'E' ? 2 : 0; }

    int FAnalyseNr;
    QString FBilledKode;
    bool FSkrivebeskyttet;
    int FSkabelonNr;
    QChar FNiveau = u'L';
    bool FAendret = false;
    bool FAabnet = false;
    // The unit types in the server's order, with their names.
    QList<int> FEnhedstyper;
    QStringList FEnhedsnavne;
    int FEnhedstypeFoer = 0;
};
