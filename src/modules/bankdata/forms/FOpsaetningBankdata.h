#pragma once

// Declares TfrmOpsaetningBankdata, TfrmOpsaetningIndlaesData and TfrmOpsaetningFaktura.
//
// The import filter editor: the module window in which the user makes and changes the filters that cut a
// delimited file into fields (separators, quoting, rows, date pattern, sign, and the column of each field
// of the file's kind), at the property's, the district's or the national level. A sample file chosen by
// the user is shown as raw fields and as converted records while the filter is edited. The main window
// opens it on bank data, on cash-book and chart-of-accounts files or on customer and item lists.

#include <memory>
#include <span>

#include <QChar>
#include <QStringList>

#include "controls/Q27Form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class TBankfilKonverteretVisning;
class TBankfilVisning;
class TImportFilterStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TQ27ControlBar;
class TQ27Edit;
class TQ27Grid;
class TQ27ObjectCheckBox;
class TQ27ObjectComboBox;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27Panel;
class TQ27RadioButton;
class TQ27SpeedButton;
class TfmErrorPanel;
class TfrmMainForm;

class TfrmOpsaetningBankdata : public TfrmQ27
{
    Q_OBJECT

public:
    // Two field numbers of the kind on the same column.
    static constexpr int FejlDublet = 1613004;
    // A stored filter saved to a wider level than its own.
    static constexpr int FejlBredereNiveau = 1613010;
    // The filter holds changes that are not saved.
    static constexpr int FejlIkkeGemt = 1501050;

    // One field column of a kind: its title, width and the filter's field number it edits.
    struct TFeltKolonne
    {
        const char *Titel;
        int Bredde;
        const char *Egenskab;
        bool Redigerbar = true;
    };
    // The field columns of a kind (0, 1, 2, 4 or 5), in column order; none for another kind.
    static std::span<const TFeltKolonne> FeltKolonner(int Art);
    // Two field numbers of the kind are equal and above 0.
    static bool HarDubletter(TImportFilterStateCO *Filter, int Art);
    // The 24 date patterns offered, in order.
    static const QStringList &Datoformater();

    Q_INVOKABLE explicit TfrmOpsaetningBankdata(QWidget *Owner = nullptr);
    ~TfrmOpsaetningBankdata() override;

    // The kind of the checked kind button: Bankdata 0, Kasse 1, Kontoplan 2, Kunder 5, else 4.
    int ValgtFilterArt() const;
    // 'L', 'K' or 'E' by the checked level button.
    QChar ValgtNiveau() const;
    // The level whose access decides whether field numbers may be typed: the property's when one is
    // chosen, else the national level without a district, else the district's.
    static QChar AdgangsNiveau();
    // The filter being edited; null when none.
    TImportFilterStateCO *AktueltFilter() const;

    void mniNyClick();
    // Saves the filter at the checked level; a stored filter is refused a wider level than its own.
    void mniGemClick();
    void mniFortrydClick();
    // Chooses the sample file, starting in the folder of the last one of the property.
    void mniHentBankdataClick();
    // After the close check, the filter chosen from the list of the level and kind becomes current.
    void mniVisImportfiltreClick();
    // Corrects the sample file at the line of the current converted record.
    void mniRetkildefilClick();
    // The close check: refuses, with 1501050 in the panel, while the current filter holds changes.
    bool FormCloseQuery();
    // Enables the filter's fields and commands by filter and access, and the level buttons by user type.
    void OpdaterTilstand();
    // Posts the refresh of the sample views.
    void BestilOpdatering();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmOpsaetningBankdata;
    QMenu *mniRediger;
    QMenu *mniVis;
    QMenu *mniFunktioner;
    QAction *mniNy;
    QAction *mniGem;
    QAction *mniFortryd;
    QAction *mniVisToolbar;
    QAction *mniHentBankdata;
    QAction *mniVisImportfiltre;
    QAction *mniRetkildefil;

    TQ27ControlBar *cbarOpsaetning;
    TQ27SpeedButton *tbNy;
    TQ27SpeedButton *tbGem;
    TQ27SpeedButton *tbFortryd;
    TQ27SpeedButton *tbHentFil;
    TQ27SpeedButton *tbVisImportfiltre;
    TQ27SpeedButton *tbRetKildefil;

