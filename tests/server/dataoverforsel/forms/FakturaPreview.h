#pragma once

// The transferred invoice's preview as the data-transfer screens show it: a print system with a printer for the
// test's length, and the texts of the preview's first page once its window shows, the window closed after.

#include <memory>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "common/FakePrintKoe.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/Udskrivning.h"

namespace StandinTest::FakturaPreview {

class TMedPrinter
{
public:
    TMedPrinter()
    {
        TUdskrivning::SetPrintKoe(std::make_unique<TFakePrintKoe>(std::make_shared<TFakePrintKoeTilstand>()));
    }
    ~TMedPrinter() { TUdskrivning::SetPrintKoe(nullptr); }
    TMedPrinter(const TMedPrinter &) = delete;
    TMedPrinter &operator=(const TMedPrinter &) = delete;
};

// Empty when no preview showed within VentMs.
inline QStringList ForsteSidesTekster(int VentMs)
{
    QWidget *vindue = nullptr;
    const bool vist = QTest::qWaitFor(
        [&vindue] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("frmDataovfFakturaUdskrift") && w->isVisible())
                    vindue = w;
            }
            return vindue != nullptr;
        },
        VentMs);
    QStringList tekster;
    if (!vist)
        return tekster;
    if (const auto *preview = vindue->findChild<TQ27frxPreview *>(); preview && preview->Report()) {
        for (const auto &o : preview->Report()->Page(0).Objects()) {
            if (const auto *t = dynamic_cast<const TReportText *>(o.get()))
                tekster.append(t->Text);
        }
    }
    vindue->close();
    return tekster;
}

} // namespace StandinTest::FakturaPreview
