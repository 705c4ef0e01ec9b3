#pragma once

// What the statement preview asks of the frame of each of its tabs, line tab or remark tab alike.

class IPreviewFane
{
public:
    // Puts the focus on the frame's grid.
    virtual void SaetFokus() = 0;
    // Throws the current row's unsaved edit away and shows the row as it was.
    virtual void Fortryd() = 0;
    // Stores the current cell and leaves the row, which saves it; false when that was refused.
    virtual bool GemAktuelRaekke() = 0;

protected:
    ~IPreviewFane() = default;
};
