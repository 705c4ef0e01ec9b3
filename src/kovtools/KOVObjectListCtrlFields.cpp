/*
 * Provides the in-place editors of a grid: line edits, combo boxes, a select box with an inner
 * edit, and owner-drawn fields. The fields are children of the grid and carry the TGridFieldState
 * data: the grid pointer, the click stamps and the swallowed-key flag. A key press runs through
 * EditorKeyDown and then EditorKeyPress, which decide from the selection whether the grid or the
 * editor acts; a key of 0 or a null character means it is used up. Edits flow back through
 * EditorChanged and StoreCellValue. On focus changes the fields switch the grid's own tab stop off
 * and on, and messages from the grid bring the stamp of its mouse press, a delayed move or a
 * discard.
 */
#include "kovtools/KOVObjectListCtrlFields.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVSystemClass.h"
#include "platform/KOVMessages.h"

namespace {

// Qt reports the main Enter key as Key_Return, so that key never matches here and takes the
// ordinary route through EditorKeyPress.
bool IsKeypadEnter(const QKeyEvent *Event)
{
    return Event->key() == Qt::Key_Enter && (Event->modifiers() & Qt::KeypadModifier);
}

// The numeric keypad's multiply key as the grid's duplicate key.
int DuplicateKeyOf(const QKeyEvent *Event)
{
    // An asterisk typed on the main keyboard lacks the keypad modifier and stays an ordinary
    // character.
    if (Event->key() == Qt::Key_Asterisk && (Event->modifiers() & Qt::KeypadModifier))
        return KVkMultiply;
    return Event->key();
}

// Alt with a character is a mnemonic of a menu, a label or a button, never text for the field; Ctrl+Alt
// (AltGr) still types.
bool IsAltCharacter(const QKeyEvent *Event)
{
    // Alt+F carries the text "f" and counts as a mnemonic; Alt+Down has no text, so it still
    // reaches the key routing.
    const Qt::KeyboardModifiers modifiers = Event->modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !Event->text().isEmpty()
        && Event->text().at(0).isPrint();
}

// The field's message time as the signed 32-bit stamp of the original messages.
qint32 StampOf(const QInputEvent *Event)
{
    // Only the low 32 bits survive, so a timestamp of 2147483648 becomes -2147483648. Stamps can
    // therefore be compared for equality or by wrapped difference, not by size.
    return qint32(quint32(Event->timestamp()));
}

// For a text of length 5, the caret at 5 and the selection 0 to 5 both count as the end, while the
// selection 2 to 5 does not. An empty text with the caret at 0 counts too.
bool IsWholeOrEndSelection(int SelStart, int SelEnd, int TextLength)
{
    return (SelStart == 0 || SelStart == SelEnd) && SelEnd == TextLength;
}

// Editors that are always at the start and at the end of their text for the key routing.
bool IsAlwaysAtBorder(QWidget *Editor)
{
    // These editors have no caret the user steps through, so Left, Right, Home and End must leave
    // the cell at once. An incremental combo belongs here only in the csIncSearch style; in its
    // other styles the real selection decides.
    if (qobject_cast<TGridCustomField *>(Editor) || qobject_cast<TGridObjectLookupComboBox *>(Editor))
        return true;
    if (auto *combo = qobject_cast<TCustomIncCombo *>(Editor))
        return combo->Style() == csIncSearch;
    return false;
}

// The handler gets the key by reference and can set it to 0 to use it up, so callers must look at
// Key again afterwards.
void RunGridOnKeyDown(TKOVObjectListCtrl *Grid, int &Key, TShiftState Shift)
{
    if (Grid->OnKeyDown())
        Grid->OnKeyDown()(Grid, Key, Shift);
}

} // namespace

// Runs inside the base-class initializers of the fields, so a wrong parent stops construction
// before the field's own body starts. A null owner also fails the cast and throws.
TKOVObjectListCtrl *GridFieldOwner(QWidget *Owner)
{
    auto *grid = qobject_cast<TKOVObjectListCtrl *>(Owner);
    if (!grid)
        throw EInvalidCast(QStringLiteral("Invalid class typecast"));
    return grid;
}

// ---------------------------------------------------------------------------------------------------
// Key routing

void GetEditSelection(QWidget *Editor, int &SelStart, int &SelEnd)
{
    // An editor of another kind, such as an owner-drawn field, keeps this empty selection at 0.
    SelStart = 0;
    SelEnd = 0;
    if (auto *combo = qobject_cast<TCustomIncCombo *>(Editor)) {
        SelStart = combo->SelStart();
        SelEnd = SelStart + combo->SelLength();
    } else if (auto *box = qobject_cast<TKOVCustomSelectBox *>(Editor)) {
        int length = 0;
        box->GetSelection(SelStart, length);
        SelEnd = SelStart + length;
    } else if (auto *edit = qobject_cast<QLineEdit *>(Editor)) {
        if (edit->hasSelectedText()) {
            SelStart = edit->selectionStart();
            SelEnd = edit->selectionEnd();
        } else {
            // Without a selection QLineEdit returns -1 as selectionStart, so the caret position
            // stands in for both ends.
            SelStart = edit->cursorPosition();
            SelEnd = SelStart;
        }
    }
}

