// The invoicing's printouts as DEMO on Østergård (10001): the template of a form by its own layout, else
// by its kind through the master data (a quote's kind before its giro payment, an invoice's giro payment
// before the plain invoice), the lists' templates by print type; the print rows built for the item and
// debtor lists, the debtor list's sums without the empty values; the PDF names of the forms.

#include <memory>

#include <QDate>
#include <QFont>
#include <QFontInfo>
#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/udskrifter/co/UdskDebitorlinieStateCO.h"
#include "interfaces/udskrifter/co/UdskDebitorlisteStateCO.h"
#include "interfaces/udskrifter/co/UdskVareStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskEjendomStateCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Exception.h"
#include "platform/Report.h"
#include "platform/Udskrivning.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FakturaUdskriftControllerTest {

constexpr double kTom = TQ27CorbaObject::NullFloat;

class FakturaUdskriftControllerTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
    }

    // The name of the template found, empty for none.
    static QString Skabelon(const QString &Id, const QString &UdskType, const TBlanketStateCO *Blanket)
    {
        TUdskriftSkabelonStateCO *s = TFakturaUdskriftController::FindSkabelon(Id, UdskType, Blanket);
        const auto frigiv = qScopeGuard([s] { TKOVForretningsKlasse::Free(s); });
        return s ? s->navn() : QString();
    }

    // The id of the template of that name.
    QString SkabelonId(const char *Navn) const
    {
        return QString::number(Count("SELECT id FROM udskrift_skabelon WHERE navn = ?1", QString::fromUtf8(Navn)));
    }
};

