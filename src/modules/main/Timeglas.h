#pragma once

// The hourglass for the length of a block, such as one server call of a dialog: set through the shared
// cursor stack and restored when the block is left, also by an exception.

#include "controls/ListThread.h"

class TTimeglas
{
public:
    TTimeglas() { SetCursor(Qt::WaitCursor); }
    ~TTimeglas() { RestoreCursor(); }
    TTimeglas(const TTimeglas &) = delete;
    TTimeglas &operator=(const TTimeglas &) = delete;
};
