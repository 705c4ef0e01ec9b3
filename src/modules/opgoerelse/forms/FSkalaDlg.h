#pragma once

// Declares TfrmSkala, the dialog "Aktuel værdi" in which the user types a slider's value: a whole number
// between the slider's bounds. A value outside them is refused with a message and the dialog stays open
// with the input marked.

#include <QDialog>

class QPushButton;
class TQ27NumEdit;

class TfrmSkala : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSkala(QWidget *Owner = nullptr);

    // Modal, centred on Owner, starting at Vaerdi; true with the accepted value in Vaerdi after "Ok".
    static bool Vis(QWidget *Owner, int Minimum, int Maksimum, int &Vaerdi);

    // Within the bounds; otherwise the message, the focus back in the field with its text marked, and no.
    bool VaerdiGyldig();
    int Vaerdi() const;

    int Minimum = 0;
    int Maksimum = 0;
    TQ27NumEdit *eAktual = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

    void done(int Result) override;
};
