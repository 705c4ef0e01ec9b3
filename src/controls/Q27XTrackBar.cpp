#include "controls/Q27XTrackBar.h"

#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionSlider>

#include "platform/KOVMessages.h"

namespace {

constexpr int CheckedBoxWidth = 85;
constexpr int UncheckedBoxWidth = 30;
constexpr int ValueLabelWidth = 65;
const QString NoCaption = QStringLiteral("     ");

// The multiple of Step at or above Value, and at or below it.
int MultipleAbove(int Value, int Step)
{
    const int below = int(std::floor(double(Value) / Step)) * Step;
    return below == Value ? Value : below + Step;
}

int MultipleBelow(int Value, int Step)
{
    return int(std::floor(double(Value) / Step)) * Step;
}

// The thumb's thickness, and the height the groove with the position label under it needs from the
// top of a band that thick.
struct TBand
{
    int Thickness;
    int WithLabel;
};

TBand BandOf(const QSlider *Slider, QStyleOptionSlider Option)
{
    const int thickness = Slider->style()->pixelMetric(QStyle::PM_SliderThickness, &Option, Slider);
    Option.rect = QRect(0, 0, Slider->width(), thickness);
    const QRect groove = Slider->style()->subControlRect(QStyle::CC_Slider, &Option, QStyle::SC_SliderGroove, Slider);
    return {thickness, groove.bottom() + 1 + Slider->fontMetrics().height()};
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TXTrackBar

TXTrackBar::TXTrackBar(QWidget *Parent)
    : QSlider(Qt::Horizontal, Parent)
{
    setRange(NullValue, NullValue);
    setSingleStep(0);
    setTickPosition(QSlider::NoTicks);
}

void TXTrackBar::initStyleOption(QStyleOptionSlider *Option) const
{
    QSlider::initStyleOption(Option);
    // The band is as high as the thumb. Groove and label are centred together where the slider is
    // high enough; where it is not, the label keeps its full height and the thumb is cut at the top.
    const TBand band = BandOf(this, *Option);
    const int block = qMax(band.Thickness, band.WithLabel);
    const int top = height() >= block ? (height() - block) / 2 : height() - band.WithLabel;
    Option->rect = QRect(0, top, width(), band.Thickness);
}

QSize TXTrackBar::sizeHint() const
{
    QStyleOptionSlider option;
    QSlider::initStyleOption(&option);
    const TBand band = BandOf(this, option);
    const QSize base = QSlider::sizeHint();
    return QSize(base.width(), qMax(base.height(), qMax(band.Thickness, band.WithLabel)));
}

QRect TXTrackBar::GrooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

void TXTrackBar::keyPressEvent(QKeyEvent *Event)
{
    switch (Event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        // One page on, then on to the next multiple of the page size, within the range.
        const int step = pageStep() > 0 ? pageStep() : 1;
        const bool down = Event->key() == Qt::Key_PageDown;
        const qint64 moved = qint64(value()) + (down ? step : -step);
        int value = int(qBound(qint64(minimum()), moved, qint64(maximum())));
        if (value % step != 0)
            value = down ? qMin(maximum(), MultipleAbove(value, step)) : qMax(minimum(), MultipleBelow(value, step));
        setValue(value);
        Event->accept();
        return;
    }
    case Qt::Key_Right:
        if (QWidget *owner = parentWidget())
            SendKOVMessage(
                owner, KOVMsg::EmbeddedEvent, KOVEmbeddedNotice::RightArrow, reinterpret_cast<qintptr>(this));
        Event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On to the control.
        Event->ignore();
        return;
    default:
        QSlider::keyPressEvent(Event);
    }
}

void TXTrackBar::mouseReleaseEvent(QMouseEvent *Event)
{
    QSlider::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && parentWidget())
        SendKOVMessage(
            parentWidget(), KOVMsg::EmbeddedEvent, KOVEmbeddedNotice::BarReleased, reinterpret_cast<qintptr>(this));
}