// Splits a key between grid and editor. When Key comes back as 0 the caller must not hand it to
// the editor; any other value is still the editor's to handle. TextLength must be the length of
// the text the selection refers to, or the border tests go wrong.
void EditorKeyDown(
    int &Key, TShiftState Shift, QWidget *Editor, bool AllowOneChar, int TextLength, TKOVObjectListCtrl *Grid)
{
    int selStart = 0;
    int selEnd = 0;
    GetEditSelection(Editor, selStart, selEnd);
    const bool border = IsAlwaysAtBorder(Editor);
    const bool atEnd = border || IsWholeOrEndSelection(selStart, selEnd, TextLength);
    // With AllowOneChar a selection of just the first character also counts as the start: in
    // "1234" the selection 0 to 1 lets Left leave the cell, 0 to 2 does not, and 0 to 4 does again
    // as a whole selection.
    const bool atStart
        = border || (selStart == 0 && (selEnd == 0 || (selEnd == 1 && AllowOneChar) || selEnd == TextLength));
    const bool ctrl = Shift & ssCtrl;
    // Clearing Key after the call keeps the editor from acting on the same key and skips the
    // OnKeyDown call at the end.
    auto passToGrid = [&] {
        Grid->KeyDown(Key, Shift);
        Key = 0;
    };
    switch (Key) {
    case Qt::Key_End:
        if (ctrl || atEnd)
            passToGrid();
        break;
    // These keys have no use inside a one-line editor. Callers whose drop-down list needs Up, Down
    // or Escape must decide that before calling; the combo boxes do so for Up and Down.
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        passToGrid();
        break;
    case Qt::Key_Home:
    case Qt::Key_Left:
        if (ctrl || atStart)
            passToGrid();
        break;
    case Qt::Key_Right:
        if (ctrl || atEnd)
            Grid->MoveToNextCell(false, false);
        break;
    case Qt::Key_Insert: {
        // The mask drops other bits of the shift state, such as mouse buttons. Plain Insert
        // belongs to the grid, Shift+Insert is used up without effect so the editor does not
        // paste, and Ctrl+Insert goes on to the handler and the editor.
        const TShiftState modifiers = Shift & (ssShift | ssCtrl | ssAlt);
        if (!modifiers)
            passToGrid();
        else if (modifiers == ssShift)
            Key = 0;
        break;
    }
    case Qt::Key_F2:
        // The handler comes first so that it can claim F2. Only if the key is still F2 does the
        // edit drop its selection and put the caret at the end, ready for changing the text
        // instead of overwriting it.
        RunGridOnKeyDown(Grid, Key, Shift);
        if (Key == Qt::Key_F2) {
            if (auto *edit = qobject_cast<QLineEdit *>(Editor)) {
                edit->deselect();
                edit->setCursorPosition(int(edit->text().length()));
            }
            Key = 0;
            return;
        }
        break;
    default:
        break;
    }
    // A key that stays with the editor, such as Left in the middle of a text, is still shown to
    // the handler, which can use it up before the editor sees it.
    if (Key != 0)
        RunGridOnKeyDown(Grid, Key, Shift);
}

// Handles the character that follows a key. A null Key on return tells the caller that nothing is
// left to type; a different character is the grid's replacement and must be typed instead of the
// original.
void EditorKeyPress(QChar &Key, QWidget *Editor, TKOVObjectListCtrl *Grid, int TextLength)
{
    if (Key == QLatin1Char('\r')) {
        int selStart = 0;
        int selEnd = 0;
        GetEditSelection(Editor, selStart, selEnd);
        if (auto *edit = qobject_cast<QLineEdit *>(Editor)) {
            // Enter switches between two states: with "1234" fully selected the caret goes to
            // position 4, and in any other state the whole text becomes selected. The toggle
            // happens before the grid sees Enter, so the grid can still change the result.
            if (selStart == 0 && selEnd == TextLength) {
                edit->deselect();
                edit->setCursorPosition(int(edit->text().length()));
            } else {
                edit->selectAll();
            }
        }
        // The grid works on a copy because Enter is cleared for the editor in any case, whatever
        // the grid writes back.
        QChar enter = Key;
        Grid->KeyPress(enter);
        Key = QChar();
    } else if (Key == QLatin1Char('\t') || Key == QChar(0x1B)) {
        // Tab and Escape also arrive as characters; they are cleared so that they never end up in
        // the text.
        Key = QChar();
    } else {
        Grid->KeyPress(Key);
    }
}

// Looks at an event of a select box's inner edit before the edit does. Pass set to false makes the
// caller, TGridSelectEditOf::event, report the event as handled and stop there.
void SelectBoxEditFilter(QEvent *Event, bool &Pass, QWidget *Edit)
{
    Pass = true;
    // An edit that does not sit directly in a grid select box keeps all its events.
    auto *box = qobject_cast<TGridObjectSelectBox *>(Edit->parentWidget());
    if (!box)
        return;
    if (Event->type() == QEvent::ShortcutOverride) {
        // Esc is the edit's own before any shortcut of the form sees it (the key press then drops
        // it), so the form does not take it as Cancel.
        auto *key = static_cast<QKeyEvent *>(Event);
        if (key->key() == Qt::Key_Escape) {
            key->accept();
            Pass = false;
        }
        return;
    }
    if (Event->type() != QEvent::KeyPress)
        return;
    auto *key = static_cast<QKeyEvent *>(Event);
    if (IsKeypadEnter(key)) {
        key->accept();
        box->Grid()->MoveToNextCell(false, false);
        Pass = false;
        return;
    }
    if (key->key() == Qt::Key_Escape) {
        // Handled here, so the form does not take it as Cancel.
        key->accept();
        Pass = false;
        return;
    }
    // Return, Enter and Delete are the edit's own, and a box that is not editable lets its edit
    // deal with the remaining keys. Keypad Enter and Escape were taken above and do not get this
    // far.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || !box->KOVEditable()
        || key->key() == Qt::Key_Delete)
        return;
    // The box works on a copy of the key code, so the original code can still be tested below. Up
    // and Down stop here even when the box left the code set, because they must not reach the edit
    // as well.
    int code = key->key();
    box->EditKeyDown(code, key->modifiers());
    if (code == 0 || key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        key->accept();
        Pass = false;
    }
}

// ---------------------------------------------------------------------------------------------------
// TGridFieldState

