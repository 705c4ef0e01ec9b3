#pragma once

// A new VAT period typed into "Momsfrister" as a user does.

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "controls/Q27Grid.h"
#include "modules/momsopgoerelse/forms/FMomsfrister.h"

namespace StandinTest {

// "Ny", then the first half-year of Aar typed from the new line's first cell: the scheme "Halvårligt", period 1,
// 1 January to 30 June, due 1 September. A full date moves on by itself, the last one off the line, which saves
// it.
inline void SkrivNyMomstermin(TfrmMomsfrister *Dialog, const QString &Aar)
{
    QTest::mouseClick(Dialog->pbNy, Qt::LeftButton);
    QCoreApplication::processEvents();
    for (const QString &vaerdi : {QStringLiteral("H"), QStringLiteral("1"), QStringLiteral("0101") + Aar,
             QStringLiteral("3006") + Aar, QStringLiteral("0109") + Aar}) {
        const int kolonne = Dialog->grMomsfrister->Col();
        QTest::keyClicks(QApplication::focusWidget(), vaerdi);
        QCoreApplication::processEvents();
        if (Dialog->grMomsfrister->Col() == kolonne)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
}

} // namespace StandinTest
