#pragma once

// The standard one-line text input.

#include "controls/Q27Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TQ27Panel;

class TfrmStdTexboxDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmStdTexboxDialog(QWidget *Owner = nullptr);

    // Asks for a line of text under LabelText in a dialog captioned Caption, owned by Owner. Text is
    // the start value and, on OK, the answer. MaxLength 0 means no limit; a HelpContext below 1 hides
    // the help button. Answers the modal result.
    static int VisStdTekstboksDialog(QWidget *Owner, const QString &LabelText, const QString &Caption, QString &Text,
        int MaxLength, int HelpContext);

    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value);

    TQ27Panel *panMain;
    QLabel *laLabel;
    QLineEdit *teTextBox;
    QPushButton *btnOk;
    QPushButton *btnAnnuller;
    QPushButton *btnHjaelp;

protected:
    virtual void btnHjaelpClick();

private:
    int FHelpContext = 0;
};
