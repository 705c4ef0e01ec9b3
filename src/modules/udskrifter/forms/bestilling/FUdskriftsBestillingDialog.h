#pragma once

// Declares TfrmUdskriftsBestillingDialog, "Udskrifter - Budget" and its follow-up twins: the printout order
// of the current property's budget (700), budget follow-up (710) or economic follow-up (730). Editions are
// chosen, saved under a name and deleted; the lines of the printout are chosen in a tree; the printout is
// shown or printed as PDF or exported as CSV; the sections' remarks are opened, edited and deleted.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TBudgetOpgaveStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TQ27ObjectCheckBox;
class TQ27ObjectComboBox;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27ObjectRadioGroup;
class TQ27TreeGrid;
class TUdskriftsBestilStateCO;
class TUdskriftsBestilValgStateCO;
class TfmErrorPanel;

class TfrmUdskriftsBestillingDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 6020600;
    static constexpr int HelpContextOekonomi = 6040000;
    static constexpr int Budget = 700;
    static constexpr int Budgetopfoelgning = 710;
    static constexpr int Oekonomiopfoelgning = 730;
    // The server's texts.
    static constexpr int IkkeGemt = 1875001;
    static constexpr int UdgaveNavn = 1875002;
    static constexpr int IngenOpgave = 1875004;
    static constexpr int BeregnetKolonne = 1875007;
    static constexpr int SletBemaerkningSpoergsmaal = 1875008;
    static constexpr int UdlaesSpoergsmaal = 1875011;
    // The section whose remark belongs to the column set-up in the budget printout.
    static constexpr int OpsaetningsAfsnit = 61;

    // The budget screens' printout order (TBestilBudgetUdskrift): an instance made with its owner, then Aabn.
    Q_INVOKABLE explicit TfrmUdskriftsBestillingDialog(QWidget *Owner = nullptr);
    ~TfrmUdskriftsBestillingDialog() override;

    // Sets the mode and the screen's choices, shows the dialog modally and answers whether a heading was
    // edited (the budget screens refresh then).
    Q_INVOKABLE bool Aabn(int BestillingsNummer, bool KasseOmsaetning, bool ForventetResultat, bool InternOpstilling);
    // The same from code that may include the dialog; Aendret receives the headings-changed flag.
    static void Vis(bool &Aendret, bool Genberegn, bool &Flag, int BestillingsNummer, bool KasseOmsaetning,
        bool ForventetResultat, bool InternOpstilling);

    // Mode, layout and first loading, before the dialog is shown.
    void Indret(int BestillingsNummer, bool KasseOmsaetning, bool ForventetResultat, bool InternOpstilling);
    void Initialiser();

    int BestillingsNummer() const { return FBstNr; }
    TUdskriftsBestilStateCO *AktuelBestilling();
    TKolonneOpstillingStateCO *Overskriftsholder() const;
    bool Genberegn() const { return FGenberegn; }
    const QString &KolonneOpsaetningId() const { return FKolonneOpsaetningId; }

    // The commands.
    bool GemSom();
    void SletUdgave();
    void DanUdskrift(bool Udskriv);
    // Writes the printout to a PDF file the user names; nothing when he cancels.
    void GemSomPdf(const QByteArray &Pdf);
    void UdlaesTilExcel();
    void Fortryd();
    void UpdateControlStates() override;

    // The lines (FUdskriftsBestillingDialogLinier.cpp).
    TKOVObjectList *BestillingsLinier() const;
    void VisLinier();
    void GenvisLinier();
    bool LinieKanVaelges(const TUdskriftsBestilValgStateCO *Linie) const;
    void FravaelgUtilladte(TKOVObjectList *Liste) const;
    void OpdaterTekstInternBrug();
    void FoldLinier(bool Alle);
    bool BemaerkningTilgaengelig(const TUdskriftsBestilValgStateCO *Linie) const;
    bool KanSletteBemaerkning() const;
    void VisBemaerkning();
    void RedigerBemaerkning(
        TUdskriftsBestilValgStateCO *Linie, const QString &OpgaveId, bool Redigerbar, const QString &OpsaetningId);
    void SletBemaerkning();
    TUdskriftsBestilValgStateCO *AktuelLinie() const;

    QLabel *laTop = nullptr;
    QLabel *laOpgaveElKolonneOps = nullptr;
    QComboBox *olcmbUdgaver = nullptr;
    QPushButton *btnGemSom = nullptr;
    QRadioButton *rbVisAlle = nullptr;
    QRadioButton *rbUdvalgte = nullptr;
    TQ27TreeGrid *otgAfsnit = nullptr;
    QScrollArea *sbValg = nullptr;
    QGroupBox *gbUdskrivesFor = nullptr;
    QLabel *laKolonneOpsNavn = nullptr;
    QGroupBox *ogbBudgetOpgave = nullptr;
    QLabel *laKolonne = nullptr;
    TQ27ObjectComboBox *ocmbKolonne = nullptr;
    QLabel *laAlternativTitel = nullptr;
    QLabel *laStedTitel = nullptr;
    QLabel *laPeriodeTitel = nullptr;
    QLabel *laAlternativ = nullptr;
    QLabel *laSted = nullptr;
    QLabel *laPeriode = nullptr;
    QGroupBox *gbForside = nullptr;
    TQ27ObjectRadioGroup *orgOverskrift = nullptr;
    TQ27ObjectRadioGroup *orgUnderoverskrift = nullptr;
    TQ27ObjectEdit *oedOverskrift = nullptr;
    TQ27ObjectEdit *oedUnderOverskrift = nullptr;
    QGroupBox *gbGenerelt = nullptr;
    TQ27ObjectCheckBox *ocbTekstInternBrug = nullptr;
    QLabel *laTilInternBrug = nullptr;
    TQ27ObjectCheckBox *ocbbelobSortHvid = nullptr;
    TQ27ObjectCheckBox *ocbUdkast = nullptr;
    TQ27ObjectCheckBox *ocbDuplex = nullptr;
    TQ27ObjectCheckBox *ocbSideHoved = nullptr;
    TQ27ObjectCheckBox *ocbSideFod = nullptr;
    QLabel *laVirksomhedsform = nullptr;
    QLabel *laVirskomhedsform2 = nullptr;
    QGroupBox *gbBalance = nullptr;
    TQ27ObjectRadioGroup *ocbBalance = nullptr;
    QGroupBox *gbSpecifikation = nullptr;
    TQ27ObjectCheckBox *ocbMedKvantumPris = nullptr;
    TQ27ObjectCheckBox *ocbMedEksternIntern = nullptr;
    TQ27ObjectCheckBox *ocbSpecIHeleTusinder = nullptr;
    QLabel *laBagatel = nullptr;
    TQ27ObjectNumEdit *oneBagatelgraense = nullptr;
    QLabel *laUdskrivesIkke = nullptr;
    QLabel *laVisningsmode = nullptr;
    QComboBox *ocbVisningsmode = nullptr;
    QLabel *lbMdOpstilling = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnExcel = nullptr;
    QPushButton *btnUdskrifterOversigt = nullptr;
    QPushButton *btnVis = nullptr;
    QPushButton *btnUdskriv = nullptr;
    QPushButton *btnLuk = nullptr;

    QAction *mniSletBemaerkning = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisAlleUdvalgte = nullptr;
    QAction *mniFoldLinie = nullptr;
    QAction *mniFoldAlle = nullptr;
    QAction *mniOversigt = nullptr;
    QAction *mniGemSom = nullptr;
    QAction *mniSletUdgave = nullptr;
    QAction *mniHjaelpOmraade = nullptr;
    QAction *mniHjaelp = nullptr;
    QMenu *pmUdskriftsBestilling = nullptr;
    QAction *pmiSletBemaerkning = nullptr;

    TKOVObjectController *pocUdskriftBestil = nullptr;
    TKOVObjectController *pocUdskriftBestilValg = nullptr;
    TKOVObjectController *pocKolonneBestilling = nullptr;
    TKOVEditSession *esUdskriftBestil = nullptr;

    // Closing asks 1875001 while the order holds unsaved changes.
    void done(int Result) override;

