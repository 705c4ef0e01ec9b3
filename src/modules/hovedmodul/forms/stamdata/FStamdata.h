#pragma once

// The module window "Stamdata": the master data of the current property. Its upper part, the fixed
// part, always shows the name, address, spouse, alternative address and the stamps; radio buttons below
// choose one of seven pages. What the user changes is saved when he leaves the page or the fixed part,
// and the main window's menus stay reduced to the task selection while the property's personal
// information is incomplete.

#include <array>
#include <functional>
#include <memory>

#include <QHash>

#include "controls/Q27Form.h"

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QStackedWidget;
class TKOVEditSession;
class TKOVPersistentObjectController;
class TKOVRealObjectController;
class TKOVRequestHandler;
class TQ27ControlBar;
class TQ27Edit;
class TQ27GroupBox;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27Panel;
class TQ27RadioButton;
class TQ27SpeedButton;
class TStamdataFasteDelStateCO;
class TfmEjendomsOplysninger;
class TfmErrorPanel;
class TfmKontor_Aftaler;
class TfmOpsaetninge_faktura;
class TfmPersonOplysninger;
class TfmTekst;
class TfmSupplerendeOplysninger;
class TSupplOplArbejdsblok;
class TSupplerendeOplysningerParamStateCO;
class TfrmMainForm;

