#pragma once

// A slider for a scale value inside a cell of the product grid: a minimum label, the slider with a
// label that follows its thumb, a maximum label, and an optional check box meaning that the value is
// always the maximum. It tells the grid (its parent) of changes and keys through message 0x464.

#include <QCheckBox>
#include <QSlider>
#include <QString>
#include <QWidget>

#include "controls/Q27EmbeddedObjInterface.h"

class QLabel;
class TKOVForretningsKlasse;

// The inner slider. Page Up and Page Down move by one page and then snap to a multiple of the page
// size; the right arrow leaves the control to the grid. Groove and thumb keep to a band in the upper
// part of the slider, so that the position label (a child) stands below the groove, not on it.
class TXTrackBar : public QSlider
{
    Q_OBJECT

public:
    // The null value an unset minimum and maximum hold.
    static constexpr int NullValue = -2147483647;

    explicit TXTrackBar(QWidget *Parent = nullptr);

    // High enough for the thumb, and for the groove with the position label under it.
    QSize sizeHint() const override;
    // The groove as drawn, in the slider's coordinates.
    QRect GrooveRect() const;

protected:
    void initStyleOption(QStyleOptionSlider *Option) const override;
    void keyPressEvent(QKeyEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
};

// The inner check box: the arrow keys and Enter go on to the control.
class TXCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit TXCheckBox(QWidget *Parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
};

class TQ27XTrackBar : public QWidget, public IEmbeddedObject
{
    Q_OBJECT
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool CheckMax READ CheckMax WRITE SetCheckMax)
    Q_PROPERTY(QString PropertyName READ GetPropertyName WRITE SetPropertyName)

public:
    explicit TQ27XTrackBar(QWidget *Owner = nullptr);
    ~TQ27XTrackBar() override;

    void Setup(int Max, int Min, int Position, bool CheckMax, bool ShowCheckBox);

    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    int Max() const;
    void SetMax(int Value);
    int Min() const;
    void SetMin(int Value);
    int Position() const;
    // Moves the thumb; no notice goes to the grid.
    void SetPosition(int Value);
    bool CheckMax() const { return FCheckMax; }
    void SetCheckMax(bool Value);
    bool CheckBoxVisible() const { return FCheckBoxVisible; }
    void SetObject(TKOVForretningsKlasse *Object) { FObject = Object; }
    void SetModified(bool Value) { FModified = Value; }
    int PageSize() const;

    // IEmbeddedObject
    TKOVForretningsKlasse *GetObject() const override { return FObject; }
    QString GetPropertyName() const override { return FPropertyName; }
    void SetPropertyName(const QString &Name) override { FPropertyName = Name; }
    QWidget *GetHandle() override { return this; }
    void SetBoundsRect(const QRect &Rect) override;
    bool IsVisible() const override { return isVisible(); }
    bool HasFocus() const override { return FFocused; }
    bool IsModified() const override { return FModified; }
    bool IsInitialised() const override { return FInitialised; }

    // An integer with "." between thousands and no decimals, whatever the locale says.
    static QString FormatNumber(int Value);
    // The page size for a range of Range.
    static int PageSizeFor(qint64 Range);

    TXTrackBar *Bar() const { return FBar; }
    TXCheckBox *CheckBox() const { return FCheckBox; }
    QLabel *PositionLabel() const { return FPositionLabel; }
    QLabel *MinLabel() const { return FMinLabel; }
    QLabel *MaxLabel() const { return FMaxLabel; }

protected:
    bool event(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;

private:
    void Notice(int Kind);
    void CheckBoxClick();
    void BarChange(bool FromBar);
    void AdjustPageSize();
    // Sizes the check box for its state and lines the value labels up with the groove.
    void LayoutControls();
    int ThumbOffset() const;

    QLabel *FPositionLabel;
    QLabel *FMaxLabel;
    QLabel *FMinLabel;
    TXCheckBox *FCheckBox;
    TXTrackBar *FBar;
    bool FCheckMax = false;
    bool FCheckBoxVisible = false;
    TKOVForretningsKlasse *FObject = nullptr;
    QString FPropertyName;
    bool FFocused = false;
    bool FModified = false;
    bool FInitialised = false;
    int FBorderWidth = 0;
    // Set while the control itself moves the slider, so that only the user's moves count as changes.
    int FCodeChange = 0;
    QMetaObject::Connection FFocusConnection;
};
