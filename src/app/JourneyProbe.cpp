/*
 * Answers one-line text commands on a local socket with one line of JSON each, telling what the
 * program's windows, controls and menus show at that moment. An event filter on the application
 * notes when windows and named widgets are painted, and the first painted window also starts the
 * listening. Each connection's lines go through Read to ProbeAnswer, which picks one of the free
 * Probe functions; these read the live widgets and keep no state of their own. The two tables of
 * paint times are the only data gathered between commands.
 */
#include "JourneyProbe.h"

#include <chrono>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "kovtools/GridBase.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVIdlePause.h"
#include "kovtools/KOVTasterEfterVisning.h"
#include "modules/main/SystemKlasse.h"

namespace {

// More is not read back by any journey; a screen of a million lines would only slow the answer.
constexpr int kProbeMaxRows = 400;

// The order is left, top, width, height, with the corner in screen coordinates, so that a reader
// can aim a click without knowing the parents.
QJsonArray ProbeRect(const QWidget *W)
{
    const QPoint topLeft = W->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), W->width(), W->height()};
}

// For a form inside an MDI area "active" tells whether the top-level window around it is active,
// as Qt answers for the whole window; it does not pick out one form among several.
QJsonObject ProbeWindow(const QWidget *W, bool Mdi)
{
    return {{"class", QString::fromLatin1(W->metaObject()->className())}, {"name", W->objectName()},
        {"title", W->windowTitle()}, {"active", W->isActiveWindow()}, {"modal", W->isModal()}, {"mdi", Mdi},
        {"maximized", W->isMaximized()}, {"rect", ProbeRect(W)}};
}

QJsonArray ProbeWindows()
{
    QJsonArray windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // An open menu is a top-level widget too; it is left out here and told by the command
        // "popup".
        if (!top->isVisible() || qobject_cast<QMenu *>(top))
            continue;
        windows.append(ProbeWindow(top, false));
        for (QMdiArea *area : top->findChildren<QMdiArea *>()) {
            for (QMdiSubWindow *sub : area->subWindowList()) {
                // The form inside the frame is reported, not the frame, so the class and name are
                // the form's own. A frame without a widget is passed over.
                if (sub->isVisible() && sub->widget())
                    windows.append(ProbeWindow(sub->widget(), true));
            }
        }
    }
    return windows;
}

QJsonArray ProbeGridCells(const TxCustomGrid *Grid)
{
    QJsonArray rows;
    // Only a string grid can give its texts. Another kind of grid yields an empty array, while
    // ProbeControl still tells its size and position.
    const auto *strings = dynamic_cast<const TxStringGrid *>(Grid);
    if (!strings)
        return rows;
    // Fixed rows are included, so an index in the answer is the grid's own row number. A grid of
    // 1000 rows gives 400 here and "rowCount" 1000, which shows that the rest was cut off.
    for (int r = 0; r < std::min(Grid->RowCount(), kProbeMaxRows); ++r) {
        QJsonArray row;
        for (int c = 0; c < Grid->ColCount(); ++c)
            row.append(strings->Cells(c, r));
        rows.append(row);
    }
    return rows;
}

QJsonArray ProbeItemCells(const QAbstractItemView *View)
{
    QJsonArray rows;
    const QAbstractItemModel *model = View->model();
    if (!model)
        return rows;
    // The headings come first, so model row 0 is the second entry of the answer: a current row of
    // 3 is found at index 4. Only top-level rows are read, not the children of a tree.
    QJsonArray header;
    for (int c = 0; c < model->columnCount(); ++c)
        header.append(model->headerData(c, Qt::Horizontal).toString());
    rows.append(header);
    for (int r = 0; r < std::min(model->rowCount(), kProbeMaxRows); ++r) {
        QJsonArray row;
        for (int c = 0; c < model->columnCount(); ++c)
            row.append(model->index(r, c).data().toString());
        rows.append(row);
    }
    return rows;
}

