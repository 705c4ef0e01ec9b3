#pragma once

// The dialog "Konter bankdata": a bank statement file read through the property's active bank-data
// set-up and its import filter, an account proposed for every bank line from the set-up's text-to-account
// rules, corrected and ticked by the user, and the ticked lines handed back in file order with the link
// of the set-up (account, payment type, filter) for the transfer into the cash book. It creates no
// posting itself.

#include <QString>
#include <QStringList>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TBankdataKassepostCO;
class TBankdataSammenhaengStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TTilknytSammenhaengCO;
class TfmErrorPanel;

class TfrmKonterBankdata : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70112100;
    // Several rules match a line; a ticked line with several is transferred only when the user agrees;
    // the lines shown were made with the set-up before it changed; what the dialog is for.
    static constexpr int ErrFlereForslag = 1613023;
    static constexpr int SpmOverfoerFlereForslag = 1613024;
    static constexpr int AdvOpsaetningAendret = 1613026;
    static constexpr int MsgVejledning = 1613027;
    // The design index of the unbound "Gem linie til" column.
    static constexpr int GemKolonne = 9;

    Q_INVOKABLE explicit TfrmKonterBankdata(QWidget *Owner = nullptr);
    ~TfrmKonterBankdata() override;

    // Shows the dialog modally. After "Ov&erfør" the ticked lines, each with one reference, in file order,
    // and in Kobling a new link of the set-up; after a cancel null and no link. The caller owns both.
    static TKOVObjectList *KonterBankdata(QWidget *Owner, TTilknytSammenhaengCO *&Kobling);

    // The commands, as their menu items run them.
    void HentBankfil();
    // Reads the file at Sti through the set-up's filter into the lines shown; the set-up keeps its folder.
    void LaesFil(const QString &Sti);
    void VaelgKontoforslag();
    // "Opsæt bankdata...": the set-up chosen becomes the active one; "Kobling mellem tekst og konto...":
    // the active set-up's rules. Either warns that lines shown were proposed with what was before.
    void OpsaetBankdata();
    void TekstTilKonto();
    void RetKildefil();
    // Stores the lines to remember as rules of the set-up; false (the error in the panel) when refused.
    bool GemValgte();
    void Overfoer();
    void VisKontokort();
    void Regnemaskine();

    // Proposes the accounts of the rules (in their order) to the lines that have a date and an amount:
    // a rule matches a line whose text holds the rule's, the letters a-z compared in upper case. One
    // match gives its account; more leave the line without account and, unless it has an error, give it
    // the error of several proposals. No rules change nothing.
    static void MatchRegler(TKOVObjectList *Linier, TKOVObjectList *Regler);

    // The held set-up, asking the server (or the user, when the server has none) on first need.
    TBankdataSammenhaengStateCO *AktivSammenhaeng();
    TBankdataSammenhaengStateCO *Sammenhaeng() const { return FSammenhaeng; }
    // The lines shown, in grid order.
    TKOVObjectList *Linier() const;
    TBankdataKassepostCO *AktuelLinie() const;
    TKOVObjectList *Huskes() const { return FHuskes; }
    int AntalAtOverfoere() const { return FAntalAtOverfoere; }
    const QString &Filnavn() const { return FFilnavn; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmKonterBankdata = nullptr;
    QToolBar *tbKonterBankdata = nullptr;
    TQ27Grid *grPosteringer = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnAnnuller = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVObjectController *pocMain = nullptr;

    QAction *mniHentBankfil = nullptr;
    QAction *mniOpsaetBankdata = nullptr;
    QAction *mniTekstTilKonto = nullptr;
    QAction *mniVaelgKontoforslag = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniRetKildefil = nullptr;
    QAction *mniGemValgte = nullptr;
    QAction *mniOverfoer = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniAnnuller = nullptr;
    QAction *tbHentBankfil = nullptr;
    QAction *tbOpsaetning = nullptr;
    QAction *tbKontoplan = nullptr;

private:
    void OpretMenu();
    void OpretKolonner();
    // The account proposals of the set-up's rules on the lines shown.
    void ForeslaaKonti(TKOVObjectList *Linier);
    void TaelOverfoeres();
    // The account-entry rule: a line given an account has it as its one match and is ticked.
    // "&Kontoplan...": the chosen account on the current line, then the rule of a typed account.
    void mniKontoplanClick();
    void KontoIndtastet(TBankdataKassepostCO *Linie);
    void VisLiniensFejl();
    void AdvarOpsaetningAendret();
    bool KanRettes(const TBankdataKassepostCO *Linie) const;

    TBankdataSammenhaengStateCO *FSammenhaeng = nullptr;
    QString FFilnavn;
    TKOVObjectList *FHuskes = nullptr;
    // The ids of the link's rules the lines were matched with: a rule alike among them is not one a lost save left.
    QStringList FKendteRegler;
    int FAntalAtOverfoere = 0;
};
