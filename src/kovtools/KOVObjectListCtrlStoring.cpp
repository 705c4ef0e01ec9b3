// The business-object grid's storing: the editor's value written into the object inside the lookup
// controller's edit session, the row-change protocol of the cell selection, new rows on the empty
// line, undoing an edit and copying values between rows.

#include <utility>

#include <QDialog>
#include <QScopedValueRollback>
#include <QTimer>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"
#include "platform/KOVMessages.h"
#include "platform/Variants.h"

namespace {

// Without a system object the error is dropped silently. Ownership of Error stays with the caller.
void ShowSystemError(TKOVError *Error)
{
    if (TKOVSystemKlasse *system = SystemObject())
        system->ShowError(Error, nullptr);
}

// Marks the combo value written for "no choice" of a number column.
constexpr int KUndefinedForBlank = -2147483647;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Event routines

void TKOVObjectListCtrl::DoNewObjectCreated(TObj *Obj)
{
    if (FOnKOVNewObjectCreated)
        FOnKOVNewObjectCreated(Obj);
}

// Lets the screen judge a value already written to the object. A handler refuses by setting Error,
// which the caller then owns.
void TKOVObjectListCtrl::DoNewValue(TObj *Obj, int GridCol, TKOVError *&Error)
{
    if (!FOnKOVNewValue)
        return;
    if (const TObjectColumn *column = GetColumnByGridCol(GridCol))
        FOnKOVNewValue(Obj, ColPropName(column), Error);
}

// True means a handler was called, even if it refused through Error. False means the caller has to
// keep the value itself, which is why callers fall back on ShowCellValue.
bool TKOVObjectListCtrl::DoSetValue(TObj *Obj, int GridCol, const QVariant &Value, TKOVError *&Error)
{
    const TObjectColumn *column = GetColumnByGridCol(GridCol);
    if (!column || !FOnKOVSetValue)
        return false;
    FOnKOVSetValue(Obj, column->DesignIndex, Value, Error);
    return true;
}

void TKOVObjectListCtrl::EditorChanged(QObject *Sender)
{
    Q_UNUSED(Sender);
    // Filling an editor from code must not look like typing, so changes count only while tracking
    // is on. FCellModified later triggers StoreCellValue, and FRowModified makes CanLeaveRow save
    // the row.
    if (FTrackEditorChanges) {
        FCellModified = true;
        FRowModified = true;
    }
}

void TKOVObjectListCtrl::ConvertValue(TObj *Obj, const QString &PropertyName, QVariant &Result, const QVariant &Value)
{
    Q_UNUSED(Obj);
    Q_UNUSED(PropertyName);
    Result = Value;
}

// ---------------------------------------------------------------------------------------------------
// Storing a cell

bool TKOVObjectListCtrl::StoreCellValue()
{
    if (FRedrawingRow)
        return false;
    // A nested call, started by the select box's exit check or by validation and handlers, answers
    // true at once so that the same value is not stored twice.
    if (FInSelectBoxExit || FStoring)
        return true;
    // A closing form stores nothing more.
    if (auto *dialog = qobject_cast<QDialog *>(window()); dialog && dialog->result() != 0)
        return true;
    TObj *obj = FKOVLookupObjectController ? FKOVLookupObjectController->CurrentObject() : nullptr;
    if (!obj || !FEditor)
        return true;
    const TCellColumn column = GetCellColumn(obj, Col());
    if (!column)
        return true;
    QString p = column->PropertyName;
    TObj *target = obj;
    // For a path such as "A.B" the write goes to the object at A and p becomes "B". For a plain
    // path the target is the row's own object.
    if (p.contains(QLatin1Char('.')))
        target = ResolvePath(obj, p);
    // With an empty link in the path, or a target being deleted, there is nowhere to write. The
    // input is discarded and true returned, since false would trap the user in the cell.
    if (!target || target->IsDeleting()) {
        SendKOVMessage(FEditor, KOVMsg::GridDiscardEdit);
        return true;
    }
    TKOVRealEditSession *session = GetEditSession();
    std::unique_ptr<TKOVError> error;
    // Each Start needs its Stop. A refused value falls through to the Stop after the switch, and
    // any other exception stops the session before it is passed on.
    if (session)
        session->Start();
    FPropertyBeingStored = column->PropertyName;
    QWidget *editor = FEditor;
    bool refusedFraction = false;
    const int gridCol = Col();
    // The one way out for most column types. A bound value is set on the target; an unbound one
    // goes to the screen's handler, or to the grid's own store if there is none, and is then
    // painted in the cell.
    auto write = [&](const QVariant &Value) {
        if (!column->IsUnbound()) {
            if (!p.isEmpty())
                target->SetPropertyByName(p, Value);
            return;
        }
        TKOVError *unboundError = nullptr;
        // DoSetValue is tried only for event-based columns. Its false result, given when no
        // handler is set, also leads to ShowCellValue.
        if (!column->EventBased || !DoSetValue(obj, gridCol, Value, unboundError))
            ShowCellValue(obj, gridCol, Value);
        error.reset(unboundError);
        // A check box paints from "1" and "0", as the rows are filled.
        SetCells(gridCol, Row(),
            column->ColType == tyBoolean ? FormatBoolean(Value, column.get()) : FormatText(Value, column.get()));
    };
    try {
        switch (column->ColType) {
        case tyString:
            if (auto *combo = qobject_cast<TGridComboBox *>(editor)) {
                // A combo with values writes the value behind the choice and an empty string for
                // no choice; one without writes the text as shown.
                if (combo->UseValues())
                    write(combo->ItemIndex() < 0 ? QString() : combo->Value());
                else
                    write(combo->text());
            } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
                write(edit->text());
            }
            break;
        case tyNumeric:
        case tyDouble:
        case tyInteger:
            if (auto *combo = qobject_cast<TGridComboBox *>(editor)) {
                const int index = combo->ItemIndex();
                // For an unbound number the combo's value is written without conversion. Without
                // values, or with no choice made, the index is written, -1 for no choice.
                if (column->IsUnbound()) {
                    if (combo->UseValues() && index >= 0)
                        write(combo->Value());
                    else
                        write(index);
                } else if (combo->UseValues()) {
                    // Having no choice is written as -1 or, if the column asks for it, as the
                    // marker constant. Otherwise the value behind the choice is written as an
                    // integer.
                    if (index < 0)
                        write(column->ComboUndefinedForBlank ? KUndefinedForBlank : -1);
                    else
                        write(StrToInt(combo->Value()));
                } else {
                    // Without values the position itself is the number: the third entry writes 2.
                    write(index < 0 && column->ComboUndefinedForBlank ? KUndefinedForBlank : index);
                }
            } else if (auto *number = qobject_cast<TGridNumEditField *>(editor)) {
                // Runs before the value is read. If the check throws, write is never reached and
                // the object keeps its old number.
                number->KontrollerHeleTal();
                write(number->GetKOVValue());
            }
            break;
        case tyBoolean:
            if (auto *box = qobject_cast<TGridCheckBoxField *>(editor))
                write(box->Checked());
            break;
        case tyDate:
            if (auto *date = qobject_cast<TGridDateField *>(editor)) {
                // Clears the mark of an earlier refused date first; the handler below sets it
                // again if this date is refused too.
                FDateInputInvalid = false;
                write(VarFromObject(date->GetDate()));
            }
            break;
        case tyTime:
            if (auto *time = qobject_cast<TGridTimeField *>(editor))
                write(VarFromObject(time->Time()));
            break;
        case tyCprNr:
        case tyEmbedded:
            if (auto *field = qobject_cast<TGridEmbeddedField *>(editor))
                write(VarFromObject(field->CommittedValue()));
            break;
        case tyRelation:
            if (auto *lookup = qobject_cast<TGridObjectLookupComboBox *>(editor)) {
                TGridObjectController *controller = lookup->GridController();
                const QVariant related = VarFromObject(controller->CurrentObject());
                if (column->IsUnbound()) {
                    // An unbound relation is always the screen's to store.
                    TKOVError *unboundError = nullptr;
                    // The result is ignored because there is no fallback: without a handler the
                    // relation is painted but not kept by the grid.
                    DoSetValue(obj, gridCol, related, unboundError);
                    error.reset(unboundError);
                    SetCells(gridCol, Row(), FormatRelation(related, column.get()));
                } else if (!p.isEmpty()) {
                    target->SetPropertyByName(p, related);
                }
                controller->ClearObjectReplaced();
            } else if (auto *box = qobject_cast<TGridObjectSelectBox *>(editor)) {
                {
                    // The exit check can lead back into StoreCellValue, which returns at once
                    // while the flag is up. The inner block lowers the flag before the
                    // controller's object is read.
                    const QScopedValueRollback<bool> exiting(FInSelectBoxExit, true);
                    box->ExitCheck();
                }
                TGridObjectController *controller = box->GridController();
                if (!column->IsUnbound() && !p.isEmpty())
                    target->SetPropertyByName(p, VarFromObject(controller->CurrentObject()));
                controller->ClearObjectReplaced();
            }
            break;
        default:
            break;
        }
    } catch (const EKOVInvalidValue &E) {
        if (column->ColType == tyDate)
            FDateInputInvalid = true;
        // A refused value becomes an ordinary error on the property, so it is reported in the same
        // way as a failed validation.
        error.reset(TKOVError::CreateCode(p, E.Code, E.Message()));
        refusedFraction = E.Code == KOVInvalidValueCode::HeleTal;
    } catch (...) {
        FPropertyBeingStored.clear();
        if (session)
            session->Stop();
        throw;
    }
    // The session is closed before validation, so ValidateProperty and the handlers run with the
    // write completed.
    FPropertyBeingStored.clear();
    if (session)
        session->Stop();