// What one control shows, or an empty object for a control that shows no text of its own.
QJsonObject ProbeControl(QWidget *W)
{
    // The first type that matches decides which keys are set, so a more special type must be
    // tested before its base.
    QJsonObject o;
    if (auto *label = qobject_cast<QLabel *>(W))
        o["text"] = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(W)) {
        o["text"] = button->text();
        // A plain push button gets no "checked" key, so a missing key is not the same as false.
        if (button->isCheckable())
            o["checked"] = button->isChecked();
    } else if (auto *edit = qobject_cast<QLineEdit *>(W)) {
        o["text"] = edit->text();
        o["readOnly"] = edit->isReadOnly();
    } else if (auto *combo = qobject_cast<QComboBox *>(W))
        o["text"] = combo->currentText();
    else if (auto *group = qobject_cast<QGroupBox *>(W))
        o["text"] = group->title();
    else if (auto *text = qobject_cast<QTextEdit *>(W))
        o["text"] = text->toPlainText();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(W))
        o["text"] = plain->toPlainText();
    else if (auto *tabs = qobject_cast<QTabBar *>(W)) {
        QJsonArray titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles.append(tabs->tabText(i));
        o["tabs"] = titles;
        o["current"] = tabs->currentIndex();
    } else if (auto *box = qobject_cast<QMessageBox *>(W))
        o["text"] = box->text();
    else if (auto *status = qobject_cast<QStatusBar *>(W))
        o["text"] = status->currentMessage();
    else if (auto *grid = dynamic_cast<TxCustomGrid *>(W)) {
        o["cells"] = ProbeGridCells(grid);
        o["row"] = grid->Row();
        o["col"] = grid->Col();
        o["fixedRows"] = grid->FixedRows();
        o["rowCount"] = grid->RowCount();
        o["colCount"] = grid->ColCount();
    } else if (auto *view = qobject_cast<QAbstractItemView *>(W)) {
        o["cells"] = ProbeItemCells(view);
        // The model's row, which does not count the heading row in "cells"; it is -1 when there is
        // no current item.
        o["row"] = view->currentIndex().row();
    } else
        return o;
    // Reached only for a control recognised above. Setting these keys earlier would make the
    // object non-empty for every panel, and ProbeTexts would then list them all.
    o["class"] = QString::fromLatin1(W->metaObject()->className());
    o["name"] = W->objectName();
    o["enabled"] = W->isEnabled();
    o["focus"] = W->hasFocus();
    o["rect"] = ProbeRect(W);
    return o;
}

QJsonArray ProbeTexts(QWidget *Window)
{
    QJsonArray controls;
    if (!Window)
        return controls;
    // The search goes through all levels but does not give the window itself, so a control on a
    // panel in a panel is found and the window's own title is not among the texts.
    for (QWidget *w : Window->findChildren<QWidget *>()) {
        // Leaves out what the user cannot have on the screen, such as the controls on a tab page
        // that is not in front.
        if (!w->isVisibleTo(Window) || !w->isVisible())
            continue;
        QJsonObject o = ProbeControl(w);
        if (!o.isEmpty())
            controls.append(o);
    }
    return controls;
}

QJsonArray ProbeMenu(const QList<QAction *> &Actions)
{
    QJsonArray items;
    for (QAction *a : Actions) {
        if (a->isSeparator())
            continue;
        // Hidden entries are kept and marked by "visible"; only separators are dropped.
        QJsonObject o{{"text", a->text()}, {"name", a->objectName()}, {"enabled", a->isEnabled()},
            {"visible", a->isVisible()}, {"shortcut", a->shortcut().toString()}};
        // Submenus are read by recursion without being opened.
        if (QMenu *menu = a->menu())
            o["items"] = ProbeMenu(menu->actions());
        items.append(o);
    }
    return items;
}

// The visible menu bar of the window of that name, or of any window for "".
QMenuBar *ProbeWindowMenuBar(const QString &Name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || (!Name.isEmpty() && top->objectName() != Name))
            continue;
        for (QMenuBar *bar : top->findChildren<QMenuBar *>()) {
            if (bar->isVisible())
                return bar;
        }
    }
    return nullptr;
}

// The menu bar of the window of that name (a dialog's own); without a name the main window's (which holds the
// module window's menus), else the log-on window's.
QMenuBar *ProbeMenuBar(const QString &Name)
{
    // A name that is not found gives no menu bar; there is no falling back to the main window, so
    // the answer is not taken from another window by mistake.
    if (!Name.isEmpty())
        return ProbeWindowMenuBar(Name);
    QMenuBar *bar = ProbeWindowMenuBar(QStringLiteral("frmMainForm"));
    return bar ? bar : ProbeWindowMenuBar(QString());
}

