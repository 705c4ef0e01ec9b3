#pragma once

// A control embedded in a cell of the product grid, one per row, bound to the row's business object
// and one of its properties. The grid talks to it through this interface and receives its notices as
// message 0x464 (KOVMsg::EmbeddedEvent) with the kind in wParam and the IEmbeddedObject* in lParam.
// The control's owner governs its life.

#include <QString>

class QRect;
class QWidget;
class TKOVForretningsKlasse;

class IEmbeddedObject
{
public:
    virtual ~IEmbeddedObject() = default;

    virtual TKOVForretningsKlasse *GetObject() const = 0;
    virtual QString GetPropertyName() const = 0;
    virtual void SetPropertyName(const QString &Name) = 0;
    virtual QWidget *GetHandle() = 0;
    // Moves the control to Rect and lays it out again.
    virtual void SetBoundsRect(const QRect &Rect) = 0;
    virtual bool IsVisible() const = 0;
    virtual bool HasFocus() const = 0;
    virtual bool IsModified() const = 0;
    virtual bool IsInitialised() const = 0;
};

// Kinds of the embedded control's notices (wParam of message 0x464).
namespace KOVEmbeddedNotice {
constexpr int Return = 13; // Enter pressed in the control
constexpr int RightArrow = 39; // a child leaves the control to the right
constexpr int Changed = 1125; // the user moved the slider
constexpr int DoubleClick = 1174;
constexpr int RightButton = 1175;
constexpr int BarReleased = 1176; // the slider's mouse button went up (the control ignores it)
constexpr int Exit = 1194; // the control lost the focus to another control
} // namespace KOVEmbeddedNotice
