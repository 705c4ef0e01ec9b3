#pragma once

// The dialog "Pelvar Salg-Fakturaoversigt": the sister sales product's invoices of the current property,
// searched by invoice number or customer name, invoice dates and whether they are matched yet, from
// which the user matches the cash book's payment posting with one. The server does the matching and
// answers the posting as it now stands, which the posting takes over.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QPushButton;
class TEksternposteringStateCO;
class TFakturaSalgListeSoegeParamStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVPersistentObjectController;
class TQ27GroupBox;
class TQ27Grid;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27Panel;
class TQ27RadioButton;
class TfmErrorPanel;

class TfmPelvarSalgFakturaListe : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51129000;
    // The last date of the search until the user gives another.
    static constexpr int StandardTilDato = 99991231;

    Q_INVOKABLE explicit TfmPelvarSalgFakturaListe(QWidget *Owner = nullptr);
    ~TfmPelvarSalgFakturaListe() override;

    // Shows the list for Postering; true when the user matched it (or closed with "Ov&erfør"). Any
    // failure on the way is raised again with the text "Fejl ved kald af fakturaliste : " before it.
    static bool VisPelvarSalgFakturaListe(QWidget *Owner, TEksternposteringStateCO *Postering);

    // 1 July of last year after 1 July of this year has begun, else 1 January of last year.
    static int StandardFraDato(const QDateTime &Nu);

    // Takes a reference of its own to the posting to match; "Ov&erfør" is off for an amount of 0.
    void SetMatchPostering(TEksternposteringStateCO *Postering);
    TEksternposteringStateCO *MatchPostering() const { return FMatchPostering; }
    TFakturaSalgListeSoegeParamStateCO *soegeParam() const;

    void HentFakturaer();
    void NulstilSoegning();
    void btnOverfoerClick();

    TQ27Panel *panTitel = nullptr;
    QLabel *lbTitel = nullptr;
    QPushButton *btnFind = nullptr;
    QPushButton *btnRyd = nullptr;
    TQ27GroupBox *gbFind = nullptr;
    TQ27ObjectEdit *ednavn = nullptr;
    TQ27ObjectDateEdit *odfraDato = nullptr;
    TQ27ObjectDateEdit *odtilDato = nullptr;
    TQ27GroupBox *rgVisType = nullptr;
    TQ27RadioButton *rbIkkeMatchet = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27Grid *grFakturaListe = nullptr;
    TfmErrorPanel *errorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    QAction *Find = nullptr;
    QAction *actionRyd = nullptr;
    TKOVEditSession *esFakturaListe = nullptr;
    TKOVObjectController *pocSoegeParam = nullptr;
    TKOVPersistentObjectController *pocFakturaListe = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

private:
    void OpretKolonner();
    void VisTypeSkiftet(bool VisAlle);
    void grFakturaListeMouseUp(int X, int Y);
    // The error of a refused call in the panel, opened to Hoejde.
    void VisKaldFejl(const TKOVError *Fejl, int Type, bool Ryd, int Hoejde);

    TEksternposteringStateCO *FMatchPostering = nullptr;
    bool FVist = false;
};
