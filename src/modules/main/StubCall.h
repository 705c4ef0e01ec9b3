#pragma once

// The one routine behind every generated stub method: builds the request of an operation from its
// descriptor and the caller's arguments, logs it, sends it through TJson_Controller, logs the answer and
// reads the out parameters and the result back into the caller's variables. A failure is reported with
// the step it happened at (request and answer masked) and raised again unchanged; a new session and a
// refusal with its error code (ErAfvisning) are raised without a report.

struct TWireOperation;

// Args holds one pointer per parameter of the operation, to the caller's variable (null when the
// operation has none); Result points to the caller's result variable (null when there is none).
void StubCall(const TWireOperation &Operation, void *const *Args, void *Result);
