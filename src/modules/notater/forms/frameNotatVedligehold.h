#pragma once

// The editing of one note: its five text lines, its account, the work areas it is for, how long it is
// valid and its kind of accounts, and "Gem notat". Saving asks the server's warnings as questions; a
// declined warning of an older valid note on the account keeps both notes.

#include "controls/Q27Frame.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"

class QAction;
class QButtonGroup;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TNotatKaldParametreCO;
class TNotatStateCO;
class TQ27Grid;
class TQ27GroupBox;
class TQ27ObjectCheckBox;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TQ27RadioButton;
class TfmErrorPanel;

class TfmNotatVedligehold : public TframeQ27
{
    Q_OBJECT

public:
    // The warning of another valid note on the account: declining it keeps both notes.
    static constexpr int AndetGyldigtNotat = 1120009;
    static constexpr int SletSpoergsmaal = 1120011;
    // Initials of more than this many letters belong to users that only types 30 and up may overrule.
    static constexpr int KorteInitialer = 4;

    explicit TfmNotatVedligehold(QWidget *Parent = nullptr);
    ~TfmNotatVedligehold() override;

    // The frame refers to Parametre; its owner keeps them.
    void Initialiser(TfmErrorPanel *Fejlpanel, TNotatKaldParametreCO *Parametre);
    // Refreshes a stored note from the server and makes it (or nothing) the current note; a new note
    // is ticked for the parameters' work area.
    void VisNotat(TNotatStateCO *Notat);
    void OpdaterKontroller();
    // One send of Notat with Handling, its lost answer settled by reading the notes back (none of those the server
    // held before the save is the new one); a refusal goes up, the server's warnings stay on Notat's error.
    static void SendNotat(TNotatStateCO *Notat, notater::Handlinger Handling, TNotatKaldParametreCO *Parametre);
    // Saves Notat with Handling (GEM, or ACCEPTER to accept), asking each warning; true when it was
    // saved. A refusal is shown in Fejlpanel.
    static bool GemNotat(
        TNotatStateCO *Notat, notater::Handlinger Handling, TNotatKaldParametreCO *Parametre, TfmErrorPanel *Fejlpanel);
    // "Gem notat": the text row and the edits committed, then saved.
    bool GemAktuelNotat();
    // The edits undone: a stored note shown again, a new one dropped.
    void Fortryd();
    void VaelgKontoTilNotat();
    // A new note's account, once taken, shows its name from the chart of accounts.
    void VisKontoTekst();
    // Deletes the current note after the question; true when it was deleted.
    bool SletNotat();

    TNotatStateCO *AktuelNotat() const;
    bool HarAendringer() const;
    // The rules of the note and the right allow editing.
    bool KanRedigeres() const { return FKanRedigeres; }
    // The owner's own condition for editing (the list following the current row): false disables.
    void SetRedigeringTilladt(bool Value);
    // The next VisNotat keeps what the error panel shows.
    void BevarFejlpanel() { FBevarFejlpanel = true; }

    TQ27Grid *grTekster = nullptr;
    TQ27GroupBox *gbKonto = nullptr;
    TQ27ObjectKontoNrEdit *edKontonummerNotat = nullptr;
    TQ27ObjectEdit *edkontoTekst = nullptr;
    TQ27GroupBox *gbNotatTil = nullptr;
    TQ27ObjectCheckBox *cbKasseregistrering = nullptr;
    TQ27ObjectCheckBox *cbOpgoerelse = nullptr;
    TQ27ObjectCheckBox *cbFaerdiggoerelse = nullptr;
    TQ27ObjectCheckBox *cbAflevering = nullptr;
    TQ27GroupBox *gbGyldig = nullptr;
    TQ27RadioButton *rbDennePeriode = nullptr;
    TQ27RadioButton *rbDennePlusNaeste = nullptr;
    TQ27RadioButton *rbDennePlusFremtidige = nullptr;
    TQ27RadioButton *rbUdloebet = nullptr;
    TQ27GroupBox *gbRegnskabstype = nullptr;
    TQ27RadioButton *rbFaelles = nullptr;
    TQ27RadioButton *rbSkat = nullptr;
    TQ27RadioButton *rbDrift = nullptr;
    QPushButton *pbGemNotat = nullptr;
    QMenu *pmNotat = nullptr;
    QAction *mniKontoplan = nullptr;
    TKOVObjectController *pocNotat = nullptr;
    TKOVObjectController *pocLinie = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void VisValg();
    void SaetGyldighed(notater::NotatGyldigheder Gyldighed);
    void SaetRegnskabstype(notater::Regnskabstyper Type);
    void VisTekster();

    QButtonGroup *FGyldighedKnapper = nullptr;
    QButtonGroup *FTypeKnapper = nullptr;
    TNotatKaldParametreCO *FParametre = nullptr;
    TfmErrorPanel *FFejlpanel = nullptr;
    bool FKanRedigeres = false;
    bool FRedigeringTilladt = true;
    bool FBevarFejlpanel = false;
    bool FViserValg = false;
};
