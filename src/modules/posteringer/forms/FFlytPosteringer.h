#pragma once

// Declares TFrmFlytPosteringer, "Flyt posteringer": the orders that move the postings of one account to
// another on the national ('L'), district ('K') or property ('E') level, kept on the server; a property's
// orders are carried out from here with "Fl&yt".

#include <QChar>

#include "controls/Q27Dialog.h"
#include "kovtools/KOVRequestHandler.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TFlytningAfPosterStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVRequestHandler;
class TQ27ControlBar;
class TQ27Grid;
class TQ27RadioGroup;
class TQ27SpeedButton;
class TfmErrorPanel;
class TxCustomGrid;

// Moves a grid's current cell to a row, then to a column, once the current event is done.
class TVaelgRaekkeRequest : public TKOVRequest
{
public:
    // A negative column counts as 0.
    TVaelgRaekkeRequest(TxCustomGrid *Grid, int Raekke, int Kolonne);
    void Execute() override;

private:
    TxCustomGrid *FGrid;
    int FRaekke;
    int FKolonne = 0;
};

class TFrmFlytPosteringer : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3090000;
    // The text of a user type the dialog does not know.
    static constexpr const char *TekniskFejl = "Teknisk fejl vedr brugertype";

    Q_INVOKABLE explicit TFrmFlytPosteringer(QWidget *Owner = nullptr);
    ~TFrmFlytPosteringer() override;

    // Shows the dialog modally, owned by the main window, at the user's default level.
    static void VisFlytPosteringer();

    // Chooses the level of the user type; raises Exception(TekniskFejl) for a type it does not know.
    void SaetStandardNiveau();
    int exec() override;

    QChar Niveau() const;
    TFlytningAfPosterStateCO *AktuelFlytning() const;
    bool Skrivebeskyttet() const { return FSkrivebeskyttet; }
    bool FlytningVenter() const { return FFlytningVenter; }

    void IndlaesFlytninger();
    void mniFlytClick();
    void mniSletClick();
    void mniFortrydClick();
    void mniVisKontokortClick();
    void mniKonteringAfPrisgruppeClick();
    void VaelgKontoTilFlytning();
    void pbOKClick();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // Esc and the window's close store the current row first, and close only when it could be stored.
    void reject() override;

    QMenuBar *mmMain = nullptr;
    QMenu *mniMenu = nullptr;
    QAction *mniVisUdskrift = nullptr;
    QAction *mniUdskriv = nullptr;
    QMenu *mniRediger = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniFlyt = nullptr;
    QAction *mniKonteringAfPrisgruppe = nullptr;
    TQ27ControlBar *cbMain = nullptr;
    TQ27SpeedButton *sbFlyt = nullptr;
    QLabel *lblFlyt = nullptr;
    TQ27SpeedButton *sbUdskriv = nullptr;
    TQ27SpeedButton *sbKonteringAfPrisgruppe = nullptr;
    TQ27RadioGroup *rgFlyttet = nullptr;
    TQ27RadioGroup *rgNiveau = nullptr;
    TQ27Grid *grFlytninger = nullptr;
    QPushButton *pbOK = nullptr;
    TfmErrorPanel *fmMeddelelsespanel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqVaelgRaekke = nullptr;
    TKOVRequestHandler *reqFokus = nullptr;

private:
    void OpretMenuer();
    void OpretVaerktoejslinie();
    void OpretGrid();
    // The moves as the grid shows them, with the chosen "Flyttet:" view above them: shown or printed.
    void UdskrivFlytninger(bool Vis);
    void OpsaetKolonner();
    void NiveauKlik();
    void SaetFlyt();
    void SaetSletRaekke();
    void GemFlytning();
    void GaaTilNaesteFlytning();
    bool MaaRedigereFelt(TFlytningAfPosterStateCO *Flytning, const QString &Egenskab) const;
    int Nummer() const;
    int SystemNummer() const;
    bool VisAlle() const;

    int FBrugertype = 0;
    bool FSkrivebeskyttet = false;
    bool FEjendom = false;
    bool FFlytningVenter = false;
    QChar FSidsteNiveau;
};
