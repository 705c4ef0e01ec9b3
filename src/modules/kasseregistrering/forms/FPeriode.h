#pragma once

// The dialog "Forslag til opgørelsesperiode": the statement period and last year's period, proposed by
// the server for a task choice and checked against the server's task rules before they are accepted.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVDate;
class TOpgavevalgStateCO;
class TQ27DateEdit;
class TfmErrorPanel;

class TfrmPeriode : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The to-date lies before last year's to-date.
    static constexpr int TilFoerSidsteTil = 1501104;
    // The to-date lies more than a year after today.
    static constexpr int TilOverEtAar = 1501056;
    // The server's question whether to go on although the master data do not fit the period.
    static constexpr int StamdataPasserIkke = 1501015;
    // An invalid typed date.
    static constexpr int UgyldigVaerdi = 1;

    Q_INVOKABLE explicit TfrmPeriode(QWidget *Owner = nullptr);
    ~TfrmPeriode() override;

    // The dialog's own task choice, a copy of Opgave's values; the dialog owns it.
    void SaetOpgave(const TOpgavevalgStateCO *Opgave);
    TOpgavevalgStateCO *Opgave() const { return FOpgave; }
    // Shows or hides last year's edits and their label; without them the VAT area takes no part.
    void SaetVisSidsteAar(bool Vis);
    // The four edits' dates from the given ones (yyyymmdd).
    void SaetDatoer(int Fra, int Til, int SidsteFra, int SidsteTil);
    // The server's proposal of both periods for the task choice, shown in the edits; its messages go to
    // the panel.
    void HentPeriodeForslag();
    // The date in Edit (yyyymmdd, 0 when empty); raises EKOVInvalidValue for an invalid text.
    static int Dato(TQ27DateEdit *Edit);

    // The checks of "OK"; true when the dialog may close.
    bool Godkend();
    void btnOkClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *laVaelgPeriode = nullptr;
    QLabel *laFra = nullptr;
    QLabel *laTil = nullptr;
    QLabel *laOpgoerelse = nullptr;
    QLabel *Q27Label8 = nullptr;
    TQ27DateEdit *edFraDato = nullptr;
    TQ27DateEdit *edTilDato = nullptr;
    TQ27DateEdit *edSidsteFraDato = nullptr;
    TQ27DateEdit *edSidsteTilDato = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnAnnuller = nullptr;

private:
    // Leaving a statement date puts the same day a year earlier into last year's edit.
    void SaetSidsteAar(TQ27DateEdit *Kilde, TQ27DateEdit *Maal);
    static void SaetDato(TQ27DateEdit *Edit, int Dato);

    TOpgavevalgStateCO *FOpgave = nullptr;
    bool FIngenSidsteAar = false;
};

// Shows "Forslag til opgørelsesperiode" on a copy of Opgave; with Foreslaa the server's proposal fills
// the edits first, else the four given dates. On OK Opgave takes the dialog's values. The four dates take
// the edits' dates in every case. A non-empty Caption replaces the dialog's. Answers the modal result.
int VisPeriodeForslag(TKOVDate *FraDato, TKOVDate *TilDato, TKOVDate *SidsteFraDato, TKOVDate *SidsteTilDato,
    QWidget *Owner, TOpgavevalgStateCO *Opgave, const QString &Caption, bool VisSidsteAar, bool Foreslaa);

// Checks the period with the areas to be worked against the property's existing tasks; a refusal goes
// to Panel (cleared first), and the first of the server's warnings is put as a question. True when the
// period may be used.
bool TjekEksisterendeOpgaver(
    bool Moms, bool Skat, bool Drift, bool Likv, TKOVDate *FraDato, TKOVDate *TilDato, TfmErrorPanel *Panel);
