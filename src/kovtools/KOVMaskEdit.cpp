/*
 * Keeps a line edit's text in step with a parsed mask: one TPosition per shown character, so an
 * index into the text is also an index into FPositions. With a mask, keys, committed input-method
 * text and pastes go through TypeText, and deletions through ClearSelectionOrChar; both build a
 * complete new text in which characters are overwritten in place, not shifted, and hand it to
 * ReplaceTextByUser. The program's values enter by SetText, which leaves the checking to
 * SetEditText, and leave by Text. Without a mask FPositions is empty and the event handlers pass
 * their events to the base class.
 */
#include "kovtools/KOVMaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include "kovtools/KOVUtils.h"

namespace {

bool IsAsciiDigit(QChar Ch)
{
    return Ch >= u'0' && Ch <= u'9';
}

// Splits the mask at its unescaped ";" into pattern, save-literals flag and blank character.
QStringList MaskFields(const QString &Mask)
{
    QStringList fields{QString()};
    for (qsizetype i = 0; i < Mask.size(); ++i) {
        const QChar ch = Mask.at(i);
        // An escaped character is copied with its backslash, so that an escaped semicolon does not
        // split and ParseMask can still see the escape: 00\;00;0 gives the fields 00\;00 and 0.
        if (ch == u'\\' && i + 1 < Mask.size()) {
            fields.last() += ch;
            fields.last() += Mask.at(++i);
        } else if (ch == u';') {
            fields.append(QString());
        } else {
            fields.last() += ch;
        }
    }
    return fields;
}

} // namespace

TKOVMaskEdit::TKOVMaskEdit(QWidget *Parent)
    : TKOVCustomEdit(Parent)
{ }

TKOVMaskEdit::~TKOVMaskEdit() = default;

void TKOVMaskEdit::SetEditMask(const QString &Value)
{
    // The old text has to be read before ParseMask replaces the positions, since Text uses them to
    // tell literals from typed characters.
    const QString old = Text();
    FEditMask = Value;
    ParseMask(Value);
    // Dropped text would be pasted around the mask's positions.
    setAcceptDrops(!IsMasked());
    SetMaxLength(IsMasked() ? int(FPositions.size()) : 0);
    SetText(old);
    updateGeometry();
}

QSize TKOVMaskEdit::sizeHint() const
{
    QSize size = TKOVCustomEdit::sizeHint();
    size.setWidth(qMax(size.width(), MaskWidth()));
    return size;
}

QSize TKOVMaskEdit::minimumSizeHint() const
{
    QSize size = TKOVCustomEdit::minimumSizeHint();
    size.setWidth(qMax(size.width(), MaskWidth()));
    return size;
}

int TKOVMaskEdit::MaskWidth() const
{
    if (!IsMasked())
        return 0;
    // Digits for digit positions, a wide letter for the others.
    QString full;
    for (const TPosition &pos : FPositions) {
        const bool digit = pos.Char == u'9' || pos.Char == u'0' || pos.Char == u'#';
        // The mask 00-LL is measured as 00-WW.
        full.append(pos.Literal ? pos.Char : digit ? u'0' : u'W');
    }
    // As a line edit measures its contents: text margins, the cursor, then the style's frame.
    const QMargins margins = textMargins() + contentsMargins();
    const int text = fontMetrics().horizontalAdvance(full) + 2 * 2 + 1 + margins.left() + margins.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, fontMetrics().height()), this).width();
}

