#pragma once

// The edit of an SE number (eight digits), held in a TKOVSENumber that validates what is stored.
// Select boxes use it as the inner edit of SE-number entries.

#include "kovtools/KOVEmbeddedEdit.h"

class TKOVSENumber;

class TKOVSENumberEdit : public TKOVEmbeddedEdit
{
    Q_OBJECT

public:
    explicit TKOVSENumberEdit(QWidget *Parent = nullptr);

    // The number after storing the text (raises what StoreText raises: an invalid number is
    // EKOVInvalidValue with code 9).
    TKOVSENumber *SENumber();
};
