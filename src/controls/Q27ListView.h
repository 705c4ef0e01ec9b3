#pragma once

// The product's list view (items in columns): white, Arial with a font height of 18 pixels.

#include <QTreeWidget>

class TQ27ListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TQ27ListView(QWidget *Parent = nullptr);
};