void TKOVMaskEdit::ParseMask(const QString &Mask)
{
    // Everything a former mask set goes back to its default first, so an empty mask leaves a plain
    // edit and a mask of one field saves literals and uses the underscore.
    FPositions.clear();
    FReverse = false;
    FSaveLiterals = true;
    FBlank = u'_';
    if (Mask.isEmpty())
        return;

    const QStringList fields = MaskFields(Mask);
    if (fields.size() > 1 && !fields.at(1).isEmpty())
        FSaveLiterals = fields.at(1).at(0) != u'0';
    if (fields.size() > 2 && !fields.at(2).isEmpty())
        FBlank = fields.at(2).at(0);

    const QString pattern = fields.at(0);
    int caseMode = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i);
        TPosition pos;
        switch (ch.unicode()) {
        case '!':
            FReverse = true;
            continue;
        case '>':
            if (i + 1 < pattern.size() && pattern.at(i + 1) == u'<') {
                caseMode = 0;
                ++i;
            } else {
                caseMode = 1;
            }
            continue;
        case '<':
            caseMode = -1;
            continue;
        case '\\':
            if (i + 1 >= pattern.size())
                continue;
            pos.Literal = true;
            pos.Char = pattern.at(++i);
            break;
        case '9':
        case '0':
        case '#':
        case 'L':
        case 'l':
        case 'A':
        case 'a':
        case 'C':
        case 'c':
            pos.Char = ch;
            pos.Case = caseMode;
            break;
        case ':':
            pos.Literal = true;
            pos.Char = FormatSettings().TimeSeparator;
            break;
        case '/':
            pos.Literal = true;
            pos.Char = FormatSettings().DateSeparator;
            break;
        case '_':
            pos.Literal = true;
            pos.Char = u' ';
            break;
        default:
            pos.Literal = true;
            pos.Char = ch;
            break;
        }
        FPositions.push_back(pos);
    }
}

// Checks one character against an editable position's kind and, if it fits, applies the position's
// case shift to Ch itself; a refused character is left unchanged. Callers deal with a space
// beforehand and must not pass a literal position, whose Char would be read as a kind.
bool TKOVMaskEdit::Accepts(const TPosition &Position, QChar &Ch) const
{
    bool ok = false;
    switch (Position.Char.unicode()) {
    case '9':
    case '0':
        ok = IsAsciiDigit(Ch);
        break;
    case '#':
        ok = IsAsciiDigit(Ch) || Ch == u'+' || Ch == u'-';
        break;
    case 'L':
    case 'l':
        ok = Ch.isLetter();
        break;
    case 'A':
    case 'a':
        ok = Ch.isLetterOrNumber();
        break;
    default:
        ok = Ch.isPrint() && Ch != FBlank;
        break;
    }
    if (ok && Position.Case > 0)
        Ch = Ch.toUpper();
    else if (ok && Position.Case < 0)
        Ch = Ch.toLower();
    return ok;
}

int TKOVMaskEdit::NextSlot(int Pos) const
{
    const int count = int(FPositions.size());
    while (Pos < count && FPositions[size_t(Pos)].Literal)
        ++Pos;
    return qMin(Pos, count);
}

// Starts looking before Pos and answers -1 when only literals or nothing precede it. In 00-00,
// position 3 leads to 1.
int TKOVMaskEdit::PreviousSlot(int Pos) const
{
    --Pos;
    while (Pos >= 0 && FPositions[size_t(Pos)].Literal)
        --Pos;
    return Pos;
}

// Value is read by shown position, so its characters at literal positions are passed over whatever
// they are: with 00-00 and the underscore as blank, 1234 shows as 12-4_.
void TKOVMaskEdit::SetEditText(const QString &Value)
{
    if (!IsMasked()) {
        setText(Value);
        return;
    }
    QString shown;
    shown.reserve(qsizetype(FPositions.size()));
    for (size_t i = 0; i < FPositions.size(); ++i) {
        const TPosition &pos = FPositions[i];
        if (pos.Literal) {
            shown += pos.Char;
            continue;
        }
        QChar ch = qsizetype(i) < Value.size() ? Value.at(qsizetype(i)) : FBlank;
        if (ch == FBlank || ch == u' ' || !Accepts(pos, ch))
            ch = FBlank;
        shown += ch;
    }
    setText(shown);
}

QString TKOVMaskEdit::Text() const
{
    const QString shown = text();
    if (!IsMasked())
        return shown;
    QString result;
    // While leading is set, blanks and literals are dropped; the first typed character ends it.
    // With !000 the text __5 gives 5, without the ! it gives two spaces and 5. Blanks after that
    // point become spaces, so later characters keep their distance.
    bool leading = FReverse;
    for (size_t i = 0; i < FPositions.size() && qsizetype(i) < shown.size(); ++i) {
        const QChar ch = shown.at(qsizetype(i));
        if (FPositions[i].Literal) {
            if (FSaveLiterals && !leading)
                result += ch;
            continue;
        }
        if (ch == FBlank) {
            if (!leading)
                result += u' ';
        } else {
            leading = false;
            result += ch;
        }
    }
    return result;
}

