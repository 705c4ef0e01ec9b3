/*
 * Names the picture and its help title, and on low screens limits the height of the upper pane
 * whenever the window is resized.
 */
#include "modules/opgoerelse/forms/billeder/FOpgorelseIndkomstDispSkat.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

TfrmOpgorelseIndkomstDispSkat::TfrmOpgorelseIndkomstDispSkat(QWidget *Owner)
    : TfrmSkabelon20(Owner)
{
    setObjectName(QStringLiteral("frmOpgorelseIndkomstDispSkat"));
    setWindowTitle(QStringLiteral("Indkomstdisponering og skatteberegning"));
}

QString TfrmOpgorelseIndkomstDispSkat::HjaelpTitel() const
{
    return QStringLiteral("Hjælp til Indkomstdisponering og skatteberegning");
}

void TfrmOpgorelseIndkomstDispSkat::resizeEvent(QResizeEvent *Event)
{
    TfrmSkabelon20::resizeEvent(Event);
    const QScreen *skaerm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!skaerm || skaerm->geometry().height() >= 900)
        return;
    const int halv = skaerm->geometry().height() / 2;
    const QList<int> hoejder = splBund->sizes();
    if (hoejder.size() < 2)
        return;
    const int ialt = hoejder[0] + hoejder[1];
    // The sum of the two panes is kept: on a 768 pixel screen panes of 500 and 200 become 384 and
    // 316. The third keeps its height.
    splBund->setSizes({qMin(halv, ialt), qMax(0, ialt - halv), hoejder.value(2)});
}
