/*
 * Runs a tape calculator as a dialog, in which typed keys and button clicks both become one
 * integer code that ends in FormKeyPress. Digits build FEntryText and FEntryValue. An operator key
 * first applies the operator stored before it to FAccumulator and FEntryValue and is then stored
 * itself, so the sum runs left to right without precedence: 2 + 3 * 4 = gives 20. DisplayValue
 * settles FDisplayText, from which the tape lines are made, so an operand's line has to be written
 * before the next value is displayed. ShowCalculator sets the start value, runs the dialog and
 * reads the answer from the text of Resultat.
 */
#include "controls/Q27Lommeregner.h"

#include <cfenv>
#include <cmath>
#include <memory>

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "controls/Q27Panel.h"
#include "kovtools/KOVRequestHandler.h"
#include "platform/Exception.h"

// Open to every user.
static const bool TQ27LommeregnerAdgang = (RegistrerForm<TQ27Lommeregner>(-1, -1), true);

namespace {

// Besides padding the tape, a blank in FPendingOperator means that no operator is waiting.
constexpr QChar Blank = QLatin1Char(' ');
constexpr QChar DecimalComma = QLatin1Char(',');

// Lines of the tape in view.
constexpr int TapeLines = 8;

// The percent key is left out on purpose: Percent leaves its result in FEntryValue, whereas
// Operator sets FEntryValue to 0 and the next operator key has to fetch the shown value again.
bool IsOperatorKey(int Key)
{
    return Key == '*' || Key == '+' || Key == '-' || Key == '/' || Key == '=';
}

// A calculator key: as narrow as its caption allows rather than as wide as the style's push buttons,
// and never narrower than the widest memory key, so that the keys line up.
class TKey : public QPushButton
{
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        // One font height is added as side padding. With "M +" 30 pixels wide and a font height of
        // 16, the key "7" becomes 46 wide, the same as "M +", and at least 32 high.
        const QFontMetrics metrics(font());
        const int caption = qMax(metrics.horizontalAdvance(QStringLiteral("M +")), metrics.horizontalAdvance(text()));
        return QSize(caption + metrics.height(), qMax(QPushButton::sizeHint().height(), metrics.height() * 2));
    }
};

void TightLayout(QLayout *Layout)
{
    Layout->setContentsMargins(3, 3, 3, 3);
    Layout->setSpacing(3);
}

} // namespace