private:
    void OpretMenuer();
    void OpretTrae();
    void IndretLayout(bool KasseOmsaetning);
    // The settings pane scrolls only up and down: it takes the width of its content.
    void TilpasValgBredde();
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void InitKolonneOpsaetning();
    void InitBudgetopfoelgning();
    void IndlaesUdgaver();
    TUdskriftsBestilStateCO *VaelgUdgave();
    void VisBestilling(TUdskriftsBestilStateCO *Bestilling);
    void BestillingSkiftet();
    void VisKolonneOplysninger(TUdskriftsBestilStateCO *Bestilling);
    void FyldKombobokse();
    void SaetOverskriftsholder(TKolonneOpstillingStateCO *Kolonne);
    TKolonneOpstillingStateCO *FindKolonne(int KolonneNr) const;
    bool validateAktuelKolonne(bool Gemmer);
    void ForberedUdskrift(TUdskriftsBestilStateCO *Bestilling);
    void SaetTekstInternBrug(bool Aktiv);
    QString IndstillingsNoegle() const;
    bool MaaLukke();

    int FBstNr = 0;
    bool FForventetResultat = false;
    bool FKasseOmsaetning = false;
    bool FGenberegn = true;
    int FOpstilling = 1;
    TKOVObjectList *FUdgaver = nullptr;
    TKOVObjectList *FLinier = nullptr;
    TKOVObjectList *FKolonner = nullptr;
    TBudgetOpgaveStateCO *FOpfoelgningsOpgave = nullptr;
    // The heading holder of modes 710 and 730, made by the dialog.
    TKolonneOpstillingStateCO *FEgenKolonne = nullptr;
    QString FKolonneOpsaetningId;
    bool FOpsaetningAaben = false;
    QString FHuskUdgave;
    bool FOverskriftRettet = false;
    bool FOverskriftAendret = false;
    QString FOverskriftVedIndgang = QStringLiteral("initial");
    QString FUnderoverskriftVedIndgang = QStringLiteral("initial");
    bool FLukker = false;
};
