// The securities-quote facade object against a canned transport: the search's arguments in the wire's order,
// the securities as client objects (one already shown reloaded, not doubled), the invalid states as
// questions, and invoicing's exchange rate: taken from exactly one security, otherwise a message and the
// rate left as the user typed it.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "interfaces/kurser/dk_kov_q27_kurser_co.h"
#include "interfaces/kurser/dk_kov_q27_kurser_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/kurser/businessclasses/KurserRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace KursFacadeCOTest {

std::string Papir(const std::string &Id, const std::string &Isin, double Kurs)
{
    return R"({"id":")" + Id + R"(","papirtypenavn":"Valuta","isinkode":")" + Isin + R"(","papirnavn":"Euro","kurs":)"
        + std::to_string(Kurs)
        + R"(,"kursPrStk":7.459,"kursdato":20250101,"kursGyldigTil":20250131,"valuta":"DKK","stykstoerrelse":100,)"
          R"("noteringsenhed":1,"handelsenhed":"S","sluttermin":0,"nominelRente":0,"kontantEllerObligationslaan":" ",)"
          R"("farve":" ","forrentning":" ","laantype":0,"fysiskLevering":"","underliggendeFondskode":"","udloeb":0,)"
          R"("euroAmerika":" ","optionType":" ","aftalekurs":0,"generalforsamlingsdato":0,"ajourdato":20250101,)"
          R"("ajourini":"KURS"})";
}

std::string Svar(const std::string &Papirer, const std::string &Fejl = "[0,[]]")
{
    return R"({"returnOutparameters":[[0,[)" + Papirer + "]]," + Fejl + "]}";
}

const std::string kFejl
    = R"([0,[{"cName":"PapirState","objectID":"","propertyName":"tilDato","errorCode":1031101,)"
      R"("errorText":"Til-datoen ligger før fra-datoen.","errorTexts":[],"errorOfType":{"value":0}}]])";

class KursFacadeCOTest : public TFacadeTest<TKursFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterKurserClasses(); }

    TKOVDate *Dato(TKOVDate &Dato, int Yyyymmdd)
    {
        Dato.SetAsInteger(Yyyymmdd);
        return &Dato;
    }

    TKOVDate FFra;
    TKOVDate FTil;
};

TEST_F(KursFacadeCOTest, FindsSecuritiesAsClientObjectsAndInvalidStatesAsQuestions)
{
    TMultiError *fejl = nullptr;
    TKOVObjectList *liste = nullptr;
    FExchange.Answers = {Svar(Papir("11:20250101", "EUR", 745.9))};
    FFacade->findPapirer(QStringLiteral("Eur"), nullptr, fejl, liste, QStringLiteral("EUR"), nullptr);
    HeldList(liste);
    EXPECT_EQ(Args(), R"([0,0,"EUR","Eur",{"value":null},{"value":null}])");
    EXPECT_EQ(fejl, nullptr);
    ASSERT_EQ(liste->Count(), 1);
    auto *eur = static_cast<TPapirStateCO *>(liste->Objects(0));
    EXPECT_EQ(eur->Id(), QStringLiteral("11:20250101"));
    EXPECT_EQ(eur->Kurs(), 745.9);
    EXPECT_EQ(eur->Kursdato()->AsInteger(), 20250101);

    // The same quote again is the object already shown, reloaded.
    FExchange.Answers = {Svar(Papir("11:20250101", "EUR", 746.1), kFejl)};
    liste = nullptr;
    FFacade->findPapirer(QString(), Dato(FFra, 20250601), fejl, liste, QStringLiteral("EUR"), Dato(FTil, 20250101));
    HeldList(liste);
    EXPECT_EQ(Args(), R"([20250601,20250101,"EUR","",{"value":null},{"value":null}])");
    ASSERT_EQ(liste->Count(), 1);
    EXPECT_EQ(liste->Objects(0), eur);
    EXPECT_EQ(eur->Kurs(), 746.1);
    ASSERT_NE(fejl, nullptr);
    const std::unique_ptr<TMultiError> spoergsmaal(fejl);
    ASSERT_EQ(spoergsmaal->Count(), 1);
    EXPECT_EQ(spoergsmaal->GetError(0)->Severity(), 1);
}

// The rate comes from exactly one security; any other answer, and a look-up that fails, says why and leaves
// the rate the user typed.
TEST_F(KursFacadeCOTest, AnInvoicesExchangeRateComesFromExactlyOneSecurity)
{
    const struct
    {
        const char *Navn;
        std::string Svar;
        bool Fundet;
        double Kurs;
        const char *Besked;
        std::function<void()> Afvis = nullptr;
    } cases[] = {
        {"one quote", Svar(Papir("11:1", "EUR", 745.9)), true, 745.9, ""},
        {"no quote", Svar(""), false, 750, "ingen kurs på EUR"},
        {"two quotes", Svar(Papir("11:1", "EUR", 745.9) + "," + Papir("11:2", "EUR", 746)), false, 750, "2 kurser"},
        {"invalid states", Svar("", kFejl), false, 750, "Til-datoen ligger før fra-datoen."},
        {"a refusal", "{}", false, 750, "Ingen adgang.",
            [] {
                throw EInvalidStateException(QStringLiteral("PapirState"), QString(), QString(), 5,
                    QStringLiteral("Ingen adgang."), {}, generel::ErrorType(0));
            }},
        {"a malformed answer", R"({"returnOutparameters":[]})", false, 750, "ukendt serverfejl"},
        {"a connection lost twice", "{}", false, 750, "Forbindelsen til serveren",
            [] { throw EExternalException(QStringLiteral("forbindelse tabt")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers = {c.Svar};
        Fail(c.Afvis);
        double kurs = 750;
        QString besked;
        EXPECT_EQ(
            FFacade->hentValutakurs(QStringLiteral("EUR"), Dato(FFra, 20250110), Dato(FTil, 20250110), kurs, besked),
            c.Fundet);
        EXPECT_EQ(kurs, c.Kurs);
        EXPECT_TRUE(besked.contains(QString::fromUtf8(c.Besked))) << besked.toStdString();
        EXPECT_EQ(besked.isEmpty(), c.Fundet);
    }
    EXPECT_EQ(Args(), R"([20250110,20250110,"EUR","",{"value":null},{"value":null}])");
}

// A reconnect repeats the look-up once.
TEST_F(KursFacadeCOTest, AnExchangeRateLookUpRepeatsOnceAfterAReconnect)
{
    int kald = 0;
    Fail([&] {
        if (++kald == 1)
            throw EExternalException(QStringLiteral("forbindelse tabt"));
    });
    FExchange.Answers = {Svar(Papir("11:1", "EUR", 745.9))};
    double kurs = 0;
    QString besked;
    EXPECT_TRUE(FFacade->hentValutakurs(QStringLiteral("EUR"), nullptr, nullptr, kurs, besked));
    EXPECT_EQ(kald, 2);
    EXPECT_EQ(FReconnects, 1);
    EXPECT_EQ(kurs, 745.9);
}

} // namespace KursFacadeCOTest
