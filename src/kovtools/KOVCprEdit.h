#pragma once

// The edit of a CPR number (ddmmyy-nnnn), held in a TKOVCprNr that validates what is stored.

#include "kovtools/KOVEmbeddedEdit.h"

class TKOVCprNr;

class TKOVCprEdit : public TKOVEmbeddedEdit
{
    Q_OBJECT

public:
    explicit TKOVCprEdit(QWidget *Parent = nullptr);

    // The number after storing the text (raises what StoreText raises).
    TKOVCprNr *CprNr();
};