    TQ27Panel *panTop;
    QLabel *lbImportfilternavn;
    TQ27ObjectEdit *oedImportfilternavn;
    QLabel *lbNiveau;
    TQ27ObjectEdit *oedNiveau;
    QLabel *lbKildeNavn;
    TQ27Edit *edKildeNavn;
    TQ27Panel *panNiveau;
    TQ27RadioButton *rbLand;
    TQ27RadioButton *rbKreds;
    TQ27RadioButton *rbEjendom;
    TQ27Panel *panFilterArt;
    TQ27RadioButton *rbBankdata;
    TQ27RadioButton *rbIndlaesData;
    TQ27RadioButton *rbKontoplan;
    TQ27RadioButton *rbVarer;
    TQ27RadioButton *rbKunder;

    TQ27Panel *panAfgraensninger;
    QLabel *lbAfgraensninger;
    QLabel *lbDatoformat;
    TQ27ObjectComboBox *ocbDatoformat;
    TQ27ObjectCheckBox *ocbVendFortegn;
    QLabel *lbFeltseparator;
    TQ27ObjectEdit *oedFeltseparator;
    QLabel *lbCitationstegnTekst;
    TQ27ObjectEdit *oedCitationstegnTekst;
    QLabel *lbDecimalseparator;
    TQ27ObjectEdit *oedDecimalseparator;
    QLabel *lbTusindtalsseparator;
    TQ27ObjectEdit *oedTusindtalsseparator;
    QLabel *lbBegyndMedRaekke;
    TQ27ObjectNumEdit *oedBegyndMedRaekke;
    QLabel *lbSlutMedRaekke;
    TQ27ObjectNumEdit *oedSlutMedRaekke;

    TQ27Panel *panFelter;
    QLabel *lbFelter;
    TQ27Grid *grFeltNumre;
    TQ27Panel *panKildefil;
    QLabel *lbKildefil;
    TQ27Grid *grKildefil;
    TQ27Panel *panResultat;
    QLabel *lbResultat;
    TQ27Grid *grResultat;
    TfmErrorPanel *fmErrorPanel;

    TKOVEditSession *esImportFilter;
    TKOVPersistentObjectController *pocImportFilter;
    TKOVEditSession *esFelter;
    TKOVObjectController *pocFelter;
    TKOVRequestHandler *reqOpdaterGrids;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenu();
    QWidget *OpretToolbar();
    void OpsaetFeltGrid();
    void FormCreate();
    TfrmMainForm *Hovedvindue() const;

    // Removes the field columns and adds those of the kind.
    void OpbygFeltKolonner(int Art);
    void TilfoejFeltKolonne(const TFeltKolonne &Kolonne);
    // Caption, file command, field label and merged menu of the kind.
    void SaetTekster(int Art);
    void VaelgArt(int Art);
    void AktiverFilterFelter(bool Enabled);
    bool MaaRedigereFelter() const;

    void grFeltNumreKOVGetValue(int Col, QVariant &Value) const;
    void grFeltNumreKOVSetValue(int Col, const QVariant &Value);
    void grFeltNumreKOVNewValue(TKOVError *&Error);
    void pocImportFilterKOVChange();
    void esImportFilterKOVHandleError(TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled);
    void reqOpdaterGridsKOVExecute();
    // The raw view of the sample file read with the filter; emptied without a filter.
    void OpdaterKildefil();
    // The converted view, unless two fields share a column; emptied without a filter.
    void OpdaterResultat();

    std::unique_ptr<TBankfilVisning> FKildefil;
    std::unique_ptr<TBankfilKonverteretVisning> FResultat;
    TImportFilterStateCO *FPladsholder = nullptr;
    int FFeltArt = -1;
    // The refresh of the sample views is off while Fortryd runs.
    bool FOpdater = true;
};

class TfrmOpsaetningIndlaesData : public TfrmOpsaetningBankdata
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmOpsaetningIndlaesData(QWidget *Owner = nullptr);
};

class TfrmOpsaetningFaktura : public TfrmOpsaetningBankdata
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmOpsaetningFaktura(QWidget *Owner = nullptr);
};
