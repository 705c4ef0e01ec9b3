/*
 * Exercises the calculator, the text box dialog and the About box, and checks results, tape text,
 * layout and what goes back to the caller. The Calculator fixture feeds key codes straight to
 * FormKeyPress and reads the result field and the tape, so many of its tests show no window. The
 * entry points that open a modal dialog block until it closes; WhenOpen therefore has to be called
 * before them, and its action runs inside the dialog's own event loop and must close the dialog
 * for the test to go on.
 */
#include <functional>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/FOm.h"
#include "controls/FStdTexboxDialog.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Panel.h"

namespace SmallDialogsTest {

// Runs Action on the modal dialog of class D as soon as it is open.
template<class D>
void WhenOpen(std::function<void(D *)> Action)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Action] {
        // The cast gives null while no modal window is open or one of another class is, and the
        // timer then tries again at its next tick.
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
            // Stopped first, so that an event loop run by Action cannot start Action again.
            // deleteLater is used because the timer is still sending its signal and its connection
            // holds the running lambda.
            timer->stop();
            timer->deleteLater();
            Action(dialog);
        }
    });
    timer->start();
}

// ---------------------------------------------------------------------------------------------------
// Calculator

class Calculator : public ::testing::Test
{
protected:
    void Keys(std::initializer_list<int> Codes)
    {
        for (int k : Codes)
            FCalc->FormKeyPress(k);
    }
    void Digits(const char *Text)
    {
        for (const char *c = Text; *c; ++c)
            FCalc->FormKeyPress(*c);
    }
    // The text is compared with its trailing blank: a whole number that was typed or calculated
    // reads "8 ", one with decimals "3,5".
    QString Result() const { return FCalc->Resultat->text(); }
    // The tape after its three opening lines.
    QStringList Tape() const { return FCalc->Strimmel().mid(3); }

    // Declared before FCalc, so that it is in place when the calculator is created and outlives
    // it.
    TQ27TestSystemScope FScope;
    std::unique_ptr<TQ27Lommeregner> FCalc{TfrmQ27Dialog::Create<TQ27Lommeregner>()};
};

TEST_F(Calculator, TheTapeStartsWithTheCaption)
{
    const QStringList tape = FCalc->Strimmel();
    ASSERT_EQ(tape.size(), 3);
    EXPECT_EQ(tape[0], QStringLiteral("   Regnemaskine"));
    EXPECT_EQ(tape[1], QString(15, QLatin1Char(' ')));
    EXPECT_EQ(tape[2], QString(15, QLatin1Char('-')));
    EXPECT_EQ(Result(), QStringLiteral("0"));
    // isHidden() tells of the button's own state; isVisible() would be false for each child here,
    // as the window is not shown.
    EXPECT_TRUE(FCalc->pbMR->isHidden());
    EXPECT_TRUE(FCalc->pbMC->isHidden());
}

TEST_F(Calculator, FivePlusThreeIsEight)
{
    Keys({'5', '+', '3', '='});
    EXPECT_EQ(Result(), QStringLiteral("8 "));
    // A line carries the operator pressed before its number: 5 has none, 3 gets the +, and the sum
    // gets the = before a separator closes the calculation.
    EXPECT_EQ(Tape(),
        (QStringList{QStringLiteral("5   ").rightJustified(15), QStringLiteral("3  +").rightJustified(15),
            QStringLiteral("8  =").rightJustified(15), QString(15, QLatin1Char('-'))}));
}

TEST_F(Calculator, PercentAddsItsShareOfTheAccumulator)
{
    // 10 % of the accumulator 200 is 20, which the pending + adds: 220. The % key ends the
    // calculation as = does, so the tape holds two operands, the result and a separator.
    Digits("200+10%");
    EXPECT_EQ(Result(), QStringLiteral("220 "));
    const QStringList tape = Tape();
    ASSERT_EQ(tape.size(), 4);
    EXPECT_TRUE(tape[1].endsWith(QStringLiteral("%+")));
    EXPECT_EQ(tape[2], QStringLiteral("220 %=").rightJustified(15));
}

