// The short-cut a screen's menu item, pop-up item or button names runs its command from whichever field has the
// focus, a line edit or a grid's cell editor, one way for every screen and under both key schemes (the program runs
// this under the offscreen platform, where a field takes Ctrl+Y and Ctrl+Z as redo and undo, and under X11, where a
// line edit takes Ctrl+K and Ctrl+E besides): the field keeps what was typed, its plain keys and the keys no enabled
// command names; a dialog's field does not reach the screen behind it.

#include <map>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestForms.h"
#include "Q27TestSystem.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Menupunkt.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVTasterEfterVisning.h"

namespace SkaermGenvejeTest {

// A line of the screen's grid: one text to type in.
class TGenvejLinie : public TKOVForretningsKlasse
{
    KOV_CLASS(TGenvejLinie, TKOVForretningsKlasse)

public:
    QString Tekst() const { return FTekst; }
    void SetTekst(const QString &V) { SetField(QStringLiteral("Tekst"), FTekst, V); }

protected:
    ~TGenvejLinie() override = default;

private:
    QString FTekst;
};

KOV_BEGIN_CLASS(TGenvejLinie, TKOVForretningsKlasse).Property("Tekst", &TGenvejLinie::Tekst, &TGenvejLinie::SetTekst);
KOV_END_CLASS

// A screen whose commands' states follow the keys typed: the state asked for before a key is weighed.
class TGenvejSkaerm : public TfrmAdgang9090
{
public:
    using TfrmAdgang9090::TfrmAdgang9090;
    std::function<void()> Opdater;

protected:
    void OpdaterGenveje() override
    {
        if (Opdater)
            Opdater();
    }
};

// Where a command names its key: an item of the screen's menu, a pop-up item bound to the part of the screen
// that holds the fields, a button.
enum class TSted { Menu, Popup, Knap };

struct TKommando
{
    const char *Navn;
    QKeyCombination Tast;
    TSted Sted;
};

const TKommando kKommandoer[] = {
    {"Ny", Qt::CTRL | Qt::Key_Y, TSted::Menu},
    {"Fortryd", Qt::CTRL | Qt::Key_Z, TSted::Popup},
    {"Slet", Qt::CTRL | Qt::Key_Delete, TSted::Popup},
    {"Kontoplan", Qt::CTRL | Qt::Key_K, TSted::Menu},
    {"Notat", Qt::CTRL | Qt::Key_N, TSted::Menu},
    {"Afstem", Qt::CTRL | Qt::Key_A, TSted::Knap},
};

class SkaermGenvejeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterClass(TGenvejLinie::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TGenvejLinie::StaticClass()); }

    SkaermGenvejeTest()
    {
        auto *layout = new QVBoxLayout(&FSkaerm);
        auto *menuLinie = new QMenuBar(&FSkaerm);
        layout->setMenuBar(menuLinie);
        QMenu *rediger = menuLinie->addMenu(QStringLiteral("&Rediger"));
        FDel = new QWidget(&FSkaerm);
        FDel->setObjectName(QStringLiteral("fmLinier"));
        auto *delLayout = new QVBoxLayout(FDel);
        FFelt = new QLineEdit(FDel);
        FFelt->setObjectName(QStringLiteral("edTekst"));
        FGrid = new TQ27Grid(FDel);
        FGrid->setObjectName(QStringLiteral("grLinier"));
        delLayout->addWidget(FFelt);
        delLayout->addWidget(FGrid);
        layout->addWidget(FDel);
        auto *popup = new QMenu(&FSkaerm);
        for (const TKommando &k : kKommandoer) {
            const auto koert = [this, navn = k.Navn] { ++FKoersler[navn]; };
            if (k.Sted == TSted::Knap) {
                auto *knap = new QPushButton(QString::fromLatin1(k.Navn), &FSkaerm);
                knap->setShortcut(QKeySequence(k.Tast));
                QObject::connect(knap, &QPushButton::clicked, koert);
                layout->addWidget(knap);
                continue;
            }
            THandling punkt = Handling(&FSkaerm, k.Navn).Caption(QString::fromLatin1(k.Navn)).Kald(koert);
            if (k.Sted == TSted::Menu) {
                punkt.Shortcut(QKeySequence(k.Tast)).Menu(rediger);
            } else {
                punkt.Menu(popup).Shortcut(QKeySequence(k.Tast)).ShortcutContext(Qt::WidgetWithChildrenShortcut);
                FDel->addAction(punkt);
            }
            FPunkter[k.Navn] = punkt;
        }
        TObjectColumn *kolonne = FGrid->KOVColumns()->Add();
        kolonne->ColName = QStringLiteral("Tekst");
        kolonne->PropertyName = QStringLiteral("Tekst");
        kolonne->ColType = tyString;
        kolonne->ColWidth = 120;
        FGrid->Loaded();
        FController.SetKOVClassType(QStringLiteral("TGenvejLinie"));
        FController.SetKOVEditSession(&FSession);
        FGrid->SetKOVLookupObjectController(&FController);
        FGrid->SetKOVEditable(true);
        TKOVObjectList liste;
        FLinie = CreateNew<TGenvejLinie>();
        liste.Add(FLinie);
        FGrid->ShowList(&liste);
        liste.Clear();
        FSkaerm.resize(500, 300);
        FSkaerm.show();
        FSkaerm.activateWindow();
    }
    ~SkaermGenvejeTest() override
    {
        delete FGrid;
        TKOVForretningsKlasse::Free(FLinie);
    }

    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&FSkaerm)); }

    // "ab" typed into the line edit or into the grid's cell, which opens its editor: the field that has the focus.
    QLineEdit *Tast(bool CelleEditor)
    {
        if (CelleEditor) {
            FGrid->setFocus();
            FGrid->GotoCell(0, 1);
        } else {
            FFelt->setFocus();
            FFelt->clear();
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        auto *felt = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        EXPECT_NE(felt, nullptr) << "no line edit took the keys";
        return felt;
    }

    TQ27TestSystemScope FScope;
    TGenvejSkaerm FSkaerm;
    QWidget *FDel = nullptr;
    QLineEdit *FFelt = nullptr;
    TQ27Grid *FGrid = nullptr;
    TKOVObjectController FController;
    TKOVEditSession FSession;
    TGenvejLinie *FLinie = nullptr;
    std::map<std::string, QAction *> FPunkter;
    std::map<std::string, int> FKoersler;
};

