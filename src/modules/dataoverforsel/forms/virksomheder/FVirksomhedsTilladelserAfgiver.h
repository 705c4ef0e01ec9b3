#pragma once

// The module window "Dataoverførsel virksomheder": the data-transfer companies, one chosen in the combo
// box with its consents counted per district; its editor for the chosen company or a new one, the
// search for consents by property, and the active properties per district printed or written to a file.
// Only a user with the national update right creates companies.

#include <functional>

#include "controls/Q27Form.h"

class QAction;
class QDate;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class TKOVObjectController;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TQ27ControlBar;
class TQ27Grid;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectLookupComboBox;
class TQ27ObjectNumEdit;
class TQ27NumEdit;
class TQ27SpeedButton;
class TVirksomhedsTilladelseStateCO;
class TfrmFVirksomhedstilladelserAfgiverPrint;
class TfmErrorPanel;

class TfrmVirksomhedsTilladelserAfgiver : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 108000;

    // The file the active properties are proposed to be written to: the user confirms or changes it;
    // empty when he cancels. A save dialog unless replaced (tests).
    using TGemFilDialog = std::function<QString(QWidget *Ejer, const QString &Forslag)>;
    static void SetGemFilDialog(TGemFilDialog Dialog);
    // The proposed file name of the export made on Dato.
    static QString EksportFilnavn(const QDate &Dato);

    Q_INVOKABLE explicit TfrmVirksomhedsTilladelserAfgiver(QWidget *Owner = nullptr);
    ~TfrmVirksomhedsTilladelserAfgiver() override;

    TVirksomhedsTilladelseStateCO *AktuelVirksomhed() const;

    void mniKontaktpersonerClick();
    void mniNyClick();
    void mniFindEjendomClick();
    void mniPrintAktiveEjendommeClick();
    void mniEksporteraktiveejendommetilExcelClick();
    void UpdateControlStates() override;

    QMenuBar *mnLVTA = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniKontaktpersoner = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniFindEjendom = nullptr;
    QAction *mniPrintAktiveEjendomme = nullptr;
    QAction *mniEksporteraktiveejendommetilExcel = nullptr;

    TQ27ControlBar *cbVirksomheder = nullptr;
    QLabel *lbTitel = nullptr;
    TQ27SpeedButton *tbNy = nullptr;
    TQ27SpeedButton *tbKontaktpersoner = nullptr;
    TQ27SpeedButton *tbFindEjendom = nullptr;
    QWidget *pnlVirksomhed = nullptr;
    TQ27ObjectLookupComboBox *olcbVirksomhed = nullptr;
    TQ27ObjectNumEdit *edProjekt = nullptr;
    TQ27ObjectNumEdit *edVirkNr = nullptr;
    TQ27ObjectNumEdit *edRefNr = nullptr;
    TQ27ObjectDateEdit *edDatoFra = nullptr;
    TQ27ObjectDateEdit *edDatoTil = nullptr;
    TQ27NumEdit *edAntalFuldmagter = nullptr;
    TQ27ObjectDateEdit *edAjourDato = nullptr;
    TQ27ObjectEdit *edAjourInit = nullptr;
    TQ27Grid *gKredstilladelser = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVPersistentObjectController *pocMain = nullptr;
    TKOVObjectController *ocKredstilladelser = nullptr;
    TKOVRequestHandler *reqHentVirksomheder = nullptr;
    TKOVRequestHandler *reqHentKredsTilladelser = nullptr;

private:
    void OpretMenu();
    void FormCreate();
    void reqHentVirksomhederKOVExecute();
    void reqHentKredsTilladelserKOVExecute();
    // The companies read again; the one of that project and company number becomes current when listed,
    // else the first.
    void HentVirksomheder(int ProjNr, int VirkNr);
    // The editor on the company (a new one when null); the companies read again afterwards.
    void Rediger(TVirksomhedsTilladelseStateCO *Virksomhed);
    // The active properties per district in a print form, to Brug; false when the list failed.
    bool MedAktiveEjendomme(const std::function<void(TfrmFVirksomhedstilladelserAfgiverPrint &)> &Brug);

    bool FLandOpdatering = false;
    // Owned, released when reloaded and with the form.
    TKOVObjectList *FVirksomheder = nullptr;
};
