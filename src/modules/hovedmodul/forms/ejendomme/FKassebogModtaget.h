#pragma once

// The dialog "Kassebog modtaget": the district office's register of receipts. For one year and one kind
// (cash book or status slip) it lists the district's properties, optionally of a range of working groups,
// with a check box per month; a tick records that the month was received. A changed line is saved as
// soon as the cursor leaves it.

#include "controls/Q27Dialog.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKOVEditSession;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TModtagetKasseStatusStateCO;
class TQ27Grid;
class TQ27NumEdit;
class TQ27RadioGroup;
class TfmErrorPanel;

class TfrmKassebogModtaget : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 103000;
    static constexpr int HelpContextSoegning = 103110;
    static constexpr int HelpContextGrid = 103120;
    // The receipt kinds of the master-data interface.
    static constexpr int Kassebog = 1;
    static constexpr int Statusseddel = 2;
    // The grid column of January; the months follow it.
    static constexpr int KolonneJan = 3;
    static constexpr int FoersteAar = 1995;
    static constexpr int SidsteAar = 9999;

    Q_INVOKABLE explicit TfrmKassebogModtaget(QWidget *Owner = nullptr);
    ~TfrmKassebogModtaget() override;

    TModtagetKasseStatusStateCO *AktuelLinie() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27NumEdit *edGaaTilEjendom = nullptr;
    TQ27RadioGroup *rgSorter = nullptr;
    QGroupBox *gbAfgraensning = nullptr;
    TQ27NumEdit *edAar = nullptr;
    QRadioButton *rbKassebog = nullptr;
    QRadioButton *rbStatusseddel = nullptr;
    QRadioButton *rbAlleHold = nullptr;
    QRadioButton *rbKunHold = nullptr;
    QLineEdit *edFraHold = nullptr;
    QLineEdit *edTilHold = nullptr;
    TQ27Grid *grModtaget = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbHjaelp = nullptr;

    TKOVPersistentObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqListModtagetKassebog = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretKolonner();
    void reqListModtagetKassebogKOVExecute();
    // Lists again when the year is one the register can hold; else says so and lists nothing.
    void TjekOgList();
    void HoldKlik();
    // The grid's sort keys for the order chosen.
    void SaetSortering();
    void Sorter();
    void GaaTilEjendom();
    void GemLinie();
    void pbOkClick();

    QButtonGroup *FArt = nullptr;
    QButtonGroup *FHold = nullptr;
    bool FGridHarHaftFokus = false;
};
