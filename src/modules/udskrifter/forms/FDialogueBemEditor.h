#pragma once

// Declares TfrmDialogueBemEditor, "Editor -": the text of a remark of an ordered printout, a document of
// the document-composition tool, edited in that tool and sent back on OK. A line of the remarks overview
// shows its own fields above the document, saved with the overview's save; a remark of a budget printout
// section shows the document only.

#include <functional>
#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TBemerkningDialogueStateCO;
class TBemerkningerOversigtStateCO;
class TDokumentvaerktoej;
class TKOVEditSession;
class TKOVObjectController;
class TKOVPersistentObjectController;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27Panel;
class TUdskriftsBestilValgStateCO;
class TfmErrorPanel;

class TfrmDialogueBemEditor : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int EditorHelpContext = 90104000;
    // The overview's save of the header: the view it is made in and the warning it accepts.
    static constexpr int GemVisning = 2;
    static constexpr int AccepteretAdvarsel = 1902013;
    // The error shown when the tool cannot open the document.
    static constexpr int KanIkkeAabne = 1901500;

    Q_INVOKABLE explicit TfrmDialogueBemEditor(QWidget *Owner = nullptr);
    ~TfrmDialogueBemEditor() override;

    // The editor for a line of the remarks overview, modal; editable only with Redigerbar. Raises
    // EIngenAdgang "Du har ikke adgang til dette billede" for a user above type 90 outside 425 to 440,
    // before any work file is touched.
    static void Vis(QWidget *Owner, TBemerkningerOversigtStateCO *Oversigt, bool Redigerbar);
    // The editor for the remark of a budget printout's line, belonging to the budget task OpgaveId and
    // the column set-up KolonneopstillingId.
    static void VisBudget(QWidget *Owner, TUdskriftsBestilValgStateCO *Valg, const QString &OpgaveId,
        const QString &KolonneopstillingId, bool Redigerbar);
    static void KontrollerAdgang();

    void HentBemerkning(TBemerkningerOversigtStateCO *Oversigt);
    void HentBudgetBemerkning(
        TUdskriftsBestilValgStateCO *Valg, const QString &OpgaveId, const QString &KolonneopstillingId);
    void SetRedigerbar(bool Redigerbar) { FRedigerbar = Redigerbar; }
    bool Redigerbar() const { return FRedigerbar; }
    bool GemtOk() const { return FGemtOk; }
    // The id a budget remark's text is sent with: "kolops:" and the set-up for printout 730 and the
    // set-up's section of 700, "opg:" and the task for the other sections of 700 and for 710, else empty.
    QString BudgetBemerkningId() const;
    void OpdaterKontroller();

    void btnOKClick();
    void reject() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmEditor = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniKontrolleroversigt = nullptr;
    QAction *mniNotater = nullptr;
    QAction *mniHjaelpMenu = nullptr;
    QAction *mniHjaelpOmraade = nullptr;
    QAction *mniHjaelpEditor = nullptr;
    QAction *mniOm = nullptr;

    TQ27Panel *panvalg1 = nullptr;
    TQ27ObjectEdit *edAktiv = nullptr;
    TQ27ObjectNumEdit *edRekkefolge = nullptr;
    TQ27ObjectEdit *edBemerkNavn = nullptr;
    TQ27ObjectDateEdit *edDatoFra = nullptr;
    TQ27ObjectDateEdit *edDatoTil = nullptr;
    TQ27ObjectEdit *ed12mdr = nullptr;
    // Where the document stands while the tool edits it.
    QFrame *WebBrowser1 = nullptr;
    QLabel *lblDokument = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuller = nullptr;
    TKOVPersistentObjectController *pocBemOversigt = nullptr;
    TKOVEditSession *esBemOversigt = nullptr;
    TKOVObjectController *pocValgState = nullptr;

protected:
    void Loaded() override;

private:
    // Shows the remark that Hent fetches, modally: the old remark file deleted first and last, the work
    // folder emptied on closing.
    void VisModal(bool Redigerbar, const std::function<void()> &Hent);
    void OpretMenuer();
    TBemerkningerOversigtStateCO *Oversigt() const;
    TUdskriftsBestilValgStateCO *Valg() const;
    void OpdaterCaption();
    // Writes the remark's document to a work file of its own and opens it in the tool.
    void VisDokument(TBemerkningDialogueStateCO *Bemerkning);
    void Naviger(const QString &Fil);
    // Ends the tool, which then writes "bemerkning.xml", and waits for that file.
    void LukVaerktoej();
    bool GemDokument(const QString &BemerkningId);
    void GemHoved();
    // A failed call's error in the panel (its object's when it carries none), else its message in a box.
    void VisKaldFejl(const std::exception &E, const TKOVError *Fejl, TKOVForretningsKlasse *Obj);
    void mniNotaterClick();
    void mniKontrolleroversigtClick();

    bool FRedigerbar = false;
    bool FGemtOk = true;
    // The server refused the last header save.
    bool FHovedIkkeGemt = false;
    int FBudgetBestillingsnr = 0;
    QString FOpgaveId;
    QString FKolonneopstillingId;
    QString FDokumentFil;
    std::unique_ptr<TDokumentvaerktoej> FVaerktoej;
};