    bool result = true;
    {
        const QScopedValueRollback<bool> storing(FStoring, true);
        // Validation applies to bound properties only, and is skipped when the write has already
        // failed, so the first error is the one shown.
        if (!error && !p.isEmpty() && !column->IsUnbound())
            result = target->ValidateProperty(p);
        // The handler sees only values that passed validation, and can still refuse them. The
        // object it gets is the target, which for a dotted path is the related object and not the
        // row's own.
        if (result && !error) {
            TKOVError *newValueError = nullptr;
            DoNewValue(target, gridCol, newValueError);
            error.reset(newValueError);
        }
        if (!result || error) {
            // The cell shows the figure it held before a fraction it refused.
            if (refusedFraction) {
                SendKOVMessage(FEditor, KOVMsg::GridDiscardEdit);
                ShowCellEditor(column.get(), obj, Row(), gridCol);
            }
            // A failed write or handler leaves its own error; a failed validation leaves it on the
            // target.
            if (error)
                ReportCellError(error.get());
            else
                ReportCellError(target->Error());
            result = false;
            // FEditor is tested again because reporting the error can run screen code that hides
            // or replaces it. FCellModified stays set, so the next attempt to leave stores the
            // cell again.
            if (FEditor && FEditor->isVisible())
                FEditor->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Only the cell is settled here. FRowModified stays set until the row is saved or undone.
    FCellModified = false;
    if (column->ColType != tyBoolean && column->ColType != tyRelation) {
        if (auto *combo = qobject_cast<TGridComboBox *>(FEditor))
            combo->SetModified(false);
        else if (auto *edit = qobject_cast<QLineEdit *>(FEditor))
            edit->setModified(false);
    }
    return result;
}

// Offers the error to the session's handler first and shows it through the system object only if
// the handler leaves it unhandled. Without a session nothing is reported.
void TKOVObjectListCtrl::ReportCellError(TKOVError *Error, QWidget *Control)
{
    TKOVRealEditSession *session = GetEditSession();
    if (!session || !Error)
        return;
    const QScopedValueRollback<bool> reporting(FReportingError, true);
    bool handled = false;
    if (session->OnKOVHandleError())
        session->OnKOVHandleError()(GetCurrentObject(), Error, handled);
    if (!handled) {
        if (TKOVSystemKlasse *system = SystemObject())
            system->ShowError(Error, Control);
    }
}

// ---------------------------------------------------------------------------------------------------
// Rows

bool TKOVObjectListCtrl::CanLeaveRow(QString &ErrorProperty, bool &RowDropped)
{
    RowDropped = false;
    TKOVRealEditSession *session = GetEditSession();
    if (!session)
        return true;
    ErrorProperty.clear();
    TObj *obj = FKOVLookupObjectController ? FKOVLookupObjectController->CurrentObject() : nullptr;
    if (FNewRowPending && !FRowModified && !FKOVMultipleNewObjects) {
        DropNewRow();
        RowDropped = true;
        return true;
    }
    if (FRowModified && obj) {
        bool result = true;
        if (FKOVAutoCommit) {
            TObj *failing = nullptr;
            {
                const QScopedValueRollback<bool> saving(FSavingRow, true);
                // Reset before the save because CancelCellEdit, called by the screen during
                // SaveChanges, sets it while FSavingRow is up. The row cannot be removed in the
                // middle of its own save.
                FNewRowUndone = false;
                result = session->SaveChanges(failing);
            }
            // The screen refused the new row and undid it: it stays with the refusal, untouched, and goes when
            // left again.
            if (std::exchange(FNewRowUndone, false) && FNewRowPending) {
                // CancelCellEdit has cleared FRowModified but left FNewRowPending set, so the next
                // attempt to leave takes the first branch above and drops the row.
                FNewRowRefused = true;
                return false;
            }
            if (failing) {
                // Remembers whether the refused row is a new one. CancelCellEdit then drops it
                // entirely instead of only restoring its values.
                FNewRowRefused = FNewRowPending;
                if (failing->Error())
                    ErrorProperty = failing->Error()->PropertyName();
                return result;
            }
        }
        FNewRowPending = false;
        FNewRowRefused = false;
        return result;
    }
    return true;
}

// Removes the pending new object and its row. The editor is emptied and hidden first, so that its
// input cannot be stored in an object on its way out.
void TKOVObjectListCtrl::DropNewRow()
{
    TKOVRealEditSession *session = GetEditSession();
    TObj *obj = FKOVLookupObjectController ? FKOVLookupObjectController->CurrentObject() : nullptr;
    if (FEditor) {
        SendKOVMessage(FEditor, KOVMsg::GridDiscardEdit);
        FCellModified = false;
    }
    HideEditor(false);
    FNewRowPending = false;
    FNewRowRefused = false;
    if (obj) {
        // The link to the parent is cleared while the object is still in the list and the session.
        SetParentLink(obj, true);
        // Keeps the object alive through its removal. The delayed Free at the end of the block
        // gives this reference back.
        obj->IncRefCount();
        RemoveObject(obj);
        // Under auto commit the session is rolled back as a whole. Otherwise it may hold edits to
        // other rows not yet committed, so only this object is taken out.
        if (session && FKOVAutoCommit)
            session->Rollback();
        else if (session)
            session->RemoveObject(obj);
        // The caller that undid the row may still hold it until its handler ends.
        QTimer::singleShot(0, [obj] { TKOVForretningsKlasse::Free(obj); });
    }
    SetRowCount(RowCount() - 1);
    // With one fixed row, three objects and an empty line there are five rows. Dropping the new
    // object in row 3 leaves four, and row 3 is now the last row and the empty line, so blanking
    // it is enough. If the cursor is higher up, or no empty line is kept, the rows are filled
    // again.
    if (Row() < RowCount() - 1 || !FKOVMaintainEmptyLine) {
        RefillRows(false);
        if (Col() < FirstColumnOfRow(Row()))
            SetCol(FirstColumnOfRow(Row()));
    } else {
        // The row that became the empty line still shows the dropped object.
        for (int col = 0; col < ColCount(); ++col)
            SetCells(col, RowCount() - 1, QString());
    }
}

// Stores the cell before the row, because the row's save must include what is still in the editor.
// False means that one of the two was refused.
bool TKOVObjectListCtrl::StoreAndCheckRow()
{
    if (FEditor && FCellModified && !StoreCellValue())
        return false;
    QString errorProperty;
    bool dropped = false;
    if (CanLeaveRow(errorProperty, dropped))
        return true;
    if (!errorProperty.isEmpty()) {
        int gridCol = 0;
        if (!FindColumnByProperty(errorProperty, false, gridCol))
            gridCol = 0;
        // The move is posted and not made here, so it happens after the current selection or key
        // handling has finished. An error on a property without a column goes to column 0.
        PostKOVMessage(this, KOVMsg::GridGotoCell, gridCol, Row());
    }
    return false;
}

bool TKOVObjectListCtrl::UpdateCurrentCell()
{
    if (FEditor && FCellModified)
        return StoreCellValue();
    return true;
}

bool TKOVObjectListCtrl::UpdateCurrentRow()
{
    return StoreAndCheckRow();
}

// Answers whether the cursor may move to the cell, and does the work of the move. The cell is
// stored first, then the old row is left through CanLeaveRow, then the new row's object is
// selected, and last the editor is placed. A refusal at a step skips those after it.
bool TKOVObjectListCtrl::SelectCell(int ACol, int ARow)
{
    if (FResetting)
        return true;
    if (auto *box = qobject_cast<TGridObjectSelectBox *>(FEditor)) {
        {
            const QScopedValueRollback<bool> exiting(FInSelectBoxExit, true);
            box->ExitCheck();
        }
        if (FSelectBoxRefused)
            return true;
        // If the exit check left the focus with neither the box nor the grid, it has gone
        // elsewhere, and the move is refused.
        if (!box->Focused() && !hasFocus())
            return false;
    }
    // Storing, row changes and posted moves can lead back here. The outer call is already doing
    // the work, so the inner one just agrees.
    if (FSelectingCell)
        return true;
    const QScopedValueRollback<bool> selecting(FSelectingCell, true);
    bool result = TKOVObjectStringGrid::SelectCell(ACol, ARow);
    if (!result || FListing || !FObjects)
        return result;
    // Read before storing, which can itself move the focus.
    FFocusEditor = hasFocus() || EditorHasFocus();
    if (FEditor && FCellModified)
        result = StoreCellValue();
    if (result) {
        // Starts as true and is read again after CreateNewRow, so that code running in between can
        // refuse the move by clearing it.
        FCellSelectable = true;
        const int fixed = FixedRows();
        // Moving sideways within the current row needs only the cell stored. The row is handled
        // when the target row differs, when a row is being removed, or when the list is empty.
        if (ARow >= fixed && (ARow != FCurrentObjectRow || FRemovingRow || FObjects->Count() == 0)) {
            bool dropped = false;
            // Taken before CanLeaveRow, which can drop the row and shift the numbering.
            const int old = Row();
            QString errorProperty;
            if (!FRemovingRow && KOVEditable())
                result = CanLeaveRow(errorProperty, dropped);
            if (result) {
                InvalidateRow(Row());
                // If row 3 was dropped, a target of row 5 is now row 4, while a target of row 2
                // keeps its number.
                if (dropped) {
                    // The rows below the dropped row moved up.
                    PostKOVMessage(this, KOVMsg::GridGotoCell, -1, old < ARow ? ARow - 1 : ARow);
                }
                // With five rows, dropping row 3 while aiming at the empty line in row 4 leaves
                // four rows, so row 4 no longer exists.
                if (dropped && ARow >= RowCount()) {
                    // The target was the empty line below the dropped row: the cursor stays on the row
                    // that became the empty line, which gets its new object as entering it does.
                    result = false;
                    if (IsEmptyLine(Row()) && !FRemovingRow) {
                        CreateNewRow();
                        if (TObj *obj = ObjectOfRow(Row())) {
                            FRowModified = false;
                            SelectObject(obj);
                            FCurrentObjectRow = Row();
                            EnterCell(Col(), Row());
                        }
                    }
                } else {
                    // Entering the empty line creates its object. This must come before
                    // ObjectOfRow below, which would otherwise find nothing to select.
                    if (ARow == RowCount() - 1 && FKOVMaintainEmptyLine && KOVEditable() && !FRemovingRow)
                        CreateNewRow();
                    result = FCellSelectable;
                    const bool paging = FChangeDelay > 0 && ARow != Row();
                    if (paging) {
                        // The counter is raised only around the selection of the new object. The
                        // timer is then restarted on each row change, so it fires only once the
                        // cursor has rested for its interval.
                        BeginPaging(true);
                        // A click names its row directly, so the wait is cut to 10 milliseconds.
                        if (FInMousePress)
                            FChangeTimer->setInterval(10);
                    }
                    if (FKOVLookupObjectController) {
                        if (TObj *obj = ObjectOfRow(ARow)) {
                            // The modified mark belonged to the row just left. It must be down
                            // before the new object is selected, or the new row would be saved as
                            // changed when left.
                            FRowModified = false;
                            SelectObject(obj);
                            FCurrentObjectRow = ARow;
                        }
                    }
                    InvalidateRow(ARow);
                    if (paging) {
                        BeginPaging(false);
                        FChangeTimer->stop();
                        FChangeTimer->start();
                    }
                }
            } else if (!errorProperty.isEmpty()) {
                int gridCol = 0;
                if (!FindColumnByProperty(errorProperty, false, gridCol))
                    gridCol = 0;
                // The refused row is still the current object's row, so the cursor is sent to the
                // failing column there.
                PostKOVMessage(this, KOVMsg::GridGotoCell, gridCol, FCurrentObjectRow);
            }
        }
    }
    if (FObjects->Count() > 0 && result) {
        // The base grid makes the cell current only after this answer; the editor goes there now.
        const TGridCoord saved = FCurrent;
        // EnterCell and what it calls can read the current cell, so the target stands in for it
        // during the call. The old position is put back because the base grid makes the real move.
        FCurrent = TGridCoord{ACol, ARow};
        EnterCell(ACol, ARow);
        FCurrent = saved;
        FCurrentObjectRow = ARow;
    }
    FFocusEditor = false;
    return result;
}

// Raises or lowers a nesting counter. A surplus lower is ignored, so the counter cannot go
// negative.
void TKOVObjectListCtrl::BeginPaging(bool Raise)
{
    if (Raise)
        ++FPagingCounter;
    else if (FPagingCounter > 0)
        --FPagingCounter;
}

// Turns the empty line into a row with a new object and adds a fresh empty line below. Creation,
// parent link, insertion and copied values all lie between one Start and Stop. Nothing happens
// without a session, a controller and its object class.
void TKOVObjectListCtrl::CreateNewRow()
{
    TKOVRealEditSession *session = GetEditSession();
    TKOVObjectController *controller = FKOVLookupObjectController;
    if (!session || !controller || !controller->ObjectClass())
        return;
    bool stopped = false;
    try {
        session->Start();
        TObj *obj = controller->ObjectClass()->CreateNew();
        DoNewObjectCreated(obj);
        // The link is set before the object enters the list, so the object already knows its
        // parent when AddObject runs.
        SetParentLink(obj, false);
        AddObject(obj, false);
        // Must follow AddObject, as it takes the last object in the list as the new one and the
        // one before it as the source.
        CopyDuplicateValuesToNewRow();
        session->Stop();
        // The display steps below can still throw. The flag keeps the handler from stopping the
        // session a second time.
        stopped = true;
        SetRowCount(RowCount() + 1);
        RedrawRowCells(obj, RowOfObject(obj));
        FSelection->Clear();
        FSelection->Add(obj);
        // The grid keeps its own reference.
        TKOVForretningsKlasse::Free(obj);
        // Marks the row as new and untouched, which lets CanLeaveRow drop it again if the user
        // leaves without typing.
        FNewRowPending = true;
        FNewRowRefused = false;
    } catch (const EKOVMultiuserException &) {
        if (!stopped)
            session->Stop();
        std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 8, QString()));
        ShowSystemError(error.get());
    }
}