struct TCalcCase
{
    // Used as part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *Name;
    // One character per key; C, B, P, M and R stand for keys with constants of their own and are
    // translated in KeysGiveTheResult, the rest are sent as they are.
    const char *Keys;
    const char *Result;
};

class CalculatorCases : public Calculator, public ::testing::WithParamInterface<TCalcCase>
{ };

TEST_P(CalculatorCases, KeysGiveTheResult)
{
    for (const char *c = GetParam().Keys; *c; ++c) {
        switch (*c) {
        case 'C':
            FCalc->FormKeyPress(TQ27Lommeregner::kClear);
            break;
        case 'B':
            FCalc->FormKeyPress(TQ27Lommeregner::kBackspace);
            break;
        case 'P':
            FCalc->FormKeyPress(TQ27Lommeregner::kMPlus);
            break;
        case 'M':
            FCalc->FormKeyPress(TQ27Lommeregner::kMMinus);
            break;
        case 'R':
            FCalc->FormKeyPress(TQ27Lommeregner::kMR);
            break;
        default:
            FCalc->FormKeyPress(*c);
        }
    }
    EXPECT_EQ(Result(), QString::fromUtf8(GetParam().Result));
}

// C clears the entry but keeps 5+ pending, so 5+3C4= gives 5 + 4 = 9, while CC drops that too and
// leaves 4. An entry takes nine integer digits and six decimals; more are ignored, but B frees a
// place: 1,123456 becomes 1,12345 and the 9 makes 1,123459. The memory survives C, so 3PC5+R=
// gives 5 + 3 = 8, and M subtracts from an empty memory: 3M5+R= gives 5 + -3 = 2. A second = does
// not repeat the addition.
const TCalcCase CalcCases[] = {
    {"Subtract", "10-4=", "6 "},
    {"Multiply", "6*7=", "42 "},
    {"Divide", "7/2=", "3,5"},
    {"DivideByZeroGivesZero", "7/0=", "0 "},
    {"PercentAfterDivideByZeroGivesZero", "7/0%", "0 "},
    {"DecimalsAreKeptAtTheMostShown", "1,5+2,25=", "3,75"},
    {"HalfGoesToTheEvenNeighbour", "0,125+0=", "0,125"},
    {"ClearOnceClearsTheEntry", "5+3C4=", "9 "},
    {"ClearTwiceClearsEverything", "5+3CC4=", "4 "},
    {"TenthIntegerDigitIgnored", "1234567890", "123456789 "},
    {"SeventhDecimalIgnored", "1,1234567", "1,123456"},
    {"BackspacedDecimalCanBeRetyped", "1,123456B9", "1,123459"},
    {"BackspaceOverTheCommaLeavesTheIntegerPart", "12,B", "12 "},
    {"CommaFirstStartsAtZero", ",5+1=", "1,5"},
    {"RepeatedEqualsKeepsTheValue", "5+3==", "8 "},
    {"MemoryRecallAddsTheMemory", "3P", "3 "},
    {"MemoryPlusThenRecallInASum", "3PC5+R=", "8 "},
    {"MemoryMinus", "3M5+R=", "2 "},
};

