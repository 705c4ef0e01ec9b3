#include "modules/generel/businessclasses/PosteringError.h"

#include <algorithm>
#include <iterator>

#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TPosteringError, TMultiError);
KOV_END_CLASS

namespace {

// Undo the check of the posting period in the annual statement; undo the reconciliation; undo the
// check and the reconciliation; undo the check.
constexpr int kQuestionCodes[] = {1501061, 1610112, 1610113, 1610116};

} // namespace

TPosteringError::TPosteringError() = default;

bool TPosteringError::IsQuestionCode(int Code)
{
    return std::find(std::begin(kQuestionCodes), std::end(kQuestionCodes), Code) != std::end(kQuestionCodes);
}

TPosteringError *TPosteringError::Create(
    const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions)
{
    auto result = std::make_unique<TPosteringError>();
    result->AddStates(InvalidStates, AsQuestions);
    for (int i = 0; i < result->Count(); ++i) {
        TKOVError *error = result->GetError(i);
        if (IsQuestionCode(error->Code()))
            error->SetStyle(QuestionStyle);
    }
    return result.release();
}

TKOVError *TPosteringError::Clone() const
{
    auto *copy = new TPosteringError;
    CloneInto(copy);
    return copy;
}
