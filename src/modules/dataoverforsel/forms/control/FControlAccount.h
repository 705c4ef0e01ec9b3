#pragma once

// The Control step's account window "Control afvigelser": the current property's result lines of the budget
// control for the run's period, as a tree of headings, accounts and totals with the values of up to five
// column definitions, coloured where the server marks them. From it the user hands one account back to the
// Control cash-book screen ("Ov&erfør"), opens an account's card, or ends the step: "&Afstem" goes on with the
// run, "L&uk" ends it, each by a message to the screen that opened the window. Modeless, one at a time.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "controls/Q27Form.h"
#include "modules/main/EjetObjektListe.h"

class QAction;
class QCloseEvent;
class QFont;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QShowEvent;
class TKOVDate;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TMultiError;
class TOpfriskParamCO;
class TQ27Panel;
class TQ27RadioButton;
class TQ27TreeGrid;
class TfmErrorPanel;

class TfrmControlAccount : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7211000;
    // Posted to the screen that opened the window: WParam 0 ends the run, -1 goes on with the next step.
    static constexpr int MsgKontoVindueLukket = 1245;
    static constexpr int LukKoersel = 0;
    static constexpr int NaesteTrin = -1;
    // Sent to the window by a second opening: show yourself again.
    static constexpr int MsgVisIgen = 1246;

    // How "Ov&erfør" hands an account back: the opener's data and basic account * 100 + sub-account.
    using TKontoValgt = void (*)(void *Data, int Konto);

    Q_INVOKABLE explicit TfrmControlAccount(QWidget *Owner = nullptr);
    ~TfrmControlAccount() override;

    // Opens the window beside Owner on the run's Parametre (the window keeps a reference and reads the
    // run's own dates at every fetch); when one is open already, it only shows itself again. Answers the
    // window.
    static TfrmControlAccount *VisControlAccount(
        QWidget *Owner, TOpfriskParamCO *Parametre, TKontoValgt Callback, void *CallbackData);
    // The open window; null when none.
    static TfrmControlAccount *AabentVindue();

    // The fetch, and showing what it answered: the definitions (the window takes the list) and the lines
    // (the grid takes them).
    void Opfrisk();
    void VisResultat(TKOVObjectList *Kolonner, TKOVObjectList *Linier);
    void OpbygKolonner();

    // The actions.
    void Overfoer();
    void Afstem();
    void Luk();
    void VaelgFilter();
    void VaelgOpstilling(bool Ekstern);
    void VaelgVirkform(bool Selskab);
    void SkiftLinjeFilter();
    void UdfoldLinie();
    void UdfoldAlle();
    void Genberegn();
    void VisKontokort();

    // What a cell shows: value, colours and font of line Obj in grid column Kol; the unit after a number.
    QVariant CelleVaerdi(TKOVForretningsKlasse *Obj, int Kol) const;
    void CelleFarver(TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund) const;
    static void CelleSkrift(TKOVForretningsKlasse *Obj, QFont &Skrift);
    void TalTekst(TKOVForretningsKlasse *Obj, int Kol, QString &Tekst) const;
    // The column definition (1..) of grid column Kol; 0 for the text column and beyond the columns.
    int KolonnensDefinition(int Kol) const;
    // The title of a definition's columns: its heading cut to 15 characters over its period.
    static QString KolonneTitel(const TKolonneOpstillingStateCO *Kolonne);

    void UpdateControlStates() override;

    TKOVObjectList *KolonneListe() const { return FKolonner.get(); }
    int AktuelDefinition() const { return FAktuelDefinition; }
    TOpfriskParamCO *Parametre() const { return FParametre; }
    QWidget *Ejer() const { return FEjer; }

    QMenuBar *mnMain = nullptr;
    QAction *mniGenberegn = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniVisAlleAnvendteAfvigelser = nullptr;
    QAction *mniUdfoldLinie = nullptr;
    QAction *mniUdfoldAlle = nullptr;
    QAction *mniVisEkstern = nullptr;
    QAction *mniVisIntern = nullptr;
    QAction *mniPersonlig = nullptr;
    QAction *mniSelskab = nullptr;
    QAction *mniKonteringKundesegmenter = nullptr;
    QAction *mniLeverandoerMellemregning = nullptr;
    QAction *mniVaretekstIndividuel = nullptr;
    QAction *mniBilagskonteringRegler = nullptr;
    QAction *mniHjaelp = nullptr;

    TQ27Panel *panTitel = nullptr;
    QLabel *lbTitel = nullptr;
    QLabel *lbOpstilling = nullptr;
    TQ27Panel *panFilter = nullptr;
    TQ27Panel *panVisLinjer = nullptr;
    TQ27RadioButton *rbAlle = nullptr;
    TQ27RadioButton *rbAnvendte = nullptr;
    TQ27RadioButton *rbAfvigelser = nullptr;
    TQ27Panel *panKontoopstilling = nullptr;
    TQ27RadioButton *rbResultat = nullptr;
    TQ27RadioButton *rbFinansiering = nullptr;
    TQ27TreeGrid *gridResultat = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnAfstem = nullptr;
    QPushButton *btnLuk = nullptr;

    TKOVObjectController *pocResultatKontrol = nullptr;

protected:
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenuer();
    void OpsaetGrid();
    void LaesIndstillinger();
    void SkrivIndstilling(const QString &Noegle, bool Vaerdi);
    void VisOpstilling(bool Ekstern);
    // The fetch's controls disabled (false) or enabled again.
    void AktiverHentning(bool Aktiv);
    // A refresh after a changed filter or presentation: the first line current and on top.
    void OpfriskFraStart();
    // The line's property by its composed name.
    static QVariant Egenskab(const TKOVForretningsKlasse *Linie, const QString &Navn);
    // The current line when it shows an account; null otherwise.
    TKOVForretningsKlasse *AktuelKontoLinie() const;
    // Ends the step: the message to the opener, then the window released.
    void AfslutTrin(int Parameter);

    QPointer<QWidget> FEjer;
    // Counted while kept.
    TOpfriskParamCO *FParametre = nullptr;
    TKontoValgt FCallback = nullptr;
    void *FCallbackData = nullptr;
    TEjetObjektListe FKolonner;
    int FAktuelDefinition = 1;
    bool FVist = false;
    // Closed: a second opening makes a new window rather than raising this one on its way out.
    bool FLukket = false;
};