INSTANTIATE_TEST_SUITE_P(Keys, CalculatorCases, ::testing::ValuesIn(CalcCases),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(Calculator, BackspaceOverTheCommaReturnsToTheIntegerPart)
{
    // Removing the comma must end the decimal part as well; were it still open, the comma in ",5"
    // would be refused.
    Digits("12,");
    FCalc->FormKeyPress(TQ27Lommeregner::kBackspace);
    // A second comma is accepted again only in the integer part.
    Digits(",5");
    EXPECT_EQ(Result(), QStringLiteral("12,5"));
}

TEST_F(Calculator, MemoryButtonsShowWhileTheMemoryHoldsAValue)
{
    Digits("3");
    FCalc->FormKeyPress(TQ27Lommeregner::kMPlus);
    EXPECT_FALSE(FCalc->pbMR->isHidden());
    EXPECT_FALSE(FCalc->pbMC->isHidden());
    EXPECT_EQ(FCalc->Memory(), 3);
    FCalc->FormKeyPress(TQ27Lommeregner::kMC);
    EXPECT_TRUE(FCalc->pbMR->isHidden());
    EXPECT_EQ(FCalc->Memory(), 0);
    EXPECT_EQ(FCalc->Strimmel().last(), QStringLiteral("MC").rightJustified(15));
}

TEST_F(Calculator, ClearTwiceWritesCAndASeparator)
{
    Digits("5");
    FCalc->FormKeyPress(TQ27Lommeregner::kClear);
    // The first clear drops an entry that no operator has taken yet, so nothing is on the tape;
    // the second clears everything and records it.
    EXPECT_EQ(Tape().size(), 0);
    FCalc->FormKeyPress(TQ27Lommeregner::kClear);
    EXPECT_EQ(Tape(), (QStringList{QStringLiteral("C").rightJustified(15), QString(15, QLatin1Char('-'))}));
}

TEST_F(Calculator, StartValueIsTheFirstOperand)
{
    FCalc->SetStartValue(5);
    EXPECT_EQ(Result(), QStringLiteral("5"));
    Digits("+3=");
    EXPECT_EQ(Result(), QStringLiteral("8 "));
}

TEST_F(Calculator, ButtonsAndTheKeyboardTypeTheSameKeys)
{
    FCalc->show();
    QApplication::setActiveWindow(FCalc.get());
    FCalc->pbFem->click();
    FCalc->pbPlus->click();
    // Keys reach the calculator wherever the focus is, and keypad + keeps its meaning here.
    FCalc->Resultat->setFocus();
    QTest::keyClick(FCalc->Resultat, Qt::Key_3);
    // Buttons and keyboard together give 5+3+2=. The focus is asked for anew at each key, since
    // the key or click before it can move it; the calculator itself takes the key when nothing has
    // the focus.
    QTest::keyClick(
        QApplication::focusWidget() ? QApplication::focusWidget() : FCalc.get(), Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : FCalc.get(), Qt::Key_2);
    FCalc->pbLigMed->click();
    EXPECT_EQ(Result(), QStringLiteral("10 "));
}

TEST_F(Calculator, ShowingTheMemoryKeysKeepsTheCalculatorOnTheScreenWithResultAndPrintInView)
{
    FCalc->show();
    QCoreApplication::processEvents();
    const QSize before = FCalc->size();
    Digits("3");
    FCalc->FormKeyPress(TQ27Lommeregner::kMPlus);
    ASSERT_TRUE(FCalc->pbMR->isVisible());
    // Forces the layout pending after the keys appeared, so the sizes read next are final.
    FCalc->layout()->activate();
    QCoreApplication::processEvents();

    EXPECT_EQ(FCalc->width(), before.width());
    EXPECT_EQ(FCalc->height(), before.height());
    EXPECT_LE(FCalc->frameGeometry().width(), 1280);
    EXPECT_TRUE(FCalc->screen()->availableGeometry().contains(FCalc->frameGeometry()))
        << FCalc->frameGeometry().x() << "," << FCalc->frameGeometry().width();
    for (QWidget *w : std::initializer_list<QWidget *>{FCalc->Resultat, FCalc->pbPrint, FCalc->pbMR, FCalc->pbMMinus}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        // mapTo turns the widget's corner into the calculator's coordinates; its own geometry()
        // counts from its direct parent, which can be a panel.
        EXPECT_TRUE(FCalc->rect().contains(QRect(w->mapTo(FCalc.get(), QPoint()), w->size())))
            << w->objectName().toStdString();
    }
}

TEST_F(Calculator, TheTapeSpansTheCalculatorAndItsColumnsLineUp)
{
    Digits("1234,5+7-3*2=");
    FCalc->show();
    QCoreApplication::processEvents();
    // No narrow column beside an empty area: the tape is as wide as the result field.
    EXPECT_EQ(FCalc->meStrimmel->width(), FCalc->Resultat->width());

    // The characters the same distance from the end of their lines stand one above the other.
    const QTextDocument *tape = FCalc->meStrimmel->document();
    for (int fromEnd = 1; fromEnd <= 6; ++fromEnd) {
        QList<int> lefts;
        for (QTextBlock block = tape->begin(); block.isValid(); block = block.next()) {
            // length() counts the block's closing separator, so a line of 15 characters has length
            // 16. Lines shorter than fromEnd have no character there and are left out.
            if (block.length() - 1 < fromEnd)
                continue;
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + block.length() - 1 - fromEnd);
            lefts.append(FCalc->meStrimmel->cursorRect(cursor).left());
        }
        ASSERT_GT(lefts.size(), 4);
        for (int left : std::as_const(lefts))
            EXPECT_EQ(left, lefts.first()) << fromEnd << " from the end";
    }
}

