#pragma once

// The log-on dialog "Startklient": the start-up version check, the log-on with user ID and password
// (optionally opening a property) or through the identity service, and the menu with the password
// change, the update catalog and help.

#include <functional>
#include <optional>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "controls/Q27Form.h"
#include "modules/main/ServerWait.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QWidget;
class TKOVError;
class TKOVRequestHandler;
class TQ27NumEdit;
class TfmErrorPanel;

// Its server calls wait with the dialog usable: while one waits, only "&Afslut Q27" and "Af&bryd" can
// be used, and a wait that lasts shows the row panVent.
class TfrmLogon : public TfrmQ27, private IServerWaitPresenter
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2020000;

    // ToolName: the outside tool whose installation the program's arguments force; may be empty.
    explicit TfrmLogon(const QString &ToolName = QString(), QWidget *Owner = nullptr);

    // The log-on proper; true when the user is logged on (and the property typed in is open).
    // Every failure is shown in the error panel.
    bool LogOn(bool Identity);
    // The start-up version check, run once the dialog is on screen.
    void TjekVersionsnummer();
    // Checks the property typed in with the server; false, after showing 1201038, when it may not be
    // opened.
    bool CheckEjendom();

    // The transport is set up (InitJsonTransport) before the version check, once the dialog is on
    // screen.
    void InitJsonTransportFoerst() { FInitJsonTransport = true; }

    // The program's arguments (without the program name) the version check reads; the application's
    // unless set (tests).
    void SetArgumenter(const QStringList &Argumenter) { FArgumenter = Argumenter; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // Also while a call waits: the wait is cancelled, so that the dialog ends at once.
    void done(int Result) override;

    QMenuBar *mainMenu;
    QMenu *mniFunktioner;
    QAction *mniAfslut;
    QAction *mniOpdateringskatalog;
    QAction *mniLogInd;
    QAction *mniLogIndNimbId;
    QAction *mniSkiftAdgangskode;
    QAction *mniInstallerLiveEditor;
    QAction *mniHjaelpAktueltOmraade;
    QAction *mniHjaelpLogon;
    QAction *mniOm;
    QLabel *imgLogo;
    QLabel *lbVersion;
    QLabel *lbVersionNo;
    QLabel *lbUser;
    QLineEdit *edUser;
    QLabel *lbPassword;
    QLineEdit *edPassword;
    QLabel *lbEjendom;
    TQ27NumEdit *edEjendom;
    QWidget *panLogon;
    QPushButton *pbLogon;
    QPushButton *pbNimbLogon;
    QWidget *panVent;
    QLabel *lbVent;
    QProgressBar *pgVent;
    QPushButton *pbAfbryd;
    TfmErrorPanel *frameErrorpanel;
    TKOVRequestHandler *reqTjekVersionsnummer;

private:
    void WaitStarted() override;
    void WaitLasting() override;
    void WaitEnded() override;
    QWidget *OpretVentePanel();
    // Runs Call with its server calls waiting in a scope of the dialog; its failures are dropped.
    void MedVent(const std::function<void()> &Call);
    // Shows why a server call of Scope failed: the wait was cancelled, q27.conf has a fault, or the
    // server could not be reached (with the time-out it did not answer within).
    void VisServerFejl(const TServerWait::TScope &Scope);

    void OpretMenu();
    QWidget *OpretLogonPanel();
    void mniLogIndClick();
    void mniLogIndNimbIdClick();
    void mniSkiftAdgangskodeClick();
    void mniInstallerLiveEditorClick();
    void BrugerEllerKodeAendret();
    // Starts the client update to the version the server requires; when it cannot start, the dialog
    // is enabled again and says why.
    void StartOpdatering(const QString &KraevetVersion);
    // The property number typed in; 0 when the field is empty.
    int Ejendomsnummer() const;

    QString FToolName;
    std::optional<QStringList> FArgumenter;
    bool FInitJsonTransport = false;
    // The scope of the operation under way; null between operations.
    TServerWait::TScope *FVenter = nullptr;
    // What a wait shut, opened again when it ends.
    QList<QAction *> FLukketUnderVent;
    QPointer<QWidget> FLukketVindue;
    QPointer<QWidget> FFokusFoerVent;
};

// Runs the log-on dialog modally; true when the user logged on. The transport is set up once the dialog
// is on screen.
bool StartLogon(const QString &ToolName);

// Ends a log-on that cannot go on: focuses Control when it can take the focus, closes the session and
// raises EKOVSaveException with error Code.
[[noreturn]] void FailLogon(int Code, QWidget *Control);
