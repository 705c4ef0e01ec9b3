#pragma once

// Declares TfrmUdskLog, "Loggede udskriftsbestillinger": the logged printout orders (editions) of the selected
// property, from which the user picks the one whose analyses go to UBX.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TUdskLogStateCO;
class TfmErrorPanel;

class TfrmUdskLog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 53010000;
    // No order chosen.
    static constexpr int IngenValgt = 1904611;

    Q_INVOKABLE explicit TfrmUdskLog(QWidget *Owner = nullptr);
    ~TfrmUdskLog() override;

    // The object id of the logged order the user chose; empty when none was. A log of one order is
    // taken without showing the dialog. A failing list call passes on.
    static QString VaelgLog(QWidget *Owner);

    // Reads the property's log into the grid and the period it covers into the caption.
    void indlaes();
    // "OK" and a double click: the current row is chosen and the dialog closes, else 1904611 shows.
    void Vaelg();

    QString ValgtId() const { return FValgtId; }
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblVejledning = nullptr;
    TQ27Grid *grUdskLog = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuller = nullptr;
    TKOVObjectController *pocUdskLog = nullptr;
    TKOVEditSession *esUdskLog = nullptr;

private:
    TUdskLogStateCO *AktuelLog() const;

    QString FValgtId;
};