// The visible widget of that name, a window or a control; the active window when the name is empty.
QWidget *ProbeFind(const QString &Name)
{
    // A modal dialog goes first, as it is the one that takes the input. The result is null when no
    // window of the program is active.
    if (Name.isEmpty())
        return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        // The window is tried before its children, so it wins over a control of the same name
        // inside it.
        if (top->objectName() == Name)
            return top;
        for (QWidget *w : top->findChildren<QWidget *>(Name)) {
            if (w->isVisible())
                return w;
        }
    }
    return nullptr;
}

QJsonObject ProbeTimes(const QHash<QString, qint64> &Times)
{
    QJsonObject times;
    // The nanoseconds are sent as text because a JSON number is read as a double, exact only up to
    // 2^53, which is about 104 days in nanoseconds.
    for (auto it = Times.cbegin(); it != Times.cend(); ++it)
        times.insert(it.key(), QString::number(it.value()));
    return times;
}

QJsonValue ProbeAnswer(const QString &Line, const QHash<QString, qint64> &Malet, const QHash<QString, qint64> &Senest)
{
    // The first space divides the line: "cell grid 2 5" gives the command "cell" and the argument
    // "grid 2 5". Without a space the argument is empty, which the commands with an optional name
    // take as the default window.
    const QString command = Line.section(u' ', 0, 0);
    const QString argument = Line.section(u' ', 1);
    if (command == QLatin1String("windows"))
        return ProbeWindows();
    // Whether a question or dialog shown now lets a key typed at it go unanswered, as it has not been seen, and the
    // beeps of the keys dropped so far.
    if (command == QLatin1String("keyhold"))
        return QJsonObject{
            {"hold", TKOVTasterEfterVisning::Holder() || TQ27Grid::HolderTaster()}, {"beeps", KOVBipAntal()}};
    // "painted" tells the first paint of each window title, "repainted" the latest paint of each
    // named widget.
    if (command == QLatin1String("painted"))
        return ProbeTimes(Malet);
    if (command == QLatin1String("repainted"))
        return ProbeTimes(Senest);
    if (command == QLatin1String("texts")) {
        QWidget *window = ProbeFind(argument);
        QJsonObject o{{"controls", ProbeTexts(window)}};
        // When no window is found the key "window" is missing and "controls" is empty, so the
        // reader can tell this from a window without texts.
        if (window)
            o["window"] = ProbeWindow(window, false);
        return o;
    }
    if (command == QLatin1String("menus")) {
        QMenuBar *bar = ProbeMenuBar(argument);
        return bar ? ProbeMenu(bar->actions()) : QJsonArray();
    }
    if (command == QLatin1String("popup")) {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return QJsonValue();
        QJsonObject o{{"items", ProbeMenu(menu->actions())}};
        // The highlighted entry is told by its object name, or by its text when it has none.
        if (QAction *active = menu->activeAction())
            o["active"] = active->objectName().isEmpty() ? active->text() : active->objectName();
        return o;
    }
    if (command == QLatin1String("idle")) {
        // The idle passes so far: one runs each time the event loop has nothing left to do and no server call
        // waits, so that a pass after a key says the key's effect is shown. While "Ingen forbindelse" stands no
        // pass runs: the program waits for the user's answer.
        return QJsonObject{{"passes", QString::number(TKOVIdle::Instance()->PassCount())},
            {"waiting", TKOVIdlePause::Held()}, {"box", TSystemKlasse::NoConnectionDialogShown()}};
    }
    if (command == QLatin1String("focus")) {
        QWidget *w = QApplication::focusWidget();
        if (!w)
            return QJsonValue();
        QJsonObject o = ProbeControl(w);
        // Set again because ProbeControl returns an empty object for a widget it does not know,
        // and the focus can be on such a one.
        o["class"] = QString::fromLatin1(w->metaObject()->className());
        o["name"] = w->objectName();
        o["window"] = w->window()->windowTitle();
        // An editor inside a grid has no name of its own: the names around it tell where the focus is.
        QJsonArray around;
        // The names run from the nearest parent outwards to the window.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            if (!p->objectName().isEmpty())
                around.append(p->objectName());
        }
        o["within"] = around;
        return o;
    }
    if (command == QLatin1String("cell")) {
        // "cell <grid> <col> <row>": the cell's rectangle on the screen, for the one click a journey needs.
        auto *grid = dynamic_cast<TxCustomGrid *>(ProbeFind(argument.section(u' ', 0, 0)));
        if (!grid)
            return QJsonValue();
        // Column before row, and a missing or unreadable number counts as 0. The rectangle is
        // relative to the viewport, which is why the viewport maps it to the screen.
        const QRect r = grid->CellRect(argument.section(u' ', 1, 1).toInt(), argument.section(u' ', 2, 2).toInt());
        const QPoint topLeft = grid->viewport()->mapToGlobal(r.topLeft());
        return QJsonArray{topLeft.x(), topLeft.y(), r.width(), r.height()};
    }
    return QJsonObject{{"error", QStringLiteral("unknown command: ") + command}};
}

} // namespace

