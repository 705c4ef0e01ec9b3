// The business-object grid's in-cell editors: which editor a cell gets, how it is configured from
// its column, placed over the cell and filled with the object's value, and the duplicate key.

#include <QMenuBar>
#include <QMetaObject>
#include <QScopedValueRollback>

#include "kovtools/IncCombo.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"
#include "platform/KOVMessages.h"
#include "platform/Variants.h"

namespace {

// The item whose shown column is Text; -1 when none.
int ItemIndexOfText(TGridComboBox *Combo, const QString &Text)
{
    // Only the first field of each item string is compared, with case, and the lowest index wins,
    // so of two items showing the same text the second is never found.
    for (int i = 0; i < Combo->Items()->Count(); ++i) {
        QString shown;
        GetField(Combo->Items()->Strings(i), 0, shown);
        if (shown == Text)
            return i;
    }
    return -1;
}

// The kind of editor a column's button style asks for: an item combo for cbsCombo, and for a
// relation a lookup combo unless the column wants the select box.
bool EditorFitsStyle(QWidget *Editor, const TObjectColumn *Column)
{
    // A relation column takes one of two editors, so a lookup combo left from an earlier style no
    // longer fits once the style is cbsEllipsis, and a select box no longer fits under another
    // style.
    if (Column->ColType == tyRelation) {
        if (Column->ColButtonStyle == cbsEllipsis)
            return qobject_cast<TGridObjectSelectBox *>(Editor) != nullptr;
        return qobject_cast<TGridObjectLookupComboBox *>(Editor) != nullptr;
    }
    // Both sides must agree: a combo under a style other than cbsCombo is as wrong as a text field
    // under cbsCombo.
    return (qobject_cast<TGridComboBox *>(Editor) != nullptr) == (Column->ColButtonStyle == cbsCombo);
}

// An empty field does not count as selected here; callers that accept an empty field test for it
// themselves.
bool IsWhollySelected(const QLineEdit *Edit)
{
    return !Edit->text().isEmpty() && Edit->selectedText() == Edit->text();
}

} // namespace

// Derives the type from the property's declaration and not from its value, so a property that
// holds null still gets its proper editor. Whatever cannot be resolved, be it a null object, a
// broken path or an unknown property, ends as tyString.
TColumnType TKOVObjectListCtrl::ResolveColumnType(TObj *Obj, const TObjectColumn *Column)
{
    // Works on a copy, so Column->PropertyName stays the full path whatever ResolvePath does to
    // its argument.
    QString property = Column->PropertyName;
    TObj *target = property.contains(QLatin1Char('.')) ? ResolvePath(Obj, property) : Obj;
    if (!target)
        return tyString;
    const TKOVPropInfo *prop = target->ClassType()->FindProperty(property);
    if (!prop)
        return tyString;
    switch (prop->Kind) {
    case TTypeKind::tkClass: {
        const TKOVClass *cls = prop->PropClass();
        if (!cls)
            return tyString;
        // Date and time must be asked for before the general embedded class: they are value
        // objects of that family too, and tested later they would come out as tyEmbedded and get
        // the wrong field.
        if (cls->InheritsFrom(TKOVDate::StaticClass()))
            return tyDate;
        if (cls->InheritsFrom(TKOVTime::StaticClass()))
            return tyTime;
        if (cls->InheritsFrom(TKOVEmbeddedClass::StaticClass()))
            return tyEmbedded;
        if (cls->InheritsFrom(TKOVForretningsKlasse::StaticClass()))
            return tyRelation;
        return tyString;
    }
    case TTypeKind::tkEnumeration:
        // Only the enumeration named Boolean, in whatever case, becomes a check box; other
        // enumerations are edited by their ordinal number, which a combo column can use as the
        // item index.
        return prop->TypeName().compare(QLatin1String("Boolean"), Qt::CaseInsensitive) == 0 ? tyBoolean : tyInteger;
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
        return tyInteger;
    case TTypeKind::tkFloat:
        return tyDouble;
    default:
        return tyString;
    }
}

// Tests run from the grid as a whole down to the single cell, and the application's handlers are
// asked last, so they can forbid a cell but cannot open one that the grid or the column has
// closed.
bool TKOVObjectListCtrl::CanEditCell(int GridCol, int ARow)
{
    if (!KOVEditable() || !isEnabled())
        return false;
    TObjectColumn *column = GetColumnByGridCol(GridCol);
    if (!column)
        return false;
    TObj *obj = ObjectOfRow(ARow);
    if (obj && column->PropertyName.contains(QLatin1Char('.'))) {
        QString path = column->PropertyName;
        // For a dotted path the object that owns the property takes the place of the row's object.
        // The deletion and stored tests below therefore apply to that owner, and a path that leads
        // to no object makes the cell read-only.
        obj = ResolvePath(obj, path);
        if (!obj)
            return false;
    }
    if (obj && obj->LogicallyDeleted())
        return false;
    if (!column->Editable)
        return false;
    if (GridCol < FixedCols()) {
        auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(obj);
        // In the fixed columns an object not stored yet follows VisitFixedColsNewLine and a stored
        // one VisitFixedCols. With the initial options, key-like columns can thus be filled on a
        // new line but not changed afterwards.
        if (persistent && !persistent->Stored()) {
            if (!FKOVOptions.VisitFixedColsNewLine)
                return false;
        } else if (persistent) {
            if (!FKOVOptions.VisitFixedCols)
                return false;
        } else if (FKOVOptions.VisitFixedCols) {
            return false;
        }
    }
    // The handlers count objects and not grid rows: with one fixed row, grid row 3 is object 2.
    const int index = ARow - FixedRows();
    return RowEditAllowed(index) && FieldEditAllowed(GridCol, index);
}

