#pragma once

// "Afsnit og noter": which sections of an ordered printout, and which notes of each section, go into
// each edition A to J, at land, district or property level. Sections and notes, their numbers and texts
// are entered at land level only; below it only the inclusion flags change, never one the land fixed
// with "F" (of a section numbered above 90 it may). Every line reaches the server when its row is left.

#include <QChar>
#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;
class TAfsnitStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TNoteStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmAfsnitOgNoter : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 90105000;
    static constexpr int IngenAfsnit = 1904233;
    static constexpr int UdfyldBestilling = 1905100;
    static constexpr int UgyldigUdgave = 1905110;
    // How long the notes wait for the cursor in the sections to rest.
    static constexpr int NoteForsinkelse = 500;

    Q_INVOKABLE explicit TfrmAfsnitOgNoter(QWidget *Owner = nullptr);
    ~TfrmAfsnitOgNoter() override;

    // Opens the dialog modally for the order, edition and level ("L", "K" or "E"); everything changed is
    // saved while it is open.
    static void Vis(QWidget *Owner, int Bestillingsnummer, QChar Udgave, QChar Niveau);

    void Initialiser(int Bestillingsnummer, QChar Udgave, QChar Niveau);

    QChar Niveau() const { return FNiveau; }
    int HentetBestillingsnr() const { return FHentetBestillingsnr; }
    TAfsnitStateCO *AktueltAfsnit() const;
    TNoteStateCO *AktuelNote() const;

    // The commands.
    void FindBestillingUdgave();
    void NytAfsnit();
    void NyNote();
    void SletAfsnit();
    void SletNote();
    void Fortryd();
    void VisAjourfoering();
    void HentNoter();
    void OpdaterMenuer();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lbNavn = nullptr;
    QToolBar *tbAfsnitOgNoter = nullptr;
    QLineEdit *edBestillingsnr = nullptr;
    QLineEdit *edBestillingsTekst = nullptr;
    QLineEdit *edUdgave = nullptr;
    QLineEdit *edUdgaveTxt = nullptr;
    QPushButton *btnFindBestillingUdgave = nullptr;
    QRadioButton *rbAktuelUdgave = nullptr;
    QRadioButton *rbAlleUdgaver = nullptr;
    TQ27Grid *grAfsnit = nullptr;
    TQ27Grid *grNoter = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *pbAnnuller = nullptr;
    QTimer *timerNoter = nullptr;

    QAction *mmNyLinie = nullptr;
    QAction *mmSlet = nullptr;
    QAction *mmFortryd = nullptr;
    QAction *mmVisAjourfoering = nullptr;
    QAction *mmVaerktoejslinie = nullptr;
    QAction *mmTekstSumLinier = nullptr;
    QAction *mmFindBestillingUdgave = nullptr;
    QMenu *mniStamdata = nullptr;
    QMenu *mniPeriodensData = nullptr;
    QMenu *mniSidsteAarsTal = nullptr;
    QMenu *pmAfsnit = nullptr;
    QMenu *pmNoter = nullptr;
    QAction *mniNytAfsnit = nullptr;
    QAction *mniSletAfsnit = nullptr;
    QAction *mniNyNote = nullptr;
    QAction *mniSletNote = nullptr;

    TKOVObjectController *pocAfsnit = nullptr;
    TKOVObjectController *pocNoter = nullptr;
    TKOVEditSession *esAfsnit = nullptr;
    TKOVEditSession *esNoter = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenuer();
    void OpretGrids();
    bool KontrollerBestillingsnr();
    bool HentUdskriftNavn();
    bool HentUdgaveNavn();
    void HentAfsnit();
    void TilpasKolonner();
    bool MaaRedigere(const TKOVForretningsKlasse *Obj, const QString &Egenskab, bool ErAfsnit) const;
    void NyValgtVaerdi(TKOVForretningsKlasse *Obj, const QString &Egenskab, bool ErAfsnit);
    void GemAfsnit();
    void GemNote();
    void NyLinie(TQ27Grid *Grid, TKOVForretningsKlasse *Ny);
    void VisKode(int Kode, const QStringList &Parametre = {});
    int Kredsnummer() const;
    int Systemnummer() const;
    int TypetBestillingsnr() const;
    QChar TypetUdgave() const;
    bool ListeHentet() const;

    QChar FNiveau = QLatin1Char('E');
    int FHentetBestillingsnr = -1;
    QChar FHentetUdgave = QLatin1Char(' ');
    // The section whose numbers a note is saved under: the one current when a note value was entered.
    int FNoteAfsnitNummer = -1;
    int FNoteDelAfsnitNummer = -1;
};