bool TGridFieldState::PressIsDoubleClick(const QMouseEvent *Event)
{
    // With an interval of 400, presses stamped 1000 and 1300 differ by 300 and make a double
    // click. The unsigned subtraction keeps the difference right when the 32-bit stamp wraps: from
    // 2147483647 to -2147483648 is 1. FClickStamp may come from a press on the grid itself, sent
    // by GridMouseDown, so the click that opened the field counts as the first one.
    const qint32 stamp = StampOf(Event);
    const bool dbl = qint32(quint32(stamp) - quint32(FClickStamp)) < QApplication::doubleClickInterval();
    FClickStamp = stamp;
    // Remembered so that a Qt double-click event with this same stamp does not run the grid's
    // double click a second time.
    if (dbl)
        FSynthesizedStamp = stamp;
    return dbl;
}

// The result says whether the grid used the wheel. The wheelEvent methods turn it into the
// accepted flag, so an unused turn can go on to a parent widget.
bool TGridFieldState::GridWheel(const QWheelEvent *Event)
{
    const TShiftState shift = ShiftStateOf(Event->modifiers(), Event->buttons());
    const QPoint pos = Event->position().toPoint();
    if (Event->angleDelta().y() < 0)
        return FGrid->DoMouseWheelDown(shift, pos);
    return FGrid->DoMouseWheelUp(shift, pos);
}

void TGridFieldState::SetGridTabStop(bool Value)
{
    // While a field has the focus the grid leaves the tab order, otherwise Shift+Tab could land on
    // the grid behind its own field. StrongFocus puts it back for tabbing from other controls.
    FGrid->setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

// ---------------------------------------------------------------------------------------------------
// Edit fields

template<class TEditBase>
TGridEditField<TEditBase>::TGridEditField(QWidget *Owner)
    : TEditBase(GridFieldOwner(Owner))
    , TGridFieldState(GridFieldOwner(Owner))
{
    // The field takes focus by click or by a direct call but is no tab stop of the form. The
    // explicit hide keeps it out of sight when the grid is shown, until something shows the field
    // itself.
    this->setFocusPolicy(Qt::ClickFocus);
    this->hide();
}

template<class TEditBase>
void TGridEditField<TEditBase>::AutoSkip()
{
    FGrid->MoveToNextCell(false, true);
}

template<class TEditBase>
void TGridEditField<TEditBase>::Change()
{
    // The grid hears of the change before the base class reacts to it.
    FGrid->EditorChanged(this);
    TEditBase::Change();
}

template<class TEditBase>
bool TGridEditField<TEditBase>::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::GridMouseDown)) {
        // WParam carries the stamp of the grid's own mouse press, which PressIsDoubleClick then
        // uses as the first click.
        FClickStamp = qint32(static_cast<TMessageEvent *>(Event)->WParam);
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::GridNextCell)) {
        AutoSkip();
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::GridDiscardEdit)) {
        DiscardEdit();
        return true;
    }
    return TEditBase::event(Event);
}

// Order matters here: mnemonics, the duplicate key and keypad Enter are sorted out first, then
// EditorKeyDown, then EditorKeyPress, and only what both leave over reaches the edit through
// EditKeyDown.
template<class TEditBase>
void TGridEditField<TEditBase>::keyPressEvent(QKeyEvent *Event)
{
    if (IsAltCharacter(Event)) {
        // Ignoring the event lets Qt offer it further instead of typing the character.
        Event->ignore();
        return;
    }
    // Accepted up front because the parent is the grid: Qt passes an ignored key to the parent,
    // and the grid would then handle it a second time.
    Event->accept();
    FKeySwallowed = FGrid->HandleDuplicateKey(DuplicateKeyOf(Event));
    if (FKeySwallowed)
        return;
    if (IsKeypadEnter(Event)) {
        FGrid->MoveToNextCell(false, KeypadEnterFromField());
        return;
    }
    if (Event->key() == 0)
        return;
    int key = Event->key();
    const TShiftState shift = ShiftStateOf(Event->modifiers());
    EditorKeyDown(key, shift, this, AllowOneChar(), TextLength(), FGrid);
    const QString text = Event->text();
    QChar ch = text.isEmpty() ? QChar() : text.at(0);
    if (!ch.isNull()) {
        const QChar typed = ch;
        EditorKeyPress(ch, this, FGrid, TextLength());
        // Stops when the character was used up, as with Return, or when the key was, as with
        // Escape after it went to the grid.
        if (ch.isNull() || key == 0)
            return;
        // The replacement has no key code, only text. If the grid turns "," into ".", the edit
        // gets an event with the text "." and inserts that.
        if (ch != typed) {
            // The grid's OnKeyPress replaced the character.
            QKeyEvent replaced(QEvent::KeyPress, 0, Event->modifiers(), QString(ch));
            EditKeyDown(&replaced);
            return;
        }
    }
    // Reached by keys that carry no text, such as Left inside the text, and by characters the grid
    // left unchanged.
    if (key != 0)
        EditKeyDown(Event);
}

template<class TEditBase>
void TGridEditField<TEditBase>::focusInEvent(QFocusEvent *Event)
{
    SetGridTabStop(false);
    FGrid->EditorFocused(nullptr);
    TEditBase::focusInEvent(Event);
}

template<class TEditBase>
void TGridEditField<TEditBase>::focusOutEvent(QFocusEvent *Event)
{
    // Asked before the value is stored, since a date field with invalid input keeps the grid out
    // of the tab order.
    if (RestoresTabStopOnExit())
        SetGridTabStop(true);
    // Another window taking the activation (a box that comes up while the user types) does not leave
    // the cell: what is typed so far stays in the field for the keys that follow once the box is gone.
    // A refused value keeps the focus: the grid has shown the error and focused the field again.
    if (StoresOnExit() && this->Modified() && Event->reason() != Qt::ActiveWindowFocusReason
        && !FGrid->StoreCellValue())
        return;
    // Not reached after a refused value, so the grid goes on treating this field as its focused
    // editor. By now focusWidget() is the widget taking over, or null if none has the focus.
    FGrid->EditorUnfocused(QApplication::focusWidget());
    TEditBase::focusOutEvent(Event);
}