TEST_F(Calculator, EnterTwiceTransfers)
{
    Digits("4");
    FCalc->FormKeyPress(TQ27Lommeregner::kEnter);
    // The first Enter only finishes the entry; the second, coming straight after it, accepts the
    // dialog with mrOk.
    EXPECT_FALSE(FCalc->Transfer());
    EXPECT_EQ(Result(), QStringLiteral("4 "));
    FCalc->FormKeyPress(TQ27Lommeregner::kEnter);
    EXPECT_TRUE(FCalc->Transfer());
    EXPECT_EQ(FCalc->result(), Q27ModalResult::mrOk);
}

// Prints to a PDF file instead of asking for a printer.
class TPdfCalculator : public TQ27Lommeregner
{
public:
    using TQ27Lommeregner::TQ27Lommeregner;
    QString File;
    bool Confirm = true;

protected:
    // The printer is pointed at File before the answer is returned, so File has to be set before a
    // print key is pressed.
    bool VisPrintDialog(QPrinter &Printer) override
    {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(File);
        return Confirm;
    }
};

TEST(CalculatorPrint, TheTapeIsPrintedWhenThePrinterIsConfirmed)
{
    TQ27TestSystemScope scope;
    QTemporaryDir dir;
    TPdfCalculator calc;
    calc.File = dir.filePath(QStringLiteral("strimmel.pdf"));
    calc.Confirm = false;
    calc.FormKeyPress(TQ27Lommeregner::kPrint);
    EXPECT_FALSE(QFile::exists(calc.File));
    calc.Confirm = true;
    calc.pbPrint->click();
    EXPECT_GT(QFile(calc.File).size(), 0);
}

TEST(CalculatorEntry, ShowCalculatorAnswersTheTransferredResultOrNull)
{
    TQ27TestSystemScope scope;
    WhenOpen<TQ27Lommeregner>([](TQ27Lommeregner *Calc) {
        EXPECT_FALSE(Calc->pbOverfoer->isHidden());
        for (int k : {int('+'), int('2'), int(TQ27Lommeregner::kEnter), int(TQ27Lommeregner::kEnter)})
            Calc->FormKeyPress(k);
    });
    // Starting at 1.5, the keys + 2 and the first Enter give 3.5, which the second Enter hands
    // back.
    EXPECT_EQ(TQ27Lommeregner::ShowCalculator(true, 1.5), 3.5);

    WhenOpen<TQ27Lommeregner>([](TQ27Lommeregner *Calc) { Calc->pbAnnuller->click(); });
    EXPECT_EQ(TQ27Lommeregner::ShowCalculator(true, 1.5), TQ27Lommeregner::NullValue);
}

TEST(CalculatorEntry, WithoutAFieldTheTransferButtonIsHiddenButEnterTwiceStillTransfers)
{
    TQ27TestSystemScope scope;
    // Filled in while the dialog is open and checked after it has closed; capturing them by
    // reference works because ShowCalculator does not return before then.
    int annullerLeft = 0, annullerWidth = 0, panelWidth = 0;
    WhenOpen<TQ27Lommeregner>([&](TQ27Lommeregner *Calc) {
        EXPECT_TRUE(Calc->pbOverfoer->isHidden());
        annullerLeft = Calc->pbAnnuller->x();
        annullerWidth = Calc->pbAnnuller->width();
        panelWidth = Calc->panKnapper->width();
        Calc->FormKeyPress(TQ27Lommeregner::kEnter);
        Calc->FormKeyPress(TQ27Lommeregner::kEnter);
    });
    EXPECT_EQ(TQ27Lommeregner::ShowCalculator(false, 7), 7);
    // The cancel button at the right edge of its panel.
    EXPECT_EQ(annullerLeft, panelWidth - annullerWidth - 4);
}