// Allowed unless a handler says otherwise. The range test keeps rows without a list object, such
// as fixed rows with their negative index, away from the handler.
bool TKOVObjectListCtrl::FieldEditAllowed(int GridCol, int Index)
{
    bool allowed = true;
    if (FOnKOVFieldEditAllowed && Index >= 0 && Index < FObjects->Count()) {
        if (const TObjectColumn *column = GetColumnByGridCol(GridCol))
            FOnKOVFieldEditAllowed(FObjects->Objects(Index), ColPropName(column), allowed);
    }
    return allowed;
}

// The row counterpart of FieldEditAllowed: allowed starts as true, so a handler that does not
// touch it leaves the row editable.
bool TKOVObjectListCtrl::RowEditAllowed(int Index)
{
    bool allowed = true;
    if (FOnKOVRowEditAllowed && Index >= 0 && Index < FObjects->Count())
        FOnKOVRowEditAllowed(FObjects->Objects(Index), allowed);
    return allowed;
}

// Makes the widget as a child of the grid and sets only what is fixed for its lifetime; settings
// that may differ between cells are left to ConfigureEditor. Null means that the cell gets no
// editor, which happens for types without a case here and for an embedded class that cannot be
// found or created.
QWidget *TKOVObjectListCtrl::CreateCellEditor(TObjectColumn *Column, TObj *Obj)
{
    // The resolved type is written into Column, so a caller whose grid column must remain
    // tyAutomatic has to pass a copy, as EnterCell does.
    if (Column->ColType == tyAutomatic && Obj)
        Column->ColType = ResolveColumnType(Obj, Column);
    QWidget *editor = nullptr;
    switch (Column->ColType) {
    case tyString:
        if (Column->ColButtonStyle == cbsCombo) {
            auto *combo = new TGridComboBox(this);
            combo->SetImmediateUpdate(Column->ComboImmediateUpdate);
            editor = combo;
        } else {
            editor = new TGridTextField(this);
        }
        break;
    case tyNumeric:
    case tyDouble:
    case tyInteger:
        if (Column->ColButtonStyle == cbsCombo) {
            auto *combo = new TGridComboBox(this);
            combo->SetImmediateUpdate(Column->ComboImmediateUpdate);
            editor = combo;
        } else {
            auto *number = new TGridNumEditField(this);
            number->SetKOVPrependZeroes(Column->PrependZeroes);
            editor = number;
        }
        break;
    case tyBoolean: {
        // Both kinds are held through the check box class, which is why the later steps configure
        // and fill a radio button with the same code as a check box.
        TGridCheckBoxField *box = Column->BooleanComponentType == 0
            ? new TGridCheckBoxField(this, Column->ColAlignment)
            : new TGridRadioButtonField(this, Column->ColAlignment);
        box->resize(13, 13);
        editor = box;
        break;
    }
    case tyDate: {
        auto *date = new TGridDateField(this);
        date->SetKOVDefaultValues(Column->DefaultDateValues());
        editor = date;
        break;
    }
    case tyTime:
        editor = new TGridTimeField(this);
        break;
    case tyRelation:
        // cbsAuto counts as a combo for a relation. With cbsNone neither branch applies, so the
        // relation cell stays without an editor.
        if (Column->ColButtonStyle == cbsAuto || Column->ColButtonStyle == cbsCombo) {
            auto *combo = new TGridObjectLookupComboBox(this, Column->RelatedClassName);
            combo->SetKOVLookupObjectProperty(Column->DisplayProperty);
            combo->SetOnKOVEditText(
                [this](TKOVForretningsKlasse *RelObj, int, QString &Text) { DoRelationEditText(RelObj, Text); });
            combo->GridController()->SetOnKOVEditHint([this](QObject *, TKOVHint *&Hint) { DoRelationEditHint(Hint); });
            combo->Loaded();
            editor = combo;
        } else if (Column->ColButtonStyle == cbsEllipsis) {
            auto *box = new TGridObjectSelectBox(this, Column->RelatedClassName);
            box->SetKOVLookupObjectProperty(Column->DisplayProperty);
            box->SetOnKOVEditText(
                [this](TKOVForretningsKlasse *RelObj, QString &Text) { DoRelationEditText(RelObj, Text); });
            // Connected only when a handler is present as the box is made; the box is kept for
            // later cells, so a handler assigned afterwards does not reach it through this code.
            if (FOnKOVRelationOpenList)
                box->SetOnKOVOpenList([this](QObject *) { DoRelationOpenList(); });
            editor = box;
        }
        break;
    case tyCprNr:
    case tyEmbedded: {
        // The class is looked up by its registered name. Testing its ancestry before Create avoids
        // making an object that could not serve as a cell value.
        const TKOVClass *cls = GetClass(Column->EmbeddedClassName);
        if (!cls || !cls->InheritsFrom(TKOVEmbeddedClass::StaticClass()))
            break;
        std::unique_ptr<TObject> made(cls->Create());
        auto *value = dynamic_cast<TKOVEmbeddedClass *>(made.get());
        if (!value)
            break;
        // Until the cast has succeeded the unique_ptr deletes the object on the way out; from here
        // on that would be wrong, as the field is given the same object below.
        made.release();
        auto *field = new TGridEmbeddedField(this);
        // The last segment of the path: "Owner.Phone" gives "Phone". Without a dot lastIndexOf
        // answers -1, so mid starts at 0 and the whole name is kept.
        const QString name = Column->PropertyName.mid(Column->PropertyName.lastIndexOf(QLatin1Char('.')) + 1);
        value->Init(nullptr, field, name);
        field->SetEmbeddedObject(value);
        editor = field;
        break;
    }
    default:
        break;
    }
    if (!editor)
        return nullptr;
    editor->setFont(font());
    // Check boxes and radio buttons keep their own base colour; the other editors take the grid's,
    // so an open editor does not stand out from its cell.
    if (!qobject_cast<TGridCheckBoxField *>(editor)) {
        QPalette pal = editor->palette();
        pal.setColor(QPalette::Base, Color());
        editor->setPalette(pal);
    }
    return editor;
}