TEST_F(FakturaUdskriftControllerTest, TheTemplateOfAFormIsItsOwnElseTheMasterDatasForItsKind)
{
    const QString distriktets = SkabelonId("Landboforeningens faktura");
    const struct
    {
        int Type;
        int BetMaade;
        QString Layout;
        const char *Forventet;
    } tilfaelde[] = {
        {2, 1, {}, "Standard faktura"},
        {3, 1, {}, "Standard faktura"},
        {0, 1, {}, "Standard faktura"},
        {2, 2, {}, "Standard girokort"},
        // The kind goes before the payment by giro.
        {1, 2, {}, "Standard tilbud"},
        {6, 2, {}, "Standard ordre"},
        {2, 1, distriktets, "Landboforeningens faktura"},
        {1, 1, distriktets, "Landboforeningens faktura"},
        // An id that names no template falls back to the kind's.
        {2, 2, QStringLiteral("987654"), "Standard girokort"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(testing::Message() << t.Type << "/" << t.BetMaade << " " << t.Layout.toStdString());
        TBlanketStateCO *b = CreateNew<TBlanketStateCO>();
        const auto frigiv = qScopeGuard([b] { TKOVForretningsKlasse::Free(b); });
        b->SetblanketType(t.Type);
        b->SetbetMaadeType(t.BetMaade);
        b->SetudskLayoutIdx(t.Layout);
        EXPECT_EQ(Skabelon(b->udskLayoutIdx(), {}, b), QString::fromUtf8(t.Forventet));
    }
}

TEST_F(FakturaUdskriftControllerTest, TheListsTemplatesGoByTheirPrintType)
{
    const struct
    {
        QString Type;
        const char *Forventet;
    } tilfaelde[] = {
        {UdskTypeKundeliste, "Standard kundeliste"},
        {UdskTypeVareliste, "Standard vareliste"},
        {UdskTypeDebitorliste, "Standard debitorliste"},
        {UdskTypeKontoudtog, "Standard kontoudtog"},
        {UdskTypeOrdre, "Standard ordre"},
        {QStringLiteral("UDSKTYPE_UKENDT"), ""},
    };
    for (const auto &t : tilfaelde)
        EXPECT_EQ(Skabelon({}, t.Type, nullptr), QString::fromUtf8(t.Forventet)) << t.Type.toStdString();
    // Without a layout in the master data there is none.
    Execute("UPDATE faktura_stamdata SET vaerdi = '{}' WHERE system_nummer = 5001");
    EXPECT_EQ(Skabelon({}, UdskTypeKundeliste, nullptr), QString());
}

TEST_F(FakturaUdskriftControllerTest, TheItemAndDebtorRowsCarryTheirSourcesAndTheSumsSkipTheEmptyValues)
{
    TKOVObjectList varer;
    TVareStateCO *vare = CreateNew<TVareStateCO>();
    vare->SetvareNr(QStringLiteral("117"));
    vare->Setnavn(QStringLiteral("Hvede, foder"));
    vare->Setenhed(QStringLiteral("hkg"));
    vare->SetsalgsPris(168.5);
    vare->SetkostPris(150);
    vare->Setrabat(2);
    vare->Settillaeg(1);
    vare->SetkundeKonto(QStringLiteral("621002"));
    vare->kontonummer()->SetAsString(QStringLiteral("1010 00"));
    varer.Add(vare);
    TKOVObjectList *udsk = TFakturaUdskriftController::LavUdskVarer(&varer);
    const auto frigivVarer = qScopeGuard([&] {
        FreeAndNilObjectList(udsk);
        varer.ClearItems();
    });
    ASSERT_EQ(udsk->Count(), 1);
    const auto *u = static_cast<TUdskVareStateCO *>(udsk->Objects(0));
    EXPECT_EQ(u->varenr(), QStringLiteral("117"));
    EXPECT_EQ(u->varebetegnelse(), QStringLiteral("Hvede, foder"));
    EXPECT_EQ(u->enhed1(), QStringLiteral("hkg"));
    EXPECT_EQ(u->kontonr(), vare->kontonummer()->AsString());
    EXPECT_FALSE(u->kontonr().isEmpty());
    EXPECT_DOUBLE_EQ(u->enhedspris(), 168.5);
    EXPECT_DOUBLE_EQ(u->koebspris(), 150);
    EXPECT_DOUBLE_EQ(u->rabatPct(), 2);
    EXPECT_DOUBLE_EQ(u->tillaegPct(), 1);
    EXPECT_EQ(u->kundekonto(), QStringLiteral("621002"));

    TKOVObjectList raekker;
    const struct
    {
        qint64 Nr;
        double Saldo, Primo, Over, Under;
    } kunder[] = {{2, 1000, 200, kTom, 300}, {3, kTom, -50, 400, kTom}, {5, 25.5, kTom, 0, 10}};
    for (const auto &k : kunder) {
        auto *r = CreateNew<TKundeOpfoelgningStateCO>();
        r->SetkundeNr(k.Nr);
        r->Setnavn(QStringLiteral("Kunde %1").arg(k.Nr));
        r->Setsaldo(k.Saldo);
        r->SetprimoSaldo(k.Primo);
        r->SetsaldoOverEnMd(k.Over);
        r->SetsaldoUnderEnMd(k.Under);
        raekker.Add(r);
    }
    TKOVObjectList *linier = TFakturaUdskriftController::LavUdskDebitorlinier(&raekker);
    auto *soeg = CreateNew<TKundeOpfoelgningSoegeParamStateCO>();
    auto *hoved = CreateNew<TUdskDebitorlisteStateCO>();
    const auto frigiv = qScopeGuard([&] {
        FreeAndNilObjectList(linier);
        raekker.ClearItems();
        TKOVForretningsKlasse::Free(soeg);
        TKOVForretningsKlasse::Free(hoved);
    });
    ASSERT_EQ(linier->Count(), 3);
    const auto *l = static_cast<TUdskDebitorlinieStateCO *>(linier->Objects(1));
    EXPECT_EQ(l->kundenr(), QStringLiteral("3"));
    EXPECT_EQ(l->kundenavn(), QStringLiteral("Kunde 3"));
    EXPECT_DOUBLE_EQ(l->primoSaldo(), -50);
    EXPECT_DOUBLE_EQ(l->saldoOMd(), 400);

    soeg->periodeFra()->SetAsInteger(20260101);
    soeg->periodeTil()->SetAsInteger(20261230);
    TFakturaUdskriftController::SummerDebitorliste(hoved, &raekker, soeg);
    EXPECT_DOUBLE_EQ(hoved->ialt(), 1025.5);
    EXPECT_DOUBLE_EQ(hoved->primoSaldo(), 150);
    EXPECT_DOUBLE_EQ(hoved->ialtOMd(), 400);
    EXPECT_DOUBLE_EQ(hoved->ialtUMd(), 310);
    EXPECT_EQ(hoved->periodeFra()->AsInteger(), 20260101);
    EXPECT_EQ(hoved->periodeTil()->AsInteger(), 20261230);
}

// A print queue that takes every job.
class TUdskKoe : public IPrintKoe
{
public:
    QStringList Printere() override { return {QStringLiteral("Kontor")}; }
    QString StandardPrinter() override { return QStringLiteral("Kontor"); }
    int UdskrivFil(const QString &, const QString &, const QString &) override { return ++Job; }
    static inline int Job = 0;
};

TEST_F(FakturaUdskriftControllerTest, TheDebtorListPrintsTheEmptyValuesEmptyAndNoTemplatePrintsNothing)
{
    TUdskKoe::Job = 0;
    TUdskrivning::SetPrintKoe(std::make_unique<TUdskKoe>());
    const auto gendan = qScopeGuard([] { TUdskrivning::SetPrintKoe(nullptr); });
    TKOVObjectList raekker;
    auto *soeg = CreateNew<TKundeOpfoelgningSoegeParamStateCO>();
    const auto frigiv = qScopeGuard([&] {
        raekker.ClearItems();
        TKOVForretningsKlasse::Free(soeg);
    });
    const struct
    {
        qint64 Nr;
        double Saldo, Over;
    } kunder[] = {{2, 1000, kTom}, {3, kTom, 400}};
    for (const auto &k : kunder) {
        auto *r = CreateNew<TKundeOpfoelgningStateCO>();
        r->SetkundeNr(k.Nr);
        r->Setnavn(QStringLiteral("Kunde %1").arg(k.Nr));
        r->Setsaldo(k.Saldo);
        r->SetprimoSaldo(0);
        r->SetsaldoOverEnMd(k.Over);
        r->SetsaldoUnderEnMd(0);
        raekker.Add(r);
    }
    int fejlKode = 0;
    ASSERT_TRUE(TFakturaUdskriftController::UdskrivDebitorliste(&raekker, fejlKode, false, soeg, false));
    EXPECT_EQ(TUdskKoe::Job, 1);
    EXPECT_EQ(fejlKode, 0);
    QStringList tekster;
    const TReport &rapport = SystemKlasse()->udskriftController()->Report();
    for (int i = 0; i < rapport.PageCount(); ++i)
        for (const auto &o : rapport.Page(i).Objects())
            if (o->Kind() == TReportObjectKind::Text)
                tekster << static_cast<const TReportText &>(*o).Text;
    const QString alt = tekster.join(u'|');
    EXPECT_TRUE(tekster.contains(QStringLiteral("1.000,00"))) << alt.toStdString();
    EXPECT_TRUE(tekster.contains(QStringLiteral("400,00"))) << alt.toStdString();
    EXPECT_FALSE(alt.contains(QStringLiteral("e+")) || alt.contains(QStringLiteral("000.000.000")))
        << "the empty marker printed: " << alt.toStdString();

    Execute("UPDATE faktura_stamdata SET vaerdi = '{}' WHERE system_nummer = 5001");
    EXPECT_FALSE(TFakturaUdskriftController::UdskrivDebitorliste(&raekker, fejlKode, false, soeg, false));
    EXPECT_EQ(fejlKode, TFakturaUdskriftController::IngenSkabelon);
    EXPECT_EQ(TUdskKoe::Job, 1);
}

// Nordgård pays by giro slip: its invoice prints on "Standard girokort", the reading line in OCR-B.
TEST_F(FakturaUdskriftControllerTest, AGiroInvoicePrintsItsSlipWithTheReadingLine)
{
    TUdskKoe::Job = 0;
    TUdskrivning::SetPrintKoe(std::make_unique<TUdskKoe>());
    const auto gendan = qScopeGuard([] { TUdskrivning::SetPrintKoe(nullptr); });
    const QString id = QString::number(Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND "
                                             "bogfoert = 1 AND kunde_nr = 3 ORDER BY faktura_nr LIMIT 1"));
    TBlanketStateCO *blanket = TFakturaUtilController::HentBlanketMedId(id);
    const auto frigiv = qScopeGuard([blanket] { TKOVForretningsKlasse::Free(blanket); });
    ASSERT_NE(blanket, nullptr);
    ASSERT_EQ(blanket->betMaadeType(), 2);
    int fejlKode = 0;
    ASSERT_TRUE(TFakturaUdskriftController::UdskrivBlanket(blanket, fejlKode, false, false, false));
    EXPECT_EQ(TUdskKoe::Job, 1);
    const TReport &rapport = SystemKlasse()->udskriftController()->Report();
    QString ocr;
    for (int i = 0; i < rapport.PageCount(); ++i)
        for (const auto &o : rapport.Page(i).Objects())
            if (o->Kind() == TReportObjectKind::Text && static_cast<const TReportText &>(*o).Text.startsWith(u'+'))
                ocr = static_cast<const TReportText &>(*o).Text;
    EXPECT_TRUE(ocr.startsWith(QStringLiteral("+71< "))) << ocr.toStdString();
    EXPECT_TRUE(ocr.endsWith(QStringLiteral(" +87654321<"))) << ocr.toStdString();
    EXPECT_TRUE(TFontController::OCRFontExists() || !TFontController::FontExist(QStringLiteral("OCR B")));
}