TQ27Lommeregner::TQ27Lommeregner(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("Q27Lommeregner"));
    setWindowTitle(QStringLiteral("Regnemaskine"));

    // The calculator is as large as its keys need; the tape and the result span its width.
    auto *main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);

    meStrimmel = new QTextEdit(this);
    meStrimmel->setObjectName(QStringLiteral("meStrimmel"));
    meStrimmel->setReadOnly(true);
    meStrimmel->setLineWrapMode(QTextEdit::NoWrap);
    meStrimmel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A fixed-pitch font, so that the right-aligned numbers and their operators stand in columns.
    meStrimmel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Must follow setFont, because the height is counted in lines of that font. The frame and the
    // document margin are added for top and bottom: with a line spacing of 16, a frame of 1 and a
    // margin of 4 this gives 8 * 16 + 2 * 5 = 138 pixels.
    meStrimmel->setFixedHeight(TapeLines * meStrimmel->fontMetrics().lineSpacing()
        + 2 * (meStrimmel->frameWidth() + int(meStrimmel->document()->documentMargin())));
    QPalette tapePalette = meStrimmel->palette();
    tapePalette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    meStrimmel->setPalette(tapePalette);
    // Clicking or scrolling the tape must not draw the keyboard away from the calculator.
    meStrimmel->setFocusPolicy(Qt::NoFocus);
    main->addWidget(meStrimmel);

    Resultat = new QLineEdit(QStringLiteral("0"), this);
    Resultat->setObjectName(QStringLiteral("Resultat"));
    Resultat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lets eventFilter see when the field gains the focus.
    Resultat->installEventFilter(this);
    main->addWidget(Resultat);

    auto *keys = new QHBoxLayout;
    main->addLayout(keys);

    panNumerisk = new TQ27Panel(this);
    panNumerisk->setObjectName(QStringLiteral("panNumerisk"));
    auto *numbers = new QGridLayout(panNumerisk);
    TightLayout(numbers);
    pbSyv = Knap(panNumerisk, "pbSyv", QStringLiteral("7"), '7');
    pbOtte = Knap(panNumerisk, "pbOtte", QStringLiteral("8"), '8');
    pbNi = Knap(panNumerisk, "pbNi", QStringLiteral("9"), '9');
    pbFire = Knap(panNumerisk, "pbFire", QStringLiteral("4"), '4');
    pbFem = Knap(panNumerisk, "pbFem", QStringLiteral("5"), '5');
    pbSeks = Knap(panNumerisk, "pbSeks", QStringLiteral("6"), '6');
    pbEen = Knap(panNumerisk, "pbEen", QStringLiteral("1"), '1');
    pbTo = Knap(panNumerisk, "pbTo", QStringLiteral("2"), '2');
    pbTre = Knap(panNumerisk, "pbTre", QStringLiteral("3"), '3');
    pbNul = Knap(panNumerisk, "pbNul", QStringLiteral("0"), '0');
    pbKomma = Knap(panNumerisk, "pbKomma", QStringLiteral(","), ',');
    pbLigMed = Knap(panNumerisk, "pbLigMed", QStringLiteral("="), '=');
    QPushButton *const grid[4][3]
        = {{pbSyv, pbOtte, pbNi}, {pbFire, pbFem, pbSeks}, {pbEen, pbTo, pbTre}, {pbNul, pbKomma, pbLigMed}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            numbers->addWidget(grid[r][c], r, c);
    }
    keys->addWidget(panNumerisk);

    panOperatorer = new TQ27Panel(this);
    panOperatorer->setObjectName(QStringLiteral("panOperatorer"));
    auto *operators = new QVBoxLayout(panOperatorer);
    TightLayout(operators);
    pbDivision = Knap(panOperatorer, "pbDivision", QStringLiteral("/"), '/');
    pbGange = Knap(panOperatorer, "pbGange", QStringLiteral("*"), '*');
    pbMinus = Knap(panOperatorer, "pbMinus", QStringLiteral("-"), '-');
    pbPlus = Knap(panOperatorer, "pbPlus", QStringLiteral("+"), '+');
    for (QPushButton *b : {pbDivision, pbGange, pbMinus, pbPlus})
        operators->addWidget(b);
    keys->addWidget(panOperatorer);

    auto *side = new QVBoxLayout;
    keys->addLayout(side);
    panExtra = new TQ27Panel(this);
    panExtra->setObjectName(QStringLiteral("panExtra"));
    auto *extra = new QHBoxLayout(panExtra);
    TightLayout(extra);
    pbPercent = Knap(panExtra, "pbPercent", QStringLiteral("%"), '%');
    pbClear = Knap(panExtra, "pbClear", QStringLiteral("C"), kClear);
    pbPrint = Knap(panExtra, "pbPrint", QString(), kPrint);
    pbPrint->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    // A theme without this icon would leave the key blank, so it gets a caption instead.
    if (pbPrint->icon().isNull())
        pbPrint->setText(QStringLiteral("Udskriv"));
    pbPrint->setToolTip(QStringLiteral("Udskriv strimlen"));
    for (QPushButton *b : {pbPercent, pbClear, pbPrint})
        extra->addWidget(b);
    side->addWidget(panExtra);

    panMemory = new TQ27Panel(this);
    panMemory->setObjectName(QStringLiteral("panMemory"));
    auto *memory = new QHBoxLayout(panMemory);
    TightLayout(memory);
    pbMC = Knap(panMemory, "pbMC", QStringLiteral("MC"), kMC);
    pbMR = Knap(panMemory, "pbMR", QStringLiteral("MR"), kMR);
    pbMPlus = Knap(panMemory, "pbMPlus", QStringLiteral("M +"), kMPlus);
    pbMMinus = Knap(panMemory, "pbMMinus", QStringLiteral("M -"), kMMinus);
    // MC and MR come and go with the memory; their places stay, so the calculator keeps its size.
    for (QPushButton *b : {pbMC, pbMR}) {
        QSizePolicy policy = b->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        b->setSizePolicy(policy);
    }
    for (QPushButton *b : {pbMC, pbMR, pbMPlus, pbMMinus})
        memory->addWidget(b);
    side->addWidget(panMemory);

    // Without a field the cancel button stands alone at the right edge.
    panKnapper = new TQ27Panel(this);
    panKnapper->setObjectName(QStringLiteral("panKnapper"));
    auto *closing = new QHBoxLayout(panKnapper);
    closing->setContentsMargins(3, 3, 3, 3);
    closing->setSpacing(8);
    closing->addStretch();
    // The last argument makes these two ordinary push buttons, sized by the style and not by TKey.
    pbAnnuller = Knap(panKnapper, "pbAnnuller", QStringLiteral("Ann&uller"), kAnnuller, false);
    pbOverfoer = Knap(panKnapper, "pbOverfoer", QStringLiteral("Ov&erfør"), kOverfoer, false);
    for (QPushButton *b : {pbAnnuller, pbOverfoer}) {
        b->setMinimumSize(75, 25);
        closing->addWidget(b);
    }
    side->addWidget(panKnapper);
    side->addStretch();

    reqFocus = new TKOVRequestHandler(this);
    reqFocus->setObjectName(QStringLiteral("reqFocus"));
    reqFocus->SetOnKOVExecute([this](QObject *) { ClearActiveControl(); });

    // Start: the tape begins with the caption, a blank line and the separator.
    FMaxDecimals = 6;
    FTapeWidth = 15;
    FSeparatorLine = QStringLiteral("-");
    // Resetting goes through ShowMemoryButtons and writes to Resultat, so it can run only after
    // pbMC, pbMR and Resultat exist. The tape width has to be set by then as well, since the tape
    // lines below are padded to it.
    ResetAll();
    ClearMemory();
    FTransfer = false;
    AddTapeLine(windowTitle(), false);
    AddTapeLine(FHeaderText, true);
    FKey = ' ';
    FPreviousKey = ' ';
    // ResetAll leaves the number of decimals alone, so it is set here.
    FDisplayDecimals = 0;
    reqFocus->PostRequest(nullptr);
    // The size is known before the form is placed on the screen.
    main->activate();
}

