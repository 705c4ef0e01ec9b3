// A screen's commands take their short-cuts before its fields' own editing keys, one way for every screen: a
// named command runs from a field that would take its key (undo, redo, cut), the key of a disabled command
// stays the field's, the screen's own actions leave copying, cutting and pasting to the field, a keypad key is
// the same key, and the commands' states are brought up to date before the key is weighed.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "controls/SkaermGenveje.h"

namespace SkaermGenvejeTest {

class SkaermGenvejeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&FSkaerm);
        FFelt = new QLineEdit(&FSkaerm);
        layout->addWidget(FFelt);
        FKommando.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QObject::connect(&FKommando, &QAction::triggered, [this] { ++FKoersler; });
        FSkaerm.show();
        FSkaerm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FSkaerm));
        FFelt->setFocus();
        // The field has something of its own to undo.
        QTest::keyClicks(FFelt, QStringLiteral("ab"));
    }

    QWidget FSkaerm;
    QLineEdit *FFelt = nullptr;
    QAction FKommando;
    int FKoersler = 0;
};

TEST_F(SkaermGenvejeTest, ANamedCommandRunsFromAFieldAndADisabledOneLeavesTheKeyToIt)
{
    new TSkaermGenveje(&FSkaerm, {}, {&FKommando});
    const struct
    {
        const char *Hvad;
        Qt::KeyboardModifiers Taster;
        bool Aktiv;
        int Koersler;
        const char *Tekst;
    } tilfaelde[] = {
        {"Ctrl+Z runs the command", Qt::ControlModifier, true, 1, "ab"},
        {"Ctrl+Z on the keypad is the same key", Qt::ControlModifier | Qt::KeypadModifier, true, 1, "ab"},
        {"a disabled command leaves the field its undo", Qt::ControlModifier, false, 0, ""},
    };
    for (const auto &t : tilfaelde) {
        FFelt->setText(QString());
        QTest::keyClicks(FFelt, QStringLiteral("ab"));
        FKoersler = 0;
        FKommando.setEnabled(t.Aktiv);
        QTest::keyClick(FFelt, Qt::Key_Z, t.Taster);
        EXPECT_EQ(FKoersler, t.Koersler) << t.Hvad;
        EXPECT_EQ(FFelt->text().toStdString(), t.Tekst) << t.Hvad;
    }
}

TEST_F(SkaermGenvejeTest, TheScreensActionsLeaveCuttingToTheFieldANamedCommandTakesIt)
{
    QAction klip;
    klip.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    int klipKoersler = 0;
    QObject::connect(&klip, &QAction::triggered, [&klipKoersler] { ++klipKoersler; });
    FSkaerm.addAction(&klip);
    auto *egne = new TSkaermGenveje(&FSkaerm);
    FFelt->selectAll();
    QTest::keyClick(FFelt, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(klipKoersler, 0);
    EXPECT_EQ(FFelt->text(), QString());

    delete egne;
    new TSkaermGenveje(&FSkaerm, {}, {&klip});
    QTest::keyClicks(FFelt, QStringLiteral("cd"));
    FFelt->selectAll();
    QTest::keyClick(FFelt, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(klipKoersler, 1);
    EXPECT_EQ(FFelt->text(), QStringLiteral("cd"));
}

TEST_F(SkaermGenvejeTest, TheCommandsStateIsBroughtUpToDateBeforeItsKeyIsWeighed)
{
    FKommando.setEnabled(false);
    auto *genveje = new TSkaermGenveje(&FSkaerm, {}, {&FKommando});
    genveje->SetOpdater([this] { FKommando.setEnabled(!FFelt->text().isEmpty()); });
    QTest::keyClick(FFelt, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(FKoersler, 1);
    EXPECT_EQ(FFelt->text(), QStringLiteral("ab"));
}

} // namespace SkaermGenvejeTest
