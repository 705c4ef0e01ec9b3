#include <functional>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/FOm.h"
#include "controls/FStdTexboxDialog.h"
#include "controls/Q27Lommeregner.h"

namespace {

// Runs Action on the modal dialog of class D as soon as it is open.
template<class D>
void WhenOpen(std::function<void(D *)> Action)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Action] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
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
    void Keys(std::initializer_list<int> keys)
    {
        for (int k : keys)
            calc->FormKeyPress(k);
    }
    void Digits(const char *text)
    {
        for (const char *c = text; *c; ++c)
            calc->FormKeyPress(*c);
    }
    QString Result() const { return calc->Resultat->text(); }
    // The tape after its three opening lines.
    QStringList Tape() const { return calc->Strimmel().mid(3); }

    TQ27TestSystemScope scope;
    std::unique_ptr<TQ27Lommeregner> calc{TfrmQ27Dialog::Create<TQ27Lommeregner>()};
};

TEST_F(Calculator, TheTapeStartsWithTheCaption)
{
    const QStringList tape = calc->Strimmel();
    ASSERT_EQ(tape.size(), 3);
    EXPECT_EQ(tape[0], QStringLiteral("   Regnemaskine"));
    EXPECT_EQ(tape[1], QString(15, QLatin1Char(' ')));
    EXPECT_EQ(tape[2], QString(15, QLatin1Char('-')));
    EXPECT_EQ(Result(), QStringLiteral("0"));
    EXPECT_TRUE(calc->pbMR->isHidden());
    EXPECT_TRUE(calc->pbMC->isHidden());
}

TEST_F(Calculator, FivePlusThreeIsEight)
{
    Keys({'5', '+', '3', '='});
    EXPECT_EQ(Result(), QStringLiteral("8 "));
    EXPECT_EQ(Tape(),
        (QStringList{QStringLiteral("5   ").rightJustified(15), QStringLiteral("3  +").rightJustified(15),
            QStringLiteral("8  =").rightJustified(15), QString(15, QLatin1Char('-'))}));
}

TEST_F(Calculator, PercentAddsItsShareOfTheAccumulator)
{
    Digits("200+10%");
    EXPECT_EQ(Result(), QStringLiteral("220 "));
    const QStringList tape = Tape();
    ASSERT_EQ(tape.size(), 4);
    EXPECT_TRUE(tape[1].endsWith(QStringLiteral("%+")));
    EXPECT_EQ(tape[2], QStringLiteral("220 %=").rightJustified(15));
}

struct TCalcCase
{
    const char *Name;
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
            calc->FormKeyPress(TQ27Lommeregner::kClear);
            break;
        case 'B':
            calc->FormKeyPress(TQ27Lommeregner::kBackspace);
            break;
        case 'P':
            calc->FormKeyPress(TQ27Lommeregner::kMPlus);
            break;
        case 'M':
            calc->FormKeyPress(TQ27Lommeregner::kMMinus);
            break;
        case 'R':
            calc->FormKeyPress(TQ27Lommeregner::kMR);
            break;
        default:
            calc->FormKeyPress(*c);
        }
    }
    EXPECT_EQ(Result(), QString::fromUtf8(GetParam().Result));
}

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
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(Calculator, BackspaceOverTheCommaReturnsToTheIntegerPart)
{
    Digits("12,");
    calc->FormKeyPress(TQ27Lommeregner::kBackspace);
    // A second comma is accepted again only in the integer part.
    Digits(",5");
    EXPECT_EQ(Result(), QStringLiteral("12,5"));
}

TEST_F(Calculator, MemoryButtonsShowWhileTheMemoryHoldsAValue)
{
    Digits("3");
    calc->FormKeyPress(TQ27Lommeregner::kMPlus);
    EXPECT_FALSE(calc->pbMR->isHidden());
    EXPECT_FALSE(calc->pbMC->isHidden());
    EXPECT_EQ(calc->Memory(), 3);
    calc->FormKeyPress(TQ27Lommeregner::kMC);
    EXPECT_TRUE(calc->pbMR->isHidden());
    EXPECT_EQ(calc->Memory(), 0);
    EXPECT_EQ(calc->Strimmel().last(), QStringLiteral("MC").rightJustified(15));
}