// The code is stored as a property of the button and read back on each click, so one handler
// serves them all. The button belongs to Parent, but the caller still has to put it into a layout.
QPushButton *TQ27Lommeregner::Knap(QWidget *Parent, const char *Name, const QString &Caption, int Tag, bool Key)
{
    QPushButton *button = Key ? new TKey(Caption, Parent) : new QPushButton(Caption, Parent);
    button->setObjectName(QString::fromLatin1(Name));
    button->setProperty("Tag", Tag);
    // In a Qt dialog Enter can click an auto-default button. Here Enter has to arrive as a key of
    // the calculator.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, button] { ButtonClick(button); });
    return button;
}

// A click takes the same path as a typed key. The button codes from the enum are all below the
// character codes of the digits and signs, so the two kinds can't collide in one switch.
void TQ27Lommeregner::ButtonClick(QPushButton *Button)
{
    FormKeyPress(Button->property("Tag").toInt());
}

void TQ27Lommeregner::Loaded()
{
    // The base class runs first, so that x() and y() below are read as it leaves them.
    TfrmQ27Dialog::Loaded();
    // Beside the middle of the screen rather than on it, but never past the screen's right edge.
    int left = int(std::lround(x() * 1.9));
    if (QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 with a
        // frame 300 wide, x = 900 gives 1710 and is held back to 1620. The outer qMax lets the
        // left edge win when the frame is wider than the area.
        left = qMax(area.left(), qMin(left, area.right() + 1 - frameGeometry().width()));
    }
    move(left, y());
}

