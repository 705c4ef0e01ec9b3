#pragma once

// "Dataoverførsel realkredit": how the loans that mortgage banks report are posted. Each loan has a
// posting-rule group (interest type, currency, principle, business or private, owner), and each group
// per kind of information (turnover, balance, adjusting postings) its account lines. The user works at
// the national, the district or the property level; a choice made at the level shown is green. A loan
// is saved when its row is left, an account line likewise, after which the loan's lines are shown anew
// as the server answers them.

#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/dataoverforsel/forms/leverance/LaanKodelister.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QShowEvent;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TLaanRegelStateCO;
class TLaanTilKontoStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmDataoverforselRealkredit : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 30130200;

    // The level shown: national, district or property.
    enum TNiveau { Land = 0, Kreds = 1, Ejendom = 2 };

    Q_INVOKABLE explicit TfrmDataoverforselRealkredit(QWidget *Owner = nullptr);
    ~TfrmDataoverforselRealkredit() override;

    // Shown modally with the main window as owner.
    static int Vis(QWidget *Owner);

    TNiveau Niveau() const;
    // The district and property number the level sends (-1 where the level has none).
    int KredsNr() const;
    int SystemNr() const;
    // The update right at the level shown.
    bool MaaSkrive() const;
    // Either session holds changes or either grid's row or cell is being edited.
    bool Afventer() const;
    // What the idle step enables: the district and property levels, new national lines, deleting a loan.
    bool EjendomTilladt() const;
    bool KredsTilladt() const;
    bool NyOplysningTilladt() const;
    bool SletLaanTilladt() const;

    TLaanRegelStateCO *AktueltLaan() const;
    TLaanTilKontoStateCO *AktuelLinie() const;
    const TLaanKodelister &Koder() const { return FKoder; }
    // The held account list of the checked kind; null when none is held.
    TKOVObjectList *ValgtKontoliste() const;

    // The level's loans and columns anew.
    void OpfriskNiveau();
    void ListLaan();
    // The current loan's account lists from the server, then the checked kind shown.
    void LaesKonti();
    void VisValgteKonti();
    void NyOplysning();
    void SletLaan();
    void Fortryd();
    void HentKonteringsregel();
    void Kursoversigt();
    void Kontoplan();
    void Ok();
    // Both grids' rows stored as leaving them stores them; false when one may not be left or the server
    // refused it, which keeps the form open with what was typed.
    bool GemRaekker();

    void UpdateControlStates() override;
    // Esc, also in a cell: the rows are stored first, and the form closes once they are.
    void reject() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmMenu = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniNyOplysning = nullptr;
    QAction *mniSletLaan = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniKursoversigt = nullptr;
    QAction *mniHentKonteringsregel = nullptr;
    QAction *mniGenerel = nullptr;
    QAction *mniContextHelp = nullptr;
    QAction *mniHjaelpRealkredit = nullptr;
    QAction *mniOm = nullptr;

    QPushButton *btnFortryd = nullptr;
    QPushButton *btnHentKonteringsregel = nullptr;
    QRadioButton *rbLand = nullptr;
    QRadioButton *rbKreds = nullptr;
    QRadioButton *rbEjendom = nullptr;
    QGroupBox *gbLaan = nullptr;
    TQ27Grid *gLaan = nullptr;
    QGroupBox *gbKonto = nullptr;
    QRadioButton *rbOmsaetning = nullptr;
    QRadioButton *rbStatus = nullptr;
    QRadioButton *rbEfterpostering = nullptr;
    TQ27Grid *gKonto = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QPushButton *btnOk = nullptr;

    TKOVObjectController *pocLaan = nullptr;
    TKOVEditSession *esLaan = nullptr;
    TKOVObjectController *pocKonto = nullptr;
    TKOVEditSession *esKonto = nullptr;
    TKOVRequestHandler *reqKonti = nullptr;
    TKOVRequestHandler *reqVisKonti = nullptr;

protected:
    // The user starts in the loans.
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void OpretLaanGrid();
    void OpretKontoGrid();
    void HentKoder();
    void VaelgStartniveau();
    void NiveauValgt();
    void SaetLaanKolonner();
    void SaetKontoKolonner();
    void FrigivKonti();
    void GemLaan();
    void GemLinie();
    void VisKontiEfterGem();
    void NytLaanVaerdi(TLaanRegelStateCO *Laan);
    void NyLinieVaerdi(TLaanTilKontoStateCO *Linie, const QString &Egenskab);
    bool MaaRedigereLaan(const TLaanRegelStateCO *Laan, const QString &Egenskab) const;
    bool MaaRedigereLinie(const TLaanTilKontoStateCO *Linie, const QString &Egenskab) const;
    void VisSessionsfejl(TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled);

    TLaanKodelister FKoder;
    TKOVObjectList *FOmsaetning = nullptr;
    TKOVObjectList *FStatus = nullptr;
    TKOVObjectList *FEfterpostering = nullptr;
    // Set while the form is made and while the level changes: clicks and loan changes do nothing then.
    bool FIndlaeser = true;
    // The accounts grid's row before a line was saved.
    int FHuskRaekke = 0;
};
