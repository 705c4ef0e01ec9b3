#pragma once

// Declares TfrmAlternativ, "Alternativer": the budget alternatives of the property, kept there and, when
// opened for choosing, one handed back; and the save of an alternative the dialog runs.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TAlternativStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

// Saves the alternative at the budget's property; a refusal is raised.
void GemAlternativ(TAlternativStateCO *Alternativ);

class TfrmAlternativ : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 6012100;
    // The question before an alternative is deleted.
    static constexpr int SletSpoergsmaal = 1830035;

    Q_INVOKABLE explicit TfrmAlternativ(QWidget *Owner = nullptr, bool Overfoer = false);
    ~TfrmAlternativ() override;

    // Owned by the main form, "Ov&erfør" enabled: the alternative chosen with one reference for the caller,
    // or null.
    static TAlternativStateCO *Vaelg();
    // The same for maintenance only, "Ov&erfør" disabled.
    static void Vis();

    void NytAlternativ();
    void SletAlternativ();
    void FortrydRettelse();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblTitel = nullptr;
    TQ27Grid *grid = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *pbOverfoer = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocAlternativ = nullptr;
    TKOVEditSession *esAlternativ = nullptr;
    QMenu *pmAlternativ = nullptr;
    QAction *mniNytAlternativ = nullptr;
    QAction *mniSletAlternativ = nullptr;
    QAction *mniFortrydRettelse = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    TAlternativStateCO *AktueltAlternativ() const;
    void Indlaes();
    void GemAlternativ();
    void pbOverfoerClick();

    bool FRedigerbar = false;
    bool FIndlaest = false;
    TAlternativStateCO *FValgt = nullptr;
};
