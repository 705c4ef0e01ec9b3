#pragma once

// Declares TfrmKontoplanDialog, the account picker "Kontoplan" through which other screens let the user
// choose an account: a chart-of-accounts frame with "L&uk" and "Ov&erfør", opened by its class
// functions, and the picker's registration in the module-dialog seam.

#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/kontoplan/forms/kontoplan/KontoplanMenuer.h"

class QAction;
class QMenuBar;
class QPushButton;
class TDriftsgrenStateCO;
class TFmKontoplan;
class TKOVObjectList;
class TKOVRequestHandler;
class TKontoStateCO;
class TQ27KontoNr;
class TQ27Panel;
struct TKontoplanRec;

class TfrmKontoplanDialog : public TfrmQ27Dialog, public TKontoplanMenuer
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51010000;

    // The dialog with the start number and prefix length of a typed prefix (0 and 0: none).
    explicit TfrmKontoplanDialog(QWidget *Owner = nullptr, int PrefixStart = 0, int PrefixLaengde = 0);
    ~TfrmKontoplanDialog() override;

    // The start number of a typed prefix: its digits, blanks removed, scaled by its length (blanks
    // included) to six digits and rounded half to even; an empty prefix gives 0. A prefix that is no
    // number raises EConvertError. Laengde, when given, receives the prefix's length.
    static int KontonummerFraPrefix(const QString &Prefix, int *Laengde = nullptr);

    // The chosen account with one reference for the caller, or null when cancelled.
    static TKontoStateCO *VaelgKonto(const QString &Prefix, bool Overfoer);
    static TKontoStateCO *VaelgKontoMedTekst(const QString &Soegetekst, bool Overfoer);
    // A new number object (no owner) of the chosen account, or null; Tekst its tekstKontoplan.
    static TQ27KontoNr *VaelgKontonummerOgTekst(const QString &Prefix, bool Overfoer, QString &Tekst);
    static TQ27KontoNr *VaelgKontonummer(const QString &Prefix, bool Overfoer);
    static TQ27KontoNr *VaelgKontonummerRec(const QString &Prefix, bool Overfoer, TKontoplanRec &Rec);
    static TQ27KontoNr *VaelgKontonummerMedTekst(const QString &Soegetekst, bool Overfoer, QString &Tekst);
    static TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &Soegetekst, bool Overfoer, TKontoplanRec &Rec);
    // The standard property's used accounts, marked in the frame and saved at once; nothing is chosen.
    static void TilknytKonti(TDriftsgrenStateCO *Driftsgren, TKOVObjectList *AnvendteKonti, int Kontoplan);

    // Registers the class functions as the seam's chart-of-accounts picker.
    static void Registrer();

    // The frame's current account after "Ov&erfør", with one reference for the caller; null otherwise.
    TKontoStateCO *ValgtKonto() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // The dialog may not close while the frame's panel shows errors and a plan is chosen.
    void done(int Result) override;

    TFmKontoplan *frameKontoplan = nullptr;
    TQ27Panel *panKnapper = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbOverfoer = nullptr;
    TKOVRequestHandler *reqFokus = nullptr;
    QMenuBar *mmKontoplan = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniOverfoer = nullptr;
    QAction *mniGenerelt = nullptr;
    QAction *mniOverspringKasseregistrering = nullptr;
    QAction *mniOverspringFakturering = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    // Creates the picker owned by the main window over the screen's work area, initialises the frame
    // and shows it; the chosen account (one reference) or null. Account-number validation elsewhere is
    // suspended while it is open.
    static TKontoStateCO *Vis(const QString &Prefix, const QString *Soegetekst, bool Overfoer);
    static TQ27KontoNr *Nummer(TKontoStateCO *Konto, QString *Tekst, TKontoplanRec *Rec, bool MedMomskode);
    void OpretMenu();
    // "L&uk" and "Ov&erfør" store the grid's current row first.
    bool GemAktuelRaekke();
    bool FejlVises() const;
    bool FOverfoer = false;
    bool FFokusGrid = false;
};