void TJourneyProbe::StartFromEnvironment(QObject *Owner)
{
    // Without the variable no object is made, so neither the event filter nor the socket exists in
    // an ordinary run.
    const QString path = qEnvironmentVariable("Q27_JOURNEY_PROBE");
    if (!path.isEmpty())
        new TJourneyProbe(Owner, path);
}

TJourneyProbe::TJourneyProbe(QObject *Owner, const QString &Path)
    : QObject(Owner)
    , FPath(Path)
{
    // A filter on the application sees the events of the widgets before they do. It must be in
    // place before the first window is shown, or that window's first paint time is lost.
    qApp->installEventFilter(this);
    // Starts the listening after a second even if no window has been painted by then, so that the
    // program can still be asked.
    QTimer::singleShot(1000, this, &TJourneyProbe::Listen);
}

void TJourneyProbe::Listen()
{
    // Both the timer and the first paint lead here, and the first to come makes the server.
    // FServer also stays set after a failed listen, so there is no second attempt.
    if (FServer)
        return;
    FServer = new QLocalServer(this);
    // Only the user who started the program may read its windows.
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    // Removes a socket left by a run that ended abruptly, which on Unix would make listen fail
    // because the address is in use.
    QLocalServer::removeServer(FPath);
    if (!FServer->listen(FPath)) {
        qWarning("journey probe: cannot listen on %s", qPrintable(FPath));
        return;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TJourneyProbe::Accept);
}

bool TJourneyProbe::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::Paint && Watched->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(Watched);
        // Taken before the widget handles the event, so it marks the start of the painting. The
        // clock is steady, not the time of day: only differences on the same clock have a meaning.
        const qint64 now
            = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                  .count();
        // Keyed by title, so a window that gets a new title is noted again under that one, while a
        // second window with a title already seen is not.
        if (widget->isWindow() && !FMalet.contains(widget->windowTitle())) {
            FMalet.insert(widget->windowTitle(), now);
            // Queued so that the server is made after the paint event and not in the middle of it.
            // Several calls may queue up before the first runs; the test in Listen stops the
            // others.
            if (!FServer)
                QMetaObject::invokeMethod(this, &TJourneyProbe::Listen, Qt::QueuedConnection);
        }
        // A scroll area, such as a grid, is painted through its viewport, to which Qt gives this
        // fixed name. The time is noted under the area's own name, as otherwise all of them would
        // share one entry.
        const QWidget *named = widget->objectName() == QLatin1String("qt_scrollarea_viewport") && widget->parentWidget()
            ? widget->parentWidget()
            : widget;
        if (!named->objectName().isEmpty())
            FSenestMalet.insert(named->objectName(), now);
    }
    // The event always goes on to its widget; returning true would stop the painting.
    return false;
}

void TJourneyProbe::Accept()
{
    // One signal can stand for several waiting connections, so they are taken until none is left.
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        // The socket removes itself when the other end closes.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TJourneyProbe::Read(QLocalSocket *Socket)
{
    // Only whole lines are taken: half a command stays in the buffer until the rest arrives, and
    // two sent together are answered in turn.
    while (Socket->canReadLine()) {
        const QString line = QString::fromUtf8(Socket->readLine()).trimmed();
        const QJsonValue answer = ProbeAnswer(line, FMalet, FSenestMalet);
        // A QJsonDocument holds only an array or an object, so the empty value is written as
        // "null" by hand. The compact form has no line breaks, which lets the newline below mark
        // the end of an answer.
        const QByteArray text = answer.isArray() ? QJsonDocument(answer.toArray()).toJson(QJsonDocument::Compact)
            : answer.isObject()                  ? QJsonDocument(answer.toObject()).toJson(QJsonDocument::Compact)
                                                 : QByteArrayLiteral("null");
        Socket->write(text + '\n');
        Socket->flush();
    }
}