void TKOVMaskEdit::SetText(const QString &Value)
{
    if (!IsMasked() || FSaveLiterals) {
        SetEditText(Value);
        return;
    }
    std::vector<size_t> slotIndex;
    for (size_t i = 0; i < FPositions.size(); ++i) {
        if (!FPositions[i].Literal)
            slotIndex.push_back(i);
    }
    const qsizetype count = qsizetype(slotIndex.size());
    QString chars = Value;
    if (chars.size() > count)
        chars = FReverse ? chars.right(count) : chars.left(count);
    // With "!" a short text fills the last positions.
    const qsizetype offset = FReverse ? count - chars.size() : 0;
    QString shown(qsizetype(FPositions.size()), FBlank);
    for (size_t i = 0; i < FPositions.size(); ++i) {
        if (FPositions[i].Literal)
            shown[qsizetype(i)] = FPositions[i].Char;
    }
    // With !00-00;0 and the value 123, the offset is 1 and shown becomes _1-23. The characters go
    // in unchecked here; SetEditText then blanks those their position refuses.
    for (qsizetype k = 0; k < chars.size(); ++k)
        shown[qsizetype(slotIndex[size_t(offset + k)])] = chars.at(k);
    SetEditText(shown);
}

// Optional kinds count like required ones: with 09 the text 1_ is not filled. A text shorter than
// the mask is not filled either if an editable position lies beyond its end.
bool TKOVMaskEdit::IsFilled() const
{
    const QString shown = text();
    for (size_t i = 0; i < FPositions.size(); ++i) {
        if (!FPositions[i].Literal && (qsizetype(i) >= shown.size() || shown.at(qsizetype(i)) == FBlank))
            return false;
    }
    return true;
}

void TKOVMaskEdit::Change()
{
    FireChange();
}

void TKOVMaskEdit::DoEnter()
{
    if (IsMasked() && EnterReason() != Qt::MouseFocusReason)
        selectAll();
    TKOVCustomEdit::DoEnter();
}

void TKOVMaskEdit::Beep()
{
    QApplication::beep();
}

// Literals inside the selection stay, and the text keeps its length. Callers must check that there
// is a selection and pass a copy of the current text, as the selection's bounds index both Shown
// and FPositions.
int TKOVMaskEdit::BlankSelection(QString &Shown) const
{
    const int start = selectionStart();
    const int end = start + int(selectedText().size());
    for (int i = start; i < end; ++i) {
        if (!FPositions[size_t(i)].Literal)
            Shown[i] = FBlank;
    }
    return start;
}

// Lays Chars over the positions one at a time, on a copy, and sets the outcome once, so a paste is
// one change. With 00-00, typing 1234 or 12-34 into the empty edit gives 12-34.
void TKOVMaskEdit::TypeText(const QString &Chars, bool BeepOnRefusal)
{
    QString shown = text();
    int caret = cursorPosition();
    if (hasSelectedText())
        caret = BlankSelection(shown);
    const int count = int(FPositions.size());
    // A text set shorter than the mask gets the mask's blanks and literals, so every slot can be typed.
    for (int i = int(shown.size()); i < count; ++i)
        shown.append(FPositions[size_t(i)].Literal ? FPositions[size_t(i)].Char : FBlank);
    for (QChar typed : Chars) {
        // A literal typed where it stands steps over it; typed right after the caret stepped over
        // it by itself, it is taken as typed.
        if (caret < count && FPositions[size_t(caret)].Literal && FPositions[size_t(caret)].Char == typed) {
            ++caret;
            continue;
        }
        if (caret > 0 && FPositions[size_t(caret - 1)].Literal && FPositions[size_t(caret - 1)].Char == typed)
            continue;
        const int slot = NextSlot(caret);
        // No editable position is left, so the rest of Chars is dropped; a refused character below
        // loses only itself.
        if (slot >= count) {
            if (BeepOnRefusal)
                Beep();
            break;
        }
        QChar ch = typed;
        if (ch == u' ') {
            ch = FBlank;
        } else if (!Accepts(FPositions[size_t(slot)], ch)) {
            if (BeepOnRefusal)
                Beep();
            continue;
        }
        shown[slot] = ch;
        caret = slot + 1;
        while (caret < count && FPositions[size_t(caret)].Literal)
            ++caret;
    }
    if (shown == text())
        setCursorPosition(caret);
    else
        ReplaceTextByUser(shown, caret);
}

