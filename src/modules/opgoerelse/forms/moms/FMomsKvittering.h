#pragma once

// The dialog "Overførselskvittering": the tax authority's receipt of a VAT return's transfer, read-only.

#include <QString>

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVObjectController;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectMemo;
class TQ27ObjectNumEdit;
class TfmErrorPanel;

class TfrmMomsKvittering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51134920;
    static constexpr int HelpContextHjaelp = 51134900;
    static constexpr int LaeseAdgang = 98;
    static constexpr int SkriveAdgang = 98;

    Q_INVOKABLE explicit TfrmMomsKvittering(QWidget *Owner = nullptr);
    ~TfrmMomsKvittering() override;

    // Loads the receipt of Id, shows it modally and frees the dialog.
    static void VisMomsKvittering(QWidget *Owner, const QString &Id);

    // The receipt of Id bound to the fields; a refusal is shown in the error panel and nothing is bound.
    void Indlaes(const QString &Id);

    TKOVObjectController *ocMain;
    TQ27ObjectNumEdit *edSenr;
    TQ27ObjectNumEdit *edSted;
    TQ27ObjectDateEdit *edFradato;
    TQ27ObjectDateEdit *edTildato;
    TQ27ObjectMemo *memKvittering;
    TQ27ObjectEdit *edKortid;
    TQ27ObjectEdit *edBetalingsid;
    TQ27ObjectEdit *edKontoid;
    QPushButton *btnOk;
    QPushButton *btnHjaelp;
    TfmErrorPanel *fmErrorPanel1;

protected:
    void showEvent(QShowEvent *Event) override;
};
