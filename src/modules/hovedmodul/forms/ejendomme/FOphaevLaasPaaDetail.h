#pragma once

// The dialog "Ophæv lås på detailposteringer" of the lock-release screen: releases the locked detail
// postings of one kind of re-posting within a period of the property shown. A release the server
// refuses, or that fails, keeps the dialog open until "L&uk" is pressed.

#include "controls/Q27Dialog.h"

class QPushButton;
class TQ27ComboBox;
class TQ27DateEdit;
class TfmErrorPanel;
class TfrmOphaevLaasPaaEjendom;

class TfrmOphaevLaasPaaDetail : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70108000;

    Q_INVOKABLE explicit TfrmOphaevLaasPaaDetail(QWidget *Owner = nullptr);
    TfrmOphaevLaasPaaDetail(TfrmOphaevLaasPaaEjendom *Ejer, int SystemNummer);
    ~TfrmOphaevLaasPaaDetail() override;

    // Shows the dialog modally for the property SystemNummer of Ejer's grid of periods.
    static void Vis(TfrmOphaevLaasPaaEjendom *Ejer, int SystemNummer);

    void btnOphaevClick();
    void btnLukClick();
    bool KanLukke() const { return FKanLukke; }
    // The text of the kind chosen; empty when none is.
    QString Posteringstype() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void done(int Result) override;

    TQ27DateEdit *edFradato = nullptr;
    TQ27DateEdit *edTildato = nullptr;
    TQ27ComboBox *cbPosteringstype = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOphaev = nullptr;
    QPushButton *btnLuk = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    TfrmOphaevLaasPaaEjendom *FEjer = nullptr;
    int FSystemNummer = -1;
    bool FKanLukke = true;
};
