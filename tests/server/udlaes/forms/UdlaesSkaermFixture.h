#pragma once

// Declares UdlaesSkaermTest: the data export's screens against the stand-in, logged on as DEMO on Østergård
// (10001) with this year's task period, the server calls waiting on the event loop as in the program. A
// folder of the test's own takes the written files; the folder browser and the pick dialogs are answered
// by the helpers.

#include <functional>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/VaelgFil.h"
#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/udlaes/forms/UdlaesListeDialog.h"
#include "modules/udlaes/forms/UdlaesModule.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {

class UdlaesSkaermTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterUdlaesModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        VaelgOpgaveAar();
        ASSERT_TRUE(FMappe.isValid());
    }

    bool VentSomProgrammet() const override { return true; }

    // The folder browser, when it comes, answered with Mappe (empty: cancelled); counts how often it came.
    void SvarMappe(QObject *Kontekst, const QString &Mappe)
    {
        VedDialog<QFileDialog>(Kontekst, [this, Mappe](QFileDialog *Dialog) {
            ++FMappeSpurgt;
            FMappeTitel = Dialog->windowTitle();
            if (Mappe.isEmpty())
                Dialog->reject();
            else
                VaelgFil(Dialog, Mappe);
        });
    }

    // The pick dialog D, when it comes: the row whose first column reads Navn taken ("Ov&erfør"), or the
    // dialog closed with "L&uk" when there is none.
    template<class D>
    void SvarListe(QObject *Kontekst, const QString &Navn)
    {
        VedDialog<D>(Kontekst, [Navn](D *Dialog) {
            TQ27Grid *grid = Dialog->Grid();
            for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
                if (grid->Cells(0, r) == Navn) {
                    grid->GotoCell(0, r);
                    QCoreApplication::processEvents();
                    QTest::mouseClick(Dialog->btnOverfoer, Qt::LeftButton);
                    return;
                }
            }
            QTest::mouseClick(Dialog->btnLuk, Qt::LeftButton);
        });
    }

    // The texts of the panel's lines.
    static QStringList Linier(const TfmErrorPanel *Panel)
    {
        QStringList linier;
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            linier.append(Panel->LinjeTekst(i));
        return linier;
    }

    // The files the folder holds, by name.
    QStringList Filer() const { return QDir(FMappe.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir FMappe;
    int FMappeSpurgt = 0;
    QString FMappeTitel;
};

} // namespace StandinTest