TEST_F(Calculator, ClearTwiceWritesCAndASeparator)
{
    Digits("5");
    calc->FormKeyPress(TQ27Lommeregner::kClear);
    EXPECT_EQ(Tape().size(), 0);
    calc->FormKeyPress(TQ27Lommeregner::kClear);
    EXPECT_EQ(Tape(), (QStringList{QStringLiteral("C").rightJustified(15), QString(15, QLatin1Char('-'))}));
}

TEST_F(Calculator, StartValueIsTheFirstOperand)
{
    calc->SetStartValue(5);
    EXPECT_EQ(Result(), QStringLiteral("5"));
    Digits("+3=");
    EXPECT_EQ(Result(), QStringLiteral("8 "));
}

TEST_F(Calculator, ButtonsAndTheKeyboardTypeTheSameKeys)
{
    calc->show();
    QApplication::setActiveWindow(calc.get());
    calc->pbFem->click();
    calc->pbPlus->click();
    // Keys reach the calculator wherever the focus is, and keypad + keeps its meaning here.
    calc->Resultat->setFocus();
    QTest::keyClick(calc->Resultat, Qt::Key_3);
    QTest::keyClick(
        QApplication::focusWidget() ? QApplication::focusWidget() : calc.get(), Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : calc.get(), Qt::Key_2);
    calc->pbLigMed->click();
    EXPECT_EQ(Result(), QStringLiteral("10 "));
}

TEST_F(Calculator, EnterTwiceTransfers)
{
    Digits("4");
    calc->FormKeyPress(TQ27Lommeregner::kEnter);
    EXPECT_FALSE(calc->Transfer());
    EXPECT_EQ(Result(), QStringLiteral("4 "));
    calc->FormKeyPress(TQ27Lommeregner::kEnter);
    EXPECT_TRUE(calc->Transfer());
    EXPECT_EQ(calc->result(), Q27ModalResult::mrOk);
}

// Prints to a PDF file instead of asking for a printer.
class TPdfCalculator : public TQ27Lommeregner
{
public:
    using TQ27Lommeregner::TQ27Lommeregner;
    QString File;
    bool Confirm = true;

protected:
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
    WhenOpen<TQ27Lommeregner>([](TQ27Lommeregner *calc) {
        EXPECT_FALSE(calc->pbOverfoer->isHidden());
        for (int k : {int('+'), int('2'), int(TQ27Lommeregner::kEnter), int(TQ27Lommeregner::kEnter)})
            calc->FormKeyPress(k);
    });
    EXPECT_EQ(TQ27Lommeregner::ShowCalculator(true, 1.5), 3.5);

    WhenOpen<TQ27Lommeregner>([](TQ27Lommeregner *calc) { calc->pbAnnuller->click(); });
    EXPECT_EQ(TQ27Lommeregner::ShowCalculator(true, 1.5), TQ27Lommeregner::NullValue);
}

TEST(CalculatorEntry, WithoutAFieldTheTransferButtonIsHiddenButEnterTwiceStillTransfers)
{
    TQ27TestSystemScope scope;
    int annullerLeft = 0;
    WhenOpen<TQ27Lommeregner>([&annullerLeft](TQ27Lommeregner *calc) {
        EXPECT_TRUE(calc->pbOverfoer->isHidden());
        annullerLeft = calc->pbAnnuller->x();
        calc->FormKeyPress(TQ27Lommeregner::kEnter);
        calc->FormKeyPress(TQ27Lommeregner::kEnter);
    });
    EXPECT_EQ(TQ27Lommeregner::ShowCalculator(false, 7), 7);
    EXPECT_EQ(annullerLeft, 170 - 75 - 4);
}

