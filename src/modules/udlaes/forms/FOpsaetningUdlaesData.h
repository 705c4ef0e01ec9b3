#pragma once

// The export filters' editor: a filter's name, its owner level (the property, the district or the country)
// and for each of its nine data types the date format, the separators and the sign. The data export's
// screen only chooses a filter; this one defines it.

#include <QChar>
#include <QStringList>

#include "controls/Q27Form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class TExportFilterStateCO;
class TKOVEditSession;
class TKOVPersistentObjectController;
class TQ27ControlBar;
class TQ27ObjectCheckBox;
class TQ27ObjectComboBox;
class TQ27ObjectEdit;
class TQ27Panel;
class TQ27RadioButton;
class TQ27SpeedButton;
class TfmErrorPanel;

class TfrmOpsaetningUdlaesData : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7090000;
    // The filter holds changes that are not saved.
    static constexpr int FejlIkkeGemt = 1501050;
    // A stored filter saved to a wider level than its own.
    static constexpr int FejlBredereNiveau = 1613010;

    // The 24 date formats; datoFormat is the position in this list.
    static const QStringList &Datoformater();

    Q_INVOKABLE explicit TfrmOpsaetningUdlaesData(QWidget *Owner = nullptr);
    ~TfrmOpsaetningUdlaesData() override;

    // 'L', 'K' or 'E' by the checked level button.
    QChar ValgtNiveau() const;
    // The data type of the checked button, 0 to 8; -1 when none is checked.
    int ValgtDatatype() const;
    TExportFilterStateCO *Filter() const;

    // The close check: refused with 1501050 while the shown filter holds changes.
    bool FormCloseQuery();
    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    void mniNyClick();
    void mniGemClick();
    void mniFortrydClick();
    void mniVisExportfiltreClick();
    void VisDatatype();
    void OpdaterNiveau();
    void SaetRedigerbar(bool On);

    QMenuBar *mmOpsaetningBankdata = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniGem = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniVisExportfiltre = nullptr;

    TQ27ControlBar *cbarOpsaetning = nullptr;
    TQ27SpeedButton *tbNy = nullptr;
    TQ27SpeedButton *tbFortryd = nullptr;
    TQ27SpeedButton *tbGem = nullptr;
    TQ27SpeedButton *tbVisExportfiltre = nullptr;

    TQ27Panel *panNiveau = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27Panel *panNavn = nullptr;
    QLabel *lbFilternavn = nullptr;
    TQ27ObjectEdit *oedFilternavn = nullptr;
    QLabel *lbNiveau = nullptr;
    TQ27ObjectEdit *oedNiveau = nullptr;
    TQ27Panel *panDatatype = nullptr;
    // The data types' buttons, by data type.
    QList<TQ27RadioButton *> FDatatyper;
    TQ27Panel *panFormat = nullptr;
    QLabel *lbAfgraensninger = nullptr;
    QLabel *lbDatoformat = nullptr;
    TQ27ObjectComboBox *ocbDatoformat = nullptr;
    TQ27ObjectCheckBox *ocbVendFortegn = nullptr;
    QLabel *lbFeltseparator = nullptr;
    TQ27ObjectEdit *oedFeltseparator = nullptr;
    QLabel *lbDecimalseparator = nullptr;
    TQ27ObjectEdit *oedDecimalseparator = nullptr;
    QLabel *lbTusindtalsseparator = nullptr;
    TQ27ObjectEdit *oedTusindtalsseparator = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVEditSession *esFilter = nullptr;
    TKOVPersistentObjectController *pocFilter = nullptr;
    TKOVPersistentObjectController *pocDatatype = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenu();
    QWidget *OpretToolbar();
    void FormCreate();
    // Stores the value of the focused control into the filter or its type as an edit.
    void GemAktivtFelt();
};
