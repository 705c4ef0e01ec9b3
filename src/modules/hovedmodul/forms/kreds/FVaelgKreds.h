#pragma once

// The dialog "Skift kredsnummer": a national administrator changes the district the session works in,
// optionally opening a property of that district at once. The dialog checks the district's number with
// the server (its name is shown) and, with a property, whether the property may be opened; without a
// property the district must be one of the administrator's own.

#include "controls/Q27Dialog.h"

class QLineEdit;
class QPushButton;
class TQ27NumEdit;
class TfmErrorPanel;

class TfrmVaelgKreds : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 55020000;

    Q_INVOKABLE explicit TfrmVaelgKreds(QWidget *Owner = nullptr);
    ~TfrmVaelgKreds() override;

    // Shows the dialog modally over the main window; true when the district was changed.
    static bool SkiftKreds();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27NumEdit *edKredsnummer = nullptr;
    QLineEdit *edKredsnavn = nullptr;
    TQ27NumEdit *edEjendom = nullptr;
    QLineEdit *edBrugertype = nullptr;
    QLineEdit *edNuvaerendeKreds = nullptr;
    QLineEdit *edNuvaerendeEjendom = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbAnnuller = nullptr;
    QPushButton *pbSkiftKreds = nullptr;
    QPushButton *pbHjaelp = nullptr;

private:
    // Clears the errors and the name, and fills the name in from the server; false when the panel
    // shows an error afterwards.
    bool KontrollerKreds();
    void pbSkiftKredsClick();
    // Without a property: the district must be one of the administrator's own.
    bool EgenKreds(int Kreds) const;
    // Whether the server lets the property open; shows 1201038 when not.
    bool EjendomKanAabnes(int Ejendom, int Kreds);

    bool FKontrollerer = false;
};
