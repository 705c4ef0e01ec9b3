#pragma once

// The dialog "Forskelsbeløb": the livestock difference amounts of the current property for one statement
// date, per animal group (cattle, pigs, sheep). The records of earlier and later statement dates can be
// browsed; only the record of the comparison date, a year before the end of the chosen task, can be
// changed, and only by a user with update access to the property. Closing the dialog tells the user when
// the picture it was opened from must be calculated again.

#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QGroupBox;
class QPushButton;
class TForskelsBeloebStateCO;
class TKOVDate;
class TKOVError;
class TKOVObjectController;
class TQ27EditSession;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TfmErrorPanel;

class TfrmForskelsBelob : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmForskelsBelob(QWidget *Owner = nullptr);
    ~TfrmForskelsBelob() override;

    static constexpr int HelpContext = 8100900;

    // Shows the dialog modally for the end date of the chosen task, with Fejl (when given) in its error
    // panel; afterwards, also when an exception leaves it, runs KontrollerBeroertBillede for BilledKode.
    static void Vis(QWidget *Owner, const TKOVError *Fejl, const QString &BilledKode);

    // Reads the record of the date (yyyymmdd) of the current property, once more after EReconnected; a
    // refusal is shown in the error panel and answers false, the record shown staying.
    bool Hent(int Dato);
    // Saves first; moves to the record of the date when nothing is left unsaved.
    void GaaTil(int Dato);
    // Stores the fields in the record and saves a changed record; true when nothing is left unsaved.
    bool Gem();
    // Tells the user when the picture rests on figures changed since it was last calculated.
    static void KontrollerBeroertBillede(const QString &BilledKode);

    void SetSammenligningsdato(int Dato) { FSammenligningsdato = Dato; }
    int Sammenligningsdato() const { return FSammenligningsdato; }
    TForskelsBeloebStateCO *Forskel() const { return FForskel; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27ObjectDateEdit *edOpgoerelsesdato;
    TQ27ObjectDateEdit *edOpgoerelsesdatoForrige;
    QGroupBox *gbForskelsbeloeb;
    // Per animal group (cattle, pigs, sheep) its eight numbers in the order of the rows, its date and its
    // initials; each named "ed" and its property.
    TQ27ObjectNumEdit *edTal[3][8];
    TQ27ObjectDateEdit *edDato[3];
    TQ27ObjectEdit *edInitialer[3];
    QPushButton *btnForrige;
    QPushButton *btnNaeste;
    QPushButton *btnOK;
    QPushButton *btnAnnuller;
    QPushButton *btnHjaelp;
    QPushButton *btnNy;
    QAction *Fortryd1;
    TfmErrorPanel *fmErrorPanel;
    TKOVObjectController *pocMain;
    TQ27EditSession *esMain;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void btnForrigeClick();
    void btnNaesteClick();
    void btnOKClick();
    void btnAnnullerClick();
    void btnNyClick();
    void Fortryd1Click();
    void esMainKOVPostCommit();
    // The record shown from now on; the dialog holds one reference to it.
    void VisForskel(TForskelsBeloebStateCO *Forskel);
    // Enables the numbers (the dates and initials stay disabled) or disables every field.
    void SaetFelter(bool Aktive);
    // Every field bound to the record.
    QList<QWidget *> Felter() const;
    bool ForrigeMulig() const;
    bool NaesteMulig() const;
    static int Dato(const TKOVDate *Dato);

    TForskelsBeloebStateCO *FForskel = nullptr;
    int FSammenligningsdato = 0;
    bool FFelterAktive = true;
};