// Sets or clears the new object's reference to the parent shown by the controller above. The
// association broker gives the name of the inverse property; without a parent controller, a
// definition or an inverse name, the object is left alone. When the parent has no current object,
// setting does nothing, while clearing still writes null.
void TKOVObjectListCtrl::SetParentLink(TObj *Obj, bool Clear)
{
    TKOVObjectController *controller = FKOVLookupObjectController;
    if (!controller || !Obj || controller->KOVObjectProperty().isEmpty())
        return;
    TKOVRealObjectController *parent = controller->KOVObjectController();
    if (!parent || !parent->ObjectClass())
        return;
    TAssociationNode *association
        = AssociationBroker()->FindDefinition(parent->ObjectClass(), controller->KOVObjectProperty());
    if (!association || association->InversePropertyName.isEmpty())
        return;
    if (Clear)
        Obj->SetPropertyByName(association->InversePropertyName, VarFromObject(nullptr));
    else if (parent->CurrentObject())
        Obj->SetPropertyByName(association->InversePropertyName, VarFromObject(parent->CurrentObject()));
}

// Undoes the current edit by discarding the editor's input and rolling the session back. A refused
// new row has nothing to go back to, so it is dropped instead.
void TKOVObjectListCtrl::CancelCellEdit()
{
    FDateInputInvalid = false;
    if (FEditor)
        SendKOVMessage(FEditor, KOVMsg::GridDiscardEdit);
    if (TKOVRealEditSession *session = GetEditSession())
        session->Rollback();
    FRowModified = false;
    FCellModified = false;
    if (FNewRowPending && !FKOVMultipleNewObjects && (FSavingRow || FNewRowRefused)) {
        // A refused new row undone is untouched: it goes, as when it is left, once its own save is over.
        if (FSavingRow) {
            // The save still uses the object, so only a note is left here and CanLeaveRow acts on
            // it once SaveChanges returns.
            FNewRowUndone = true;
        } else {
            DropNewRow();
            // After the drop the cursor may stand on the empty line. It moves up to the nearest
            // object, unless the empty line is the first row below the fixed ones.
            if (FKOVMaintainEmptyLine && Row() == RowCount() - 1 && Row() > FixedRows())
                FocusCell(Col(), Row() - 1, true);
            RefillRows(true);
            return;
        }
    }
    TObj *current = GetCurrentObject();
    if (!FEditor || !current)
        return;
    const TCellColumn column = GetCellColumn(current, Col());
    // Loads the editor with the value restored by the rollback, provided it is still the editor of
    // this column.
    if (column && column->Editor == FEditor)
        ShowCellEditor(column.get(), current, Row(), Col());
}

