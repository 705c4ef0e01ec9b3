#pragma once

// Declares KontokoblingTest and KoblingDetailTest: the account-link screen tests' fixture on Østergård (10001) as
// DEMO, with links stored straight into the stand-in's table at each level, the links a level lists, and what the
// screens show of a panel and a cell; and the same driving the account-link editor.

#include <functional>
#include <string>

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {

class KontokoblingTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    // Questions a test does not answer itself are answered No, so that none waits for a user. Each test
    // makes the links it shows: the demo's link of Østergård is taken away first.
    void SetUp() override
    {
        KasseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        UdenKoblinger();
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDNO; });
    }

    void TearDown() override
    {
        SetMessageBoxHook({});
        KasseDialogTest::TearDown();
    }

    // Every link taken away, the demo's too.
    void UdenKoblinger() const { Execute("DELETE FROM kobling_niveau"); }

    // The rows of the link table that satisfy Where.
    qint64 Links(const QString &Where) const
    {
        return Count("SELECT count(*) FROM kobling_niveau WHERE " + Where.toStdString());
    }

    // A link of Konto with one line on 6010-00 (amount times 0.5), stored at the level of KredsNr and
    // SysNr (-1 for none) by its owner.
    void OpretKobling(int Konto, const QString &Navn, int KredsNr, int SysNr) const
    {
        const QString fra = QString::number(DemoDato(2, 101));
        const QString raekke = QStringLiteral(
            "INSERT INTO kobling_niveau (kontoplan_nr, konto_nummer, loebe_nr, linie_nr, kreds_nr, system_nummer, "
            "medlemmer, ajour_dato, ajour_init) VALUES (%1, %2, 1, %3, %4, %5, '%6', %7, 'TST')");
        const QString kontoplan = QString::number(FSystem->aktuelKontoplan());
        Execute(raekke
                    .arg(kontoplan, QString::number(Konto), QStringLiteral("0"), QString::number(KredsNr),
                        QString::number(SysNr),
                        QStringLiteral("{\"gyldigFra\":%1,\"gyldigTil\":0,\"koblingNavn\":\"%2\",\"aktivKode\":\"A\"}")
                            .arg(fra, Navn),
                        fra)
                    .toStdString());
        Execute(raekke
                    .arg(kontoplan, QString::number(Konto), QStringLiteral("1"), QString::number(KredsNr),
                        QString::number(SysNr),
                        QStringLiteral("{\"kontoGrundkonto\":6010,\"kontoSpecifikation\":0,\"aktivKode\":\"A\","
                                       "\"typeKode\":\"\",\"beregnBelobA\":\"B\",\"beregnBelobB\":0.5,"
                                       "\"beregnBelobC\":1.0,\"beregnKvantum1A\":\" \",\"beregnKvantum1B\":0.0,"
                                       "\"beregnKvantum1C\":0.0,\"beregnKvantum2A\":\" \",\"beregnKvantum2B\":0.0,"
                                       "\"beregnKvantum2C\":0.0}"),
                        fra)
                    .toStdString());
    }
    void OpretLandKobling(int Konto) const { OpretKobling(Konto, QStringLiteral("Landskobling"), -1, -1); }
    void OpretKredsKobling(int Konto) const { OpretKobling(Konto, QStringLiteral("Kredskobling"), 4, -1); }
    void OpretEjendomsKobling(int Konto, const QString &Navn) const
    {
        OpretKobling(Konto, Navn, 4, FSystemNummer.toInt());
    }

    // The links Niveau lists over every date, active or not, as the screens pass it.
    TKOVObjectList *ListKoblinger(int Niveau) const
    {
        TKOVDate fra;
        fra.SetAsInteger(19000101);
        TKOVDate til;
        til.SetAsInteger(29991231);
        return FSystem->kontokoblingerFacade()->listKoblinger(&fra, quint8(Niveau), FSystem->aktuelKontoplan(),
            Niveau == 0 ? -1 : 4, false, Niveau == 2 ? FSystemNummer.toInt() : -1, &til);
    }

    // The first link Niveau lists, with one reference for the caller; null for none.
    TKontokoblingStateCO *FoersteKobling(int Niveau) const
    {
        TKOVObjectList *liste = ListKoblinger(Niveau);
        TKontokoblingStateCO *kobling
            = liste && liste->Count() > 0 ? static_cast<TKontokoblingStateCO *>(liste->Items(0)) : nullptr;
        if (kobling)
            kobling->IncRefCount();
        FreeAndNilObjectList(liste);
        return kobling;
    }

    // The rows of the grid stored on the server; the empty line for entry is not.
    static int GemteLinier(TQ27Grid *Grid)
    {
        int antal = 0;
        const TKOVObjectList *linier = Grid->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i)
            antal
                += static_cast<TKOVForretningsKlasse *>(linier->Items(i))->ObjectID().startsWith(QLatin1String("[NEW]"))
                ? 0
                : 1;
        return antal;
    }

    static QString PanelTekst(const TfmErrorPanel *Panel)
    {
        return Panel->HarLinier() ? Panel->LinjeTekst(0) : QString();
    }

    // The text colour of the current row's cell of Egenskab.
    static QColor TekstFarve(TQ27Grid *Grid, const QString &Egenskab)
    {
        const int kolonne = Grid->KolonneIndeks(Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        Grid->CellColors(kolonne, Grid->Row(), Grid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return tekst;
    }
};

class KoblingDetailTest : public KontokoblingTest
{
protected:
    void TearDown() override
    {
        FVenter.Stop();
        KontokoblingTest::TearDown();
    }

    // Opens the editor on Kobling (null: a new link) at Niveau, runs Action in it and answers the
    // entry's result, released here.
    bool Rediger(TKontokoblingStateCO *Kobling, int Niveau, std::function<void(TfrmKoblingDetail *)> Action)
    {
        // A failed expectation leaves the editor open: it is closed, so the test goes on.
        FVenter.Ved([Action](TfrmKoblingDetail *Editor) {
            Action(Editor);
            if (Editor->isVisible())
                Editor->done(Q27ModalResult::mrCancel);
        });
        TKontokoblingStateCO *gemt = VisKoblingDetail(nullptr, Kobling, Niveau);
        FVenter.Stop();
        TKOVForretningsKlasse::Free(gemt);
        return gemt != nullptr;
    }

    // The account and start of a new link, as the header's fields store them.
    static void SkrivHoved(TfrmKoblingDetail *Editor, int Konto, int FraDato)
    {
        TKontokoblingStateCO *kobling = Editor->Kobling();
        Editor->esKontoKobling->Start();
        kobling->kontonummer()->SetAsInteger(Konto);
        kobling->gyldigFra()->SetAsInteger(FraDato);
        Editor->esKontoKobling->Stop();
        Editor->pocKontoKobling->PerformFieldAction(0);
    }

    // Sets the current line's account (none for 0) and amount computation as a typed row does; the row is marked
    // changed, to be committed.
    static void SaetLinie(TfrmKoblingDetail *Editor, int Konto, const QString &Grundlag, double Vaerdi, double Divisor)
    {
        TKoblingDetailStateCO *linie = Editor->AktuelLinie();
        ASSERT_NE(linie, nullptr);
        Editor->esKoblingDetail->Start();
        if (Konto > 0)
            linie->kontonummer()->SetAsInteger(Konto);
        linie->SetberegnBelobA(Grundlag);
        linie->SetberegnBelobB(Vaerdi);
        linie->SetberegnBelobC(Divisor);
        Editor->esKoblingDetail->Stop();
        Editor->grKoblDetail->SetRowModified();
    }

    static void GaaIGrid(TfrmKoblingDetail *Editor)
    {
        Editor->grKoblDetail->setFocus();
        QCoreApplication::processEvents();
    }

    TModalDialogVenter<TfrmKoblingDetail> FVenter;
};

} // namespace StandinTest
