#pragma once

// "Indberet statusseddel": one status slip of the current property, chosen from its periods in "Vælg
// periode", shown as a page built from the slip's lines (headings, texts, entry fields beside last
// year's values, free-text fields). Leaving a changed entry field saves its line; "Godkend" approves the
// slip, after which nothing on it can be changed; "Afstem" lists the server's findings.

#include <QMargins>
#include <QScrollArea>
#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TStatusseddelLinieStateCO;
class TStatusseddelStateCO;
class TfmErrorPanel;

// The scrolling page that holds the controls built from a slip's lines; the wheel moves five times the
// system's wheel lines.
class TfmStatusSeddel : public QScrollArea
{
    Q_OBJECT

public:
    explicit TfmStatusSeddel(QWidget *Owner = nullptr);

protected:
    void wheelEvent(QWheelEvent *Event) override;
};

// "Vælg periode": the property's slips, newest first; OK takes the current one.
class TfrmStatusseddelListe : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7020500;

    // Sedler stays the caller's.
    TfrmStatusseddelListe(QWidget *Owner, TKOVObjectList *Sedler);
    ~TfrmStatusseddelListe() override;

    // The current slip; null for none.
    TStatusseddelStateCO *Valgt() const;

    TQ27Grid *grStatusSedler = nullptr;
    QPushButton *pbVis = nullptr;
    QPushButton *pbAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TKOVObjectController *pocMain = nullptr;
    QAction *mniVisDetaljer = nullptr;

    // The time and initials of the current date column's event, as a tool tip at the cell.
    void VisDetaljer();

private:
    TKOVObjectList *FSorteret = nullptr;
};

class TfrmStatusSeddel : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7020000;
    static constexpr int SideHelpContext = 7020400;
    // The question before an approval.
    static constexpr int GodkendSpoergsmaal = 1716001;

    Q_INVOKABLE explicit TfrmStatusSeddel(QWidget *Owner = nullptr);
    ~TfrmStatusSeddel() override;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmStatusSeddel = nullptr;
    QToolBar *tbStatusSeddel = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisAllePerioder = nullptr;
    QAction *mniGodkend = nullptr;
    QAction *mniAfstem = nullptr;
    QAction *mniUdskrivPdf = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniRegnemaskine = nullptr;
    TfmStatusSeddel *fmStatusSeddel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *lblStatusDato = nullptr;
    QLabel *lblStatusIni = nullptr;
    QLineEdit *edStatus = nullptr;
    QLineEdit *edStatusDato = nullptr;
    QLineEdit *edStatusIni = nullptr;
    QPushButton *pbLuk = nullptr;

    // The commands.
    void VisAllePerioder();
    void Fortryd();
    void Godkend();
    void Afstem();
    // The slip's printout, shown as a PDF; a failed run's code goes to the panel.
    void UdskrivPdf();

    // The shown slip and its lines (owned by the dialog).
    TStatusseddelStateCO *Seddel() const { return FSeddel; }
    TKOVObjectList *Linier() const { return FLinier; }
    // The entry field or memo of line I ("OPLYSNING_" + I, or "OPLYSNING2_" + I with Anden).
    QWidget *Felt(int I, bool Anden = false) const;

protected:
    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    // "Fortryd" follows the field being typed in, which the keys typed in one go change.
    void OpdaterGenveje() override { OpdaterKommandoer(); }

private:
    // The dialog fills the screen's work area with its frame.
    void FyldArbejdsomraadet();
    // The frame around the dialog's client area; none until the window manager has framed it.
    QMargins Ramme() const;
    void OpretMenuer();
    void OpdaterCaption();
    void OpdaterStatus();
    void OpdaterKommandoer();
    // The chosen slip's lines, as the server has them.
    void LaesLinier();
    void ByggSide();
    void FokuserAktueltFelt();
    void IndIFelt(QWidget *Felt);
    void UdAfFelt(QWidget *Felt);
    // Felt becomes the current field; the error panel is cleared unless the move asked to keep it once.
    void BlivAktueltFelt(QWidget *Felt);
    void GemLinie(TStatusseddelLinieStateCO *Linie, QWidget *Felt);
    void FritekstAendret(QPlainTextEdit *Memo);
    bool KanRette() const;
    bool MaaOpdatere() const;
    QString Status() const;
    // The line and which value a control's name points at; null for none.
    TStatusseddelLinieStateCO *LinieAf(const QWidget *Felt, bool &Anden) const;
    static QString TekstAf(const QWidget *Felt);
    static void SaetTekst(QWidget *Felt, const QString &Tekst);

    TStatusseddelStateCO *FSeddel = nullptr;
    QMargins FRamme;
    TKOVObjectList *FSedler = nullptr;
    TKOVObjectList *FLinier = nullptr;
    QWidget *FAktueltFelt = nullptr;
    QString FFortrydTekst;
    bool FFortrydAnden = false;
    QString FSidstGodkendteFritekst;
    bool FFoersteGang = true;
    bool FRydFejlVedIndgang = true;
    bool FSpringNaesteIndgang = false;
    bool FGenfokus = false;
};

// Shows the dialog modally, owned by Owner (the main window), and frees it.
void VisStatusSeddel(QWidget *Owner);
