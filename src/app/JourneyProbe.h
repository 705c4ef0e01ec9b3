#pragma once

// The journeys' window on the running program: with Q27_JOURNEY_PROBE set to a socket path, the program
// answers on that local socket what its windows show (titles, texts, grid cells, menus, the focus), one
// JSON line per command line. It only reads: the journeys type and click through the X server as a
// user does, and nothing of the program runs because a question came. It also notes when each window
// was first painted (`painted`: title and steady-clock nanoseconds), which the start-up benchmark reads, and
// when each named control last painted (`repainted`), which the measurement of a screen's wait reads, and
// counts the passes of the forms' idle step (`idle`), by which a journey sees the program has taken its keys in.
// It listens once the first window is painted (or a second has passed without one), so that the start it
// measures is the start users get.

#include <QHash>
#include <QObject>

class QLocalServer;
class QLocalSocket;

class TJourneyProbe : public QObject
{
public:
    // Listens when the environment names a socket; otherwise there is no probe.
    static void StartFromEnvironment(QObject *Owner);

private:
    TJourneyProbe(QObject *Owner, const QString &Path);
    void Listen();
    void Accept();
    void Read(QLocalSocket *Socket);
    bool eventFilter(QObject *Watched, QEvent *Event) override;

    QString FPath;
    QLocalServer *FServer = nullptr;
    // Window title -> the steady clock when its window was first painted.
    QHash<QString, qint64> FMalet;
    // Control name -> the steady clock of its latest paint (a scroll area's through its viewport).
    QHash<QString, qint64> FSenestMalet;
};
