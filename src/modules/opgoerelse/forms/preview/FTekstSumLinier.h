#pragma once

// "Tekster og sumlinier": the text lines of one ordered printout (an order number and an edition A to J)
// at land, district or property level, with each line's sum codes for the editions A to J. A value set
// at the level shown is green at district and property level. At land level, opened without an order,
// the lines themselves are kept too (new and deleted texts, note, group, text number, own sum code).
// A line reaches the server when its grid row is committed.

#include <QChar>
#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class TKOVEditSession;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TQ27Grid;
class TTekstSumLinierStateCO;
class TfmErrorPanel;

class TfrmTekstSumLinier : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 90106000;
    static constexpr int TopHelpContext = 90106100;
    static constexpr int GridHelpContext = 90106300;
    static constexpr int NoteIkkeFundet = 1905001;
    static constexpr int UdfyldBestilling = 1905100;
    static constexpr int UgyldigUdgave = 1905110;
    static constexpr int UkendtUdgave = 1904504;

    // Made by the main window without set-up: it is then set up as opened without an order.
    Q_INVOKABLE explicit TfrmTekstSumLinier(QWidget *Owner = nullptr);
    ~TfrmTekstSumLinier() override;

    // Bestillingsnr -1 opens without an order; Niveau 'L', 'K' or 'E' (another: the best the user has).
    void Opsaet(int Bestillingsnr, QChar Udgave, QChar Niveau, const QString &Note);

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLineEdit *edBestillingsnr = nullptr;
    QLineEdit *edBestillingsTekst = nullptr;
    QLineEdit *edUdgave = nullptr;
    QLineEdit *edUdgaveTxt = nullptr;
    QLineEdit *edNote = nullptr;
    QPushButton *pbFindBestilling = nullptr;
    QPushButton *pbFindNote = nullptr;
    QRadioButton *rbLand = nullptr;
    QRadioButton *rbKreds = nullptr;
    QRadioButton *rbEjendom = nullptr;
    TQ27Grid *grTekstSumLinier = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbAnnuller = nullptr;
    QAction *mniNyTekst = nullptr;
    QAction *mniSletTekst = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisInitDato = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QToolBar *tbTekstSumLinier = nullptr;
    TKOVPersistentObjectController *pocTekstSumLinier = nullptr;
    TKOVEditSession *esTekstSumLinier = nullptr;

    QChar Niveau() const { return FNiveau; }
    int IndlaestBestilling() const { return FBestilling; }
    // The grid's line in Raekke (0 the first below the captions); null for none.
    TTekstSumLinierStateCO *Linie(int Raekke) const;

    // The commands.
    void FindBestilling();
    void FindNote(const QString &Note);
    void NyTekst();
    void SletTekst();
    void Fortryd();
    void VisInitDato();

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void NiveauSkift(QChar Niveau);
    bool LandmandTjek();
    bool BestillingTjek();
    bool UdgaveTjek();
    void IndlaesLinier();
    void VisListe(TKOVObjectList *Liste);
    void GemLinie();
    void OpdaterKommandoer();
    void VisMaaleKolonner();
    bool TekstVedligehold() const;
    bool MaaRedigere(TKOVForretningsKlasse *Obj, int Kolonne) const;
    TTekstSumLinierStateCO *AktuelLinie() const;

    QChar FNiveau = QLatin1Char('L');
    int FBestilling = -1;
    QChar FUdgave = QLatin1Char(' ');
    bool FUdenBestilling = false;
    bool FOpsat = false;
    bool FListeVist = false;
    bool FMaaleKolonnerVist = true;
    TKOVObjectList *FVist = nullptr;
};

// Sets up the dialog for the order (or -1), edition, level and note, shows it modally and frees it.
void VisTekstSumLinier(QWidget *Owner, int Bestillingsnr, QChar Udgave, QChar Niveau, const QString &Note);