TEST(CalculatorEntry, ForAFieldTheResultGoesBackIntoTheField)
{
    TQ27TestSystemScope scope;
    QWidget field;
    // The value is reached through the property named KOVValue, so a plain widget will do as the
    // field. Its null is shown as 0 in the calculator.
    field.setProperty("KOVValue", TQ27Lommeregner::NullValue);
    double start = -1;
    WhenOpen<TQ27Lommeregner>([&start](TQ27Lommeregner *Calc) {
        start = Calc->DisplayValueNow();
        for (int k : {int('9'), int(TQ27Lommeregner::kEnter), int(TQ27Lommeregner::kEnter)})
            Calc->FormKeyPress(k);
    });
    TQ27Lommeregner::VisLommeregnerForFelt(&field);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(field.property("KOVValue").toDouble(), 9);

    // Cancelled, the field keeps its value.
    WhenOpen<TQ27Lommeregner>([](TQ27Lommeregner *Calc) { Calc->FormKeyPress(TQ27Lommeregner::kAnnuller); });
    TQ27Lommeregner::VisLommeregnerForFelt(&field);
    EXPECT_EQ(field.property("KOVValue").toDouble(), 9);
}

// ---------------------------------------------------------------------------------------------------
// Text box and About

TEST(StdTexboxDialog, OkHandsBackTheTextAndCancelKeepsIt)
{
    TQ27TestSystemScope scope;
    // Passed in as the first text and overwritten on OK only.
    QString text = QStringLiteral("gammel");
    WhenOpen<TfrmStdTexboxDialog>([](TfrmStdTexboxDialog *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Navngiv"));
        EXPECT_EQ(Dialog->laLabel->text(), QStringLiteral("Navn:"));
        EXPECT_EQ(Dialog->teTextBox->text(), QStringLiteral("gammel"));
        EXPECT_EQ(Dialog->teTextBox->maxLength(), 10);
        // Without help the help button goes and the others move right: OK to where Annuller stands
        // beside the help button, Annuller to where the help button stands.
        EXPECT_TRUE(Dialog->btnHjaelp->isHidden());
        // Read while the help button is hidden. The button is then shown and the layout run once
        // more to learn where the buttons stand with it, and the two sets of positions are
        // compared.
        const int okLeft = Dialog->btnOk->x(), annullerLeft = Dialog->btnAnnuller->x();
        Dialog->btnHjaelp->show();
        Dialog->panMain->layout()->activate();
        EXPECT_EQ(okLeft, Dialog->btnAnnuller->x());
        EXPECT_EQ(annullerLeft, Dialog->btnHjaelp->x());
        Dialog->btnHjaelp->hide();
        Dialog->teTextBox->setText(QStringLiteral("ny"));
        Dialog->btnOk->click();
    });
    // The last two arguments are the length limit and the help context. Zero means no limit and no
    // help button.
    EXPECT_EQ(TfrmStdTexboxDialog::VisStdTekstboksDialog(
                  nullptr, QStringLiteral("Navn:"), QStringLiteral("Navngiv"), text, 10, 0),
        Q27ModalResult::mrOk);
    EXPECT_EQ(text, QStringLiteral("ny"));

    WhenOpen<TfrmStdTexboxDialog>([](TfrmStdTexboxDialog *Dialog) {
        Dialog->teTextBox->setText(QStringLiteral("glemt"));
        Dialog->btnAnnuller->click();
    });
    EXPECT_EQ(TfrmStdTexboxDialog::VisStdTekstboksDialog(
                  nullptr, QStringLiteral("Navn:"), QStringLiteral("Navngiv"), text, 0, 0),
        Q27ModalResult::mrCancel);
    EXPECT_EQ(text, QStringLiteral("ny"));
}