void TXTrackBar::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // The control's double click, not the slider's.
    Event->ignore();
}

// ---------------------------------------------------------------------------------------------------
// TXCheckBox

TXCheckBox::TXCheckBox(QWidget *Parent)
    : QCheckBox(Parent)
{ }

void TXCheckBox::keyPressEvent(QKeyEvent *Event)
{
    switch (Event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Event->ignore();
        return;
    case Qt::Key_Right:
        // The box leaves the control to the right only when the value is always the maximum.
        if (isChecked())
            Event->ignore();
        else
            Event->accept();
        return;
    default:
        QCheckBox::keyPressEvent(Event);
    }
}

void TXCheckBox::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::RightButton) {
        Event->ignore();
        return;
    }
    QCheckBox::mousePressEvent(Event);
}

void TXCheckBox::mouseDoubleClickEvent(QMouseEvent *Event)
{
    Event->ignore();
}

// ---------------------------------------------------------------------------------------------------
// TQ27XTrackBar

TQ27XTrackBar::TQ27XTrackBar(QWidget *Owner)
    : QWidget(Owner)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFocusPolicy(Qt::StrongFocus);

    FBar = new TXTrackBar(this);
    FBar->setObjectName(QStringLiteral("Bar"));
    FPositionLabel = new QLabel(FBar);
    FPositionLabel->setObjectName(QStringLiteral("PositionLabel"));
    FMaxLabel = new QLabel(this);
    FMaxLabel->setObjectName(QStringLiteral("MaxLabel"));
    FMaxLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FMinLabel = new QLabel(this);
    FMinLabel->setObjectName(QStringLiteral("MinLabel"));
    FMinLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    FCheckBox = new TXCheckBox(this);
    FCheckBox->setObjectName(QStringLiteral("CheckBox"));
    setTabOrder(FCheckBox, FBar);

    // Check box, minimum, slider, maximum; the slider takes the room the others leave. The value
    // labels are at least as wide as designed and grow for long numbers. A hidden check box keeps
    // its place, so the sliders of a column line up whether or not their rows offer the box.
    QSizePolicy boxPolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    boxPolicy.setRetainSizeWhenHidden(true);
    FCheckBox->setSizePolicy(boxPolicy);
    for (QLabel *label : {FMinLabel, FMaxLabel}) {
        label->setMinimumWidth(ValueLabelWidth);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    FBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(0);
    row->addWidget(FCheckBox, 0, Qt::AlignTop);
    row->addWidget(FMinLabel);
    row->addSpacing(2);
    row->addWidget(FBar, 1);
    row->addSpacing(1);
    row->addWidget(FMaxLabel);
    // Alone (the value always the maximum) the check box stays at the left.
    row->addStretch(0);

    connect(FCheckBox, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
    connect(FBar, &QSlider::valueChanged, this, [this] { BarChange(FCodeChange == 0); });
    FFocusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
        const bool wasInside = Old && (Old == this || isAncestorOf(Old));
        const bool inside = Now && (Now == this || isAncestorOf(Now));
        if (inside && !wasInside && isVisible())
            FFocused = true;
        if (!inside)
            FFocused = false;
        // The exit event: the focus went from the control to another control.
        if (wasInside && !inside && Now)
            Notice(KOVEmbeddedNotice::Exit);
    });
    setVisible(false);
}

TQ27XTrackBar::~TQ27XTrackBar()
{
    // No exit notice from a control that is going away.
    disconnect(FFocusConnection);
}

void TQ27XTrackBar::Notice(int Kind)
{
    if (QWidget *parent = parentWidget())
        SendKOVMessage(
            parent, KOVMsg::EmbeddedEvent, Kind, reinterpret_cast<qintptr>(static_cast<IEmbeddedObject *>(this)));
}

