#include <algorithm>
#include <functional>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTasterEfterVisning.h"

namespace KOVButtonKeysTest {

using namespace KOVMessageBox;

enum class TKnap { Tryk, Afkrydsning, Radio };

// A framework screen (which installs the key handling) with buttons of the given captions, shown and active.
class TKnapForm : public TKOVForm
{
public:
    explicit TKnapForm(const QStringList &Tekster, TKnap Slags = TKnap::Tryk, Qt::FocusPolicy Fokus = Qt::StrongFocus)
    {
        auto *layout = new QVBoxLayout(this);
        for (const QString &tekst : Tekster) {
            QAbstractButton *knap = nullptr;
            if (Slags == TKnap::Afkrydsning)
                knap = new QCheckBox(tekst, this);
            else if (Slags == TKnap::Radio)
                knap = new QRadioButton(tekst, this);
            else
                knap = new QPushButton(tekst, this);
            knap->setFocusPolicy(Fokus);
            knap->setObjectName(tekst);
            layout->addWidget(knap);
            QObject::connect(knap, &QAbstractButton::clicked, this, [this, knap] { Klik.append(knap->objectName()); });
            Knapper.append(knap);
        }
        show();
        activateWindow();
    }

    QList<QAbstractButton *> Knapper;
    QStringList Klik;
};

struct TMnemonicCase
{
    const char *Name;
    QStringList Captions;
    TKnap Kind;
    bool FirstDisabled;
    // What the key has done as it returns: the buttons clicked, and the focused one ("" where the focus stays,
    // null where either of two may take it).
    QStringList Clicked;
    const char *Focused;
    Qt::FocusPolicy Policy = Qt::StrongFocus;
};

class MnemonicTest : public ::testing::TestWithParam<TMnemonicCase>
{ };

TEST_P(MnemonicTest, TheKeyHasDoneItsWorkWhenItReturns)
{
    const TMnemonicCase &c = GetParam();
    TKnapForm form(c.Captions, c.Kind, c.Policy);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Knapper[0]->setEnabled(!c.FirstDisabled);
    if (c.Kind == TKnap::Radio) {
        form.Knapper[0]->setChecked(true);
        form.Knapper[0]->setFocus();
        ASSERT_TRUE(VentPaa([&form] { return form.Knapper[0]->hasFocus(); }));
    }
    QWidget *foer = QApplication::focusWidget();
    QTest::keyClick(&form, Qt::Key_AE, Qt::AltModifier);
    EXPECT_EQ(form.Klik, c.Clicked);
    QWidget *fokus = QApplication::focusWidget();
    if (!c.Focused)
        EXPECT_TRUE(form.Knapper.contains(fokus));
    else if (*c.Focused)
        EXPECT_EQ(fokus ? fokus->objectName() : QString(), QString::fromUtf8(c.Focused));
    else
        EXPECT_EQ(fokus, foer);
    // Nothing more comes later, as an animated click would.
    QTest::qWait(150);
    EXPECT_EQ(form.Klik, c.Clicked);
}

INSTANTIATE_TEST_SUITE_P(KOVButtonKeys, MnemonicTest,
    ::testing::Values(TMnemonicCase{"Unique", {QStringLiteral("&Tilbage"), QString::fromUtf8("N&æste")}, TKnap::Tryk,
                          false, {QString::fromUtf8("N&æste")}, ""},
        TMnemonicCase{
            "Ambiguous", {QString::fromUtf8("N&æste"), QString::fromUtf8("&Ændre")}, TKnap::Tryk, false, {}, nullptr},
        TMnemonicCase{"Disabled", {QString::fromUtf8("N&æste")}, TKnap::Tryk, true, {}, ""},
        TMnemonicCase{"Checkable", {QStringLiteral("&Vis"), QString::fromUtf8("&Ærter")}, TKnap::Afkrydsning, false,
            {QString::fromUtf8("&Ærter")}, "&Ærter"},
        TMnemonicCase{"CheckableNoFocus", {QStringLiteral("&Vis"), QString::fromUtf8("&Ærter")}, TKnap::Afkrydsning,
            false, {QString::fromUtf8("&Ærter")}, "", Qt::NoFocus},
        // A radio button taken by Tab alone, as one that focuses itself when pressed, whose checked sibling had the
        // focus: Qt has taken its Tab focus.
        TMnemonicCase{"RadioTabFocusOnly", {QStringLiteral("&Vis"), QString::fromUtf8("&Ærter")}, TKnap::Radio, false,
            {QString::fromUtf8("&Ærter")}, "&Ærter", Qt::TabFocus}),
    [](const ::testing::TestParamInfo<TMnemonicCase> &Info) { return std::string(Info.param.Name); });

struct TBoxCase
{
    const char *Name;
    QMessageBox::StandardButton Button;
    Qt::KeyboardModifiers Modifiers;
    int Answer;
};

class MessageBoxKeyTest : public ::testing::TestWithParam<TBoxCase>
{ };

// The question's letter (or its mnemonic) answers it at once: the box has closed when the key returns.
TEST_P(MessageBoxKeyTest, TheLetterAnswersAtOnce)
{
    const TBoxCase &c = GetParam();
    TKnapForm form({QStringLiteral("&Start")});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    bool aabenEfterTasten = true;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // A mnemonic works in the active window only, and a question takes keys once it has been seen.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        ASSERT_TRUE(VentPaa([box, vent = TDialogVent()]() mutable { return DialogKlarTilBrugeren(box, vent); }));
        // The button's underlined letter, whatever language its caption is in.
        const QKeySequence mnemonic = box->button(c.Button)->shortcut();
        ASSERT_FALSE(mnemonic.isEmpty());
        QTest::keyClick(box, mnemonic[0].key(), c.Modifiers);
        aabenEfterTasten = box->isVisible();
        // A box left open is closed, so that the test ends.
        if (aabenEfterTasten)
            box->reject();
    });
    const int svar = ShowKOVMessageBox(
        QStringLiteral("Skal data hentes?"), QString::fromUtf8("Bekræft"), MB_YESNO | MB_ICONQUESTION);
    EXPECT_FALSE(aabenEfterTasten);
    EXPECT_EQ(svar, c.Answer);
}

