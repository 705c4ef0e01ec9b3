#pragma once

// Declares TErrorLog and TQ27ExceptionFilter.
//
// What becomes of an exception that no screen handled: a short message to the user and an error report
// to the server, each under its own rate limit. The main window owns the log and hands it every such
// exception that carries no error meant for the user.

#include <exception>
#include <functional>

#include <QObject>
#include <QString>

class QWidget;
class QTreeWidget;

class TErrorLog : public QObject
{
    Q_OBJECT

public:
    // Messages shown before the message window closes, and whole minutes until it may open again;
    // the same for reports.
    static constexpr int MaxMeddelelser = 10;
    static constexpr int MeddelelsesMinutter = 1;
    static constexpr int MaxRapporter = 5;
    static constexpr int RapportMinutter = 5;

    explicit TErrorLog(QObject *Owner = nullptr);

    // The rate-limited message and report of one exception. Nothing happens while a client update runs
    // or the program closes. A report that cannot be sent is written to the local error log and the
    // program goes on; any other failure here ends the process with exit code 1.
    void LogUndtagelse(const std::exception &E);

    // Whole minutes and the remaining seconds since StartTick by the log's tick counter.
    void MinutterSiden(quint32 StartTick, int &Minutter, int &Sekunder) const;

    // The millisecond tick counter the rate limits read; null restores the system's.
    using TTickSource = std::function<quint32()>;
    void SetTickSource(TTickSource Source);

    // The local error log: "Q27Fejllog.txt" in the debug log's folder. A path set here (tests) wins; an
    // empty one restores the choice.
    static QString LokalLogSti();
    static void SetLokalLogSti(const QString &Sti);

private:
    quint32 Nu() const;
    // True when the gate lets one more event through: Antal and Start are the window's count and start.
    bool Gate(qint32 &Antal, quint32 &Start, int Max, int Minutter) const;
    void SendRapport(const std::exception &E);

    qint32 FMeddelelsesAntal = 0;
    quint32 FMeddelelsesStart = 0;
    qint32 FRapportAntal = 0;
    quint32 FRapportStart = 0;
    TTickSource FTickSource;
};

// The error report of an unhandled exception and its delivery through the master-data facade's
// logKlientFejl.
class TQ27ExceptionFilter
{
public:
    TQ27ExceptionFilter() = delete;

    // The report text: the exception's class and message, for a save exception with an error code its
    // code, and FejlLinier (each line ended by CR LF).
    static QString RapportTekst(const std::exception &E, const QString &FejlLinier);
    // The captions of the items of the error list of AktivForm, each followed by CR LF; "<ingen>" and
    // CR LF when AktivForm is no product form or has no such list.
    static QString FejlLinier(QWidget *AktivForm);
    // Sends the report of E with the error lines of the active window, once more after a reconnect.
    // Raises what the call raises.
    static void SendRapport(const std::exception &E);
};

// The main window's handler of exceptions that no screen handled (TfrmMainForm::HaandterUndtagelse).
// Nothing happens without a system object, while the program is being ended, a client update runs or
// the program closes, while the active window is being destroyed, or for a wait the user cancelled
// (EServerWaitCancelled). An invalid typed value shows its error code, a
// dialog the user may not open error 1001011 with the user type; every other exception goes to the error log that
// Hovedvindue owns (made on first use).
void HaandterUndtagelse(QWidget *Hovedvindue, const std::exception &E);

// The first list view named "listFejl" among Component's children, depth first in child order; null
// when there is none.
QTreeWidget *FindFejlListe(QObject *Component);