void TQ27XTrackBar::Setup(int Max, int Min, int Position, bool CheckMax, bool ShowCheckBox)
{
    FInitialised = false;
    SetMax(Max);
    SetMin(Min);
    SetPosition(Position);
    FCheckBoxVisible = ShowCheckBox;
    SetCheckMax(CheckMax);
    FCheckBox->setVisible(FCheckBoxVisible);
    FModified = false;
    FInitialised = true;
    LayoutControls();
}

void TQ27XTrackBar::SetBorderWidth(int Value)
{
    FBorderWidth = Value;
    setContentsMargins(Value, Value, Value, Value);
}

int TQ27XTrackBar::Max() const
{
    return FBar->maximum();
}

int TQ27XTrackBar::Min() const
{
    return FBar->minimum();
}

int TQ27XTrackBar::Position() const
{
    return FBar->value();
}

void TQ27XTrackBar::SetMax(int Value)
{
    if (Value == FBar->maximum())
        return;
    ++FCodeChange;
    const auto done = qScopeGuard([this] { --FCodeChange; });
    FBar->setMaximum(Value);
    FMaxLabel->setText(FormatNumber(Value));
    AdjustPageSize();
    FModified = true;
}

void TQ27XTrackBar::SetMin(int Value)
{
    if (Value == FBar->minimum())
        return;
    ++FCodeChange;
    const auto done = qScopeGuard([this] { --FCodeChange; });
    FBar->setMinimum(Value);
    FMinLabel->setText(FormatNumber(Value));
    AdjustPageSize();
    FModified = true;
}

void TQ27XTrackBar::SetPosition(int Value)
{
    if (Value == FBar->value())
        return;
    ++FCodeChange;
    const auto done = qScopeGuard([this] { --FCodeChange; });
    FBar->setValue(Value);
}

void TQ27XTrackBar::SetCheckMax(bool Value)
{
    if (Value == FCheckMax)
        return;
    FCheckMax = Value;
    FPositionLabel->setVisible(!Value);
    FMinLabel->setVisible(!Value);
    FMaxLabel->setVisible(!Value);
    FBar->setVisible(!Value);
    FCheckBox->setVisible(FCheckBoxVisible);
    if (FCheckBoxVisible)
        FCheckBox->setText(Value ? FormatNumber(Max()) : NoCaption);
    if (FInitialised)
        FModified = true;
    FCheckBox->setChecked(Value);
    if (FInitialised)
        LayoutControls();
}

void TQ27XTrackBar::CheckBoxClick()
{
    if (FInitialised)
        SetCheckMax(FCheckBox->isChecked());
}

int TQ27XTrackBar::PageSize() const
{
    return FBar->pageStep();
}

QString TQ27XTrackBar::FormatNumber(int Value)
{
    QString digits = QString::number(std::llabs(qint64(Value)));
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    return Value < 0 ? QLatin1Char('-') + digits : digits;
}

int TQ27XTrackBar::PageSizeFor(qint64 Range)
{
    struct TStep
    {
        qint64 Below;
        int Size;
    };
    static constexpr TStep steps[] = {
        {200, 1},
        {1000, 5},
        {5000, 10},
        {10000, 50},
        {50000, 100},
        {100000, 500},
        {500000, 1000},
        {1000000, 5000},
        {5000000, 10000},
        {10000000, 50000},
        {50000000, 100000},
    };
    for (const TStep &step : steps) {
        if (Range < step.Below)
            return step.Size;
    }
    return 500000;
}

void TQ27XTrackBar::AdjustPageSize()
{
    FBar->setPageStep(PageSizeFor(qint64(Max()) - Min()));
}

int TQ27XTrackBar::ThumbOffset() const
{
    const int position = FBar->value();
    if (position == TXTrackBar::NullValue || position == Max() || position == Min())
        return -1;
    const double share = double(qint64(position) - Min()) / double(qint64(Max()) - Min());
    return std::abs(int(std::lround(FBar->width() * share)));
}

