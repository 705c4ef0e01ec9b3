#pragma once

// The framework's panel: a plain raised panel that the product's numbered panel builds on.

#include <QFrame>

class TKOVPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TKOVPanel(QWidget *Parent = nullptr)
        : QFrame(Parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
    }
};