template<class TEditBase>
void TGridEditField<TEditBase>::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton && PressIsDoubleClick(Event)) {
        FGrid->DblClick();
        // The second press goes to the base class as a double click, so the edit reacts as it does
        // to a real one and does not just move the caret.
        TEditBase::mouseDoubleClickEvent(Event);
        return;
    }
    TEditBase::mousePressEvent(Event);
}

template<class TEditBase>
void TGridEditField<TEditBase>::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // The press with this stamp has already run the grid's double click and the base handling.
    if (StampOf(Event) == FSynthesizedStamp)
        return;
    FGrid->DblClick();
    TEditBase::mouseDoubleClickEvent(Event);
}

template<class TEditBase>
void TGridEditField<TEditBase>::wheelEvent(QWheelEvent *Event)
{
    Event->setAccepted(GridWheel(Event));
}

// The member templates are defined in this source file, so each edit class used as a base needs
// its instantiation here. A new kind of edit field needs a new line.
template class TGridEditField<TKOVEdit>;
template class TGridEditField<TKOVNumEdit>;
template class TGridEditField<TKOVDateEdit>;
template class TGridEditField<TKOVTimeEdit>;
template class TGridEditField<TKOVEmbeddedEdit>;

TGridTextField::TGridTextField(QWidget *Owner)
    : TGridEditField<TKOVEdit>(Owner)
{ }

TGridNumEditField::TGridNumEditField(QWidget *Owner)
    : TGridEditField<TKOVNumEdit>(Owner)
{ }

void TGridNumEditField::Change()
{
    // Text changes made while the number is being formatted are not user input and must not mark
    // the cell as changed. The base Change is called past TGridEditField::Change, which would
    // report them regardless.
    if (!Formatting())
        FGrid->EditorChanged(this);
    TKOVNumEdit::Change();
}

TGridDateField::TGridDateField(QWidget *Owner)
    : TGridEditField<TKOVDateEdit>(Owner)
{ }

void TGridDateField::DiscardEdit()
{
    // The flag is cleared after the text because setting the text may count as a change. With
    // Modified() false, focusOutEvent does not try to store the emptied field.
    setText(QString());
    SetModified(false);
}

bool TGridDateField::RestoresTabStopOnExit() const
{
    // While the typed date is invalid the grid stays out of the tab order, as if the field still
    // had the focus.
    return !FGrid->DateInputInvalid();
}

void TGridDateField::DoExit()
{
    // An invalid date stays as typed: no completion until the user fixes or cancels it.
    if (!FGrid->DateInputInvalid())
        TKOVDateEdit::DoExit();
}

TGridTimeField::TGridTimeField(QWidget *Owner)
    : TGridEditField<TKOVTimeEdit>(Owner)
{ }

TGridEmbeddedField::TGridEmbeddedField(QWidget *Owner)
    : TGridEditField<TKOVEmbeddedEdit>(Owner)
{ }

// ---------------------------------------------------------------------------------------------------
// TGridComboBox

TGridComboBox::TGridComboBox(QWidget *Owner)
    : TKOVComboBox(GridFieldOwner(Owner))
    , TGridFieldState(GridFieldOwner(Owner))
{
    setFocusPolicy(Qt::ClickFocus);
    hide();
}

void TGridComboBox::ItemMatched()
{
    // Delete in KeyDown clears the selection under FClearing and then calls this method itself, so
    // the change is reported once and not also from inside SetItemIndex.
    if (FClearing)
        return;
    FGrid->EditorChanged(this);
    TKOVComboBox::ItemMatched();
    // FillingEditor means the grid is just writing the cell's value into this combo; storing then
    // would send the same value straight back.
    if (FImmediateUpdate && !FGrid->FillingEditor())
        FGrid->StoreCellValue();
}

// Decides whether the key stays in the combo or is first offered to the grid through
// EditorKeyDown. An open list keeps Return, Enter, Up and Down for itself, since they work on the
// list.
void TGridComboBox::KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    const bool dropped = DroppedDown();
    bool stays = false;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
        stays = dropped;
        break;
    case Qt::Key_Down:
        // Alt+Down stays as the usual key for opening a list. After typing in the csIncSearchEdit
        // style, Down also stays, so it acts on what was typed instead of leaving the cell.
        stays = dropped || (Shift & Qt::AltModifier) || (Style() == csIncSearchEdit && FModified);
        break;
    case Qt::Key_Delete:
        // In this style Delete cannot edit text, so it clears the choice instead. ItemMatched then
        // runs once, after the index is already -1, to report and perhaps store the empty value.
        if (Style() == csIncSearch) {
            FClearing = true;
            SetItemIndex(-1);
            FClearing = false;
            ItemMatched();
            Key = 0;
            return;
        }
        stays = true;
        break;
    default:
        break;
    }
    if (!stays)
        EditorKeyDown(Key, ShiftStateOf(Shift), this, true, int(text().length()), FGrid);
    if (Key == 0)
        return;
    // The base class may change Key, so the original is kept for the test below.
    const int key = Key;
    TKOVComboBox::KeyDown(Key, Shift);
    // Typing a letter sets the flag, so in the csIncSearchEdit style the next Down stays in the
    // combo and resets it. A second Down with the list still closed then goes to the grid.
    FModified = key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Down && key != Qt::Key_Delete;
}

void TGridComboBox::KeyPress(QChar &Key)
{
    // The grid has already used this key as its duplicate key, so its character must not be typed
    // as well.
    if (FKeySwallowed)
        Key = QChar();
    // With the list open the character goes straight to the combo, Enter included, so a choice can
    // be confirmed without the grid moving.
    if (!Key.isNull() && !DroppedDown())
        EditorKeyPress(Key, this, FGrid, int(text().length()));
    if (!Key.isNull())
        TKOVComboBox::KeyPress(Key);
}