TEST(StdTexboxDialog, HelpShowsTheContextAndCancels)
{
    TQ27TestSystemScope scope;
    QString text;
    WhenOpen<TfrmStdTexboxDialog>([](TfrmStdTexboxDialog *Dialog) {
        EXPECT_FALSE(Dialog->btnHjaelp->isHidden());
        EXPECT_LT(Dialog->btnOk->x(), Dialog->btnAnnuller->x());
        EXPECT_LT(Dialog->btnAnnuller->x(), Dialog->btnHjaelp->x());
        // No limit.
        EXPECT_EQ(Dialog->teTextBox->maxLength(), 32767);
        // Help closes the dialog as a cancel and passes the context on, which the test system
        // keeps in HelpContexts.
        Dialog->btnHjaelp->click();
    });
    EXPECT_EQ(
        TfrmStdTexboxDialog::VisStdTekstboksDialog(nullptr, QStringLiteral("x"), QStringLiteral("y"), text, 0, 4711),
        Q27ModalResult::mrCancel);
    EXPECT_EQ(scope.System->HelpContexts, QList<int>{4711});
}

// Every button and one-line label shows its whole caption.
void ExpectCaptionsWhole(QWidget *Dialog)
{
    const auto buttons = Dialog->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        // isVisibleTo leaves out the buttons that are hidden on purpose, such as the memory keys
        // while the memory is empty.
        if (button->isVisibleTo(Dialog)) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
        }
    }
    const auto labels = Dialog->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->isVisibleTo(Dialog) && !label->wordWrap()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        }
        if (label->isVisibleTo(Dialog) && label->wordWrap()) {
            // A wrapped label's need depends on its width, so its height is checked against the
            // lines that width gives.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
        }
    }
}

TEST(SmallDialogLayout, TheDesignedSizesAreTheLeastAndLongerTextsWidenTheDialog)
{
    TQ27TestSystemScope scope;
    {
        std::unique_ptr<TfrmOm> om(TfrmQ27Dialog::Create<TfrmOm>());
        om->show();
        EXPECT_GE(om->width(), 394);
        EXPECT_GE(om->height(), 98);
        ExpectCaptionsWhole(om.get());
    }
    // The short prompt tests the least sizes, the long one that the label and the dialog grow with
    // the text.
    const QString prompts[] = {QStringLiteral("Navn:"),
        QStringLiteral("Indtast venligst det fulde navn på ejendommen, som det står i tingbogen, og tryk OK")};
    for (const QString &prompt : prompts) {
        std::unique_ptr<TfrmStdTexboxDialog> dialog(TfrmQ27Dialog::Create<TfrmStdTexboxDialog>());
        dialog->laLabel->setText(prompt);
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_GE(dialog->width(), 328) << prompt.toStdString();
        EXPECT_GE(dialog->height(), 122) << prompt.toStdString();
        EXPECT_GE(dialog->teTextBox->width(), 305);
        ExpectCaptionsWhole(dialog.get());
        // The buttons end with the text box.
        EXPECT_EQ(dialog->btnHjaelp->geometry().right(), dialog->teTextBox->geometry().right());
    }
    std::unique_ptr<TQ27Lommeregner> calc(TfrmQ27Dialog::Create<TQ27Lommeregner>());
    calc->show();
    ExpectCaptionsWhole(calc.get());
}

TEST(Om, ShowsTheAboutBoxOwnedByTheMainForm)
{
    TQ27TestSystemScope scope;
    QWidget mainForm;
    SetApplicationMainForm(&mainForm);
    QWidget *parent = nullptr;
    WhenOpen<TfrmOm>([&parent](TfrmOm *Dialog) {
        parent = Dialog->parentWidget();
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Om Q27"));
        EXPECT_FALSE(Dialog->lblAbout01->text().isEmpty());
        Dialog->btnOK->click();
    });
    TfrmOm::VisOm();
    // The main form is a local, so the global pointer is cleared before it goes out of scope.
    SetApplicationMainForm(nullptr);
    EXPECT_EQ(parent, &mainForm);
    // The small dialogs are open to every user on purpose.
    EXPECT_FALSE(FormKlasserUdenAdgang().contains(QStringLiteral("TfrmOm")));
}

} // namespace SmallDialogsTest
