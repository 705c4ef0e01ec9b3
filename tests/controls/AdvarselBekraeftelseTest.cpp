/*
 * Checks three ways of having the user confirm a server's warnings: all joined in one question,
 * one question for each until one is refused, and a question about the first warning alone that
 * yields a number. No box is shown: the fixture hooks the message box, notes each request in
 * FSpurgt and answers with the next value from FSvar. Each case therefore fills FSvar and empties
 * FSpurgt before its call, then compares the result and the number of questions. The three differ
 * on an empty or null list, which only the one-by-one way treats as confirmed.
 */
#include <memory>
#include <vector>

#include <QStringList>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/AdvarselFremviser.h"
#include "controls/OpfriskBeroertController.h"
#include "controls/PosteringDialogUtil.h"
#include "controls/Q27ErrorList.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"

namespace AdvarselBekraeftelseTest {

// The server's warnings of one answer, each with its own text.
class TAdvarselListe : public IQ27ErrorList
{
public:
    explicit TAdvarselListe(const QStringList &Tekster)
    {
        // The code is raised before use, so the first text gets 1501101 and the second 1501102.
        int kode = 1501100;
        for (const QString &tekst : Tekster)
            FFejl.emplace_back(TKOVError::CreateCode(QString(), ++kode, tekst));
    }
    int Count() const override { return int(FFejl.size()); }
    // The list keeps ownership of the error. An index out of range throws, a negative one too, as
    // it becomes a huge unsigned number.
    TKOVError *GetError(int Index) const override { return FFejl.at(std::size_t(Index)).get(); }
    // The list takes over the error and frees it, so the caller must not.
    void Tilfoej(TKOVError *Fejl) { FFejl.emplace_back(Fejl); }

private:
    std::vector<std::unique_ptr<TKOVError>> FFejl;
};

struct TSpoergsmaal
{
    QString Titel;
    QString Tekst;
    int Stil;
};

class AdvarselBekraeftelse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hook holds a pointer to this fixture, which is why TearDown removes it before the
        // fixture is gone.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            // The box is task-modal on top of the error's own style.
            FSpurgt.push_back({Request.Caption, Request.Text, Request.Flags & 0xFFF});
            // An unexpected question is answered with No; taking the front of an empty vector
            // would be undefined.
            if (FSvar.empty())
                return KOVMessageBox::IDNO;
            const int svar = FSvar.front();
            // Used answers are removed, so questions get theirs in the order they were written.
            FSvar.erase(FSvar.begin());
            return svar;
        });
    }
    void TearDown() override { SetMessageBoxHook({}); }

    TQ27TestSystemScope FScope;
    std::vector<int> FSvar;
    std::vector<TSpoergsmaal> FSpurgt;
};

constexpr int Ja = KOVMessageBox::IDYES;
constexpr int Nej = KOVMessageBox::IDNO;