bool TGridComboBox::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::GridMouseDown)) {
        FClickStamp = qint32(static_cast<TMessageEvent *>(Event)->WParam);
        return true;
    }
    // Reported as handled although nothing is done: this combo takes no part in delayed moves and
    // has no typed text to throw away here.
    if (IsKOVMessage(Event, KOVMsg::GridNextCell) || IsKOVMessage(Event, KOVMsg::GridDiscardEdit))
        return true;
    return TKOVComboBox::event(Event);
}

void TGridComboBox::keyPressEvent(QKeyEvent *Event)
{
    FKeySwallowed = FGrid->HandleDuplicateKey(DuplicateKeyOf(Event));
    if (FKeySwallowed) {
        Event->accept();
        return;
    }
    if (IsKeypadEnter(Event)) {
        Event->accept();
        FGrid->MoveToNextCell(false, false);
        return;
    }
    TKOVComboBox::keyPressEvent(Event);
}

void TGridComboBox::focusInEvent(QFocusEvent *Event)
{
    SetGridTabStop(false);
    FGrid->EditorFocused(nullptr);
    TKOVComboBox::focusInEvent(Event);
}

void TGridComboBox::focusOutEvent(QFocusEvent *Event)
{
    // The tab stop comes back first, then the grid learns which widget has the focus now. This
    // method itself does not store; ItemMatched does that for combos with immediate update.
    SetGridTabStop(true);
    FGrid->EditorUnfocused(QApplication::focusWidget());
    TKOVComboBox::focusOutEvent(Event);
}

void TGridComboBox::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton && PressIsDoubleClick(Event)) {
        FGrid->DblClick();
        TKOVComboBox::mouseDoubleClickEvent(Event);
        return;
    }
    TKOVComboBox::mousePressEvent(Event);
}

void TGridComboBox::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (StampOf(Event) == FSynthesizedStamp)
        return;
    FGrid->DblClick();
    TKOVComboBox::mouseDoubleClickEvent(Event);
}

void TGridComboBox::wheelEvent(QWheelEvent *Event)
{
    Event->setAccepted(GridWheel(Event));
}

// ---------------------------------------------------------------------------------------------------
// Relation fields

TGridObjectController::TGridObjectController(TKOVObjectListCtrl *Grid, const QString &ClassName)
    : TKOVObjectController(nullptr)
    , FGrid(Grid)
{
    // Field actions reach the field also while it is parked off the cells.
    SetKOVNotifyInvisibleFields(true);
    SetKOVClassType(ClassName);
}

// The base class takes in the new object before the grid is told and asked to store it.
// FNotifyGrid switches this off, so the object can change without being written to the cell.
void TGridObjectController::DoChange()
{
    TKOVObjectController::DoChange();
    if (FNotifyGrid) {
        FGrid->EditorChanged(this);
        FGrid->StoreCellValue();
    }
    // Only the lookup combo registers itself here; a select box does not, so the pointer must be
    // tested. Clearing the flag gives Down back to the grid once the choice has been passed on.
    if (FLookupCombo)
        FLookupCombo->SetChangedSinceStore(false);
}

// FGrid is already set when the controller is created, because base classes are initialized before
// members. The controller has no owner, so the destructor of this class must delete it.
TGridObjectLookupComboBox::TGridObjectLookupComboBox(QWidget *Owner, const QString &ClassName)
    : TKOVObjectLookupComboBox(GridFieldOwner(Owner))
    , TGridFieldState(GridFieldOwner(Owner))
    , FController(new TGridObjectController(FGrid, ClassName))
{
    FController->SetLookupCombo(this);
    SetKOVObjectController(FController);
    setFocusPolicy(Qt::ClickFocus);
    hide();
}

TGridObjectLookupComboBox::~TGridObjectLookupComboBox()
{
    // Detached before the delete because the base destructor runs after this body and must not
    // find a pointer to a deleted controller.
    SetKOVObjectController(nullptr);
    delete FController;
}

void TGridObjectLookupComboBox::Change()
{
    // Set before the base call, since that may lead to the controller's DoChange, which clears the
    // flag again.
    FChangedSinceStore = true;
    TKOVObjectLookupComboBox::Change();
}

// Works like the combo's KeyDown, but here Down stays while a change has not yet gone through the
// controller. Typing part of a name and pressing Down thus works on the lookup and not on the
// grid.
void TGridObjectLookupComboBox::KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    const bool dropped = DroppedDown();
    bool stays = false;
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Up)
        stays = dropped;
    else if (Key == Qt::Key_Down)
        stays = dropped || (Shift & Qt::AltModifier) || FChangedSinceStore;
    if (!stays)
        EditorKeyDown(Key, ShiftStateOf(Shift), this, true, int(text().length()), FGrid);
    if (Key != 0)
        TKOVObjectLookupComboBox::KeyDown(Key, Shift);
}

void TGridObjectLookupComboBox::KeyPress(QChar &Key)
{
    if (!DroppedDown())
        EditorKeyPress(Key, this, FGrid, int(text().length()));
    if (!Key.isNull())
        TKOVObjectLookupComboBox::KeyPress(Key);
}

void TGridObjectLookupComboBox::DoExit()
{
    TKOVObjectLookupComboBox::DoExit();
    // This class does not override focusOutEvent, so the grid gets its tab stop back here, after
    // the base class has finished its exit work.
    SetGridTabStop(true);
}

bool TGridObjectLookupComboBox::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::GridMouseDown)) {
        FClickStamp = qint32(static_cast<TMessageEvent *>(Event)->WParam);
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::GridDiscardEdit)) {
        // Drops the modified mark only; the text is left as it is.
        SetModified(false);
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::GridNextCell))
        return true;
    return TKOVObjectLookupComboBox::event(Event);
}