// Can be run again on an existing editor, which EnterCell relies on when cells are customized one
// by one. It works on Column->Editor, so that member must be set before the call. It sets
// properties only; the cell's value comes later from ShowCellEditor.
void TKOVObjectListCtrl::ConfigureEditor(TObjectColumn *Column)
{
    QWidget *editor = Column->Editor;
    if (!editor)
        return;
    auto setFontColor = [&](QWidget *Widget) {
        QPalette pal = Widget->palette();
        pal.setColor(QPalette::Text, Column->ColColor);
        pal.setColor(QPalette::WindowText, Column->ColColor);
        Widget->setPalette(pal);
    };
    setFontColor(editor);
    if (auto *combo = qobject_cast<TGridComboBox *>(editor)) {
        combo->Items()->Assign(Column->ComboItems);
        // The items were just replaced, so an index from the previous list would point at an
        // unrelated entry.
        combo->SetItemIndex(-1);
        // With ComboValues the stored value is looked up in that list and the item only shows it;
        // without them the text or the index itself is the value. SelectComboText and
        // SelectComboIndex branch on this flag.
        combo->SetUseValues(!Column->ComboValues.isEmpty());
        if (combo->UseValues())
            combo->Values()->Assign(Column->ComboValues);
        combo->SetStyle(Column->ComboStyle == gcsDropDown ? csIncSearchEdit : csIncSearch);
        combo->DropDownOptions()->SetMaxRows(Column->DropDownCount);
    } else if (auto *text = qobject_cast<TGridTextField *>(editor)) {
        text->SetMaxLength(Column->StringLength);
        text->SetKOVAutoskip(Column->AutoSkip);
    } else if (auto *number = qobject_cast<TGridNumEditField *>(editor)) {
        number->SetKOVAutoskip(Column->AutoSkip);
        // Only tyInteger is limited to whole numbers; tyNumeric is edited as a double like
        // tyDouble.
        number->SetKOVDataType(Column->ColType == tyInteger ? TKOVNumEdit::NT_Integer : TKOVNumEdit::NT_Double);
        number->SetKOVCifre(Column->Digits);
        number->SetKOVDecimaler(Column->Decimals);
    } else if (auto *box = qobject_cast<TGridCheckBoxField *>(editor)) {
        box->SetCheckBoxFramed(Column->CheckBoxFramed);
        box->SetAutoSkip(Column->AutoSkip);
    } else if (auto *date = qobject_cast<TGridDateField *>(editor)) {
        date->KOVYearAttr()->SetFourDigits(Column->FourDigitsYear);
        date->SetKOVAutoskip(Column->AutoSkip);
    } else if (auto *time = qobject_cast<TGridTimeField *>(editor)) {
        time->SetKOVIncludeSeconds(Column->IncludeSeconds);
        time->SetKOVAutoskip(Column->AutoSkip);
    } else if (auto *embedded = qobject_cast<TGridEmbeddedField *>(editor)) {
        embedded->SetEditMask(Column->EditMask);
        embedded->SetKOVAutoskip(Column->AutoSkip);
    } else if (auto *lookup = qobject_cast<TGridObjectLookupComboBox *>(editor)) {
        lookup->SetKOVSorted(Column->DisplaySorted);
        lookup->DropDownOptions()->SetMaxRows(Column->DropDownCount);
    } else if (auto *box = qobject_cast<TGridObjectSelectBox *>(editor)) {
        box->SetKOVEditable(Column->EllipsisEditable);
        if (Column->SelBoxOptions())
            box->SetKOVOptions(Column->SelBoxOptions());
        box->SetKOVEntryType(Column->SelBoxEntryType);
        box->SetKOVAutoskip(Column->AutoSkip);
        if (Column->SelBoxEntryType == TKOVCustomSelectBox::etAutomatic) {
            // Assigning the controller again resolves the entry type from the lookup property.
            box->SetKOVObjectController(nullptr);
            box->SetKOVObjectController(box->GridController());
            box->SetKOVLookupObjectProperty(Column->DisplayProperty);
            // The resolved entry type is kept in the column, so configuring again with the same
            // column object need not go through the controller once more.
            Column->SelBoxEntryType = box->KOVEntryType();
        }
    }
}

