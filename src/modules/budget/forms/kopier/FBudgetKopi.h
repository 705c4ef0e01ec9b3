#pragma once

// Declares TfrmBudgetKopi, "Kopiering af budgetopgave": one budget task of the property copied to the
// following year, to another alternative or place, or as the expected result. The server copies; the dialog
// shows the copy as the two rows "Kopier fra" and "Kopier til".

#include "controls/Q27Dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TBudgetKopiStateCO;
class TBudgetOpgaveStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TMultiError;
class TQ27Grid;
class TfmErrorPanel;

class TfrmBudgetKopi : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 60100200;
    // Years that do not fit; the texts after a confirmed copy.
    static constexpr int AarPasserIkke = 1820093;
    static constexpr int Kopieret = 1820054;
    static constexpr int KopieretBemaerkninger = 1820059;

    enum TValg { ProduktionFrem, AlternativSted, AarsbudgetFrem, ForventetResultat };

    Q_INVOKABLE explicit TfrmBudgetKopi(QWidget *Owner = nullptr, TBudgetKopiStateCO *Ordre = nullptr);
    ~TfrmBudgetKopi() override;

    // Takes a reference to Ordre (built from the task copied), shows the dialog modally for Owner; True when a
    // copy was made, so that the caller reloads its tasks.
    static bool Vis(QWidget *Owner, TBudgetKopiStateCO *Ordre);
    // Vis with the order built from Opgave, the task copied: its id, kind, alternative, place, period and
    // headings.
    static bool VisForOpgave(QWidget *Owner, const TBudgetOpgaveStateCO *Opgave);

    TValg Valg() const;
    bool kopieret() const { return FKopieret; }
    TBudgetKopiStateCO *KopierFra() const { return FFra; }
    TBudgetKopiStateCO *KopierTil() const { return FTil; }

    // "&Kopier": the copy of the chosen kind, the server's questions asked under "Bekræft".
    void Kopier();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblTitel = nullptr;
    TQ27Grid *grKopiBudget = nullptr;
    QGroupBox *gbValg = nullptr;
    QRadioButton *rbProduktion = nullptr;
    QRadioButton *rbAlternativ = nullptr;
    QRadioButton *rbAarsbudget = nullptr;
    QRadioButton *rbForventet = nullptr;
    QGroupBox *gbUnderValg = nullptr;
    QRadioButton *rbAlleBudgetter = nullptr;
    QRadioButton *rbUdvalgteBudgetter = nullptr;
    QLabel *lblOensker = nullptr;
    QCheckBox *cbBemaerkninger = nullptr;
    QCheckBox *cbForventetResultat = nullptr;
    QCheckBox *cbSummerAnlaeg = nullptr;
    QPushButton *pbKopier = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocKopi = nullptr;
    TKOVEditSession *esKopi = nullptr;

private:
    void Start();
    void FyldRaekker();
    void VisRaekker();
    void ValgSkiftet();
    void UnderValgSkiftet();
    void OpdaterKopierKnap();
    bool MaaRedigeres(const TBudgetKopiStateCO *Raekke, const QString &Egenskab) const;
    bool ErLookupCelle(const TBudgetKopiStateCO *Raekke, const QString &Egenskab) const;
    void NyVaerdi(TBudgetKopiStateCO *Raekke, const QString &Egenskab);
    void VaelgAlternativ();
    void VaelgSted();
    void VaelgOpgave(bool FraAar);
    TBudgetKopiStateCO *AktuelRaekke() const;
    // Sends the copy once with the confirmation flag.
    void Send(bool Samtykke, TMultiError *&Spoergsmaal);

    TBudgetKopiStateCO *FOrdre = nullptr;
    TBudgetKopiStateCO *FFra = nullptr;
    TBudgetKopiStateCO *FTil = nullptr;
    bool FKopieret = false;
    bool FForskudtAar = false;
    bool FRedigerbar = false;
};
