#pragma once

// The data export's module window: the user picks or makes an export template, gives it an export filter,
// chooses the data sets, the accounts and the period, saves it, and has the server build the files, which
// this screen writes into a folder the user chooses or the server mails. The debit/credit export opens
// from here.

#include <functional>
#include <memory>

#include <QSet>
#include <QString>
#include <QStringList>

#include "controls/Q27Form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class TExportFilterStateCO;
class TKOVDate;
class TKOVEditSession;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TMultiError;
class TQ27ControlBar;
class TQ27DateEdit;
class TQ27KontoNrEdit;
class TQ27ObjectCheckBox;
class TQ27ObjectEdit;
class TQ27ObjectRadioGroup;
class TQ27Panel;
class TQ27SpeedButton;
class TUdlaesDataStateCO;
class TUdlaesSkabelonStateCO;
class TfmErrorPanel;

class TfrmUdlaesData : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7090000;
    // The template holds changes that are not saved.
    static constexpr int FejlIkkeGemt = 1507001;
    // One mailed file: the run's text and the file's name.
    static constexpr int InfoMailSendt = 1507002;
    // One written file: its full path.
    static constexpr int InfoFilGemt = 1507003;
    // A template saved without an export filter.
    static constexpr int FejlIntetFilter = 1507107;

    Q_INVOKABLE explicit TfrmUdlaesData(QWidget *Owner = nullptr);
    ~TfrmUdlaesData() override;

    // What both export screens do with a run's answer. GemUdtraekIMappe asks for a folder (remembered in
    // Mappe) when an extract has lines and writes those into it, each written file shown as 1507003 in Panel
    // and each refused or failed one as an error naming it; VisMailResultat shows the run's errors, then
    // 1507002 per mailed file.
    static void GemUdtraekIMappe(const TKOVObjectList *Udtraek, QString &Mappe, TfmErrorPanel *Panel);
    static void VisMailResultat(
        const QString &Tekst, const QStringList &FilNavne, const TMultiError *Fejl, TfmErrorPanel *Panel);
    // The date of a period edit; null for an empty one or one whose text is no date.
    static const TKOVDate *PeriodeDato(TQ27DateEdit *Felt);
    // The task selection's period into the two edits (empty where it is unset), each written only when it
    // differs.
    static void VisOpgavePeriode(TQ27DateEdit *Fra, TQ27DateEdit *Til);
    // The run's errors as error lines, the panel not cleared.
    static void VisKoerselsFejl(const TMultiError *Fejl, TfmErrorPanel *Panel);
    // Runs an export call with the hourglass, once more after a re-created session, its refusal shown in
    // Panel; the run's error list goes into Fejl.
    static bool KaldKoersel(
        TfmErrorPanel *Panel, const std::function<void(TMultiError *&Fejl)> &Kald, std::unique_ptr<TMultiError> &Fejl);

    TUdlaesSkabelonStateCO *Skabelon() const;
    TExportFilterStateCO *Filter() const;
    const QString &Mappe() const { return FMappe; }

    // The close check: refused with 1507001 while the shown template holds changes.
    bool FormCloseQuery();
    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    void mniGemClick();
    void mniNyClick();
    void mniSletClick();
    void mniFortrydClick();
    // The template shown read again as the server holds it, what was typed undone.
    void LaesSkabelonIgen();
    void mniOpsaetningClick();
    void spDebetKreditClick();
    void VaelgSkabelon();
    void VaelgFilter();
    void UdlaesTilPC();
    void UdlaesTilMail();

    void SaetAktiv(bool On);
    void SaetPeriode();
    void VisKontointerval();
    void OpdaterKontointerval();
    // The property's export record with one reference for the caller; null when it has none or the
    // server refuses.
    TUdlaesDataStateCO *HentUdlaesData();
    // The export record naming the shown template, saved; null without a template or when the save fails.
    TUdlaesDataStateCO *GemUdlaesData();
    // The template of that id among those the district and property see (one reference for the caller), or
    // null.
    TUdlaesSkabelonStateCO *FindSkabelon(const QString &Id);
    // The one copy of the new template Sendt that the server may have stored among those (one reference for the
    // caller), or null.
    TUdlaesSkabelonStateCO *FindGemtSkabelon(TUdlaesSkabelonStateCO *Sendt);
    // The templates the district and property see, owned by the caller.
    TKOVObjectList *ListSkabeloner();

    QMenuBar *mmUdlaesData = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniGem = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniHentSkabelon = nullptr;
    QAction *mniHentFilter = nullptr;
    QAction *mniUdlaesMail = nullptr;
    QAction *mniUdlaesPC = nullptr;
    QAction *mniDebetKredit = nullptr;
    QAction *mniOpsaetning = nullptr;

    TQ27ControlBar *cbarUdlaes = nullptr;
    TQ27SpeedButton *tbNy = nullptr;
    TQ27SpeedButton *tbSlet = nullptr;
    TQ27SpeedButton *tbFortryd = nullptr;
    TQ27SpeedButton *tbGem = nullptr;
    TQ27SpeedButton *tbHentSkabelon = nullptr;
    TQ27SpeedButton *tbHentFilter = nullptr;
    TQ27SpeedButton *tbUdlaesMail = nullptr;
    TQ27SpeedButton *tbUdlaesPC = nullptr;
    TQ27SpeedButton *spDebetKredit = nullptr;

    TQ27Panel *panIndlaesDta = nullptr;
    QLabel *lbUdlaesskabelon = nullptr;
    TQ27ObjectEdit *edUdlaesskabelon = nullptr;
    QLabel *lbEksportfilter = nullptr;
    TQ27ObjectEdit *edEksportfilternavn = nullptr;
    QLabel *lbNiveau1 = nullptr;
    TQ27ObjectEdit *edNiveau1 = nullptr;
    QLabel *lbNiveau2 = nullptr;
    TQ27ObjectEdit *edNiveau2 = nullptr;
    QLabel *lbPeriode = nullptr;
    TQ27DateEdit *edPeriodeFra = nullptr;
    QLabel *lbPeriodeStreg = nullptr;
    TQ27DateEdit *edPeriodeTil = nullptr;
    QLabel *lbKontointerval = nullptr;
    TQ27KontoNrEdit *edKontonummerFra = nullptr;
    QLabel *lbKontoStreg = nullptr;
    TQ27KontoNrEdit *edKontonummerTil = nullptr;
    TQ27ObjectRadioGroup *rgRegnskabstype = nullptr;
    TQ27ObjectRadioGroup *rgSpec = nullptr;

    TQ27Panel *panPosteringer = nullptr;
    TQ27Panel *panRevision = nullptr;
    TQ27Panel *panKontoplan = nullptr;
    // The data sets, in the order of the screen: the postings' fifteen, the audit's six, the chart's one.
    QList<TQ27ObjectCheckBox *> FPosteringsFelter;
    QList<TQ27ObjectCheckBox *> FRevisionsFelter;
    TQ27ObjectCheckBox *cbKonEjdKontoPlan = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVEditSession *esMain = nullptr;
    TKOVPersistentObjectController *pocSkabelon = nullptr;
    TKOVPersistentObjectController *pocFilter = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenu();
    QWidget *OpretToolbar();
    void FormCreate();
    // The close check, a template and its saved export record: the record's id for a run.
    bool KoerselsData(QString &DataId);
    // Stores the value of the focused control into the template as an edit.
    void GemAktivtFelt();
    void pocSkabelonKOVChange();
    void pocFilterKOVChange();
    // The template's account edits hold Konto.
    static void VisKonto(TQ27KontoNrEdit *Felt, int Konto);
    static int KontoAf(TQ27KontoNrEdit *Felt, int Gammel);

    QString FMappe;
    // The ids of the templates the server listed as the last save of a new template began: none of them is the copy
    // that save may have stored.
    QSet<QString> FSkabelonerFoer;
};