// Which of the field's own keys the platform's key scheme gives it: the reason a screen cannot leave it to Qt.
std::string Skema()
{
    const auto har = [](QKeySequence::StandardKey Standard, QKeyCombination Tast) {
        return QKeySequence::keyBindings(Standard).contains(QKeySequence(Tast));
    };
    return std::string("key scheme: Ctrl+Y redo ") + (har(QKeySequence::Redo, Qt::CTRL | Qt::Key_Y) ? "yes" : "no")
        + ", Ctrl+K kill to end " + (har(QKeySequence::DeleteEndOfLine, Qt::CTRL | Qt::Key_K) ? "yes" : "no");
}

TEST_F(SkaermGenvejeTest, EachCommandsShortCutRunsItFromALineEditAndACellEditorAndTheTypedTextStays)
{
    SCOPED_TRACE(Skema());
    for (const bool celleEditor : {false, true}) {
        for (const TKommando &k : kKommandoer) {
            SCOPED_TRACE(std::string(k.Navn) + (celleEditor ? " from a cell editor" : " from a line edit"));
            FKoersler.clear();
            QLineEdit *felt = Tast(celleEditor);
            if (!felt)
                return;
            QTest::keyClick(felt, k.Tast.key(), k.Tast.keyboardModifiers());
            EXPECT_EQ(FKoersler[k.Navn], 1) << "the command did not run once";
            EXPECT_EQ(FKoersler.size(), 1u) << "another command ran";
            EXPECT_EQ(felt->text(), QStringLiteral("ab")) << "the key edited the field";
            EXPECT_EQ(QApplication::focusWidget(), felt);
        }
    }
}