void TQ27XTrackBar::BarChange(bool FromBar)
{
    if (!isVisible())
        return;
    const int offset = ThumbOffset();
    if (offset != -1 && FBar->width() > 0) {
        FPositionLabel->setText(FormatNumber(Position()));
        FPositionLabel->adjustSize();
        // Below the groove, beside the thumb.
        const int top = FBar->GrooveRect().bottom() + 1;
        if (offset <= FBar->width() / 2) {
            FPositionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            FPositionLabel->move(offset + 15, top);
        } else {
            FPositionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FPositionLabel->move(offset - FPositionLabel->width() - 17, top);
        }
        FPositionLabel->raise();
    } else {
        FPositionLabel->clear();
    }
    if (FromBar && parentWidget() && FInitialised) {
        FModified = true;
        Notice(KOVEmbeddedNotice::Changed);
    }
}

void TQ27XTrackBar::LayoutControls()
{
    if (!FInitialised)
        return;
    FCheckBox->setMinimumWidth(FCheckBox->isChecked() ? CheckedBoxWidth : UncheckedBoxWidth);
    layout()->activate();
    // The value labels' text on a line with the groove.
    const int textTop = qMax(0, FBar->GrooveRect().center().y() - fontMetrics().height() / 2);
    for (QLabel *label : {FMinLabel, FMaxLabel})
        label->setContentsMargins(0, textTop, 0, 0);
    BarChange(false);
}

void TQ27XTrackBar::SetBoundsRect(const QRect &Rect)
{
    // Moving up over the row above: no painting until the control is in place.
    const bool suspend = Rect.top() < y();
    if (suspend)
        setUpdatesEnabled(false);
    setGeometry(Rect);
    if (suspend)
        setUpdatesEnabled(true);
    LayoutControls();
    update();
}

void TQ27XTrackBar::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    LayoutControls();
}

void TQ27XTrackBar::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    LayoutControls();
}

bool TQ27XTrackBar::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::EmbeddedEvent)) {
        auto *msg = static_cast<TMessageEvent *>(Event);
        if (msg->WParam == KOVEmbeddedNotice::RightArrow && isVisible()) {
            // A child leaves the control to the right: the grid takes the key and the focus.
            FFocused = false;
            if (QWidget *parent = parentWidget()) {
                QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QCoreApplication::sendEvent(parent, &right);
                parent->setFocus(Qt::OtherFocusReason);
            }
        }
        return true;
    }
    return QWidget::event(Event);
}

void TQ27XTrackBar::focusInEvent(QFocusEvent *Event)
{
    QWidget::focusInEvent(Event);
    if (!isVisible())
        return;
    FFocused = true;
    if (FCheckBox->isVisibleTo(this))
        FCheckBox->setFocus(Event->reason());
}

void TQ27XTrackBar::keyPressEvent(QKeyEvent *Event)
{
    if (!isVisible()) {
        QWidget::keyPressEvent(Event);
        return;
    }
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Notice(KOVEmbeddedNotice::Return);
        Event->accept();
        return;
    case Qt::Key_Left:
        // The control gives up the key and its focus; the grid moves on and takes the focus, which is the
        // control's exit.
        FFocused = false;
        if (QWidget *parent = parentWidget()) {
            QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Event->modifiers());
            QCoreApplication::sendEvent(parent, &left);
            parent->setFocus(Qt::OtherFocusReason);
        }
        Event->accept();
        return;
    case Qt::Key_Right:
        // The control gives up the key; the grid moves on.
        FFocused = false;
        Event->ignore();
        return;
    default:
        QWidget::keyPressEvent(Event);
    }
}

void TQ27XTrackBar::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::RightButton && isVisible()) {
        Notice(KOVEmbeddedNotice::RightButton);
        Event->accept();
        return;
    }
    QWidget::mousePressEvent(Event);
}

void TQ27XTrackBar::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (isVisible()) {
        Notice(KOVEmbeddedNotice::DoubleClick);
        Event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(Event);
}
