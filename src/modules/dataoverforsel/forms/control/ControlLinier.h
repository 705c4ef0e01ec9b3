#pragma once

// The posting lines of the Control screens' lower grid, which both the e-invoice step and the ready-to-link
// step correct, add, delete and save one by one: a line is saved through the cash book's save when its row is
// committed, the server's questions about the period's states are put to the user, and a saved line is split
// by the account link of its account. The screens' commands on their lines ("N&y postering", "&Slet
// postering", "Fortryd", "A&cc. advarsler", "F&ind") are the same on both.

#include <functional>
#include <memory>
#include <optional>

#include <QHash>
#include <QList>
#include <QString>

#include "controls/Q27Dialog.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_decl.h"
#include "modules/main/TabtSvar.h"

class QAction;
class QColor;
class QCloseEvent;
class QMenu;
class QMenuBar;
class QWidget;
class TControlFakturaDetailStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVDate;
class TKOVObjectController;
class TKOVObjectListCtrl;
class TKOVObjectList;
class TKontoKoblingController;
class TOpfriskParamCO;
class TPosteringError;
class TQ27Grid;
class TfmErrorPanel;

class TControlLinier
{
public:
    // Skaerm owns the grid, its edit session and error panel; the handling takes over the session's commit
    // and error events.
    TControlLinier(QWidget *Skaerm, TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel);
    ~TControlLinier();
    TControlLinier(const TControlLinier &) = delete;
    TControlLinier &operator=(const TControlLinier &) = delete;

    // Recomputes the screen's sum after the lines changed.
    std::function<void()> OpdaterSum;
    // The list the lines of the grid come from, which takes the coupled lines of an account link; null
    // shows the grid's own list.
    std::function<TKOVObjectList *()> Linieliste;
    // A new line's defaults before it is inserted (Foerste: the grid held no lines).
    std::function<void(TControlFakturaDetailStateCO *Ny, bool Foerste)> NyLinie;
    // Whether the user may change lines now; by default whether the property is not opened for reading only.
    std::function<bool()> MaaRette;
    // The lines of the screen's step as the server holds them now, as values; raises when they cannot be
    // read. A new line whose save lost its answer is looked for among them.
    std::function<kasseregistrering::ControlFakturaDetailStateArray()> LinierPaaServer;

    static bool ErSpoergsmaal(int Kode);
    // An error with something to show: a single error, or a list that is not empty.
    static bool HarPunkter(const TKOVError *Fejl);
    // Whether the property is opened for reading only (or no one is logged on).
    static bool Laeseadgang();

    // The line grid's columns: the e-invoice step's, or the ready-to-link step's with the link number and the
    // payment code, which the screen fills itself at the design indexes below, and a comment column last.
    static void TilfoejKolonner(TKOVObjectListCtrl *Grid, bool KlarTilLink);
    static constexpr int BilagKolonne = 1;
    static constexpr int BeKolonne = 2;
    // The line grid after its columns: editable rows committed as they are left, no empty line, the pickers'
    // columns light blue, Graa's columns grey, a line in error in red.
    static void OpsaetGrid(
        TQ27Grid *Grid, TKOVObjectController *Controller, std::function<bool(const QString &Egenskab)> Graa);
    // The comment column of a grid of the Control screens in its symbol font; with Farve the column's colour
    // for the object's archive comment and e-invoice note.
    static void KommentarKolonne(TQ27Grid *Grid);
    static void KommentarFarve(const QString &Kommentar, const QString &Note, QColor &Baggrund, QColor &Tekst);
    // The sum of the amounts of the grid's lines, of those Med takes where it is given.
    double Sum(const std::function<bool(const TControlFakturaDetailStateCO *)> &Med = {}) const;

    TControlFakturaDetailStateCO *AktuelLinie() const;
    TKontoKoblingController *Koblinger() const { return FKoblinger.get(); }

    // Saves the line as the cash book does; a question the user declines undoes the edit. False when the
    // line was not stored. A new line whose answer was lost counts as stored when the server holds it, and
    // is not sent again before that is known.
    bool GemLinie(TControlFakturaDetailStateCO *Linie);
    // The questions of a save in order, each asked unless an earlier answer already accepted it; true
    // when all were answered Yes (the line then carries their sum).
    bool BekraeftSpoergsmaal(TControlFakturaDetailStateCO *Linie, TPosteringError *Spoergsmaal);
    // The saved line split by the account link of its account and date: the coupled lines are stored
    // first and the line deleted after them; when one cannot be stored, those stored are deleted again
    // and the line stays. A deletion the server cannot be reached for is made before the next save.
    void UdvidKobling(TControlFakturaDetailStateCO *Linie);
    // Deletes a stored line on the server (then on the client); the server's questions are put to the user
    // and a Yes deletes again; a repeat after a lost connection finds it gone and counts as deleted, as does
    // a line already gone when MaaskeSlettet. False with the refusal shown.
    bool SletPaaServer(TControlFakturaDetailStateCO *Linie, bool MaaskeSlettet = false);
    // Stores a typed line first; false when it cannot be stored (the screen then stays).
    bool GemTastetLinie();

