#pragma once

// TMultiError: the errors the server returned for one call (its list of invalid states), held as one
// error object and distributed to the business objects they name.

#include <memory>
#include <vector>

#include <QList>

#include "controls/Q27ErrorList.h"
#include "kovtools/KOVForretningsKlasseError.h"

class TKOVList;

namespace generel {
class TInvalidStateState;
}

// The error panel shows each error of the list through IQ27ErrorList.
class TMultiError : public TKOVError, public IQ27ErrorList
{
    KOV_CLASS(TMultiError, TKOVError)

public:
    // An empty list; the error's own fields stay empty (code 0).
    TMultiError();
    ~TMultiError() override;

    // One error per invalid state, in order; with AsQuestions every error is a question (severity 1),
    // else an error (severity 0).
    static TMultiError *CreateFromStates(
        const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions);
    // A list holding a copy of Error.
    static TMultiError *CreateFromError(const TKOVError *Error);

    int Count() const override { return int(FErrors.size()); }
    TKOVError *GetError(int Index) const override { return FErrors.at(std::size_t(Index)).get(); }
    // Nothing happens for an index at or beyond Count.
    void DeleteError(int Index);
    // Takes Error into the list unless an error of the same code is there already; then Error is
    // freed. Answers whether it was added.
    bool AddError(TKOVError *Error);
    // AddError of a copy of each of Other's errors, in order.
    void AddErrors(const TMultiError *Other);
    // True when the list holds an error (severity 0) and Errors is set, or a question or warning
    // (other severities) and Questions is set.
    bool Contains(bool Errors, bool Questions) const;
    // Gives every object of Objects whose id an error names a copy of that error, errors taken from
    // the last to the first; with Remove an error that reached an object leaves this list.
    void DistributeToObjects(const TKOVList *Objects, bool Remove);

    bool AsQuestions() const { return FAsQuestions; }

    // From another multi-error: the error's fields, then AddError of a copy of each of its errors, then
    // AsQuestions; from a plain error: its fields only.
    void Assign(const TKOVError *Source) override;
    // An exact copy, every error copied.
    TKOVError *Clone() const override;

protected:
    // What CreateFromStates does, for lists of derived classes: appends the errors and sets AsQuestions.
    void AddStates(const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions);
    // What Clone does, into a new empty list of a derived class.
    void CloneInto(TMultiError *Copy) const;

private:
    std::vector<std::unique_ptr<TKOVError>> FErrors;
    bool FAsQuestions = false;
};
