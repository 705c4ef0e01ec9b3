#pragma once

// Declares BankdataOpsaetningTest: the bank-data set-up dialogs' fixture on Østergård (10001) as DEMO,
// whose demo data hold one active link (payment type "O" through 6010-00) with two text rules; the links
// and rules as the server lists them, a cell typed as the user types it, what the panel shows and how
// often the server was asked for an operation.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QString>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {

class BankdataOpsaetningTest : public KasseSkaermTest
{
protected:
    int Ejendom() const override { return 10001; }

    int SystemNummer() const { return FSystemNummer.toInt(); }

    // The property's links as the server lists them; the caller frees the list.
    TKOVObjectList *Sammenhaenge() const { return FSystem->bankdataFacade()->listBankdataSammenhaeng(SystemNummer()); }

    // The first link the server lists, with one reference for the caller; null for none.
    TBankdataSammenhaengStateCO *FoersteSammenhaeng() const
    {
        TKOVObjectList *liste = Sammenhaenge();
        auto *sammenhaeng
            = liste->Count() > 0 ? static_cast<TBankdataSammenhaengStateCO *>(liste->Objects(0)) : nullptr;
        if (sammenhaeng)
            sammenhaeng->IncRefCount();
        FreeAndNilObjectList(liste);
        return sammenhaeng;
    }

    // The rules of Sammenhaeng (null: of none) as the server lists them; the caller frees the list.
    TKOVObjectList *Tekster(TBankdataSammenhaengStateCO *Sammenhaeng) const
    {
        return FSystem->bankdataFacade()->listBankdataKontoTekst(SystemNummer(), Sammenhaeng, false);
    }

    // The requests of an operation the server has answered so far.
    int Kald(const QString &Operation) const { return int(FServer->Log().count(Operation)); }

    // The objects of the grid stored on the server; the empty line for entry is not.
    static int Gemte(TQ27Grid *Grid)
    {
        int antal = 0;
        const TKOVObjectList *liste = Grid->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            antal += TKOVCorbaObject::IsNewID(liste->Objects(i)) ? 0 : 1;
        return antal;
    }

    // Types Tekst into the cell of Egenskab in the row (0 the first; the row after the last is the empty
    // line) and leaves the cell, as the user does.
    static void SkrivCelle(QWidget *Dialog, TQ27Grid *Grid, int Raekke, const QString &Egenskab, const QString &Tekst)
    {
        const int kolonne = Grid->KolonneIndeks(Egenskab);
        ASSERT_GE(kolonne, 0) << Egenskab.toStdString();
        QApplication::setActiveWindow(Dialog);
        Grid->setFocus();
        Grid->GotoCell(kolonne, Grid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // The actions of Dialog that a key starts: each key must have one meaning.
    static int Genveje(QWidget *Dialog, const QKeySequence &Tast)
    {
        int antal = 0;
        for (const QAction *a : Dialog->findChildren<QAction *>())
            antal += a->shortcut() == Tast && a->shortcutContext() != Qt::WidgetShortcut ? 1 : 0;
        return antal;
    }

    // The code of the first error the panel shows; 0 when it shows none.
    static int PanelKode(const TfmErrorPanel *Panel)
    {
        const TKOVError *fejl = Panel->HarLinier() ? Panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    static QString PanelTekst(const TfmErrorPanel *Panel)
    {
        return Panel->HarLinier() ? Panel->LinjeTekst(0) : QString();
    }

    // The background of the cell of Egenskab in the current row.
    static QColor Baggrund(TQ27Grid *Grid, const QString &Egenskab)
    {
        const int kolonne = Grid->KolonneIndeks(Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        Grid->CellColors(kolonne, Grid->Row(), Grid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return baggrund;
    }
};

} // namespace StandinTest