void TGridObjectLookupComboBox::keyPressEvent(QKeyEvent *Event)
{
    if (IsKeypadEnter(Event)) {
        Event->accept();
        FGrid->MoveToNextCell(false, false);
        return;
    }
    TKOVObjectLookupComboBox::keyPressEvent(Event);
}

void TGridObjectLookupComboBox::focusInEvent(QFocusEvent *Event)
{
    SetGridTabStop(false);
    TKOVObjectLookupComboBox::focusInEvent(Event);
    FGrid->EditorFocused(nullptr);
}

void TGridObjectLookupComboBox::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton && PressIsDoubleClick(Event)) {
        FGrid->DblClick();
        TKOVObjectLookupComboBox::mouseDoubleClickEvent(Event);
        return;
    }
    TKOVObjectLookupComboBox::mousePressEvent(Event);
}

void TGridObjectLookupComboBox::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (StampOf(Event) == FSynthesizedStamp)
        return;
    FGrid->DblClick();
    TKOVObjectLookupComboBox::mouseDoubleClickEvent(Event);
}

void TGridObjectLookupComboBox::wheelEvent(QWheelEvent *Event)
{
    Event->setAccepted(GridWheel(Event));
}

TGridObjectSelectBox::TGridObjectSelectBox(QWidget *Owner, const QString &ClassName)
    : TKOVObjectSelectBox(GridFieldOwner(Owner))
    , TGridFieldState(GridFieldOwner(Owner))
    , FController(new TGridObjectController(FGrid, ClassName))
{
    SetKOVObjectController(FController);
    SetTabStop(false);
    setFocusPolicy(Qt::ClickFocus);
    // The inner edit made by the box's own constructor becomes the grid variant.
    CreateEditControl();
    hide();
}

TGridObjectSelectBox::~TGridObjectSelectBox()
{
    SetKOVObjectController(nullptr);
    delete FController;
}

// Replaces a plain edit class by its grid counterpart before the base class uses it. The
// comparison is by exact class, so one that is not in the table, even if derived from an entry,
// goes through unchanged.
void TGridObjectSelectBox::SetEditControlClass(const QMetaObject *EditClass)
{
    // A new kind of inner edit needs a row here as well as its grid class and the template
    // instantiation further down; without the row the box would use the plain edit and skip the
    // grid's key filter.
    const std::pair<const QMetaObject *, const QMetaObject *> variants[] = {
        {&TKOVSelectEdit::staticMetaObject, &TGridSelectEdit::staticMetaObject},
        {&TKOVSelectNumEdit::staticMetaObject, &TGridSelectNumEdit::staticMetaObject},
        {&TKOVSelectDateEdit::staticMetaObject, &TGridSelectDateEdit::staticMetaObject},
        {&TKOVSelectTimeEdit::staticMetaObject, &TGridSelectTimeEdit::staticMetaObject},
        {&TKOVSelectCprEdit::staticMetaObject, &TGridSelectCprEdit::staticMetaObject},
        {&TKOVSelectSENumberEdit::staticMetaObject, &TGridSelectSENumberEdit::staticMetaObject},
        {&TKOVSelectEmbeddedEdit::staticMetaObject, &TGridSelectembeddedEdit::staticMetaObject},
    };
    for (const auto &[plain, grid] : variants) {
        if (EditClass == plain) {
            EditClass = grid;
            break;
        }
    }
    TKOVObjectSelectBox::SetEditControlClass(EditClass);
    // Set again after every change of class, because the base class may have made a new edit.
    if (QWidget *edit = EditControl())
        edit->setFocusPolicy(Qt::ClickFocus);
}

bool TGridObjectSelectBox::CheckValue()
{
    // ParseValue hands over the error object, which is freed here; null means that the text is a
    // valid value. Without a system object the error is not shown, but the result is still false.
    std::unique_ptr<TKOVError> error(ParseValue());
    if (!error)
        return true;
    if (TKOVSystemKlasse *system = SystemObject())
        system->ShowError(error.get(), nullptr);
    if (auto *edit = qobject_cast<QLineEdit *>(EditControl()))
        edit->selectAll();
    return false;
}

void TGridObjectSelectBox::AutoSkip()
{
    // The move waits until the current key or choice is finished.
    if (!FInKeyDown)
        PostKOVMessage(this, KOVMsg::GridNextCell);
}

void TGridObjectSelectBox::KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    // While the flag is set AutoSkip posts no move. The old value is restored instead of plain
    // false, so a nested call does not end the protection of the outer one.
    const bool saved = FInKeyDown;
    FInKeyDown = true;
    EditorKeyDown(Key, ShiftStateOf(Shift), this, true, int(Text().length()), FGrid);
    if (Key != 0)
        TKOVObjectSelectBox::KeyDown(Key, Shift);
    FInKeyDown = saved;
}

void TGridObjectSelectBox::DoEnter()
{
    SetGridTabStop(false);
    TKOVObjectSelectBox::DoEnter();
}

void TGridObjectSelectBox::DoExit()
{
    std::unique_ptr<TKOVError> error(ParseValue());
    // Told to the grid on success too and before the early return, so an earlier refusal does not
    // linger.
    FGrid->SetSelectBoxRefused(ParseFailed());
    if (error) {
        if (TKOVSystemKlasse *system = SystemObject()) {
            system->ShowError(error.get(), nullptr);
            if (auto *edit = qobject_cast<QLineEdit *>(EditControl())) {
                // Puts the user back into the refused text, fully selected so that typing replaces
                // it.
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
            }
        }
        // The base exit and the tab stop are left out on purpose of the flow: a refused value
        // means the box has not been left, so the grid stays out of the tab order.
        return;
    }
    SetTabStop(false);
    TKOVObjectSelectBox::DoExit();
    SetGridTabStop(true);
}