// Closes the editor of the cell left and opens the one for the new cell. The order matters: note
// where the focus is, hide the old editor, choose or make the new one, configure it, fill it,
// place it, and only then make it FEditor and show it. If the cell may not be edited, FEditor
// stays null.
void TKOVObjectListCtrl::EnterCell(int GridCol, int ARow)
{
    if (!isVisible() || FEnteringCell)
        return;
    // The focus is the grid's while its window is behind a box too: the new editor takes it back after.
    const QWidget *windowFocus = window()->focusWidget();
    // Must be worked out before HideEditor, because hiding a focused widget makes Qt move the
    // focus elsewhere, and the grid would then seem not to have had it.
    const bool focus = windowFocus == this
        || (FEditor && (windowFocus == FEditor || FEditor->isAncestorOf(windowFocus))) || EditorHasFocus()
        || FFocusEditor;
    HideEditor(true);
    const bool hadEditor = FEditor;
    FEditor = nullptr;
    TObj *current = FKOVLookupObjectController ? FKOVLookupObjectController->CurrentObject() : nullptr;
    // A cell before the row's first column is never edited: the editor of the cell left goes with it.
    if (current && GridCol >= FirstColumnOfRow(ARow) && CanEditCell(GridCol, ARow)) {
        // Filling the editor changes its contents by program; with tracking off these changes are
        // not taken for the user's. The old setting returns on leaving the block, by whichever
        // way.
        const QScopedValueRollback<bool> track(FTrackEditorChanges, false);
        TObjectColumn *column = GetColumnByGridCol(GridCol);
        TCellColumn cellColumn = GetCellColumn(current, GridCol);
        // The pointers are equal when the cell uses the grid's own column instead of one made for
        // this cell; only then is a copy needed before the type is written.
        if (cellColumn->ColType == tyAutomatic && cellColumn.get() == column) {
            // The type is resolved per cell, so the grid's column keeps tyAutomatic.
            auto copy = std::make_unique<TObjectColumn>();
            copy->Assign(*column);
            cellColumn = TCellColumn(std::move(copy));
        }
        if (cellColumn->ColType == tyAutomatic)
            cellColumn->ColType = ResolveColumnType(current, cellColumn.get());
        QWidget *editor = column->Editor;
        // One editor serves all rows of a column, so it is replaced only when this cell needs
        // another kind. If an automatic column was last edited as tyString and this row resolves
        // to tyDouble, the text field goes and a number field is made.
        if (editor && (column->EditorType != cellColumn->ColType || !EditorFitsStyle(editor, cellColumn.get()))) {
            // The old editor may be running one of its own events.
            editor->hide();
            TKOVRequestHandler::delayedFree(static_cast<QObject *>(editor));
            editor = nullptr;
            column->Editor = nullptr;
        }
        if (!editor) {
            editor = CreateCellEditor(cellColumn.get(), current);
            column->Editor = editor;
            column->EditorType = cellColumn->ColType;
            // ConfigureEditor reads the editor from the column it is given, so this assignment has
            // to come first.
            cellColumn->Editor = editor;
            ConfigureEditor(cellColumn.get());
        }
        cellColumn->Editor = editor;
        if (editor) {
            const QRect rect = CellRect(GridCol, ARow);
            // Kept out of sight while it is configured and filled, so that it does not flash the
            // old value at the old place.
            editor->move(-1000, -1000);
            // A reused editor still has the settings of the cell it served last. Without a
            // customizing handler the column's settings hold for all its rows, so those made at
            // creation are enough.
            if (FOnKOVCustomizeCell)
                ConfigureEditor(cellColumn.get());
            // True only the first time an editor is used, as its parent changes right below. This
            // also keeps the context menu from being connected twice. Where the grid has no parent
            // the editor remains its child.
            if (parentWidget() && editor->parentWidget() == this) {
                // The editor floats over the grid on the grid's parent.
                editor->setParent(parentWidget());
                if (auto *lookup = qobject_cast<TGridObjectLookupComboBox *>(editor);
                    lookup && cellColumn->ColButtonStyle == cbsCombo)
                    lookup->LoadList();
                editor->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint &Pos) {
                    if (FPopupMenu)
                        FPopupMenu->popup(editor->mapToGlobal(Pos));
                });
            }
            ShowCellEditor(cellColumn.get(), current, ARow, GridCol);
            if (!FRedrawingRow)
                FCellModified = false;
            PositionEditor(editor, rect, cellColumn.get());
            FEditorRow = ARow;
            FEditorCol = GridCol;
            FEditor = editor;
            if (focus) {
                editor->show();
                editor->raise();
                // The select box is made of several widgets, so it is asked to place the focus
                // itself.
                if (auto *box = qobject_cast<TGridObjectSelectBox *>(editor))
                    box->SetFocus();
                else
                    editor->setFocus(Qt::OtherFocusReason);
            } else {
                // Only the grid with the focus shows an editor, so the user never sees one open where the
                // keys do not go; it shows when the grid gets the focus.
                editor->hide();
                FEditorAway = true;
            }
            auto *edit = qobject_cast<QLineEdit *>(editor);
            auto *date = qobject_cast<TGridDateField *>(editor);
            int blank = 0;
            // A date with a part still open gets the cursor at that place instead of a full
            // selection, so typing completes the date and does not wipe it. A blank of 4 puts the
            // cursor at position 3.
            if (date && TKOVDateEdit::FindBlank(date->EditText(), blank)) {
                date->deselect();
                date->setCursorPosition(blank - 1);
            } else if (edit) {
                // Typing replaces the cell's text. Focusing may change the selection on its own, so it
                // is made again once the focus has settled, unless the user has typed meanwhile.
                edit->selectAll();
                // The line edit is the context object of the queued call, so Qt drops the call if
                // the editor is destroyed before it runs. The text captured now shows whether the
                // user has typed in between.
                QMetaObject::invokeMethod(
                    edit,
                    [edit, shown = edit->text()] {
                        if (edit->text() == shown)
                            edit->selectAll();
                    },
                    Qt::QueuedConnection);
            }
        }
    }
    // The editor that held the focus is gone and no new one took its place, so the grid takes the
    // focus to keep receiving keys. FEnteringCell stops a call back into this method while the
    // focus moves.
    if (!FEditor && hadEditor && focus) {
        const QScopedValueRollback<bool> entering(FEnteringCell, true);
        setFocus(Qt::OtherFocusReason);
    }
}

