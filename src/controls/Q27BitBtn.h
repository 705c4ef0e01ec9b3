#pragma once

// The product's button with a picture: the standard one with nothing added.

#include <QPushButton>

class TQ27BitBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit TQ27BitBtn(QWidget *Parent = nullptr)
        : QPushButton(Parent)
    { }
};
