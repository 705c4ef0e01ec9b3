#pragma once

// The dialog "Vis perioder": the cash-book periods of the current property with their states, newest
// first, from which the user picks a run of periods; it gives one from/to range for the reconciliation
// list or the cash list.

#include "controls/Q27Dialog.h"
#include "modules/main/EjetObjektListe.h"

class QPushButton;
class TKOVEditSession;
class TKOVPersistentObjectController;
class TPeriodeTilstandStateCO;
class TQ27Grid;
class TQ27Panel;
class TfmErrorPanel;

class TfrmVisPerioder : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 90109000;
    // The list the range is for.
    enum { arAfstemningsliste = 0, arKasseliste = 1 };
    // No period was chosen.
    static constexpr int IngenPeriode = 1904003;

    Q_INVOKABLE explicit TfrmVisPerioder(QWidget *Owner = nullptr);
    ~TfrmVisPerioder() override;

    // Sets the kind and the caption that names it.
    void SaetArt(int Art);
    int Art() const { return FArt; }
    // Loads the periods of the current property for the kind and preselects the rows; a refusal goes to
    // the panel.
    void LaesPerioder();
    TKOVObjectList *Linier() const;
    TPeriodeTilstandStateCO *Linie(int Index) const;

    // The range of the selected rows, yyyymmdd; a date stays 0 when the rows give none.
    void BeregnInterval(int &FraDato, int &TilDato) const;
    // The text of the "Tilstand" column for a state.
    static QString TilstandTekst(QChar Tilstand);

    bool Overfoert() const { return FOverfoert; }
    int FraDato() const { return FFraDato; }
    int TilDato() const { return FTilDato; }

    void btnOverfoerClick();
    void btnAnullerClick();
    void pbHjaelpClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Panel *panGrid = nullptr;
    TQ27Grid *grVisPerioder = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27Panel *panBotton = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnAnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TKOVPersistentObjectController *pocVisPerioder = nullptr;
    TKOVEditSession *esVisPerioder = nullptr;

private:
    void OpretKolonner();
    void Forvaelg();
    // In the cash list a printed period stands alone, and a locked one goes without printed ones.
    void VaelgSkiftet(TPeriodeTilstandStateCO *Linie);
    bool MaaRettes(const QString &Egenskab) const;

    int FArt = arAfstemningsliste;
    bool FOverfoert = false;
    int FFraDato = 0;
    int FTilDato = 0;
    TEjetObjektListe FLinier;
};

// Shows "Vis perioder" for the kind; true when the user transferred a range, which then stands in
// FraDato and TilDato (yyyymmdd).
bool VisPerioder(QWidget *Owner, int Art, int &FraDato, int &TilDato);