TEST_F(AdvarselBekraeftelse, AllWarningsAreJoinedInOneQuestion)
{
    struct TCase
    {
        const char *Navn;
        QStringList Tekster;
        bool MedListe;
        std::vector<int> Svar;
        bool Resultat;
        int Spurgt;
    };
    // With nothing to ask, the result is false even though a Yes stands ready, so a caller can't
    // read false as a refusal by the user.
    const TCase cases[] = {
        {"confirmed", {"A", "B"}, true, {Ja}, true, 1},
        {"declined", {"A", "B"}, true, {Nej}, false, 1},
        {"cancelled", {"A"}, true, {KOVMessageBox::IDCANCEL}, false, 1},
        {"an empty list", {}, true, {Ja}, false, 0},
        {"no list", {}, false, {Ja}, false, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        FSvar = c.Svar;
        FSpurgt.clear();
        const TAdvarselListe liste(c.Tekster);
        EXPECT_EQ(TPosteringDialogUtil::BekraeftAdvarsler(c.MedListe ? &liste : nullptr), c.Resultat);
        ASSERT_EQ(int(FSpurgt.size()), c.Spurgt);
    }

    FSvar = {Ja};
    FSpurgt.clear();
    TAdvarselListe liste({"A"});
    // A warning without its text gets it from the error texts.
    liste.Tilfoej(TKOVError::CreateCode(QString(), 1501124, QString()));
    EXPECT_TRUE(TPosteringDialogUtil::BekraeftAdvarsler(&liste));
    ASSERT_EQ(FSpurgt.size(), 1u);
    EXPECT_EQ(FSpurgt[0].Titel, QStringLiteral("Bekræft"));
    // Each text ends with CR LF, the last one included.
    EXPECT_EQ(FSpurgt[0].Tekst, QStringLiteral("A\r\nFejlkode 1501124 ikke defineret.\r\n"));
    EXPECT_EQ(FSpurgt[0].Stil, 36);
    // The server's list keeps its warnings as they came.
    EXPECT_TRUE(liste.GetError(1)->Text().isEmpty());
}

TEST_F(AdvarselBekraeftelse, EachWarningIsAskedUntilOneIsNotConfirmed)
{
    struct TCase
    {
        const char *Navn;
        QStringList Tekster;
        std::vector<int> Svar;
        bool Resultat;
        int Spurgt;
    };
    // In the second case the answers are Yes and No, so C is never asked about and the last Yes
    // stays unused.
    const TCase cases[] = {
        {"all confirmed", {"A", "B", "C"}, {Ja, Ja, Ja}, true, 3},
        {"the second declined", {"A", "B", "C"}, {Ja, Nej, Ja}, false, 2},
        {"the first cancelled", {"A", "B"}, {KOVMessageBox::IDCANCEL}, false, 1},
        {"an empty list", {}, {}, true, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        FSvar = c.Svar;
        FSpurgt.clear();
        const TAdvarselListe liste(c.Tekster);
        EXPECT_EQ(TAdvarselFremviser::VisAdvarsler(&liste, 0, QStringLiteral("Bekræft")), c.Resultat);
        // This must stop the test on a mismatch, because the loop below indexes FSpurgt up to the
        // expected count.
        ASSERT_EQ(int(FSpurgt.size()), c.Spurgt);
        for (int i = 0; i < c.Spurgt; ++i) {
            EXPECT_EQ(FSpurgt[std::size_t(i)].Tekst, c.Tekster.at(i));
            EXPECT_EQ(FSpurgt[std::size_t(i)].Titel, QStringLiteral("Bekræft"));
        }
    }
    // A null list counts as confirmed, just like an empty one.
    EXPECT_TRUE(TAdvarselFremviser::VisAdvarsler(nullptr, 0, QStringLiteral("Bekræft")));

    // The extra style makes No the default; a line break of the text becomes CR LF, and one that is
    // CR LF already stays so.
    FSvar = {Ja, Ja};
    FSpurgt.clear();
    const TAdvarselListe linjer({QStringLiteral("Første\rAnden"), QStringLiteral("Første\r\nAnden")});
    EXPECT_TRUE(TAdvarselFremviser::VisAdvarsler(&linjer, 256, QStringLiteral("Advarsel")));
    ASSERT_EQ(FSpurgt.size(), 2u);
    for (const TSpoergsmaal &s : FSpurgt) {
        EXPECT_EQ(s.Tekst, QStringLiteral("Første\r\nAnden"));
        // The extra style is added to the usual one: 36 + 256 = 292.
        EXPECT_EQ(s.Stil, 292);
        EXPECT_EQ(s.Titel, QStringLiteral("Advarsel"));
    }

    // Without a system object there is nobody to confirm.
    SetSystemObject(nullptr);
    const TAdvarselListe en({"A"});
    EXPECT_FALSE(TAdvarselFremviser::VisAdvarsler(&en, 0, QStringLiteral("Bekræft")));
}

TEST_F(AdvarselBekraeftelse, OnlyTheFirstWarningIsAskedForTheAcceptanceValue)
{
    struct TCase
    {
        const char *Navn;
        QStringList Tekster;
        std::vector<int> Svar;
        int Resultat;
        int Spurgt;
    };
    // A confirmed first warning gives 64 and everything else gives 0. B and C are not asked about,
    // so two of the three answers are left over.
    const TCase cases[] = {
        {"confirmed", {"A", "B", "C"}, {Ja, Ja, Ja}, 64, 1},
        {"declined", {"A", "B", "C"}, {Nej}, 0, 1},
        {"an empty list", {}, {Ja}, 0, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        FSvar = c.Svar;
        FSpurgt.clear();
        const TAdvarselListe liste(c.Tekster);
        EXPECT_EQ(TOpfriskBeroertController::BekraeftAdvarsel(&liste), c.Resultat);
        ASSERT_EQ(int(FSpurgt.size()), c.Spurgt);
        if (c.Spurgt) {
            EXPECT_EQ(FSpurgt[0].Tekst, QStringLiteral("A"));
            EXPECT_EQ(FSpurgt[0].Titel, QStringLiteral("Advarsel"));
            EXPECT_EQ(FSpurgt[0].Stil, 36);
        }
    }
    EXPECT_EQ(TOpfriskBeroertController::BekraeftAdvarsel(nullptr), 0);
}

} // namespace AdvarselBekraeftelseTest