INSTANTIATE_TEST_SUITE_P(KOVButtonKeys, MessageBoxKeyTest,
    ::testing::Values(TBoxCase{"Letter", QMessageBox::No, Qt::NoModifier, IDNO},
        TBoxCase{"Mnemonic", QMessageBox::Yes, Qt::AltModifier, IDYES}),
    [](const ::testing::TestParamInfo<TBoxCase> &Info) { return std::string(Info.param.Name); });

// The hold measured: an Enter typed 15 or 80 ms after the box came on the screen, as the second of two Enters
// 15 to 80 ms apart whose first brought it up, is no answer; a key typed once the hold has passed answers at once.
class HoldTest : public ::testing::TestWithParam<int>
{ };

TEST_P(HoldTest, ASecondEnterIsNoAnswerAndAKeyAfterTheHoldAnswersAtOnce)
{
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    TKnapForm form({QStringLiteral("&Start")});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    bool holdtVedAndenEnter = false;
    bool aabenEfterAndenEnter = false;
    bool aabenEfterSvaret = true;
    qint64 andenEnterMs = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        QElapsedTimer ur;
        ur.start();
        QTest::qWait(GetParam());
        andenEnterMs = ur.elapsed();
        holdtVedAndenEnter = TKOVTasterEfterVisning::Holder();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        aabenEfterAndenEnter = box->isVisible();
        ASSERT_TRUE(VentPaa([box, vent = TDialogVent()]() mutable { return DialogKlarTilBrugeren(box, vent); }));
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        aabenEfterSvaret = box->isVisible();
        if (box->isVisible())
            box->reject();
    });
    const int svar = ShowKOVMessageBox(
        QString::fromUtf8("Fakturaen er bogført."), QStringLiteral("Information"), MB_OKCANCEL | MB_ICONASTERISK);
    // A machine that stalled past the hold before the Enter went measures nothing of it.
    if (andenEnterMs < TKOVTasterEfterVisning::kSetMs - 20) {
        EXPECT_TRUE(holdtVedAndenEnter) << andenEnterMs << " ms";
    }
    EXPECT_EQ(aabenEfterAndenEnter, holdtVedAndenEnter);
    EXPECT_EQ(bip, holdtVedAndenEnter ? 1 : 0) << "the Enter the hold dropped beeps";
    EXPECT_FALSE(aabenEfterSvaret);
    EXPECT_EQ(svar, IDOK);
}

INSTANTIATE_TEST_SUITE_P(KOVButtonKeys, HoldTest, ::testing::Values(15, 80),
    [](const ::testing::TestParamInfo<int> &Info) { return std::to_string(Info.param) + "ms"; });

// A box held while its window is on the screen already gets no expose: its hold runs from the hold itself, not
// from its first key, and that key, typed once the hold has passed, is the box's.
TEST(KOVButtonKeys, ABoxExposedBeforeItsHoldTakesTheFirstKeyAfterIt)
{
    QDialog box;
    auto *ok = new QPushButton(QStringLiteral("OK"), &box);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    TKOVTasterEfterVisning::Hold(&box, TKOVTasterEfterVisning::kSetMs);
    EXPECT_TRUE(TKOVTasterEfterVisning::Holder());
    QTest::qWait(TKOVTasterEfterVisning::kSetMs + 20);
    EXPECT_FALSE(TKOVTasterEfterVisning::Holder());
    QTest::keyClick(ok, Qt::Key_Space);
    EXPECT_FALSE(box.isVisible());
}

// Keys typed while the program was busy are read as the next box opens, by the window that has the keyboard
// then: they are no answer to it. A key typed once the box shows answers it. Both shared boxes.
struct TKoeCase
{
    const char *Name;
    std::function<int()> Vis;
};

class QueuedKeyTest : public ::testing::TestWithParam<TKoeCase>
{ };

TEST_P(QueuedKeyTest, AKeyQueuedBeforeTheBoxShowedIsNoAnswer)
{
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    TKnapForm form({QStringLiteral("&Start")});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    bool aabenEfterKoeen = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        aabenEfterKoeen = box->isVisible();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        ASSERT_TRUE(VentPaa([box, vent = TDialogVent()]() mutable { return DialogKlarTilBrugeren(box, vent); }));
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        if (box->isVisible())
            box->reject();
    });
    const int svar = GetParam().Vis();
    EXPECT_TRUE(aabenEfterKoeen);
    EXPECT_EQ(bip, 1) << "the key dropped before the box showed beeps";
    EXPECT_EQ(svar, IDOK);
}

INSTANTIATE_TEST_SUITE_P(KOVButtonKeys, QueuedKeyTest,
    ::testing::Values(TKoeCase{"MessageBox",
                          [] {
                              return ShowKOVMessageBox(QString::fromUtf8("Fakturaen er bogført."),
                                  QStringLiteral("Information"), MB_OKCANCEL | MB_ICONASTERISK);
                          }},
        TKoeCase{"MessagingBox",
            [] {
                return ShowKOVMessagingBox(QStringLiteral("Fejl"), QStringLiteral("Der opstod en fejl."),
                    QStringLiteral("Detaljer om fejlen"));
            }}),
    [](const ::testing::TestParamInfo<TKoeCase> &Info) { return std::string(Info.param.Name); });

} // namespace KOVButtonKeysTest