void TKOVObjectListCtrl::PositionEditor(QWidget *Editor, const QRect &Rect, TObjectColumn *Column)
{
    Q_UNUSED(Column);
    // The editor floats on the grid's parent (or on the grid when it has none) over the cell.
    QWidget *host = Editor->parentWidget();
    // mapTo is valid only towards an ancestor of the viewport. For another host the cell's own
    // coordinates are used as they are.
    const QPoint topLeft
        = host && (host == this || host->isAncestorOf(this)) ? viewport()->mapTo(host, Rect.topLeft()) : Rect.topLeft();
    int width = Rect.width() + 2;
    if (FEditorCol >= 0 && FEditorCol < FixedCols() && (Options() & goFixedVertLine))
        width = Rect.width();
    // The editor slightly overlaps its cell: an ordinary cell of 80 by 17 pixels gets an editor of
    // 82 by 20.
    Editor->setGeometry(topLeft.x(), topLeft.y(), width, Rect.height() + 3);
}

// Hide true takes the editor off the screen; false only moves it out of view, so it remains a
// visible widget for Qt and can keep the focus. FEditor is left set in both cases, and the caller
// clears it if the editor is done with.
void TKOVObjectListCtrl::HideEditor(bool Hide)
{
    if (!FEditor)
        return;
    FEditorAway = false;
    if (Hide) {
        const QScopedValueRollback<bool> track(FTrackEditorChanges, false);
        FEditor->hide();
    } else {
        FEditor->move(-1000, -1000);
    }
}

// Decides whether a focus change ends the visible editing. The typed value is stored first and the
// editor hidden afterwards, as storing needs the editor's contents.
void TKOVObjectListCtrl::GridFocusChanged(QWidget *Now)
{
    // Another window, a pop-up or the menu bar taking the focus leaves the editor for the keys that follow.
    if (!FEditor || !FEditor->isVisible() || !Now || Now->window() != window() || qobject_cast<QMenuBar *>(Now))
        return;
    if (Now == this || isAncestorOf(Now) || Now == FEditor || FEditor->isAncestorOf(Now))
        return;
    // Another control of the window has the focus: what was typed is stored as leaving the cell stores it,
    // and a refused value keeps its editor, which the grid has given the focus back.
    if (FCellModified && !StoreCellValue())
        return;
    // Storing can run application code, which may have removed the editor or given it the focus
    // again; both are therefore tested anew.
    if (!FEditor || EditorHasFocus())
        return;
    HideEditor(true);
    // Has to follow HideEditor, which clears the flag. It marks an editor that is hidden only
    // because the focus is elsewhere, as opposed to one closed for good.
    FEditorAway = true;
}

