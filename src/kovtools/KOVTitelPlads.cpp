#include "kovtools/KOVTitelPlads.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

int TitelBredde(const QWidget *Vindue)
{
    // Window managers draw the title in bold, in about the font Qt gives its own title bars.
    QFont skrift = QApplication::font("QMdiSubWindowTitleBar");
    skrift.setBold(true);
    const QFontMetrics maal(skrift);
    // The bar's icon and its three buttons are squares of about the bar's height, with a margin at each end.
    const int felt = maal.height() + 8;
    return maal.horizontalAdvance(Vindue->windowTitle()) + 4 * felt + 2 * maal.height();
}

void GivTitelPlads(QWidget *Vindue)
{
    const int bredde = TitelBredde(Vindue);
    if (qobject_cast<QMessageBox *>(Vindue)) {
        auto *gitter = qobject_cast<QGridLayout *>(Vindue->layout());
        if (!gitter)
            return;
        const QMargins margen = gitter->contentsMargins();
        gitter->addItem(new QSpacerItem(bredde - margen.left() - margen.right(), 0, QSizePolicy::Fixed),
            gitter->rowCount(), 0, 1, gitter->columnCount());
        return;
    }
    Vindue->setMinimumWidth(std::max(Vindue->minimumWidth(), bredde));
}