// ---------------------------------------------------------------------------------------------------
// Copying values

void TKOVObjectListCtrl::CopyColumnValue(TObjectColumn *Column, TObj *From, TObj *To)
{
    // Only the first link of a path is copied. For "A.B" both objects end up referring to the same
    // object at A, and B follows from it; writing B itself would change the object the target
    // already shares with others.
    const QString first = Column->PropertyName.section(QLatin1Char('.'), 0, 0);
    const QVariant value
        = Column->IsUnbound() ? GetUnboundValue(From, Column->GridPosition) : From->GetPropertyByName(first);
    if (VarIsNull(value))
        return;
    if (!Column->IsUnbound()) {
        To->SetPropertyByName(first, value);
        return;
    }
    TKOVError *error = nullptr;
    if (!Column->EventBased || !DoSetValue(To, Column->GridPosition, value, error))
        ShowCellValue(To, Column->GridPosition, value);
    // A handler's refusal is not shown here, but its error object must still be freed.
    delete error;
}

void TKOVObjectListCtrl::CopyDuplicateValues(TObj *From, TObj *To)
{
    for (int i = 0; i < KOVColumns()->Count(); ++i) {
        TObjectColumn *column = KOVColumns()->GetItem(i);
        if (column->DuplicateValue)
            CopyColumnValue(column, From, To);
    }
}

