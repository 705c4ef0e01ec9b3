/*
 * Collects errors in one owning list and clones an error wherever it also goes to another list or
 * object, so that no two holders share one. Errors built from server states and exact clones are
 * appended as they come. AddError refuses a code already held, and AddErrors, Assign and the
 * distribution to objects with a list of their own go through it.
 */
#include "modules/main/MultiError.h"

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"

KOV_BEGIN_CLASS(TMultiError, TKOVError);
KOV_END_CLASS

TMultiError::TMultiError() = default;

TMultiError::~TMultiError() = default;

TMultiError *TMultiError::CreateFromStates(
    const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions)
{
    auto *multi = new TMultiError;
    multi->AddStates(InvalidStates, AsQuestions);
    return multi;
}

void TMultiError::AddStates(const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions)
{
    // The flag follows the latest call, while errors already in the list keep their severity.
    FAsQuestions = AsQuestions;
    FErrors.reserve(FErrors.size() + std::size_t(InvalidStates.size()));
    for (const std::shared_ptr<generel::TInvalidStateState> &state : InvalidStates) {
        if (!state)
            continue;
        std::unique_ptr<TKOVError> error(TKOVError::CreateFmt(
            state->propertyName(), state->errorCode(), state->errorText(), state->additionalText()));
        error->SetErrObjectID(state->objectID());
        error->SetSeverity(AsQuestions ? 1 : 0);
        FErrors.push_back(std::move(error));
    }
}

TMultiError *TMultiError::CreateFromError(const TKOVError *Error)
{
    auto *multi = new TMultiError;
    if (Error)
        multi->FErrors.emplace_back(Error->Clone());
    return multi;
}

void TMultiError::DeleteError(int Index)
{
    if (Index >= 0 && Index < Count())
        FErrors.erase(FErrors.begin() + Index);
}

bool TMultiError::AddError(TKOVError *Error)
{
    // Owned before any check, so a refused error is freed on return: with codes 5 and 7 held,
    // another 5 is deleted and the answer is false.
    std::unique_ptr<TKOVError> owned(Error);
    if (!owned)
        return false;
    for (const std::unique_ptr<TKOVError> &held : FErrors) {
        if (held->Code() == owned->Code())
            return false;
    }
    FErrors.push_back(std::move(owned));
    return true;
}

void TMultiError::AddErrors(const TMultiError *Other)
{
    if (!Other || Other == this)
        return;
    for (const std::unique_ptr<TKOVError> &error : Other->FErrors)
        AddError(error->Clone());
}

bool TMultiError::Contains(bool Errors, bool Questions) const
{
    for (const std::unique_ptr<TKOVError> &error : FErrors) {
        if (error->Severity() == 0 ? Errors : Questions)
            return true;
    }
    return false;
}

void TMultiError::DistributeToObjects(const TKOVList *Objects, bool Remove)
{
    if (!Objects)
        return;
    // Backwards, so that erasing index 2 leaves 1 and 0 valid. When two errors of one code name
    // the same object, the later one gets there first and is kept.
    for (int i = Count() - 1; i >= 0; --i) {
        const TKOVError *error = FErrors.at(std::size_t(i)).get();
        bool reached = false;
        for (TObject *item : *Objects) {
            auto *obj = dynamic_cast<TKOVForretningsKlasse *>(item);
            if (!obj || obj->ObjectID() != error->ErrObjectID())
                continue;
            reached = true;
            // An object's own list gains the copy; a plain error or none gives way to a new list.
            // When the object already holds this very list, nothing is added.
            if (auto *held = dynamic_cast<TMultiError *>(obj->Error()); held && held != this)
                held->AddError(error->Clone());
            else if (!held)
                obj->SetError(CreateFromError(error));
        }
        if (Remove && reached)
            FErrors.erase(FErrors.begin() + i);
    }
}

void TMultiError::Assign(const TKOVError *Source)
{
    TKOVError::Assign(Source);
    if (const auto *source = dynamic_cast<const TMultiError *>(Source)) {
        if (source == this)
            return;
        // Merges into the errors already here instead of replacing them.
        for (const std::unique_ptr<TKOVError> &error : source->FErrors)
            AddError(error->Clone());
        FAsQuestions = source->FAsQuestions;
    }
}

TKOVError *TMultiError::Clone() const
{
    auto *copy = new TMultiError;
    CloneInto(copy);
    return copy;
}

void TMultiError::CloneInto(TMultiError *Copy) const
{
    // The qualified call copies the base fields only; the virtual Assign would merge by code and
    // drop repeats.
    Copy->TKOVError::Assign(this);
    Copy->FErrors.reserve(FErrors.size());
    for (const std::unique_ptr<TKOVError> &error : FErrors)
        Copy->FErrors.emplace_back(error->Clone());
    Copy->FAsQuestions = FAsQuestions;
}