// Empties positions instead of removing characters, so nothing behind them moves. In 12-34 with
// the caret at 3, Backspace passes the literal and gives 1_-34 with the caret at 1; Delete at 2
// gives 12-_4 with the caret at 3. A selection takes precedence over Backwards.
void TKOVMaskEdit::ClearSelectionOrChar(bool Backwards)
{
    QString shown = text();
    int caret = cursorPosition();
    if (hasSelectedText()) {
        caret = BlankSelection(shown);
    } else if (Backwards) {
        const int slot = PreviousSlot(caret);
        if (slot < 0)
            return;
        shown[slot] = FBlank;
        caret = slot;
    } else {
        const int slot = NextSlot(caret);
        if (slot >= int(FPositions.size()))
            return;
        shown[slot] = FBlank;
        caret = slot;
    }
    if (shown == text())
        setCursorPosition(caret);
    else
        ReplaceTextByUser(shown, caret);
}

void TKOVMaskEdit::CutToClipboard()
{
    // Without this check the call below would clear the next character although nothing was
    // copied.
    if (!hasSelectedText())
        return;
    QGuiApplication::clipboard()->setText(selectedText());
    ClearSelectionOrChar(false);
}

void TKOVMaskEdit::keyPressEvent(QKeyEvent *Event)
{
    if (!IsMasked() || isReadOnly()) {
        TKOVCustomEdit::keyPressEvent(Event);
        return;
    }
    Event->accept();
    if (Event == QKeySequence::Paste) {
        TypeText(QGuiApplication::clipboard()->text(), false);
        return;
    }
    if (Event == QKeySequence::Cut) {
        CutToClipboard();
        return;
    }
    // Editing that would shift characters across the mask's positions is not offered.
    if (Event == QKeySequence::Undo || Event == QKeySequence::Redo || Event == QKeySequence::DeleteEndOfLine
        || Event == QKeySequence::DeleteStartOfWord || Event == QKeySequence::DeleteEndOfWord
        || Event == QKeySequence::DeleteCompleteLine)
        return;
    if (Event->key() == Qt::Key_Backspace) {
        ClearSelectionOrChar(true);
        return;
    }
    if (Event->key() == Qt::Key_Delete) {
        ClearSelectionOrChar(false);
        return;
    }
    const QString typed = Event->text();
    // Ctrl or Meta without Alt marks a shortcut. Ctrl together with Alt is let through, since
    // AltGr can arrive as that pair and types characters such as @ on some layouts.
    const bool command
        = Event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier) && !(Event->modifiers() & Qt::AltModifier);
    if (!typed.isEmpty() && !command && typed.at(0).isPrint()) {
        TypeText(typed, true);
        return;
    }
    TKOVCustomEdit::keyPressEvent(Event);
}

void TKOVMaskEdit::inputMethodEvent(QInputMethodEvent *Event)
{
    if (!IsMasked() || isReadOnly()) {
        TKOVCustomEdit::inputMethodEvent(Event);
        return;
    }
    Event->accept();
    // Only committed text is typed; text still being composed is not shown, as it would push the
    // mask's characters aside.
    if (!Event->commitString().isEmpty())
        TypeText(Event->commitString(), true);
}

void TKOVMaskEdit::mouseReleaseEvent(QMouseEvent *Event)
{
    // The selection paste of the middle button types like the keyboard.
    if (IsMasked() && !isReadOnly() && Event->button() == Qt::MiddleButton
        && QGuiApplication::clipboard()->supportsSelection()) {
        // With a selection TypeText would start at its beginning and blank it; deselected, it
        // starts at the caret.
        deselect();
        TypeText(QGuiApplication::clipboard()->text(QClipboard::Selection), false);
        Event->accept();
        return;
    }
    TKOVCustomEdit::mouseReleaseEvent(Event);
}

void TKOVMaskEdit::contextMenuEvent(QContextMenuEvent *Event)
{
    // The plain edit's menu would insert and delete across the mask's positions.
    if (IsMasked()) {
        Event->accept();
        return;
    }
    TKOVCustomEdit::contextMenuEvent(Event);
}
