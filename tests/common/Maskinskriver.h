#pragma once

#include <algorithm>
#include <utility>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWindow>

// Qt's entry for a key as the window system delivers it (exported for its test library).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *Window, QEvent::Type Type, int Key, Qt::KeyboardModifiers Modifiers,
    const QString &Text, bool AutoRepeat, ushort Count);

// A typist who never waits for the screen: each key at its time on the clock, delivered as the window system
// delivers it, to the window that has the focus then; while the program is busy outside the event loop the keys
// due come one by one once it runs again, as keys the system queued.
class TMaskinskriver
{
public:
    struct TTast
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString Tekst;
    };

    // The figures, each ended with the key; PauseMs before the second figure.
    void Start(const QList<const char *> &Tal, Qt::Key Slut, int MsPrTast, int PauseMs)
    {
        for (int i = 0; i < Tal.size(); ++i) {
            const QString tal = QString::fromLatin1(Tal[i]);
            for (int j = 0; j < tal.size(); ++j)
                FTaster.append(
                    {TTast{tal.at(j).unicode(), Qt::NoModifier, tal.mid(j, 1)}, i == 1 && j == 0 ? PauseMs : 0});
            const QString tekst = Slut == Qt::Key_Return ? QStringLiteral("\r") : QString();
            FTaster.append({TTast{Slut, Qt::NoModifier, tekst}, 0});
        }
        FMs = MsPrTast;
        FUr.start();
        Planlaeg();
    }

    bool Faerdig() const { return FNaeste >= FTaster.size(); }

    // The key pressed and let go, to the window that has the focus; whether a modal window kept it from that
    // window.
    static bool Tast(const TTast &Tast)
    {
        QWindow *vindue = QGuiApplication::focusWindow();
        if (!vindue)
            return false;
        const QWindow *modal = QGuiApplication::modalWindow();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(vindue, type, Tast.Key, Tast.Modifiers, Tast.Tekst, false, 1);
        return modal && modal != vindue && !modal->isAncestorOf(vindue);
    }
    // The keys typed at a window that a modal window keeps from its keys (one shown but not yet given the focus):
    // Qt drops them before the program sees them.
    int Spaerrede() const { return FSpaerrede; }

private:
    qint64 Forfalder(int I) const
    {
        qint64 ms = 0;
        for (int i = 0; i <= I && i < FTaster.size(); ++i)
            ms += (i > 0 ? FMs : 0) + FTaster[i].second;
        return ms;
    }

    void Planlaeg()
    {
        if (Faerdig())
            return;
        QTimer::singleShot(int(std::max<qint64>(0, Forfalder(FNaeste) - FUr.elapsed())), Qt::PreciseTimer, &FKontekst,
            [this] { Naeste(); });
    }

    // The next key goes after this one is planned: a key that starts a call is followed by the keys typed during
    // its wait.
    void Naeste()
    {
        if (Faerdig())
            return;
        const TTast tast = FTaster[FNaeste++].first;
        Planlaeg();
        if (Tast(tast))
            ++FSpaerrede;
    }

    // Each key with the pause before it.
    QList<std::pair<TTast, int>> FTaster;
    int FMs = 40;
    int FNaeste = 0;
    int FSpaerrede = 0;
    QElapsedTimer FUr;
    QObject FKontekst;
};