bool TGridObjectSelectBox::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::GridMouseDown)) {
        FClickStamp = qint32(static_cast<TMessageEvent *>(Event)->WParam);
        return true;
    }
    // Posted by AutoSkip and handled once the current event is done. The focus goes to the grid
    // after the move, so it does not stay in this box.
    if (IsKOVMessage(Event, KOVMsg::GridNextCell)) {
        FGrid->MoveToNextCell(false, true);
        FGrid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::GridDiscardEdit))
        return true;
    return TKOVObjectSelectBox::event(Event);
}

// Counts presses for the grid's double click, both from the box's own handlers and from the inner
// edit's event(). It does not use up the event; the caller still passes it to its base class.
void TGridObjectSelectBox::CountPress(const QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    if (Event->type() == QEvent::MouseButtonDblClick) {
        // The press before it has run the grid's double click already.
        if (StampOf(Event) != FSynthesizedStamp)
            FGrid->DblClick();
        return;
    }
    if (PressIsDoubleClick(Event))
        FGrid->DblClick();
}

void TGridObjectSelectBox::mousePressEvent(QMouseEvent *Event)
{
    CountPress(Event);
    TKOVObjectSelectBox::mousePressEvent(Event);
}

void TGridObjectSelectBox::mouseDoubleClickEvent(QMouseEvent *Event)
{
    CountPress(Event);
    TKOVObjectSelectBox::mouseDoubleClickEvent(Event);
}

void TGridObjectSelectBox::wheelEvent(QWheelEvent *Event)
{
    Event->setAccepted(GridWheel(Event));
}

template<class TSelectEdit>
void TGridSelectEditOf<TSelectEdit>::AutoSkip()
{
    // The inner edit does not move the grid itself; the box posts the move, so the edit is not
    // left in the middle of its own key handling.
    if (auto *box = qobject_cast<TGridObjectSelectBox *>(this->SelectBox()))
        box->AutoSkip();
}

template<class TSelectEdit>
void TGridSelectEditOf<TSelectEdit>::Change()
{
    // The grid is given the inner edit as the changed editor, not the box. ReportsChanges() lets
    // an edit keep quiet about changes.
    auto *box = qobject_cast<TGridObjectSelectBox *>(this->SelectBox());
    if (box && ReportsChanges())
        box->Grid()->EditorChanged(this);
    TSelectEdit::Change();
}

template<class TSelectEdit>
bool TGridSelectEditOf<TSelectEdit>::event(QEvent *Event)
{
    // The inner edit covers the box: its presses count for the double click as the box's own.
    if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick) {
        if (auto *box = qobject_cast<TGridObjectSelectBox *>(this->SelectBox()))
            box->CountPress(static_cast<QMouseEvent *>(Event));
    }
    // The filter runs ahead of the edit's own handling, so a key meant for the grid never changes
    // the text. Returning true ends the event here and keeps it from the parent box.
    if (this->RoutingActive()) {
        bool pass = true;
        SelectBoxEditFilter(Event, pass, this);
        if (!pass)
            return true;
    }
    return TSelectEdit::event(Event);
}

// The meta-object code of the seven classes refers to these members, so they must exist as functions.
template class TGridSelectEditOf<TKOVSelectEdit>;
template class TGridSelectEditOf<TKOVSelectNumEdit>;
template class TGridSelectEditOf<TKOVSelectDateEdit>;
template class TGridSelectEditOf<TKOVSelectTimeEdit>;
template class TGridSelectEditOf<TKOVSelectCprEdit>;
template class TGridSelectEditOf<TKOVSelectSENumberEdit>;
template class TGridSelectEditOf<TKOVSelectEmbeddedEdit>;

TGridSelectEdit::TGridSelectEdit(TKOVCustomSelectBox *Box)
    : TGridSelectEditOf<TKOVSelectEdit>(Box)
{ }

TGridSelectNumEdit::TGridSelectNumEdit(TKOVCustomSelectBox *Box)
    : TGridSelectEditOf<TKOVSelectNumEdit>(Box)
{ }

TGridSelectDateEdit::TGridSelectDateEdit(TKOVCustomSelectBox *Box)
    : TGridSelectEditOf<TKOVSelectDateEdit>(Box)
{ }

TGridSelectTimeEdit::TGridSelectTimeEdit(TKOVCustomSelectBox *Box)
    : TGridSelectEditOf<TKOVSelectTimeEdit>(Box)
{ }

TGridSelectCprEdit::TGridSelectCprEdit(TKOVCustomSelectBox *Box)
    : TGridSelectEditOf<TKOVSelectCprEdit>(Box)
{ }

TGridSelectSENumberEdit::TGridSelectSENumberEdit(TKOVCustomSelectBox *Box)
    : TGridSelectEditOf<TKOVSelectSENumberEdit>(Box)
{ }

TGridSelectembeddedEdit::TGridSelectembeddedEdit(TKOVCustomSelectBox *Box)
    : TGridSelectEditOf<TKOVSelectEmbeddedEdit>(Box)
{ }

// ---------------------------------------------------------------------------------------------------
// Owner-drawn fields

TGridCustomField::TGridCustomField(QWidget *Owner)
    : QWidget(GridFieldOwner(Owner))
    , TGridFieldState(GridFieldOwner(Owner))
{
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    // The background takes the grid's Base colour so that the field looks like a cell and not like
    // a form control. The colour is read once, at construction.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FGrid->palette().color(QPalette::Base));
    setPalette(pal);
    hide();
}

void TGridCustomField::SetValueText(const QString &Text)
{
    // By default a field has no use for text; the check box overrides this to accept "1" and "0".
    Q_UNUSED(Text);
}

void TGridCustomField::KeyDown(int &Key, TShiftState Shift)
{
    // The length of 0 does no harm: IsAlwaysAtBorder holds for this class, so Left, Right, Home
    // and End always count as being at the border.
    EditorKeyDown(Key, Shift, this, false, 0, FGrid);
}

void TGridCustomField::KeyPress(QChar &Key)
{
    EditorKeyPress(Key, this, FGrid, 0);
    if (FKeySwallowed)
        Key = QChar();
}