    // The commands on the lines, each only while the line grid has the focus where the screens say so.
    bool KanOprette() const;
    void NyPostering();
    bool KanSlette() const;
    void SletPostering();
    void Fortryd();
    void AccepterAdvarsler();
    void Find(const TOpfriskParamCO *Parametre);
    // The account card of the current line, while the line grid has the focus.
    void VisKontokort();
    // The account card for another object where the screen has one in focus; true when it showed one.
    std::function<bool()> AndetKontokort;
    // The account and VAT-rate pickers on the current line: the choice goes in as typed and is saved when
    // the row is left.
    void VaelgKonto();
    void VaelgMomssats();
    // The machine-learning details of the current line's prediction.
    void VisKonteringsdetaljer(bool KunLinien);
    // The comment of the current line, when it has one.
    void VisKommentar();
    // The comment of another object where the screen has one in focus; true when that grid has the focus.
    std::function<bool()> AndenKommentar;
    // A click in Grid's comment column shows the comment of the object clicked.
    static void KommentarVedKlik(TQ27Grid *Grid, std::function<void()> Vis);
    // The prediction of another object where the screen has one in focus.
    std::function<std::optional<QString>()> AndenPrediction;

    // The screens' items of these commands, in the screen's "&Rediger" and "&Funktioner" menus and the line
    // grid's pop-up menu; Parametre gives the run's parameters when "F&ind" is chosen.
    struct TKommandoer
    {
        QAction *mniNyPostering = nullptr;
        QAction *mniSletPostering = nullptr;
        QAction *mniFortryd = nullptr;
        QAction *mniFind = nullptr;
        QAction *mniAccAdvarsler = nullptr;
        QAction *mniVisKontokort = nullptr;
        QAction *mniKontoplan = nullptr;
        QAction *mniMomssatser = nullptr;
        QAction *mniKonteringsdetaljer = nullptr;
        QAction *mniVisKommentar = nullptr;
    };
    TKommandoer OpretKommandoer(QMenu *Rediger, QMenu *Vis, QMenu *Funktioner, QMenu *Popup,
        std::function<const TOpfriskParamCO *()> Parametre);

private:
    void Opdater();
    TKOVObjectList *Liste() const;
    // The list the grid is shown from takes the grid's lines, new ones included.
    void TagGridetsLinier();
    // The line the server stored after Foer for a new line whose save lost its answer, taken over by the line:
    // false when the server holds none, or when the lines could not be read (Laest false, the error shown).
    bool FindTabtGemning(TControlFakturaDetailStateCO *Linie, bool &Laest, const TabtSvar::TFoerGemning &Foer);
    // What the screen holds was stored before a save begins.
    TabtSvar::TFoerGemning KendtFoerGemning() const;
    // Deletes the coupled lines of a split that was undone while the server could not be reached; false
    // while some remain.
    bool RydOpIKoblinger();

    QWidget *FSkaerm;
    TQ27Grid *FGrid;
    TKOVEditSession *FSession;
    TfmErrorPanel *FPanel;
    std::unique_ptr<TKontoKoblingController> FKoblinger;
    // The saved line whose account link is yet to be applied, with a reference.
    TControlFakturaDetailStateCO *FUdvid = nullptr;
    // The new lines whose save lost its answer, not yet found on the server or missed there, by id, with what
    // the server held when the save began.
    QHash<QString, TabtSvar::TFoerGemning> FUafklarede;
    // Coupled lines of an undone split, stored or perhaps stored, still to be deleted; with a reference.
    QList<TControlFakturaDetailStateCO *> FOprydning;
    bool FUdvider = false;
};

// The rule screens the Control screens open from their "&Funktioner" menu: "Kontering kundesegmenter",
// "Leverandør, mellemregning", "Varetekst individuel  (&Y)" and "Bilagskontering, regler".
void TilfoejRegelskaerme(QWidget *Skaerm, QMenu *Funktioner);

// The account card of a posting of the Control screens: its account and codes, in the period the task choice
// gives its date.
void VisControlKontokort(QWidget *Skaerm, const TKOVDate *Dato, int Grundkonto, int Specifikation, QChar VirkPrivat,
    QChar Person, int Sted, int Produktionsgren);

// The base of the two Control line screens: their line handling, their menus and their closing, which stores a
// typed line first and stays open when it cannot be stored.
class TfrmControlLinieDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmControlLinieDialog(QWidget *Owner = nullptr);
    ~TfrmControlLinieDialog() override;

    // Escape leaves as the screen's own way out does: a typed line is stored first.
    void reject() override;

    QMenuBar *mnMain = nullptr;
    QMenu *pmDetail = nullptr;
    TControlLinier::TKommandoer Kommandoer;

protected:
    struct TMenuer
    {
        QMenu *Rediger = nullptr;
        QMenu *Vis = nullptr;
        QMenu *Funktioner = nullptr;
    };

    // The line handling of the built grid, its edit session and error panel.
    TControlLinier *OpretLinier(TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel);
    // The menus with the line commands; the screen adds its own items, then FuldfoerMenuer the rule
    // screens, "&Opsætning" and "&Hjælp".
    TMenuer OpretLinieMenuer(std::function<const TOpfriskParamCO *()> Parametre);
    void FuldfoerMenuer(const TMenuer &Menuer, const QString &HjaelpTekst, int HelpContext);
    // Stores a typed line and closes with Resultat; false, and open, when the line cannot be stored.
    bool Luk(int Resultat);
    // The document of the current invoice or archive document beside the screen; without an address the
    // viewer keeps what it shows.
    void VisDokument(const QString &Url);
    // Alt+F6 gives the keyboard to the document viewer.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

    std::unique_ptr<TControlLinier> FLinier;

private:
    bool FLukker = false;
    bool FViserDokument = false;
};

// The comment dialog of a posting or document with a comment symbol: its voucher number, the archive's
// comment and the e-invoice note.
void VisControlKommentar(const QString &Symbol, int Bilag, const QString &Kommentar, const QString &Note);
