// The engine started by the client's set-up: its pages run in renderhost, the browsers of the screens show
// no context menu, and CHROMIUM_DEBUG=YES gives the engine's verbose log.

#ifdef Q27_RENDERHOST_PATH

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "EngineTestSupport.h"

namespace RenderhostTest {

// The executables of every process below this one.
QStringList DescendantExecutables()
{
    // Maps each process to its parent, read once, so the search below works on one picture of the
    // process tree.
    QMap<qint64, qint64> parents;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        // A process can end between the listing and this read, and some folders have no stat file.
        // Both are passed over.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const QByteArray line = stat.readAll();
        // Counting starts after the last bracket. For "42 (a) b) S 7 1" the rest is "S 7 1", so
        // field 1 is the parent, 7.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parents.insert(entry.toLongLong(), fields.at(1).toLongLong());
    }
    // The test's own process is the starting point of the search and is taken out again
    // afterwards.
    QSet<qint64> below{::getpid()};
    // The map is sorted by process number, and a child can have a lower number than its parent. If
    // 900 is a child of 950 and 950 of the test, the first round finds only 950 and the second
    // finds 900. A round that adds nothing ends the search.
    for (bool grown = true; grown;) {
        grown = false;
        for (auto it = parents.cbegin(); it != parents.cend(); ++it)
            if (below.contains(it.value()) && !below.contains(it.key())) {
                below.insert(it.key());
                grown = true;
            }
    }
    below.remove(::getpid());
    QStringList executables;
    for (qint64 pid : below)
        executables << QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    return executables;
}

// The engine hands out the text later through a callback, so the function waits and can then
// answer like an ordinary call.
QString ShownText(QWebEngineView &Browser)
{
    QString shown;
    bool done = false;
    Browser.page()->toPlainText([&](const QString &Text) {
        shown = Text;
        done = true;
    });
    EXPECT_TRUE(WaitFor([&] { return done; }));
    return shown.trimmed();
}

QString WritePage(const QTemporaryDir &Folder, const QString &Text)
{
    const QString path = QDir(Folder.path()).filePath(QStringLiteral("side.html"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The body fills the whole height, so a click in the middle of the view hits the page even
    // with one line of text.
    file.write(
        QStringLiteral("<html><body style=\"margin:0;height:100vh\"><p>%1</p></body></html>").arg(Text).toUtf8());
    return path;
}

void Load(QWebEngineView &Browser, const QString &Path)
{
    // The spy is set up before the load starts, so the signal cannot be missed.
    QSignalSpy loaded(&Browser, &QWebEngineView::loadFinished);
    Browser.load(QUrl::fromLocalFile(Path));
    ASSERT_TRUE(WaitFor([&] { return !loaded.isEmpty(); }));
    EXPECT_TRUE(loaded.first().first().toBool());
}

// Right-clicks the middle of the page and answers whether a menu came up.
bool RightClickShowsMenu(QWebEngineView &Browser)
{
    // The page is drawn in an inner widget that is the view's focus proxy. Mouse events sent to
    // the view itself would not reach the page.
    QWidget *target = Browser.focusProxy() ? Browser.focusProxy() : &Browser;
    const QPoint middle = target->rect().center();
    QTest::mousePress(target, Qt::RightButton, {}, middle);
    QTest::mouseRelease(target, Qt::RightButton, {}, middle);
    // The menu comes only after the page's process has answered. When no menu is expected, the
    // full 3000 ms are spent before the answer is false.
    const bool shown = WaitFor(
        [&] {
            const QList<QMenu *> menus = Browser.findChildren<QMenu *>();
            return std::any_of(menus.cbegin(), menus.cend(), [](const QMenu *Menu) { return Menu->isVisible(); })
                || QApplication::activePopupWidget() != nullptr;
        },
        3000);
    // An open popup grabs the mouse and would disturb a click in the next browser.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    return shown;
}

using RenderhostTest = EngineTest;

TEST_F(RenderhostTest, PagesRunInRenderhostAndTheScreensBrowsersShowNoContextMenu)
{
    QTemporaryDir temp;
    const QString page = WritePage(temp, QStringLiteral("Årsrapport 2024"));

    QWebEngineView plain;
    QWebEngineView screen;
    // The only difference between the two browsers, so a missing menu can be put down to this
    // call.
    TQ27ChromiumController::TilknytBrowser(&screen);
    for (QWebEngineView *browser : {&plain, &screen}) {
        browser->resize(400, 300);
        browser->show();
        Load(*browser, page);
        EXPECT_EQ(ShownText(*browser), QStringLiteral("Årsrapport 2024"));
    }

    // Read while both browsers are alive, since their page processes could end with them.
    const QStringList executables = DescendantExecutables();
    // With an empty list the loop below would pass without checking anything.
    EXPECT_FALSE(executables.isEmpty());
    // The links in /proc show the resolved path, so the configured path must be resolved too
    // before they are compared.
    const QString renderhost = QFileInfo(QStringLiteral(Q27_RENDERHOST_PATH)).canonicalFilePath();
    for (const QString &executable : executables)
        EXPECT_EQ(executable, renderhost);

    // The plain browser shows that a right-click reaches the page at all.
    ASSERT_TRUE(RightClickShowsMenu(plain));
    EXPECT_FALSE(RightClickShowsMenu(screen));
}

// The engine started in debug mode, with its log in a temporary folder of the test.
class RenderhostDebugLogTest : public EngineTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTemp.isValid());
        // Both variables must be set before the base set-up starts the engine, as a running engine
        // would not pick them up.
        qputenv("TMPDIR", QFile::encodeName(FTemp.path()));
        qputenv("CHROMIUM_DEBUG", "YES");
        EngineTest::SetUp();
    }

    QTemporaryDir FTemp;
};

TEST_F(RenderhostDebugLogTest, TheVerboseLogOfEveryEngineProcessGoesToTheTemporaryFolder)
{
    const QString page = WritePage(FTemp, QStringLiteral("Log"));
    QWebEngineView browser;
    Load(browser, page);

    QFile log(TQ27ChromiumController::DebugLogfil());
    ASSERT_TRUE(log.fileName().startsWith(FTemp.path())) << qPrintable(log.fileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The engine's log lines begin "[pid:tid:time:SEVERITY:...".
    QSet<QString> verbosePids;
    // The multiline option lets "^" match at every line and not just at the start of the log. The
    // first group is the process number: "[1234:1240:...:VERBOSE1:" gives 1234.
    const QRegularExpression verbose(
        QStringLiteral("^\\[(\\d+):\\d+:[^:]*:VERBOSE1:"), QRegularExpression::MultilineOption);
    for (auto it = verbose.globalMatch(QString::fromUtf8(log.readAll())); it.hasNext();)
        verbosePids.insert(it.next().captured(1));
    // The test's own process is the engine's main process, so its number must be among them. Two
    // different numbers then mean that at least one subprocess has written as well.
    EXPECT_TRUE(verbosePids.contains(QString::number(::getpid())));
    EXPECT_GE(verbosePids.size(), 2) << "no verbose lines from a subprocess";
}

} // namespace RenderhostTest

#endif