bool TGridCustomField::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::GridMouseDown)) {
        FClickStamp = qint32(static_cast<TMessageEvent *>(Event)->WParam);
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::GridNextCell)) {
        FGrid->MoveToNextCell(false, true);
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::GridDiscardEdit))
        return true;
    // The arrows move in the grid, not between the form's controls.
    if (Event->type() == QEvent::KeyPress) {
        // Tab and Backtab are left to QWidget, which moves the focus with them. The other keys
        // bypass it and count as handled, so they do not travel on to the grid as parent.
        const int key = static_cast<QKeyEvent *>(Event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return QWidget::event(Event);
        keyPressEvent(static_cast<QKeyEvent *>(Event));
        return true;
    }
    return QWidget::event(Event);
}

void TGridCustomField::keyPressEvent(QKeyEvent *Event)
{
    Event->accept();
    FKeySwallowed = FGrid->HandleDuplicateKey(DuplicateKeyOf(Event));
    if (FKeySwallowed)
        return;
    if (IsKeypadEnter(Event)) {
        FGrid->MoveToNextCell(false, false);
        return;
    }
    int key = Event->key();
    // Arrows are sent without modifiers, so Ctrl+Right acts like Right, and they end before the
    // character step.
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    KeyDown(key, arrow ? TShiftState() : ShiftStateOf(Event->modifiers()));
    if (arrow)
        return;
    const QString text = Event->text();
    if (text.isEmpty())
        return;
    QChar ch = text.at(0);
    KeyPress(ch);
}

void TGridCustomField::focusInEvent(QFocusEvent *Event)
{
    SetGridTabStop(false);
    // The dotted frame depends on the focus, so gaining or losing it needs a repaint.
    update();
    FGrid->EditorFocused(nullptr);
    QWidget::focusInEvent(Event);
}

void TGridCustomField::focusOutEvent(QFocusEvent *Event)
{
    SetGridTabStop(true);
    update();
    FGrid->EditorUnfocused(QApplication::focusWidget());
    QWidget::focusOutEvent(Event);
}

void TGridCustomField::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(Event);
        return;
    }
    // A quick second press runs the grid's double click in place of Press(), so one double click
    // does not act on the field twice.
    if (PressIsDoubleClick(Event))
        FGrid->DblClick();
    else
        Press();
}

void TGridCustomField::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // Every second press was already taken as a double click by mousePressEvent.
    Q_UNUSED(Event);
}

void TGridCustomField::wheelEvent(QWheelEvent *Event)
{
    Event->setAccepted(GridWheel(Event));
}

void TGridCustomField::paintEvent(QPaintEvent *Event)
{
    Q_UNUSED(Event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    const QRect r = rect();
    // In a field of 100 by 20 the corners are (1, 0) and (98, 16). drawRect with a one-pixel pen
    // reaches one pixel further, to 99 and 17, so the frame stays inside the field.
    painter.drawRect(QRect(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 1, r.bottom() - 3)));
}

TGridCheckBoxField::TGridCheckBoxField(QWidget *Owner, TAlignment Alignment)
    : TGridCustomField(Owner)
    , FAlignment(Alignment)
{ }

void TGridCheckBoxField::SetCheckBoxFramed(bool Value)
{
    FCheckBoxFramed = Value;
    update();
}

void TGridCheckBoxField::SetChecked(bool Value)
{
    FChecked = Value;
    update();
}

// The new state must be set before the grid is told, so that it reads the changed value when
// storing. The result says whether the grid accepted it, which KeyPress needs for skipping on.
bool TGridCheckBoxField::Toggle()
{
    SetChecked(!FChecked);
    FGrid->EditorChanged(this);
    return FGrid->StoreCellValue();
}

void TGridCheckBoxField::SetValueText(const QString &Text)
{
    // Toggles only on a real difference: "1" on a checked box does nothing, and texts other than
    // "1" and "0" are ignored. A difference goes through Toggle, so it is stored like a user's
    // click.
    if ((Text == QLatin1String("1") && !FChecked) || (Text == QLatin1String("0") && FChecked))
        Toggle();
}

int TGridCheckBoxField::ImageIndex() const
{
    // An unchecked box without a frame has nothing to show; it gives -1, and paintEvent then draws
    // no image.
    if (FChecked)
        return FCheckBoxFramed ? 1 : 2;
    return FCheckBoxFramed ? 0 : -1;
}

void TGridCheckBoxField::KeyPress(QChar &Key)
{
    // The space ends here and does not reach the grid's KeyPress. The move to the next cell waits
    // for a successful store, so a refused value keeps the user in the cell.
    if (Key == QLatin1Char(' ')) {
        if (Toggle() && FAutoSkip)
            FGrid->MoveToNextCell(false, true);
        return;
    }
    TGridCustomField::KeyPress(Key);
}

void TGridCheckBoxField::paintEvent(QPaintEvent *Event)
{
    // Draws the focus frame first. Its painter is gone when the call returns, which is needed
    // because Qt allows only one active painter on a widget.
    TGridCustomField::paintEvent(Event);
    const int index = ImageIndex();
    if (index < 0)
        return;
    const QRect r = rect();
    // In a field 100 wide starting at 0 the image is drawn at x = 2 by default, at 99 + 1 - 14 =
    // 86 when right-justified, and at 50 - 8 = 42 when centred.
    int x = r.left() + 2;
    if (FAlignment == taRightJustify)
        x = r.right() + 1 - 14;
    else if (FAlignment == taCenter)
        x = r.left() + (r.width()) / 2 - 8;
    QPainter painter(this);
    FGrid->CheckImages().Draw(painter, x, 2, index);
}

TGridRadioButtonField::TGridRadioButtonField(QWidget *Owner, TAlignment Alignment)
    : TGridCheckBoxField(Owner, Alignment)
{ }