TEST_F(FakturaUdskriftControllerTest, APdfIsNamedAfterTheFormsKindAndNumber)
{
    const struct
    {
        int Type;
        int FakturaNr;
        int OrdreNummer;
        int Dato;
        const char *Navn;
    } tilfaelde[] = {
        {2, 1005, 0, 20261130, "fak1005.pdf"},
        {6, 0, 31, 20261130, "ord31.pdf"},
        {1, 0, 0, 20261216, "tilb-20261216.pdf"},
        {3, 77, 0, 20261130, "Kred77.pdf"},
        {0, 0, 0, 20261130, ".pdf"},
    };
    for (const auto &t : tilfaelde) {
        TBlanketStateCO *b = CreateNew<TBlanketStateCO>();
        const auto frigiv = qScopeGuard([b] { TKOVForretningsKlasse::Free(b); });
        b->SetblanketType(t.Type);
        b->SetfakturaNr(t.FakturaNr);
        b->SetordreNummer(t.OrdreNummer);
        b->fakturaDato()->SetAsInteger(t.Dato);
        EXPECT_EQ(TFakturaUdskriftController::PdfFilnavn(b), QString::fromLatin1(t.Navn));
    }
}

// Without the file beside the program the giro slips' face is the installed OCR-B; a file that is no font
// raises.
TEST_F(FakturaUdskriftControllerTest, TheGiroFaceIsTheInstalledOcrBWithoutTheProgramsFile)
{
    if (!TFontController::FontExist(QStringLiteral("OCR B")))
        GTEST_SKIP() << "fonts-ocr-b is not installed";
    TFontController::LoadQ27OCRFont();
    EXPECT_TRUE(TFontController::OCRFontExists())
        << QFont::substitutes(TFontController::OCRFontNavn).join(u',').toStdString();
    EXPECT_EQ(QFontInfo(QFont(TFontController::OCRFontNavn)).family(), QStringLiteral("OCR B"));
    EXPECT_THROW(TFontController::LoadFont(QStringLiteral("/findes/ikke/OCRB-B12.TTF")), Exception);
}

TEST_F(FakturaUdskriftControllerTest, ThePropertyHeadIsTheMembersMasterData)
{
    TUdskEjendomStateCO *e = TFakturaUdskriftController::FyldUdskEjendom();
    const auto frigiv = qScopeGuard([e] { TKOVForretningsKlasse::Free(e); });
    EXPECT_EQ(e->ejendomsnr(), 10001);
    EXPECT_FALSE(e->navn().isEmpty());
    EXPECT_FALSE(e->postnr().isEmpty());
}

} // namespace FakturaUdskriftControllerTest
} // namespace StandinTest
