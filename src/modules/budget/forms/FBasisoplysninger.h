#pragma once

// Declares Tfrmbasisoplysninger ("Basisoplysninger"): the look-up of a basic number for one price or
// quantity cell of a calculation definition, searched by subject group, subject and number.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QPushButton;
class TBasisoplysningSoegeParamStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TQ27ObjectComboBox;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27RadioButton;
class TfmErrorPanel;

class Tfrmbasisoplysninger : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 120000;

    Q_INVOKABLE explicit Tfrmbasisoplysninger(QWidget *Owner = nullptr);
    ~Tfrmbasisoplysninger() override;

    // Shows the dialog for the cell of column KolonneNavn holding BasisNummer (0: none) and answers the
    // number transferred, -1 when the user closed without one. Vaerdi is the VaerdiType of the cell.
    static int vaelgBasisnummer(
        const QString &KalkuledefinitionId, const QString &KolonneNavn, int Vaerdi, int BasisNummer);

    // Reads the groups of the value kind and searches with the arguments; vaelgBasisnummer's preparation.
    void Forbered(const QString &KalkuledefinitionId, const QString &KolonneNavn, int Vaerdi, int BasisNummer);
    int Resultat() const { return FResultat; }
    TBasisoplysningSoegeParamStateCO *SoegeParam() const { return FSoegeParam; }

    void btnSoegningClick();
    void btnNySoegningClick();
    void pbOverfoerClick();

    QLabel *lbOverskrift = nullptr;
    QLabel *lbKolnavn = nullptr;
    QPushButton *btnSoegning = nullptr;
    QPushButton *btnNySoegning = nullptr;
    TQ27ObjectComboBox *cmbEmnegruppe = nullptr;
    TQ27ObjectEdit *edEmne = nullptr;
    TQ27ObjectNumEdit *ednBasis = nullptr;
    TQ27RadioButton *rbAlleKalkuler = nullptr;
    TQ27RadioButton *rbAktuelKalkule = nullptr;
    TQ27Grid *grLinier = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TKOVObjectController *pocBasisoplysningerSoegeParam = nullptr;
    TKOVEditSession *esBasisoplysningerSoegeParam = nullptr;
    TKOVObjectController *ocLinier = nullptr;

private:
    void VisLinier(TKOVObjectList *Linier);

    TBasisoplysningSoegeParamStateCO *FSoegeParam = nullptr;
    // The subject groups of the value kind, kept while the dialog lives.
    TKOVObjectList *FEmneGrupper = nullptr;
    TKOVObjectList *FLinier = nullptr;
    int FResultat = -1;
};
