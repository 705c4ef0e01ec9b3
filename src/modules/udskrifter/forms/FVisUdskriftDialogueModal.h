#pragma once

// Declares TfrmVisUdskriftDialogueModal, "Vis udskrift": one document of a budget printout order, modal
// over the overview (edited in the composition tool and saved when the window closes) or over the order
// dialog (its PDF shown in the window's own viewer).

#include "controls/Q27Dialog.h"

class QPushButton;
class TDialogueUdskriftStateCO;
class TfmVisUdskriftDialogue;

class TfrmVisUdskriftDialogueModal : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmVisUdskriftDialogueModal(QWidget *Owner = nullptr);
    ~TfrmVisUdskriftDialogueModal() override;

    // The document to open once the window is shown; a reference is held until then.
    void SetUdskrift(TDialogueUdskriftStateCO *Udskrift);
    // Opens the document handed to the window and focuses "OK".
    void reqShowFileKOVExecute();
    void done(int Result) override;

    QPushButton *btnOk = nullptr;
    TfmVisUdskriftDialogue *fmVisUdskriftDialogue = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    TDialogueUdskriftStateCO *FUdskrift = nullptr;
    bool FVist = false;
};
