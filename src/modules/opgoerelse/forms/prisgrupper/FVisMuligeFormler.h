#pragma once

// The dialog "Vis mulige formler": the formulas valid at a date, for all accounts or for one, with the
// guidance of formulas, of price-group postings or of price groups. The user jumps from formula to
// formula (arrow keys, "G&å til formel"), opens a formula's accounts and may hand the current formula
// back to the caller with "Ov&erfør".

#include "controls/Q27Dialog.h"
#include "modules/main/EjetObjektListe.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKOVDate;
class TKOVObjectController;
class TMemFormelLinieStateCO;
class TMuligeFormlerStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmVisMuligeFormler : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51133900;
    // The kinds of guidance.
    enum { vjFormler = 0, vjKonteringPrisgruppe = 1, vjPrisgruppe = 2 };
    static constexpr int FejlIkkeFormel = 1126024;
    static constexpr int FejlIngenFormel = 1126034;

    Q_INVOKABLE explicit TfrmVisMuligeFormler(QWidget *Owner = nullptr);
    ~TfrmVisMuligeFormler() override;

    // Shows the dialog modally for Owner at StartKonto (basic account * 100 + sub-account; 0 for all
    // formulas) and Dato (null: the task's end date) with the guidance Vejledning. The formula number of
    // the current row when "Ov&erfør" closed it, otherwise 0.
    static int VisMuligeFormler(
        QWidget *Owner, int StartKonto, const TKOVDate *Dato, int Vejledning, bool OverfoerTilladt);

    // Sets the dialog up; the formulas are read once it is shown. Dato 0 is the task's end date.
    void Initialiser(int StartKonto, int Dato, int Vejledning, bool OverfoerTilladt);
    // The formula of the current row after "Ov&erfør"; 0 otherwise and on a separator row.
    int ValgtFormel() const;

    // Reads the formulas of the choices shown and rebuilds the rows.
    void Indlaes();
    // The first formula numbered Nummer or above becomes the top and current row; a higher number
    // shows 1126024, none at all 1126034.
    void GaaTilFormel(int Nummer);
    TMemFormelLinieStateCO *AktuelLinie() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QRadioButton *rbAktuelKonto = nullptr;
    QLineEdit *edKonto = nullptr;
    QRadioButton *rbAlleFormler = nullptr;
    QRadioButton *rbFormler = nullptr;
    QRadioButton *rbKonteringPrisgruppe = nullptr;
    QRadioButton *rbPrisgruppe = nullptr;
    QLabel *lbGaaTilFormel = nullptr;
    QLineEdit *edGaaTilFormel = nullptr;
    TQ27Grid *grFormler = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbVisMuligeKonti = nullptr;
    TKOVObjectController *pocFormler = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void VejledningValgt();
    void KontoValgt();
    void VaelgKonto();
    void PilNed();
    void PilOp();
    void VisMuligeKontiKlik();
    int Vejledning() const;
    // The account typed in "&Konto": basic account * 100 + sub-account, -1 when it is none.
    int Konto() const;
    void RydRaekker();

    // The formulas of the last read; the rows refer to them.
    TEjetObjektListe FFormler;
    int FDato = 0;
    bool FOverfoerTilladt = false;
    bool FGenindlaes = false;
    bool FOverfoert = false;
    bool FIndlaest = false;
};
