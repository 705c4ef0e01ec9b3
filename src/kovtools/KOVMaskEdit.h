#pragma once

// The framework's masked edit: a fixed pattern of character positions and literals that the user
// types over. The mask is the framework's own notation, "<pattern>;<save literals>;<blank>":
//   9 optional digit, 0 required digit, # digit or sign, L/l letter, A/a letter or digit, C/c any
//   character (upper case required, lower case optional), : and / the locale's time and date
//   separators, \ takes the next character as a literal, > and < shift to upper and lower case
//   (<> ends that), ! makes unfilled positions at the start drop out of Text; everything else is a
//   literal. Save literals "0" keeps the literals out of Text; the blank character (default "_")
//   marks unfilled positions in the edit text.
// Without a mask the control is a plain edit.

#include <vector>

#include "kovtools/KOVCustomEdit.h"

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

class TKOVMaskEdit : public TKOVCustomEdit
{
    Q_OBJECT
    Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)

public:
    explicit TKOVMaskEdit(QWidget *Parent = nullptr);
    ~TKOVMaskEdit() override;

    QString EditMask() const { return FEditMask; }
    // A new mask keeps the text's characters where they fit the new pattern.
    void SetEditMask(const QString &Value);
    bool IsMasked() const { return !FPositions.empty(); }

    // The text as shown: literals in place, unfilled positions as the blank character. Without a
    // mask the plain text.
    QString EditText() const { return text(); }
    // Sets the shown text position by position; a blank character or space leaves a position
    // unfilled, a character the position does not take too.
    void SetEditText(const QString &Value);

    // The masked text: the typed characters without the literals (unless the mask saves them),
    // unfilled positions as blanks, and with "!" the unfilled positions at the start left out.
    // Without a mask the plain text.
    QString Text() const;
    // Fills the positions from Value (without literals unless the mask saves them); with "!" a
    // shorter Value fills the last positions.
    void SetText(const QString &Value);

    // True when every position is filled (always without a mask).
    bool IsFilled() const;

    // A masked edit is never narrower than its whole text in its font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The change event only; the typed edits add their own auto-skip.
    void Change() override;
    // Entered from the keyboard or by the program, a masked edit selects its whole text, so that
    // typing starts over at the first position.
    void DoEnter() override;

    void keyPressEvent(QKeyEvent *Event) override;
    void inputMethodEvent(QInputMethodEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

    // The sound of a refused character.
    virtual void Beep();

private:
    struct TPosition
    {
        bool Literal = false;
        QChar Char; // the literal, or the position's kind
        int Case = 0; // 1 upper, -1 lower
    };

    void ParseMask(const QString &Mask);
    // The width of a full text of the mask with the edit's frame and margins; 0 without a mask.
    int MaskWidth() const;
    bool Accepts(const TPosition &Position, QChar &Ch) const;
    // The first editable position at or after Pos (the length when none).
    int NextSlot(int Pos) const;
    int PreviousSlot(int Pos) const;
    // Blanks the editable positions of the selection in Shown; answers the selection's start.
    int BlankSelection(QString &Shown) const;
    // Types Chars from the caret (replacing a selection), as one edit of the user's.
    void TypeText(const QString &Chars, bool BeepOnRefusal);
    void ClearSelectionOrChar(bool Backwards);
    void CutToClipboard();

    QString FEditMask;
    std::vector<TPosition> FPositions;
    QChar FBlank = u'_';
    bool FSaveLiterals = true;
    bool FReverse = false;
};
