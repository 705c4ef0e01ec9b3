#pragma once

// The start of a statement from the task selection and the step to the next picture: a question loop with
// the server. The server answers either with a picture code or with questions; the user's Yes to every question gives
// the confirmation level of the next call, one No ends the start.

#include <functional>

#include <QString>

class TKOVError;
class TMultiError;

// Asks one of the server's questions; true for Yes.
using TSpoergFunc = std::function<bool(const TKOVError &Spoergsmaal)>;

// The confirmation level of the questions, asked in order: 0 as soon as one is not answered Yes; else 4
// for 1701003, 1 for 1701004 and 2 for 1701006 added up, while any other question sets it to 1.
int BekraeftNiveau(const TMultiError &Spoergsmaal, const TSpoergFunc &Spoerg);

// Starts the statement of the current task, asking each round's questions, and answers the code of the
// first picture; empty when the user declined or no property is chosen. A failure of a call raises as
// TOpgoerelseFacadeCO::startOpgorelse raises it.
QString StartOpgoerelse(const TSpoergFunc &Spoerg);

// The code of the next picture of the current task, asking each round's questions as StartOpgoerelse.
QString NaesteBillede(const TSpoergFunc &Spoerg);