void TKOVObjectListCtrl::CopyDuplicateValuesToNewRow()
{
    // With fewer than two objects there is no row above the new one to copy from.
    const int count = FObjects->Count();
    if (count < 2)
        return;
    CopyDuplicateValues(FObjects->Objects(count - 2), FObjects->Objects(count - 1));
}

// Returns the number of rows copied to, or 0 when the current cell has no column.
int TKOVObjectListCtrl::CopyCurrentValueToAllRows()
{
    const TCellColumn column = GetCellColumn(GetCurrentObject(), Col());
    return column ? CopyValueToAllRows(GetColumnByGridCol(Col()), Row()) : 0;
}

int TKOVObjectListCtrl::CopyColumnValueToAllRows(TObjectColumn *Column)
{
    return CopyValueToAllRows(Column, Row());
}

int TKOVObjectListCtrl::CopyRowValueToAllRows(int ARow)
{
    return CopyValueToAllRows(GetColumnByGridCol(Col()), ARow);
}

// Copies one row's value to the other editable rows, all or nothing: if one object fails
// validation, the whole copy is undone and 0 returned.
int TKOVObjectListCtrl::CopyValueToAllRows(TObjectColumn *Column, int ARow)
{
    TObj *from = ObjectOfRow(ARow);
    // The row being edited is stored first, so the copy uses what the user has just typed. If that
    // is refused, nothing is copied.
    if (!Column || !from || !StoreAndCheckRow())
        return 0;
    // A session of its own keeps the commit or rollback below to the values written here.
    auto session = std::make_unique<TKOVEditSession>(this);
    int count = 0;
    session->Start();
    try {
        for (int i = 0; i < FObjects->Count(); ++i) {
            TObj *obj = FObjects->Objects(i);
            // Leaves out the source and cells that may not be edited. List index and grid row
            // differ by the fixed rows: with one fixed row, object 0 is in row 1.
            if (obj == from || !CanEditCell(Column->GridPosition, i + FixedRows()))
                continue;
            CopyColumnValue(Column, from, obj);
            ++count;
        }
    } catch (...) {
        session->Stop();
        session->Rollback();
        throw;
    }
    session->Stop();
    TObj *failing = nullptr;
    TKOVError *rawError = nullptr;
    // Checked once after all rows are written. The validation hands back either the failing
    // object, which carries its own error, or a loose error that is owned here.
    const bool valid = session->ValidateSession(failing, rawError);
    std::unique_ptr<TKOVError> error(rawError);
    if (valid) {
        session->Commit();
        return count;
    }
    count = 0;
    if (failing) {
        const int row = RowOfObject(failing);
        if (row >= 0) {
            // Takes the user to the offending row and selects it before the message appears.
            GotoCell(Column->GridPosition, row);
            FSelection->Clear();
            FSelection->Add(failing);
        }
        ShowSystemError(failing->Error());
    } else if (error) {
        ShowSystemError(error.get());
    }
    // Comes after the message, which reads the error from the failing object.
    session->Rollback();
    return count;
}
