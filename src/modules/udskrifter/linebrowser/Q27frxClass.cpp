/*
 * Maps flag bits to alignment and rotation, testing both horizontal bits together first, since
 * either alone would match a later branch.
 */
#include "modules/udskrifter/linebrowser/Q27frxClass.h"

void TQ27frxMemoView::SetAlignFlags(int Flags)
{
    if ((Flags & 3) == 3)
        HAlign = THAlign::Justify;
    else if (Flags & 1)
        HAlign = THAlign::Right;
    else if (Flags & 2)
        HAlign = THAlign::Center;
    if (Flags & 4)
        Rotation = 90;
    if (Flags & 16)
        VAlign = TVAlign::Bottom;
    else if (Flags & 8)
        VAlign = TVAlign::Center;
}
