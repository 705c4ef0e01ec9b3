// "Vis Skabelon" against the stand-in as DEMO on Østergård (10001, district 4): the templates of the country,
// the district and the property by kind, the kind buttons a caller's filter leaves, and the template handed
// back with its design, or none when the server no longer has it.

#include <memory>
#include <string>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Exception.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FAabnSkabelonTest {

class FAabnSkabelonTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it is asked for here
        // before the database is touched.
        if (HasFatalFailure())
            return;
        // The templates of the test's own in place of the demo's standard ones.
        Execute("DELETE FROM udskrift_skabelon");
        const struct
        {
            // Kreds 0 with System 0 is the country (shown as L), 4 with 0 the district (K) and 4
            // with 5001 the property (E). The row of district 5 must not show, and the unknown
            // kind shows with an empty type text.
            int Kreds;
            int System;
            const char *Type;
            const char *Navn;
        } skabeloner[] = {
            {0, 0, "UDSKTYPE_VARELISTE", "Varer land"},
            {4, 0, "UDSKTYPE_FAKTURA", "Faktura kreds"},
            {4, 5001, "UDSKTYPE_VARELISTE", "Varer egen"},
            {5, 0, "UDSKTYPE_FAKTURA", "Anden kreds"},
            {0, 0, "UDSKTYPE_UKENDT", "Ukendt type"},
        };
        for (const auto &s : skabeloner)
            Execute(
                "INSERT INTO udskrift_skabelon (version, kreds_nummer, system_nummer, skabelontype, navn, skabelon, "
                "ajour_dato, ajour_ini) VALUES (1, "
                + std::to_string(s.Kreds) + ", " + std::to_string(s.System) + ", '" + s.Type + "', '" + s.Navn
                + "', '<design " + s.Navn + ">', 20261201, 'DEMO')");
    }

    // The grid's rows as "level type|name".
    static QStringList Vist(const TfrmAabnSkabelon *Dialog)
    {
        TQ27Grid *grid = Dialog->grSkabelon;
        QStringList raekker;
        // A grid without an object list gives an empty result and no failure.
        for (int i = 0; grid->GetObjectList() && i < grid->GetObjectList()->Count(); ++i) {
            // The grid counts its fixed rows too, so object i stands in row FixedRows() + i.
            const int raekke = grid->FixedRows() + i;
            raekker << grid->Cells(0, raekke) + QLatin1Char(' ') + grid->Cells(1, raekke) + QLatin1Char('|')
                    + grid->Cells(2, raekke);
        }
        // The sort is by character code, which puts "L Vareliste" before "L |Ukendt type".
        raekker.sort();
        return raekker;
    }
};

TEST_F(FAabnSkabelonTest, WithoutAFilterEveryTemplateOfThePlaceIsListedWithItsLevel)
{
    QStringList alle;
    QStringList varelister;
    // Set up before Kald, which does not return until the callback has closed the dialog.
    VedDialog<TfrmAabnSkabelon>(nullptr, [&](TfrmAabnSkabelon *Dialog) {
        EXPECT_TRUE(Dialog->rbAlle->isChecked());
        EXPECT_TRUE(Dialog->rbOrdre->isEnabled());
        alle = Vist(Dialog);
        // Refilters the same open grid: four rows become the two item lists.
        Dialog->rbVareliste->click();
        varelister = Vist(Dialog);
        Dialog->btnAnnuller->click();
    });
    TUdskriftSkabelonStateCO *skabelon = nullptr;
    EXPECT_FALSE(TfrmAabnSkabelon::Kald(nullptr, skabelon, QString(), false, QString::fromUtf8("Ov&erfør")));
    EXPECT_EQ(skabelon, nullptr);
    EXPECT_EQ(alle,
        QStringList(
            {QStringLiteral("E Vareliste|Varer egen"), QStringLiteral("K Faktura, kreditnota og kladde|Faktura kreds"),
                QStringLiteral("L Vareliste|Varer land"), QStringLiteral("L |Ukendt type")}));
    EXPECT_EQ(
        varelister, QStringList({QStringLiteral("E Vareliste|Varer egen"), QStringLiteral("L Vareliste|Varer land")}));
}

TEST_F(FAabnSkabelonTest, TheCallersKindLeavesOnlyItsButtonOrChoosesOrdreAmongAll)
{
    // With AlleTyper false only the item list's button is enabled, and its two rows show. With
    // true all nine are enabled and rbOrdre is ticked, which lists nothing because no order
    // template was inserted.
    const struct
    {
        bool AlleTyper;
        int Aktive;
        const char *Til;
        int Vist;
    } tilfaelde[] = {
        {false, 1, "rbVareliste", 2},
        {true, 9, "rbOrdre", 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Til);
        TfrmAabnSkabelon dialog;
        dialog.SaetTypeFilter(QStringLiteral("UDSKTYPE_VARELISTE"), t.AlleTyper);
        int aktive = 0;
        for (const QRadioButton *knap : dialog.findChildren<QRadioButton *>())
            aktive += knap->isEnabled() ? 1 : 0;
        EXPECT_EQ(aktive, t.Aktive);
        EXPECT_TRUE(dialog.findChild<QRadioButton *>(QLatin1String(t.Til))->isChecked());
        EXPECT_EQ(Vist(&dialog).size(), t.Vist);
    }
    TfrmAabnSkabelon dialog;
    // A kind the dialog does not know is an exception, not an empty list.
    EXPECT_THROW(dialog.SaetTypeFilter(QStringLiteral("UDSKTYPE_NOGET"), false), Exception);
}

TEST_F(FAabnSkabelonTest, OverfoerHandsBackTheTemplateWithItsDesignOrNothingWhenItIsGone)
{
    const struct
    {
        bool Slettet;
        bool Valgt;
    } tilfaelde[] = {{false, true}, {true, false}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Slettet);
        VedDialog<TfrmAabnSkabelon>(nullptr, [this, &t](TfrmAabnSkabelon *Dialog) {
            // A click on a disabled button does nothing in Qt, so the test waits until the dialog
            // has enabled it.
            EXPECT_TRUE(VentPaa([&] { return bool(Dialog->btnOverfoer->isEnabled()); }));
            EXPECT_EQ(Dialog->btnOverfoer->text(), QStringLiteral("Vælg"));
            // Deleted while the dialog still lists the row, so only the click can find out that it
            // is gone.
            if (t.Slettet)
                Execute("DELETE FROM udskrift_skabelon WHERE navn = 'Varer egen'");
            Dialog->btnOverfoer->click();
        });
        TUdskriftSkabelonStateCO *skabelon = nullptr;
        // The property's own item list sorts before the country's by name.
        const bool valgt = TfrmAabnSkabelon::Kald(
            nullptr, skabelon, QStringLiteral("UDSKTYPE_VARELISTE"), false, QString::fromUtf8("Vælg"));
        EXPECT_EQ(valgt, t.Valgt);
        // Stays null in the deleted case; otherwise the caller owns the object and must free it.
        if (skabelon) {
            EXPECT_EQ(skabelon->navn(), QStringLiteral("Varer egen"));
            EXPECT_EQ(skabelon->skabelon(), QStringLiteral("<design Varer egen>"));
            skabelon->Free();
        }
    }
}

} // namespace FAabnSkabelonTest
} // namespace StandinTest
