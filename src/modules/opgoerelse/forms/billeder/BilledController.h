#pragma once

// Declares TBilledInfo, THelpContextInfo, TBilledValgtInfo and TBilledController.
//
// TBilledController is the one place that knows which form shows which statement picture: it builds the
// main window's statement menu from the chosen task's picture codes, activates a picture on the server
// before it is shown, opens its form as the main window's module window, asks the server for the next
// picture and keeps the back and forward history of the module windows opened. GUI thread only; all its
// operations are class operations on one object made on first use.

#include <array>
#include <memory>
#include <vector>

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "controls/Q27Form.h"

class QObject;
class TKOVError;
class TfmErrorPanel;
class TfrmOpgorelseBilledeSuper;

// The form class of a picture, its menu caption and, for a picture of the catalogue, its window caption and
// help title (empty: the form's own).
struct TBilledInfo
{
    QString Kode;
    TfrmQ27Class FormKlasse;
    QString Caption;
    QString Vinduestitel;
    QString HjaelpTitel;
};

// A row of the help-context table: the base, the offsets of the picture's six parts and the codes it
// applies to.
struct THelpContextInfo
{
    int Base;
    std::array<int, 6> Offsets;
    QStringList Koder;
};

// One opened module window of the history.
struct TBilledValgtInfo
{
    TfrmQ27Class FormKlasse;
};

class TBilledController
{
public:
    // Registers the form of a picture code with its menu caption; a code already registered keeps its
    // first form. A class without a picture code raises.
    static void RegistrerBillede(const QString &Kode, TfrmQ27Class FormKlasse, const QString &Caption,
        const QString &Vinduestitel = {}, const QString &HjaelpTitel = {});
    // Under the class's own picture code.
    template<class F>
    static void RegistrerBillede(const QString &Caption)
    {
        RegistrerBillede(BilledKodeAf(FormClass<F>()), FormClass<F>(), Caption);
    }

    // Puts the form of a code in place of its registration (a null class takes it away) and answers the
    // registration it replaced (no form class when there was none); GendanBillede puts that one back. Tests
    // show pictures of their own this way.
    static TBilledInfo ErstatBillede(const QString &Kode, TfrmQ27Class FormKlasse, const QString &Caption);
    static void GendanBillede(const TBilledInfo &Tidligere, const QString &Kode);

    // Rebuilds the main window's statement menu "&Opgørelse af regnskab" from the chosen task's codes:
    // a registered picture of the task gets its item, a group with none one disabled "dummy"; without
    // access to the accounts area every group and item is disabled.
    static void OpbygOpgoerelsesMenu(const QStringList &Opgavekoder);
    // The statement menu's items: activates the picture of the item and shows it.
    static void MenuKlik(QObject *Sender);
    // Activates the picture on the server, the user confirming its warnings; True when it may be shown
    // (also when the server refused the activation: the picture then opens with error 1702104).
    static bool AktiverBillede(const QString &Kode);
    // Shows the form of a picture code, opened after the current event; a code of no registered form
    // shows the server's next picture. Errors go to Fejlpanel while no picture form is current. A code
    // outside the statement menu raises.
    static void VisBilledform(const QString &Kode, TfmErrorPanel *Fejlpanel);
    // Asks the server for the next picture and shows it; a warning the user refuses leaves the picture
    // open where it is.
    static void VisNaesteBillede();
    // The server keeps per session the picture the user is on, and "N&æste" goes on from it: a session made
    // anew (a reconnect) marks the statement in use again while a picture is open, and is told the open
    // picture again, with the warnings the user accepted for it.
    static void GenaktiverAabentBillede();
    // Activates the picture and shows it; False when the activation was refused.
    static bool AabnBillede(const QString &Kode);
    static bool VisBilledeForForm(TfrmQ27Class FormKlasse);

    // The history of the module windows the main window opened.
    static void TilfoejHistorik(TfrmQ27Class FormKlasse);
    static void NulstilHistorik();
    static void RydHistorik();
    static void ForrigeBillede();
    static void NaesteBillede();
    static bool KanGaaTilbage();
    static bool KanGaaFrem();
    static QList<TfrmQ27Class> Historik();

    // The codes that may be shown: those of the last statement menu's layout and the analysis codes.
    static QStringList MenuKoder();
    static const TBilledInfo *FindBillede(const QString &Kode);
    // The row of the help-context table that holds the code; null when none does.
    static const THelpContextInfo *FindHjaelpKontekst(const QString &Kode);
    // The name of a code's menu item ("mniK_AE" for KÆ) and the code of an item's name.
    static QString MenuNavn(const QString &Kode);
    static QString KodeAfMenuNavn(const QString &Navn);
    static QString BilledKodeAf(TfrmQ27Class FormKlasse);

private:
    TBilledController() = default;
    static TBilledController &Instans();

    // Opens the pending form class as the main window's module window and updates it.
    void AabnVentende();
    void OpdaterBilledform();
    // Where a picture's error is shown: the open picture's panel, else the one the controller was given.
    TfmErrorPanel *BilledFejlPanel() const;
    // Back to the task selection after the server ended the statement (error 1701002).
    void TilbageTilOpgavevalg();
    bool Gaa(int Fra, int Til);

    QMap<QString, TBilledInfo> FRegistrering; // by upper-case code
    QStringList FMenuKoder;
    QString FAktuelKode;
    QPointer<TfrmOpgorelseBilledeSuper> FAktuelBilledform;
    QPointer<TfmErrorPanel> FFejlpanel;
    TfrmQ27Class FVentendeKlasse;
    bool FAktiveret = true;
    // The picture last activated and the warnings accepted for it.
    QString FAktiveretKode;
    int FAccepteredeAdvarsler = 0;
    std::vector<TBilledValgtInfo> FHistorik;
    int FHistorikIndeks = 0;
    bool FNavigerer = false;
    // The unregistered codes passed over while one opening asks the server for the next picture.
    QStringList FOversprungne;
    int FVisDybde = 0;
};