// Three ways to show a text: by its place in the value list, as free text where the combo accepts
// typing, or by the item that shows it. In the last case a text without a matching item leaves
// nothing selected.
void TKOVObjectListCtrl::SelectComboText(TGridComboBox *Combo, const QString &Text)
{
    if (Combo->UseValues())
        Combo->SetItemIndex(Combo->Values()->IndexOf(Text));
    else if (Combo->Style() == csIncSearchEdit)
        Combo->setText(Text);
    else
        Combo->SetItemIndex(ItemIndexOfText(Combo, Text));
}

// With values "1", "3" and "5" the number 3 selects index 1. Without values the number is the
// index itself, so with three items 3 is out of range and nothing is selected.
void TKOVObjectListCtrl::SelectComboIndex(TGridComboBox *Combo, int Index)
{
    if (Combo->UseValues())
        Combo->SetItemIndex(Combo->Values()->IndexOf(QString::number(Index)));
    else
        Combo->SetItemIndex(Index >= 0 && Index < Combo->Items()->Count() ? Index : -1);
}

// Reads the value from the object, lets ConvertValue adapt it, and puts it into the editor
// according to the column type. The type must be resolved by now, since tyAutomatic has no case
// and would leave the editor unfilled.
void TKOVObjectListCtrl::ShowCellEditor(TObjectColumn *Column, TObj *Obj, int ARow, int GridCol)
{
    const QString p = Column->PropertyName;
    // StoreCellValue refreshes the cell it stores; its editor keeps what the user typed.
    if (!p.isEmpty() && p == FPropertyBeingStored)
        return;
    TObjectColumn *savedFilled = FColumnBeingFilled;
    // DoRelationEditText asks for the column through this member while the editor is being filled,
    // when the grid's current column may still be another one.
    FColumnBeingFilled = Column;
    const bool rowModified = FRowModified;
    // A destructor does the clean-up so that it also happens when reading or showing the value
    // throws. Filling must not make the row look changed, so FRowModified returns to its value
    // from before; FCellModified is cleared unless an error is being reported, when the typed
    // value is still pending.
    struct TRestore
    {
        TKOVObjectListCtrl *Grid;
        TObjectColumn *Filled;
        bool RowModified;
        ~TRestore()
        {
            Grid->FRowModified = RowModified;
            if (!Grid->FReportingError)
                Grid->FCellModified = false;
            Grid->FColumnBeingFilled = Filled;
        }
    } restore{this, savedFilled, rowModified};

    QString property = p;
    TObj *target = Obj;
    if (Obj && property.contains(QLatin1Char('.')))
        target = ResolvePath(Obj, property);
    QVariant value;
    if (Column->IsUnbound())
        value = GetUnboundValue(Obj, GridCol);
    else if (target)
        value = target->GetPropertyByName(property);
    // Gets the full path p, not the local property that was handed to ResolvePath, so that
    // conversions are keyed by the column's published name. The value is both input and result.
    ConvertValue(Obj, p, value, value);

    QWidget *editor = Column->Editor;
    switch (Column->ColType) {
    case tyString: {
        const QString text = VarToText(value);
        if (auto *combo = qobject_cast<TGridComboBox *>(editor))
            SelectComboText(combo, text);
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(text);
        break;
    }
    case tyNumeric:
    case tyDouble:
    case tyInteger: {
        // A null number is shown as 0. For a combo the number is rounded to an index, so 2.6
        // selects as 3 would.
        const double number = VarIsNull(value) ? 0 : VarToFloat(value);
        if (auto *combo = qobject_cast<TGridComboBox *>(editor))
            SelectComboIndex(combo, int(std::lround(number)));
        else if (auto *edit = qobject_cast<TGridNumEditField *>(editor))
            edit->SetKOVValue(number);
        break;
    }
    case tyBoolean:
        if (auto *box = qobject_cast<TGridCheckBoxField *>(editor))
            box->SetChecked(!VarIsNull(value) && VarToBoolean(value));
        break;
    case tyDate:
        if (auto *date = qobject_cast<TGridDateField *>(editor)) {
            if (!FRedrawingRow && !FDateInputInvalid)
                SendKOVMessage(date, KOVMsg::GridDiscardEdit);
            try {
                auto *dateValue = static_cast<TKOVDate *>(date->GetEmbeddedObject());
                // The contents are copied into the value object the editor already has, so typing
                // changes that copy and not the business object. Without a source date it is set
                // to 0.
                if (const TKOVDate *source = VarToObjectOf<TKOVDate>(value))
                    dateValue->Assign(source);
                else
                    dateValue->SetAsInteger(0);
                date->ShowValue();
                // Reached only when neither the copying nor the showing threw, so the flag is
                // cleared only by a date that was accepted.
                FDateInputInvalid = false;
            } catch (const EKOVInvalidValue &) {
                // The date stays as typed; the flag keeps what it was.
            }
            // Default date parts are meant for new lines: they are applied only while the object
            // that owns the property has not been stored, so opening a stored date does not alter
            // it.
            auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(target);
            if (persistent && !persistent->Stored()) {
                date->SetKOVDefaultValues(Column->DefaultDateValues());
                date->ApplyDefaultValues();
            }
            // Brings the grid's own text in line with the editor, defaults included. A blank
            // editor leaves the cell text as it was.
            if (!date->Text().trimmed().isEmpty())
                SetCells(GridCol, ARow, date->EditText());
        }
        break;
    case tyTime:
        if (auto *time = qobject_cast<TGridTimeField *>(editor)) {
            auto *timeValue = static_cast<TKOVTime *>(time->GetEmbeddedObject());
            // A missing time is set to the class's initial value, not to 0 as a date is. The cell
            // text is then rewritten even for that initial value.
            if (const TKOVTime *source = VarToObjectOf<TKOVTime>(value))
                timeValue->Assign(source);
            else
                timeValue->SetAsInteger(TKOVTime::InitialValue());
            time->ShowValue();
            SetCells(GridCol, ARow, FormatTime(VarFromObject(timeValue), Column));
        }
        break;
    case tyRelation:
        if (auto *lookup = qobject_cast<TGridObjectLookupComboBox *>(editor)) {
            // When the choices differ per row, the list is loaded again only if it was filled for
            // another row; returning to the same row reuses it. The row is noted even when the
            // handler supplied no list.
            if (!Column->AllRowsTheSame && lookup->FilledRow() != ARow) {
                if (FOnKOVRelationGetList) {
                    TKOVObjectList *list = nullptr;
                    DoRelationGetList(list, GridCol);
                    if (list)
                        lookup->FillFromList(list);
                } else {
                    lookup->LoadList();
                }
                lookup->SetFilledRow(ARow);
            }
            TGridObjectController *controller = lookup->GridController();
            // Setting the object would otherwise be reported to the grid like a choice made by the
            // user. Notification has to be switched on again right after, or real choices would go
            // unnoticed.
            controller->SetNotifyGrid(false);
            controller->SetObject(dynamic_cast<TObj *>(VarToObject(value)));
            controller->SetNotifyGrid(true);
        } else if (auto *box = qobject_cast<TGridObjectSelectBox *>(editor)) {
            TGridObjectController *controller = box->GridController();
            // Silenced for the same reason as in the lookup combo. A value that is not a business
            // object gives null and empties the selection.
            controller->SetNotifyGrid(false);
            controller->SetObject(dynamic_cast<TObj *>(VarToObject(value)));
            controller->SetNotifyGrid(true);
        }
        break;
    case tyCprNr:
    case tyEmbedded:
        if (auto *field = qobject_cast<TGridEmbeddedField *>(editor)) {
            TKOVEmbeddedClass *fieldValue = field->GetEmbeddedObject();
            // As with dates, the field keeps its own value object and only receives the contents;
            // a missing source becomes an empty string.
            if (const auto *source = VarToObjectOf<TKOVEmbeddedClass>(value))
                fieldValue->Assign(source);
            else
                fieldValue->SetAsString(QString());
            field->ShowValue();
        }
        break;
    default:
        break;
    }
    // Runs after all cases because the filling itself may mark an editor as changed. From here on
    // a set flag means that the user typed.
    if (Column->ColType != tyBoolean && Column->ColType != tyRelation) {
        if (auto *combo = qobject_cast<TGridComboBox *>(editor))
            combo->SetModified(false);
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setModified(false);
    }
}

