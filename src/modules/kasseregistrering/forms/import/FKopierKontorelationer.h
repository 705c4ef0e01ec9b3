#pragma once

// The dialog "Kopier Kontorelationer": the number of the property whose account relations replace the
// current property's, with that property's name once it is found. The server's warnings about the copy
// are confirmed one by one before the copy is made.

#include <memory>

#include "controls/Q27Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TMultiError;
class TfmErrorPanel;

class TfrmKopierKontorelationer : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 30600900;
    static constexpr int FejlUkendtEjendom = 1506010;
    static constexpr int FejlSammeEjendom = 1506016;

    Q_INVOKABLE explicit TfrmKopierKontorelationer(QWidget *Owner = nullptr);

    // Shows the dialog modally; true when relations were copied.
    static bool KopierKontorelationer(QWidget *Owner);

    // Checks the number and shows the property's name; false with the error in the panel.
    bool KontrollerEjendom();
    // "OK": checks the number, copies, confirms the warnings and copies again; closes with OK once copied.
    void pbOkClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLineEdit *edEjendom = nullptr;
    QLabel *laMedlemNavn = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    // Sends the copy; false with the refusal in the panel.
    bool Kopier(bool Bekraeftet, std::unique_ptr<TMultiError> &Advarsler);
};