class TfrmStamdata : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3040000;
    static constexpr int HelpContextFasteDel = 3040110;
    static constexpr int HelpContextSidevalg = 3040120;
    static constexpr int HelpContextStatus = 3040200;
    // The personal information is not complete.
    static constexpr int FejlPersonoplysninger = 1502001;
    // The save of the personal information without the owner's CPR number.
    static constexpr int FejlCprEjer = 1502002;
    // Leave the master data while the personal information is incomplete?
    static constexpr int SpoergForladStamdata = 1502003;
    // The framework's invalid CPR number, and the screen's own text for it.
    static constexpr int FejlUgyldigtCprnr = 5;
    static constexpr int FejlCprnr = 1502050;
    // A customer segment that cannot be combined with the others ticked, and a pair that excludes each other.
    static constexpr int FejlKundesegmentKombineres = 1502062;
    static constexpr int FejlKundesegmentUdelukket = 1502063;
    // The type of the customer segments the master data shows.
    static constexpr char KundesegmentType = 'K';
    // The transport's own text for a failure of the server.
    static constexpr int FejlUkendtServerfejl = 1003;
    // The menu masks of the main window: every module group, or only the task selection.
    static constexpr quint16 MaskeAlle = 0x3FFF;
    static constexpr quint16 MaskeOpgavevalg = 0x400;

    // The pages, in the order of their radio buttons.
    enum TSide {
        sdEjendomsoplysninger,
        sdKontorAftaler,
        sdPersonoplysninger,
        sdOpgavestyring,
        sdTekst,
        sdOpsaetningEfaktura,
        sdKundesegmenter,
        sdAntal
    };

    Q_INVOKABLE explicit TfrmStamdata(QWidget *Owner = nullptr);
    ~TfrmStamdata() override;

    TSide AktuelSide() const { return FAktuelSide; }
    TStamdataFasteDelStateCO *FasteDel() const;

    // Saves the fixed part when it has changes; False, with the error shown, when the save failed.
    bool GemFasteDel();
    // Saves the page in view; False, with the error shown, when the save failed.
    bool GemSide();
    // Undoes the changes of the fixed part and of the page in view since their last save.
    void Fortryd();
    // The close check, also asked by the main window before the program ends.
    bool FormCloseQuery();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void TilpasFejl(TKOVError *Error) override;
    void UpdateControlStates() override;

    QMenuBar *mmStamdata = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QMenu *mniStamdataMv = nullptr;
    QMenu *mniPeriodensData = nullptr;
    QMenu *mniSidsteAarsTal = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisInitDato = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniStamdataBeregninger = nullptr;
    QAction *mniISFordeling = nullptr;
    QAction *mniPeriodeBeregninger = nullptr;
    QAction *mniProduktionsoplysninger = nullptr;
    QAction *mniSelvangivelse = nullptr;
    QAction *mniRegnskaber = nullptr;
    QAction *mniInterntRegnskab = nullptr;
    QAction *mniSkatter = nullptr;
    QAction *mniNotaterOversigt = nullptr;
    QAction *mniKontrollerOversigt = nullptr;

    TQ27ControlBar *cbarStamdata = nullptr;
    TQ27SpeedButton *tbFortryd = nullptr;
    QLabel *lbFortryd = nullptr;

    TQ27Panel *panFastDel = nullptr;
    TQ27GroupBox *gbAdresse = nullptr;
    TQ27ObjectEdit *oedTitel = nullptr;
    // The bound name, which keeps "*" for a blank, is hidden; the visible edit shows blanks.
    TQ27ObjectEdit *oedNavn = nullptr;
    TQ27Edit *edNavn = nullptr;
    TQ27ObjectEdit *oedSupAdr = nullptr;
    TQ27ObjectEdit *oedGade = nullptr;
    TQ27ObjectEdit *oedGadeNr = nullptr;
    TQ27ObjectEdit *oedLandsByNavn = nullptr;
    TQ27ObjectEdit *oedPostNr = nullptr;
    TQ27ObjectEdit *oedByNavn = nullptr;
    TQ27ObjectEdit *oedAegtefaeldeNavn = nullptr;
    TQ27ObjectEdit *oedAegtefaeldeTitel = nullptr;
    TQ27GroupBox *gbAlternativAdresse = nullptr;
    TQ27ObjectEdit *oedAltNavn = nullptr;
    TQ27ObjectEdit *oedAltGade = nullptr;
    TQ27ObjectNumEdit *oedAltGadeNr = nullptr;
    TQ27ObjectEdit *oedAltLandsByNavn = nullptr;
    TQ27ObjectNumEdit *oedAltPostNr = nullptr;
    TQ27ObjectEdit *oedAltByNavn = nullptr;
    TQ27ObjectDateEdit *oedOpretDato = nullptr;
    TQ27ObjectEdit *oedOpretInit = nullptr;
    TQ27ObjectDateEdit *oedAjourDato = nullptr;
    TQ27ObjectEdit *oedAjourInit = nullptr;

    TQ27Panel *panSidevalg = nullptr;
    TQ27RadioButton *rbEjendomsoplysninger = nullptr;
    TQ27RadioButton *rbKontorAftaler = nullptr;
    TQ27RadioButton *rbPersonoplysninger = nullptr;
    TQ27RadioButton *rbOpgavestyring = nullptr;
    TQ27RadioButton *rbTekst = nullptr;
    TQ27RadioButton *rbOpsaetningEfaktura = nullptr;
    TQ27RadioButton *rbKundesegmenter = nullptr;
    TQ27Panel *panSide = nullptr;
    QStackedWidget *pcSider = nullptr;
    TfmEjendomsOplysninger *fmEjendomsOplysninger = nullptr;
    TfmKontor_Aftaler *fmKontor_Aftaler = nullptr;
    TfmPersonOplysninger *fmPersonOplysninger = nullptr;
    TfmTekst *fmTekst = nullptr;
    TfmOpsaetninge_faktura *fmOpsaetninge_faktura = nullptr;
    TfmSupplerendeOplysninger *fmOpgavestyring = nullptr;
    TfmSupplerendeOplysninger *fmKundesegmenter = nullptr;

    TQ27Panel *panStatus = nullptr;
    TQ27ObjectNumEdit *oedAabneKontroller = nullptr;
    TQ27ObjectNumEdit *oedAccepteredeKontroller = nullptr;
    TQ27ObjectNumEdit *oedFejlKontroller = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;

    TKOVEditSession *esFastedel = nullptr;
    TKOVPersistentObjectController *pocFasteDel = nullptr;
    TKOVPersistentObjectController *ocStatusOplysninger = nullptr;
    TKOVRequestHandler *reqIndlaesDataFastDel = nullptr;
    TKOVRequestHandler *reqFocusField = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    QMetaObject::Connection FFokusForbindelse;
    // "&Notater oversigt...": the notes of the completion for the task's end date.
    void VisNotater();
    // What the screen does with a page: its frame, its load, its save with what the screen adds
    // before and after it, and its undo. A page without a frame shows nothing and saves nothing.
    struct TSideHandlinger
    {
        QWidget *Ramme = nullptr;
        std::function<void()> Indlaes;
        // Loads every time the page is shown, not only the first time.
        bool IndlaesHverGang = false;
        std::function<bool()> Gem;
        std::function<void()> Fortryd;
        bool Indlaest = false;
    };

    void OpretMenu();
    QWidget *OpretToolbar();
    void OpretSider();
    void FormCreate();
    TfrmMainForm *Hovedvindue() const;
    TQ27RadioButton *Knap(TSide Side) const;

    void reqIndlaesDataFastDelKOVExecute();
    void IndlaesFasteDel();
    void IndlaesStatus();
    // Read only: the property is open for reading, or the farmer's type is above the screen's write level.
    // Nothing of the property can be typed then and nothing is saved.
    bool KunLaesning() const;
    // The fixed part read-only while the screen is, and the alternative address and the spouse's title
    // without the update right.
    void SaetFasteDelAdgang();
    // The mask of the main window's menus after the personal-information check.
    void SaetMenuMaske();

    // The click of a page's radio button: saves the page in view, then shows the clicked one.
    void SideKlik(TSide Side);
    void VisSide(TSide Side);
    // Checks the radio button of Side without running its click.
    void MarkerSide(TSide Side);
    bool GemSide(TSide Side);
    bool GemAlleSider();
    // After a failed save: the page to check again and the field of the first error to focus.
    void SaveFejlede();
    // A page's read or save that the server failed: the panel says so, and the screen goes on.
    void VisServerfejl();
    void reqFocusFieldKOVExecute();

    void FokusSkift(QWidget *Gammel, QWidget *Ny);
    void NavnRettet(const QString &Tekst);
    void NavnVist(const QString &Tekst);

    // Sets up a grid of supplementary information of the designation with the work block Blok; VedCommit
    // runs after a line was committed.
    void OpsaetSupplerende(TfmSupplerendeOplysninger *Ramme, int Betegnelse,
        TSupplerendeOplysningerParamStateCO *&Param, std::unique_ptr<TSupplOplArbejdsblok> &Blok,
        std::unique_ptr<TSupplOplArbejdsblok> NyBlok, std::function<void()> VedCommit);
    bool GemOpgavestyring();
    // The task-management grid: its parameters and work block, and whether a line was committed since the
    // page was last saved.
    TSupplerendeOplysningerParamStateCO *FOpgaveParam = nullptr;
    std::unique_ptr<TSupplOplArbejdsblok> FOpgaveBlok;
    bool FOpgaveLinieGemt = false;
    TSupplerendeOplysningerParamStateCO *FPersonParam = nullptr;
    std::unique_ptr<TSupplOplArbejdsblok> FPersonBlok;
    TSupplerendeOplysningerParamStateCO *FSegmentParam = nullptr;
    std::unique_ptr<TSupplOplArbejdsblok> FSegmentBlok;

    // The customer segments, read once: for each segment's reference number whether it cannot be combined
    // with other segments. Without them no segment rule applies.
    void IndlaesKundesegmenter();
    // Refuses the segment line about to be committed when its "J" may not stand beside the other lines' "J".
    void KontrollerKundesegment();
    QHash<int, bool> FKundesegmenter;
    bool FKundesegmenterIndlaest = false;

    std::array<TSideHandlinger, sdAntal> FSider;
    QButtonGroup *FSideKnapper = nullptr;
    TSide FAktuelSide = sdEjendomsoplysninger;
    TSide FGenvaelgSide = sdEjendomsoplysninger;
    bool FISideKlik = false;
    bool FIGem = false;
    bool FNavnSkifter = false;
    bool FMaaLukke = false;
};