void TKOVObjectListCtrl::EditorFocused(QWidget *From)
{
    // Moves between the grid and its editor do not count, nor do those during a cell selection.
    // Only focus arriving from elsewhere repaints the row.
    if (FSelectingCell || From == this)
        return;
    InvalidateRow(Row());
}

void TKOVObjectListCtrl::EditorUnfocused(QWidget *To)
{
    // The mirror of EditorFocused: the row is repainted when the focus goes to something other
    // than the grid.
    if (FSelectingCell || To == this)
        return;
    InvalidateRow(Row());
}

bool TKOVObjectListCtrl::EditorHasFocus() const
{
    if (!FEditor)
        return false;
    // For the composite select box hasFocus would be false while one of its inner widgets has the
    // focus, so the box is asked instead.
    if (auto *box = qobject_cast<TGridObjectSelectBox *>(FEditor))
        return box->Focused();
    return FEditor->hasFocus();
}

bool TKOVObjectListCtrl::SelectBoxRefuses()
{
    // The cast gives null for a missing editor as well as for another kind, so only an open select
    // box can refuse.
    auto *box = qobject_cast<TGridObjectSelectBox *>(FEditor);
    return box && !box->CheckValue();
}

// True means that the key has been used up. False, also when the editor already holds typed
// content that must not be overwritten, leaves the key to the caller.
bool TKOVObjectListCtrl::HandleDuplicateKey(int Key)
{
    if (Key == KVkMultiply && FKOVOptions.UseDupKey)
        return DuplicateFromAbove();
    return false;
}

