#pragma once

// The base of the product's frames: the product's frame font, and the outermost product form that
// holds a frame (frames are docked inside frames and forms inside forms).

#include <QFrame>

class TfrmQ27;

class TframeQ27 : public QFrame
{
    Q_OBJECT

public:
    explicit TframeQ27(QWidget *Parent = nullptr);

    // The outermost TfrmQ27 among Frame's parents; null for null or when there is none.
    static TfrmQ27 *FindYdersteForm(const QWidget *Frame);
};
