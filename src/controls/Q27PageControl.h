#pragma once

// The product's page control: draws its own tabs, the active one in the button face colour and
// the others in the product's green, with the hot key underlined.

#include <QColor>

#include "kovtools/KOVPlainControls.h"

class TQ27PageControl : public TKOVPageControl
{
    Q_OBJECT

public:
    explicit TQ27PageControl(QWidget *Parent = nullptr);

    // The colour of the tabs that are not active.
    static QColor InactiveTabColour() { return QColor(0xC3, 0xDD, 0xCA); }
    // The caption as drawn (every "&" removed) and the hot-key overlay drawn over it: the caption
    // with "_" for "&", cut behind the first "_" when the caption holds an "&".
    static void TabTexts(const QString &Caption, QString &Text, QString &Underline);

    void DrawTab(QPainter &Painter, int TabIndex, const QRect &Rect, bool Active) override;

protected:
    // Every tab is painted again in its new colour.
    void Change() override;
};