// The field keeps its own keys where no enabled command takes them: a disabled command's, its copy, cut and paste
// where no command names them, and a plain key (Delete) that a command bound to its part names. A command the
// screen names on a cutting key takes it from the field too.
TEST_F(SkaermGenvejeTest, TheFieldKeepsThePlainKeysAndTheKeysNoEnabledCommandNames)
{
    int sletTegn = 0;
    Handling(FDel, "SletTegn").Genvej(QKeySequence(Qt::Key_Delete)).Kald([&sletTegn] { ++sletTegn; });
    for (const bool celleEditor : {false, true}) {
        SCOPED_TRACE(celleEditor ? "a cell editor" : "a line edit");
        QLineEdit *felt = Tast(celleEditor);
        if (!felt)
            return;
        FPunkter["Fortryd"]->setEnabled(false);
        QTest::keyClick(felt, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(FKoersler["Fortryd"], 0);
        EXPECT_EQ(felt->text(), QString()) << "the field's undo did not take the key of the disabled command";
        FPunkter["Fortryd"]->setEnabled(true);
        QTest::keyClicks(felt, QStringLiteral("cd"));
        felt->selectAll();
        QTest::keyClick(felt, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(felt->text(), QString()) << "the field did not cut";
        QTest::keyClick(felt, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(felt->text(), QStringLiteral("cd")) << "the field did not paste";
        felt->setCursorPosition(0);
        QTest::keyClick(felt, Qt::Key_Delete);
        EXPECT_EQ(sletTegn, 0);
        EXPECT_EQ(felt->text(), QStringLiteral("d")) << "Delete did not delete the field's character";
    }
    int klip = 0;
    Handling(&FSkaerm, "Klip").Genvej(QKeySequence(Qt::CTRL | Qt::Key_X)).Kald([&klip] { ++klip; });
    QLineEdit *felt = Tast(false);
    felt->selectAll();
    QTest::keyClick(felt, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(klip, 1);
    EXPECT_EQ(felt->text(), QStringLiteral("ab")) << "the field cut where the screen's command names the key";
}

// The commands' states follow the keys typed: a command enabled by what was typed runs on its key at once.
TEST_F(SkaermGenvejeTest, TheCommandsStateIsBroughtUpToTheKeysTypedBeforeItsKeyIsWeighed)
{
    FPunkter["Ny"]->setEnabled(false);
    FSkaerm.Opdater = [this] { FPunkter["Ny"]->setEnabled(!FFelt->text().isEmpty()); };
    QLineEdit *felt = Tast(false);
    QTest::keyClick(felt, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(FKoersler["Ny"], 1);
    EXPECT_EQ(felt->text(), QStringLiteral("ab"));
}

// A dialog over the screen has its own fields: the screen's commands do not run from them.
TEST_F(SkaermGenvejeTest, AFieldOfADialogOverTheScreenDoesNotRunTheScreensCommands)
{
    QDialog dialog(&FSkaerm);
    auto *felt = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(felt);
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(VentPaa([&] { return dialog.isActiveWindow() && !TKOVTasterEfterVisning::Holder(); }));
        felt->setFocus();
        QTest::keyClicks(felt, QStringLiteral("ab"));
        for (const TKommando &k : kKommandoer)
            QTest::keyClick(felt, k.Tast.key(), k.Tast.keyboardModifiers());
        dialog.accept();
    });
    dialog.exec();
    EXPECT_TRUE(FKoersler.empty()) << FKoersler.begin()->first;
}

// A screen embedded in another window that previews its own keys (a module in the main window's area): a
// command's key from its field runs the command and goes no further, a disabled command's key and the keys no
// command names reach the screen's FormKeyDown and the field, and a key's release reaches its FormKeyUp, each once.
class TIndlejretSkaerm : public TfrmAdgang9090
{
public:
    using TfrmAdgang9090::TfrmAdgang9090;
    // The keys seen, pressed and released, but the modifier keys themselves.
    std::vector<std::string> Set;

    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override
    {
        Se("ned ", Event);
        return TfrmAdgang9090::FormKeyDown(Sender, Event);
    }
    void FormKeyUp(QWidget *, QKeyEvent *Event) override { Se("op ", Event); }

private:
    void Se(const char *Hvordan, const QKeyEvent *Event)
    {
        if (Event->key() != Qt::Key_Control)
            Set.push_back(Hvordan + QKeySequence(Event->keyCombination()).toString().toStdString());
    }
};

TEST_F(SkaermGenvejeTest, AnEmbeddedScreensCommandKeyRunsBeforeItsKeyHandlingAndTheReleaseReachesItsKeyUp)
{
    TfrmAdgang9090 vindue;
    auto *skaerm = new TIndlejretSkaerm(&vindue);
    skaerm->setWindowFlags(Qt::Widget);
    skaerm->SetKeyPreviewEmbedded(true);
    auto *felt = new QLineEdit(skaerm);
    (new QVBoxLayout(skaerm))->addWidget(felt);
    (new QVBoxLayout(&vindue))->addWidget(skaerm);
    int ny = 0;
    QAction *punkt = Handling(skaerm, "NyIndlejret").Genvej(QKeySequence(Qt::CTRL | Qt::Key_B)).Kald([&ny] { ++ny; });
    vindue.show();
    vindue.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vindue));
    felt->setFocus();
    QTest::keyClicks(felt, QStringLiteral("ab"));
    skaerm->Set.clear();
    QTest::keyPress(felt, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(ny, 1);
    EXPECT_TRUE(skaerm->Set.empty()) << "the screen's key handling saw the command's key";
    QTest::keyRelease(felt, Qt::Key_B, Qt::ControlModifier);
    punkt->setEnabled(false);
    skaerm->Set.clear();
    QTest::keyClick(felt, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(felt, Qt::Key_F6);
    EXPECT_EQ(ny, 1) << "a disabled command ran";
    EXPECT_EQ(skaerm->Set, (std::vector<std::string>{"ned Ctrl+B", "op Ctrl+B", "ned F6", "op F6"}));
    EXPECT_EQ(felt->text(), QStringLiteral("ab"));
}

} // namespace SkaermGenvejeTest