bool TQ27Lommeregner::eventFilter(QObject *Watched, QEvent *Event)
{
    // The result field hands the focus back, so that the keys reach the calculator.
    if (Watched == Resultat && Event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(
            this, [this] { ClearActiveControl(); }, Qt::QueuedConnection);
    // The event still goes on to the field. Only the clearing of the focus is queued, so it runs
    // after this focus change is finished and not in the middle of it.
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

void TQ27Lommeregner::ClearActiveControl()
{
    if (QWidget *w = focusWidget())
        w->clearFocus();
}

// ---------------------------------------------------------------------------------------------------
// Numbers and tape

QString TQ27Lommeregner::GeneralForm(double Value)
{
    // Also catches negative zero, which would otherwise be written with a minus sign.
    if (Value == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 is written 0,3.
    QString text = QString::number(Value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // 1.5e+20 is written 1,5E20, 1e-07 as 1E-7.
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(QLatin1Char('-'));
        // Drops the sign, which Qt writes for positive exponents too. The loop below then strips
        // leading zeros but keeps the last digit.
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = text.left(e) + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    return text.replace(QLatin1Char('.'), DecimalComma);
}

// Reads back what GeneralForm and FormatValue write, including the trailing blank, and also an
// entry still being typed: "12," gives 12. Empty or unreadable text counts as 0, so a caller can't
// tell it from a real zero.
double TQ27Lommeregner::ToNumber(const QString &Text)
{
    QString text = Text.trimmed();
    text.replace(DecimalComma, QLatin1Char('.'));
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

QString TQ27Lommeregner::FormatValue(double Value) const
{
    // Without fixed decimals the number is written in full and not rounded, followed by a blank.
    // With two decimals 3 becomes "3,00".
    if (FDisplayDecimals < 1)
        return GeneralForm(Value) + Blank;
    return QString::number(Value, 'f', FDisplayDecimals).replace(QLatin1Char('.'), DecimalComma);
}

double TQ27Lommeregner::Rounded(double Value) const
{
    // A half goes to the even neighbour.
    const double scale = std::pow(10.0, FDisplayDecimals);
    // The rounding mode applies to the whole thread, so the old one is put back before returning.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double result = std::nearbyint(Value * scale) / scale;
    std::fesetround(mode);
    return result;
}

void TQ27Lommeregner::AddTapeLine(const QString &Text, bool WithSeparator)
{
    // Pads on the left up to the tape width. A longer text is kept whole and makes a longer line.
    FStrimmel.append(Text.rightJustified(FTapeWidth, Blank));
    FSeparatorLine = FSeparatorLine.rightJustified(FTapeWidth, QLatin1Char('-'));
    if (WithSeparator)
        FStrimmel.append(FSeparatorLine);
    // The view is rebuilt from FStrimmel for each new line. That discards the paragraph formats,
    // so the right alignment has to be set again for the whole document.
    meStrimmel->setPlainText(FStrimmel.join(QLatin1Char('\n')));
    QTextCursor cursor(meStrimmel->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignRight);
    cursor.mergeBlockFormat(format);
    meStrimmel->moveCursor(QTextCursor::End);
    meStrimmel->ensureCursorVisible();
}

void TQ27Lommeregner::ShowMemoryButtons()
{
    // A memory of 0 counts as empty. Call this after every change of FMemory.
    pbMR->setVisible(FMemory != 0);
    pbMC->setVisible(FMemory != 0);
}

void TQ27Lommeregner::DisplayValue(double Value)
{
    FLastShown = Value;
    FDisplayValue = Value;
    const QString general = GeneralForm(Value);
    const qsizetype comma = general.indexOf(DecimalComma);
    // The number of decimals only grows here, so a column of sums keeps its widest form: after
    // 1,25 the value 3 is shown as 3,00. Code that wants to start afresh sets FDisplayDecimals to
    // 0 itself.
    if (comma >= 0)
        FDisplayDecimals = qMax(FDisplayDecimals, int(general.size() - comma - 1));
    FDisplayText = FormatValue(Value);
    ShowMemoryButtons();
}

// The value is placed as if it had been typed, so an operator key can use it at once. FEntryText
// stays empty, and the first digit therefore replaces the value instead of extending it.
void TQ27Lommeregner::SetStartValue(double Value)
{
    DisplayValue(Value);
    FEntryValue = Value;
    FAccumulator = Value;
    Resultat->setText(GeneralForm(Value));
}

// Clears the calculation but not the memory, the tape or FDisplayDecimals. Callers deal with
// those.
void TQ27Lommeregner::ResetAll()
{
    FIntegerPart = true;
    FDecimalsTyped = 0;
    FPendingOperator = Blank;
    FLastShown = 0;
    FAccumulator = 0;
    FEntryValue = 0;
    FLastOperand = 0;
    DisplayValue(0);
    FEntryText.clear();
    Resultat->setText(GeneralForm(FDisplayValue));
}

void TQ27Lommeregner::ClearMemory()
{
    FMemory = 0;
    ShowMemoryButtons();
}

// ---------------------------------------------------------------------------------------------------
// Keys

bool TQ27Lommeregner::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The base dialog gets the key first, and a key it handles never reaches the calculator.
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    int key = 0;
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = kEnter;
        break;
    case Qt::Key_Backspace:
        key = kBackspace;
        break;
    case Qt::Key_Escape:
        key = kAnnuller;
        break;
    default:
        if (Event->text().size() == 1) {
            const QChar c = Event->text().at(0);
            // Only these characters are taken from the keyboard; clearing, printing and the memory
            // have codes of their own that the buttons send. Other keys are reported as not
            // handled.
            if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("+-*/=%,").contains(c))
                key = c.unicode();
        }
    }
    if (!key)
        return false;
    FormKeyPress(key);
    return true;
}

void TQ27Lommeregner::FormKeyPress(int Key)
{
    // Kept before FKey is overwritten, because Operator and the clear key depend on what was
    // pressed just before.
    FPreviousKey = FKey;
    // The first Enter calculates and a second one straight after it transfers: 2 + 3 Enter Enter
    // closes the dialog with 5. Any other key in between starts this over. FKey receives the
    // translated code, so Enter counts as '=' for the key that follows.
    if (Key == kEnter) {
        if (FEnterPressed) {
            Key = kOverfoer;
        } else {
            FEnterPressed = true;
            Key = '=';
        }
    } else {
        FEnterPressed = false;
    }
    FKey = Key;

    switch (Key) {
    case kOverfoer:
    case kAnnuller:
        FTransfer = Key == kOverfoer;
        // Ends exec(), but this method still runs to its end and refreshes Resultat, which
        // ShowCalculator reads afterwards.
        done(FTransfer ? Q27ModalResult::mrOk : Q27ModalResult::mrCancel);
        break;
    case kMC:
        AddTapeLine(QStringLiteral("MC"), false);
        ClearMemory();
        break;
    case kMR:
        FEntryValue = FMemory;
        DisplayValue(FMemory);
        AddTapeLine(FDisplayText + QStringLiteral("MR"), false);
        FDisplayDecimals = 0;
        break;
    case kMPlus:
    case kMMinus:
        // Adds or subtracts the value last shown, whether it was typed or calculated.
        FMemory = Key == kMPlus ? FMemory + FLastShown : FMemory - FLastShown;
        AddTapeLine(FDisplayText + (Key == kMPlus ? QStringLiteral("M+") : QStringLiteral("M-")), false);
        FPendingOperator = Blank;
        FEntryText.clear();
        ShowMemoryButtons();
        break;
    case kPrint:
        PrintTape();
        break;
    case kBackspace:
        if (!FEntryText.isEmpty()) {
            // Removing the comma returns to the integer part, and removing a decimal frees its
            // place. From "1,5" the first Backspace leaves "1," with no decimals counted, the
            // second leaves "1".
            const QChar last = FEntryText.back();
            FEntryText.chop(1);
            if (last == DecimalComma)
                FIntegerPart = true;
            else if (FDecimalsTyped > 0)
                --FDecimalsTyped;
        }
        FEntryValue = FEntryText.isEmpty() ? 0 : ToNumber(FEntryText);
        DisplayValue(FEntryValue);
        break;
    case kClear:
        FIntegerPart = true;
        FDecimalsTyped = 0;
        // One press clears only the entry, so in 5 + 3 C 4 = the 5 and the plus survive and the
        // result is 9. A second press in a row resets the whole calculation and marks it on the
        // tape.
        if (FPreviousKey == kClear) {
            ResetAll();
            AddTapeLine(QStringLiteral("C"), true);
        } else {
            FEntryValue = 0;
            FEntryText.clear();
            DisplayValue(0);
        }
        FDisplayDecimals = 0;
        break;
    case '%':
        Percent();
        break;
    case '*':
    case '+':
    case '-':
    case '/':
    case '=':
        Operator(Key);
        break;
    case ',':
        // A second comma in the same number is ignored.
        if (FIntegerPart) {
            FIntegerPart = false;
            FDecimalsTyped = 0;
            // A decimal comma with nothing typed before it starts at 0.
            if (FEntryText.trimmed().isEmpty())
                FEntryText = QStringLiteral("0");
            FEntryText += DecimalComma;
            FEntryValue = ToNumber(FEntryText);
            DisplayValue(FEntryValue);
        }
        break;
    default:
        if (Key >= '0' && Key <= '9') {
            bool accept;
            if (FIntegerPart) {
                FDecimalsTyped = 0;
                // Of the 15 columns 6 are kept for decimals, so the text takes another digit only
                // while it is shorter than 9 characters. Further digits are dropped silently.
                accept = FEntryText.size() < FTapeWidth - (FMaxDecimals - FDecimalsTyped);
            } else {
                // The seventh decimal is refused.
                accept = FDecimalsTyped + 1 <= FMaxDecimals;
                if (accept)
                    ++FDecimalsTyped;
            }
            if (accept) {
                FEntryText += QChar(Key);
                FEntryValue = ToNumber(FEntryText);
                DisplayValue(FEntryValue);
            }
        }
        break;
    }

    // Written after every key, from the state the switch has left behind.
    Resultat->setText(FormatValue(FDisplayValue));
    ClearActiveControl();
}

// Applies the waiting operator, not the one just pressed; Key only becomes the waiting one at the
// end. For 2 + 3 = the plus stores 2 and waits, and '=' then adds 3 and shows 5. On the tape each
// operand stands with the operator that applied it.
void TQ27Lommeregner::Operator(int Key)
{
    FIntegerPart = true;
    FDecimalsTyped = 0;
    // After an operator FEntryValue is 0, so the shown value serves as the operand. 5 + =
    // therefore gives 10, and a result can be carried on after '='.
    if (IsOperatorKey(FPreviousKey)) {
        FEntryValue = FDisplayValue;
        DisplayValue(FEntryValue);
    }
    const double E = FEntryValue;
    double &A = FAccumulator;
    switch (FPendingOperator.unicode()) {
    case '+':
        AddTapeLine(FDisplayText + QStringLiteral(" +"), false);
        A = A + E;
        // Rounding to the decimals in use keeps binary noise from piling up in a long column: 0,1
        // + 0,2 is stored as 0.3.
        if (FDisplayDecimals > 0)
            A = Rounded(A);
        break;
    case '-':
        AddTapeLine(FDisplayText + QStringLiteral(" -"), false);
        A = A - E;
        if (FDisplayDecimals > 0)
            A = Rounded(A);
        break;
    case '*':
        AddTapeLine(FDisplayText + QStringLiteral(" *"), false);
        A = A * E;
        // A product or quotient may need other decimals than its operands, so DisplayValue works
        // them out anew: 1,5 * 2 shows 3 and not 3,0.
        FDisplayDecimals = 0;
        break;
    case '/':
        AddTapeLine(FDisplayText + QStringLiteral(" /"), false);
        // Dividing by zero gives 0 instead of infinity.
        A = E == 0 ? 0 : A / E;
        FDisplayDecimals = 0;
        break;
    default:
        AddTapeLine(FDisplayText + QStringLiteral("  "), false);
        A = E;
        break;
    }
    FLastOperand = E;
    FEntryValue = 0;
    FEntryText.clear();
    FPendingOperator = Key == '=' ? Blank : QChar(Key);
    DisplayValue(A);
    if (Key == '=') {
        AddTapeLine(FDisplayText + QStringLiteral(" ="), true);
        FDisplayValue = A;
    }
}

// With plus or minus the entry is a percentage of the accumulator: 200 + 10 % gives 200 + 200 * 10
// / 100 = 220. With times it is that share itself: 200 * 10 % gives 20.
void TQ27Lommeregner::Percent()
{
    FIntegerPart = true;
    FDecimalsTyped = 0;
    const double E = FEntryValue;
    double &A = FAccumulator;
    switch (FPendingOperator.unicode()) {
    case '+':
        AddTapeLine(FDisplayText + QStringLiteral("%+"), false);
        A = A + A * E / 100;
        break;
    case '-':
        AddTapeLine(FDisplayText + QStringLiteral("%-"), false);
        A = A - A * E / 100;
        break;
    case '*':
        AddTapeLine(FDisplayText + QStringLiteral("%*"), false);
        A = A * E / 100;
        break;
    case '/':
        AddTapeLine(FDisplayText + QStringLiteral("%/"), false);
        A = E == 0 ? 0 : A / E / 100;
        break;
    default:
        AddTapeLine(FDisplayText + QStringLiteral("% "), false);
        A = E;
        break;
    }
    FPendingOperator = Blank;
    // The lone blank is trimmed away by ToNumber and by the test for the comma key, so a digit
    // typed next begins a new number.
    FEntryText = QString(Blank);
    DisplayValue(A);
    FLastOperand = E;
    // The result becomes the entry before the accumulator is cleared through the reference A. With
    // no operator waiting, the next operator key picks it up from there.
    FEntryValue = A;
    A = 0;
    AddTapeLine(FDisplayText + QStringLiteral("%="), true);
}

// ---------------------------------------------------------------------------------------------------
// Printing

bool TQ27Lommeregner::VisPrintDialog(QPrinter &Printer)
{
    // The dialog sets the user's choices on Printer itself, which PrintTape then paints on.
    QPrintDialog dialog(&Printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    return dialog.exec() == QDialog::Accepted;
}

// Cancelling the printer dialog ends quietly; a failure to start or finish printing throws.
void TQ27Lommeregner::PrintTape()
{
    QPrinter printer;
    if (!VisPrintDialog(printer))
        return;
    // Declared after the printer, so it is destroyed before the device it paints on, also when an
    // exception leaves the method.
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QStringLiteral("Strimlen kunne ikke udskrives"));
    // The lines are drawn from the left edge and owe their right alignment to the blanks in them,
    // so the tape's fixed-pitch font is needed here too.
    painter.setFont(meStrimmel->font());
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    // drawText takes the baseline, so the first line starts one line down. With a page height of
    // 800 and lines of 16, fifty lines fit and the next one, at 816, opens a new page.
    int y = lineHeight;
    for (const QString &line : std::as_const(FStrimmel)) {
        if (y > pageHeight) {
            printer.newPage();
            y = lineHeight;
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    if (!painter.end())
        throw Exception(QStringLiteral("Strimlen kunne ikke udskrives"));
}

// ---------------------------------------------------------------------------------------------------
// Entry functions

double TQ27Lommeregner::ShowCalculator(bool WithField, double Value)
{
    // The main form is the parent, yet the pointer deletes the dialog on return, so calculators
    // don't gather there until the program ends.
    std::unique_ptr<TQ27Lommeregner> calculator(TfrmQ27Dialog::Create<TQ27Lommeregner>(ApplicationMainForm()));
    calculator->SetStartValue(Value);
    if (!WithField) {
        // The cancel button takes the right edge of its panel (its layout moves it).
        calculator->pbOverfoer->hide();
    }
    // The answer is the displayed text turned back into a number, so it has the decimals the user
    // saw.
    if (calculator->exec() == Q27ModalResult::mrOk)
        return ToNumber(calculator->Resultat->text());
    return NullValue;
}

void TQ27Lommeregner::VisLommeregnerForFelt(QWidget *Control)
{
    if (!Control)
        return;
    double start = Control->property("KOVValue").toDouble();
    // An exact comparison works because the null value is a fixed marker and not the outcome of a
    // calculation.
    if (start == NullValue)
        start = 0;
    const double result = ShowCalculator(true, start);
    // After a cancel the field keeps its old value, and its property isn't written at all.
    if (result != NullValue)
        Control->setProperty("KOVValue", result);
}

void TQ27Lommeregner::VisLommeregner()
{
    // Nothing receives the answer here, so the returned number is dropped.
    ShowCalculator(false, 0);
}