// Copies the displayed text of the cell above into the open editor and moves on to the next cell.
// Content the user has begun is protected: as a rule only an empty or wholly selected editor is
// filled, with exceptions for a lone minus and a partly typed date. Combos and relation editors
// have no branch and answer false.
bool TKOVObjectListCtrl::DuplicateFromAbove()
{
    // The first data row has nothing above it but titles: with one fixed row, row 1 is refused and
    // row 2 copies from row 1.
    if (!FEditor || Row() <= FixedRows())
        return false;
    const QString above = Cells(Col(), Row() - 1);
    bool filled = false;
    if (auto *number = qobject_cast<TGridNumEditField *>(FEditor)) {
        // A lone minus asks for the opposite sign: "125" above becomes "-125", and "-125" becomes
        // "125". It must be tested before the general case, which would overwrite the minus with
        // the plain text.
        if (number->text() == QLatin1String("-")) {
            QString negated = above;
            if (negated.startsWith(QLatin1Char('-')))
                negated.remove(0, 1);
            else
                negated.prepend(QLatin1Char('-'));
            number->setText(negated);
            filled = true;
        } else if (number->text().isEmpty() || number->GetKOVValue() == 0 || IsWhollySelected(number)) {
            number->setText(above);
            filled = true;
        }
    } else if (auto *date = qobject_cast<TGridDateField *>(FEditor)) {
        const QString current = date->EditText();
        if (current.trimmed().isEmpty() || IsWhollySelected(date)) {
            date->SetEditText(above);
            filled = true;
        } else if (current.contains(QLatin1Char('_'))) {
            QString merged = current;
            // Fills only the open places, position by position: "12-__-____" under "05-03-2024"
            // becomes "12-03-2024". The shorter length ends the loop, so a short or empty text
            // above leaves the remaining blanks.
            for (int i = 0; i < merged.length() && i < above.length(); ++i) {
                if (merged.at(i) == QLatin1Char('_'))
                    merged[i] = above.at(i);
            }
            date->SetEditText(merged);
            filled = true;
        }
    } else if (auto *time = qobject_cast<TGridTimeField *>(FEditor)) {
        if (time->Text().trimmed().isEmpty() || IsWhollySelected(time)) {
            time->SetEditText(above);
            filled = true;
        }
    } else if (auto *embedded = qobject_cast<TGridEmbeddedField *>(FEditor)) {
        const TKOVEmbeddedClass *value = embedded->GetEmbeddedObject();
        if (embedded->Text().trimmed().isEmpty() || (value && value->AsString().isEmpty())
            || IsWhollySelected(embedded)) {
            embedded->SetEditText(above);
            filled = true;
        }
    } else if (auto *text = qobject_cast<TGridTextField *>(FEditor)) {
        if (text->text().trimmed().isEmpty() || IsWhollySelected(text)) {
            text->setText(above);
            filled = true;
        }
    } else if (auto *box = qobject_cast<TGridCheckBoxField *>(FEditor)) {
        // A check box has no half-typed state to protect, so it is overwritten without a test, and
        // the grid's text is set along with it.
        SetCells(Col(), Row(), above);
        box->SetValueText(above);
        filled = true;
    }
    // Sent last, since moving on takes the value from the editor and may put another editor in its
    // place.
    if (filled)
        SendKOVMessage(FEditor, KOVMsg::GridNextCell);
    return filled;
}

void TKOVObjectListCtrl::DoRelationEditHint(TKOVHint *Hint)
{
    if (FOnKOVRelationEditHint) {
        if (const TObjectColumn *column = GetColumnByGridCol(Col()))
            FOnKOVRelationEditHint(GetCurrentObject(), ColPropName(column), Hint);
    }
}

void TKOVObjectListCtrl::DoRelationEditText(TObj *RelObj, QString &Text)
{
    if (!FOnKOVRelationEditText)
        return;
    // During filling the column comes from ShowCellEditor; at other times, such as when the user
    // picks an object, the grid's current column is the edited one.
    const TObjectColumn *column = FColumnBeingFilled ? FColumnBeingFilled : GetColumnByGridCol(Col());
    if (column)
        FOnKOVRelationEditText(GetCurrentObject(), RelObj, ColPropName(column), Text);
}

// The column is passed in and not read from Col(), because the list is fetched while the editor is
// still being filled. The caller starts with a null List, which stays null when there is no
// handler or column.
void TKOVObjectListCtrl::DoRelationGetList(TKOVObjectList *&List, int GridCol)
{
    if (!FOnKOVRelationGetList)
        return;
    if (const TObjectColumn *column = GetColumnByGridCol(GridCol))
        FOnKOVRelationGetList(GetCurrentObject(), ColPropName(column), List);
}

void TKOVObjectListCtrl::DoRelationOpenList()
{
    if (!FOnKOVRelationOpenList)
        return;
    if (const TObjectColumn *column = GetColumnByGridCol(Col()))
        FOnKOVRelationOpenList(GetCurrentObject(), ColPropName(column));
}

TKOVRealEditSession *TKOVObjectListCtrl::GetEditSession() const
{
    // Without a lookup controller there is no session, so callers must be prepared for null.
    return FKOVLookupObjectController ? FKOVLookupObjectController->GetKOVEditSession() : nullptr;
}
