#pragma once

// The product's memo: white, Times New Roman 11 point, no standard context menu.

#include <QPlainTextEdit>

class TQ27Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TQ27Memo(QWidget *Parent = nullptr);
};
