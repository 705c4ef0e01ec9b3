#pragma once

// The plain period dialog: a from-date and a to-date, checked on OK when the caller asks for it.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVDate;
class TQ27DateEdit;
class TQ27Panel;

class TfrmPeriodeDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmPeriodeDialog(QWidget *Owner = nullptr);

    bool Valider() const { return FValider; }
    void SetValider(bool Value) { FValider = Value; }

    // With the validate flag: both dates set and valid and the to-date not before the from-date, each
    // error shown with the focus on its edit. Without it anything passes.
    bool DatoerGyldige();

    TQ27Panel *panPeriode;
    QLabel *lbVaelgPeriode;
    QLabel *lbFra;
    QLabel *lbTil;
    TQ27DateEdit *edFraDato;
    TQ27DateEdit *edTilDato;
    QPushButton *btnOk;
    QPushButton *btnAnnuller;

private:
    bool VisDatoFejl(int Fejlkode, QWidget *Felt);

    bool FValider = false;
};

// Shows the dialog with the two dates in its edits; on OK the dates take the edits' dates and the
// result is true. A guidance text, when given, replaces "Vælg periode".
bool VisPeriodeDialog(TKOVDate *FraDato, TKOVDate *TilDato, const QString &Caption, QWidget *Owner, bool Valider,
    const QString &Vejledning = QString());