TEST(CalculatorEntry, ForAFieldTheResultGoesBackIntoTheField)
{
    TQ27TestSystemScope scope;
    QWidget field;
    field.setProperty("KOVValue", TQ27Lommeregner::NullValue);
    double start = -1;
    WhenOpen<TQ27Lommeregner>([&start](TQ27Lommeregner *calc) {
        start = calc->DisplayValueNow();
        for (int k : {int('9'), int(TQ27Lommeregner::kEnter), int(TQ27Lommeregner::kEnter)})
            calc->FormKeyPress(k);
    });
    TQ27Lommeregner::VisLommeregnerForFelt(&field);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(field.property("KOVValue").toDouble(), 9);

    // Cancelled, the field keeps its value.
    WhenOpen<TQ27Lommeregner>([](TQ27Lommeregner *calc) { calc->FormKeyPress(TQ27Lommeregner::kAnnuller); });
    TQ27Lommeregner::VisLommeregnerForFelt(&field);
    EXPECT_EQ(field.property("KOVValue").toDouble(), 9);
}

// ---------------------------------------------------------------------------------------------------
// Text box and About

TEST(StdTexboxDialog, OkHandsBackTheTextAndCancelKeepsIt)
{
    TQ27TestSystemScope scope;
    QString text = QStringLiteral("gammel");
    WhenOpen<TfrmStdTexboxDialog>([](TfrmStdTexboxDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Navngiv"));
        EXPECT_EQ(dialog->laLabel->text(), QStringLiteral("Navn:"));
        EXPECT_EQ(dialog->teTextBox->text(), QStringLiteral("gammel"));
        EXPECT_EQ(dialog->teTextBox->maxLength(), 10);
        // Without help the help button goes and the others move right.
        EXPECT_TRUE(dialog->btnHjaelp->isHidden());
        EXPECT_EQ(dialog->btnOk->x(), 160);
        EXPECT_EQ(dialog->btnAnnuller->x(), 240);
        dialog->teTextBox->setText(QStringLiteral("ny"));
        dialog->btnOk->click();
    });
    EXPECT_EQ(TfrmStdTexboxDialog::VisStdTekstboksDialog(
                  nullptr, QStringLiteral("Navn:"), QStringLiteral("Navngiv"), text, 10, 0),
        Q27ModalResult::mrOk);
    EXPECT_EQ(text, QStringLiteral("ny"));

    WhenOpen<TfrmStdTexboxDialog>([](TfrmStdTexboxDialog *dialog) {
        dialog->teTextBox->setText(QStringLiteral("glemt"));
        dialog->btnAnnuller->click();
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
    WhenOpen<TfrmStdTexboxDialog>([](TfrmStdTexboxDialog *dialog) {
        EXPECT_FALSE(dialog->btnHjaelp->isHidden());
        EXPECT_EQ(dialog->btnOk->x(), 77);
        // No limit.
        EXPECT_EQ(dialog->teTextBox->maxLength(), 32767);
        dialog->btnHjaelp->click();
    });
    EXPECT_EQ(
        TfrmStdTexboxDialog::VisStdTekstboksDialog(nullptr, QStringLiteral("x"), QStringLiteral("y"), text, 0, 4711),
        Q27ModalResult::mrCancel);
    EXPECT_EQ(scope.System->HelpContexts, QList<int>{4711});
}

TEST(Om, ShowsTheAboutBoxOwnedByTheMainForm)
{
    TQ27TestSystemScope scope;
    QWidget mainForm;
    SetApplicationMainForm(&mainForm);
    QWidget *parent = nullptr;
    WhenOpen<TfrmOm>([&parent](TfrmOm *dialog) {
        parent = dialog->parentWidget();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Om Q27"));
        EXPECT_FALSE(dialog->lblAbout01->text().isEmpty());
        dialog->btnOK->click();
    });
    TfrmOm::VisOm();
    SetApplicationMainForm(nullptr);
    EXPECT_EQ(parent, &mainForm);
    // The small dialogs are open to every user on purpose.
    EXPECT_FALSE(FormKlasserUdenAdgang().contains(QStringLiteral("TfrmOm")));
}

} // namespace
