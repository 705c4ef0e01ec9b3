#pragma once

// The server's messages about postings and the periods they touch, as one error list: the four
// questions whether to undo a period's check or reconciliation are Yes/No questions (style 36) whether
// the list was made as questions or not. Screens tell the server's messages about a posting from their
// own checks by this class.

#include <memory>

#include <QList>

#include "modules/main/MultiError.h"

class TPosteringError : public TMultiError
{
    KOV_CLASS(TPosteringError, TMultiError)

public:
    // The Yes/No question style of a message box (Yes and No buttons, question icon).
    static constexpr int QuestionStyle = 36;

    // An empty list.
    TPosteringError();
    // One error per invalid state, in order (a repeated code gives two errors), as
    // TMultiError::CreateFromStates makes them; the caller owns the list.
    static TPosteringError *Create(
        const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions);
    // True for the codes of the server's questions whether to undo a period's state.
    static bool IsQuestionCode(int Code);

    // A copy keeps the class, so that an exception or a posting that takes one still tells the server's
    // messages apart.
    TKOVError *Clone() const override;
};
