// The split of one stored posting into parts, and the VAT the split screen computes. The parts take the
// place of the posting: they keep its date, key, voucher, payment type and voucher link, carry their own
// accounts, texts, quantities, amounts and codes, and must add up to the posting's amount (with the VAT
// of a VAT code 9 posting added). A split either stores every part and removes the posting, or, with its
// reasons in the third list, stores nothing.

#include <cmath>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Kasseregistrering {
namespace {

using kasseregistrering::EksternposteringState;
using kasseregistrering::EksternposteringStateArray;
using kasseregistrering::TEksternposteringState;

constexpr TFejl kIngenDele{1610060, "Posteringen skal opsplittes i mindst én del."};
constexpr TFejl kDeleGiverIkkeBeloebet{
    1610061, "Delene giver tilsammen ikke posteringens beløb. Rest til opsplit skal være 0,00."};

// The VAT code of an amount without VAT, whose VAT is added at the fixed rate.
constexpr int kMomsKodeFastSats = 9;
// The fixed VAT rate in percent.
constexpr double kFastMomssats = 25;

// The server's empty amount.
constexpr double kTomtBeloeb = -1e125;

// An amount of the call in øre; the empty amount is none.
qint64 Oere(const TCall &Call, double Beloeb)
{
    return Beloeb == kTomtBeloeb ? 0 : Hovedmodul::Hundrededele(Call, Beloeb);
}

// The VAT at the fixed rate of an amount without VAT, in øre.
qint64 FastMomsOere(qint64 BeloebOere)
{
    return std::llround(double(BeloebOere) * kFastMomssats / 100);
}

// The part as it is stored: its own values on the posting's date, key, voucher, payment type and link.
EksternposteringState Del(
    sqlite3 *Db, const TCall &Call, const TEksternposteringState &Hoved, const TEksternposteringState &Sendt)
{
    auto del = std::make_shared<TEksternposteringState>(Sendt);
    del->setSystemNummer(Hoved.systemNummer());
    del->setPosteringsDato(Hoved.posteringsDato());
    del->setPosteringsType(Hoved.posteringsType());
    del->setIndberetterKode(Hoved.indberetterKode());
    // A coupled posting of an account link keeps its own sub-type.
    if (Sendt.posteringsundertype().trimmed().isEmpty())
        del->setPosteringsundertype(Hoved.posteringsundertype());
    del->setBilagPostering(Hoved.bilagPostering());
    del->setKodeBetalingsart(Hoved.kodeBetalingsart());
    del->setUrl(Hoved.url());
    del->setUrlOprindelse(Hoved.urlOprindelse());
    del->setKodeAjour(Sendt.kodeAjour().isNull() ? QChar(u'O') : Sendt.kodeAjour());
    del->setKodeGodkend(QChar(u' '));
    del->setKodeGodkendO(QChar(u' '));
    // The amounts without VAT the screen shows are its own; the store keeps the VAT share of the amount.
    const qint64 beloeb = Oere(Call, Sendt.belob());
    del->setBelob(double(beloeb) / 100);
    del->setBelobMoms(double(MomsAndelOere(Db, Sendt.kodeMoms(), Hoved.posteringsDato(), beloeb)) / 100);
    return del;
}

EksternposteringStateArray Opsplit(sqlite3 *Db, const TCall &Call, const EksternposteringStateArray &Posteringer,
    int SystemNummer, generel::InvalidStateStates &Fejlliste)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    EksternposteringStateArray gemte;
    if (Posteringer.isEmpty() || !Posteringer.first())
        throw EStandinFault::Application(QStringLiteral("Posteringen mangler."));
    const TEksternposteringState &sendt = *Posteringer.first();
    const EksternposteringState hoved = GemtPostering(Db, SystemNummer, sendt.id());
    if (!hoved) {
        Fejlliste.append(Fejl(kPosteringUkendt, sendt.id(), "id"));
        return gemte;
    }
    if (Posteringer.size() < 2)
        Fejlliste.append(Fejl(kIngenDele, sendt.id(), "belob"));
    if (const TFejl *laast
        = LaastPeriode(Db, SystemNummer, hoved->posteringsDato(), Hovedmodul::TegnTekst(hoved->posteringsType())))
        Fejlliste.append(Fejl(*laast, sendt.id(), "posteringsDato"));

    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, SystemNummer);
    const int kontoplan = Kontoplan::EjendommensKontoplan(Db, SystemNummer);
    qint64 dele = 0;
    for (qsizetype i = 1; i < Posteringer.size(); ++i) {
        const TEksternposteringState &d = Hovedmodul::Given(Posteringer.at(i), "Delen");
        const int konto = d.kontoGrundkonto() * 100 + d.kontoSpecifikation();
        if (d.kontoGrundkonto() <= 0 || d.kontoSpecifikation() < 0
            || !Kontoplan::KontoFindes(Db, kontoplan, niveau, konto))
            Fejlliste.append(Fejl(kKontoUkendt, d.id(), "kontoGrundkonto"));
        dele += Oere(Call, d.belob());
    }
    qint64 opsplit = Oere(Call, hoved->belob());
    if (hoved->kodeMoms() == kMomsKodeFastSats)
        opsplit += FastMomsOere(opsplit);
    if (Posteringer.size() >= 2 && dele != opsplit)
        Fejlliste.append(Fejl(kDeleGiverIkkeBeloebet, sendt.id(), "belob"));
    if (!Fejlliste.isEmpty())
        return gemte;

    // The user confirmed at the cash book that the states of the posting's period go.
    TSqlStatement(
        Db, "DELETE FROM kasse_periodetilstand WHERE system_nummer = ?1 AND fra_dato <= ?2 AND til_dato >= ?2")
        .Bind(1, SystemNummer)
        .Bind(2, hoved->posteringsDato())
        .Run();
    TSqlStatement(Db, "DELETE FROM eksternpostering WHERE id = ?1").Bind(1, Hovedmodul::RowOfId(hoved->id())).Run();
    for (qsizetype i = 1; i < Posteringer.size(); ++i) {
        const EksternposteringState del = Del(Db, Call, *hoved, *Posteringer.at(i));
        QString tekst = del->tekstPostering();
        if (del->tekstFraKontoplan() || tekst.isEmpty()) {
            const QString kontoTekst = Kontoplan::KontoTekst(
                Db, kontoplan, niveau, del->kontoGrundkonto() * 100 + del->kontoSpecifikation());
            if (!kontoTekst.isEmpty())
                tekst = kontoTekst;
        }
        gemte.append(IndsaetPostering(Db, *del, tekst, Call));
    }
    return gemte;
}

} // namespace

qint64 MomsAndelOere(sqlite3 *Db, int KodeMoms, int Dato, qint64 BeloebOere)
{
    if (KodeMoms <= 0 || KodeMoms == kMomsKodeFastSats)
        return 0;
    TSqlStatement q(
        Db, "SELECT sats FROM moms_sats WHERE moms_kode = ?1 AND dato_fra <= ?2 AND (dato_til = 0 OR dato_til >= ?2)");
    q.Bind(1, KodeMoms).Bind(2, Dato);
    if (!q.Step())
        return 0;
    // The rate in hundredths of a percent.
    const double sats = double(q.Int(0)) / 100;
    return std::llround(double(BeloebOere) * sats / (100 + sats));
}

void SeedOpsplitTekster(sqlite3 *Db)
{
    const auto tilfoej = [Db](int Code, const char *Text) {
        TSqlStatement(Db,
            "INSERT INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) SELECT 610, ?1, 1, ?2 WHERE NOT EXISTS "
            "(SELECT 1 FROM fejltekst WHERE delopgave_nr = 610 AND fejl_nr = ?1)")
            .Bind(1, Code % 1000)
            .Bind(2, QString::fromUtf8(Text))
            .Run();
    };
    tilfoej(kIngenDele.Code, kIngenDele.Text);
    tilfoej(kDeleGiverIkkeBeloebet.Code, kDeleGiverIkkeBeloebet.Text);
    // The questions the cash book asks itself before a split of a reconciled or checked posting.
    for (const TSpoergsmaal &s : kSpoergsmaal) {
        if (s.Code / 1000 == 1610)
            tilfoej(s.Code, s.Text);
    }
}

void RegisterOpsplit(TFacade &Facade)
{
    // The stand-in reports every reason for a refusal in the third list; the first two stay empty.
    Facade.saveOpsplittedePosteringerDelphi(TAccess::Change(Right::ByPlace("faelles.kredsnr", "faelles.sysnr")),
        [](TCall &C, TFacade::TSaveOpsplittedePosteringerDelphi &A) {
            const auto &faelles = Hovedmodul::Given(A.faelles, "De fælles oplysninger");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return Opsplit(Db, C, A.posteringer, faelles.sysnr(), A.fejlListe3); });
        });
    Facade.beregnPostLinieMoms(TAccess::Read, [](TCall &C, TFacade::TBeregnPostLinieMoms &A) {
        const TEksternposteringState &p = Hovedmodul::Given(A.postering, "Posteringen");
        const qint64 beloeb = Oere(C, p.belob());
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, p.systemNummer());
            if (p.kodeMoms() == kMomsKodeFastSats)
                return A.flag ? double(FastMomsOere(beloeb)) / 100 : 0.0;
            return double(MomsAndelOere(Db, p.kodeMoms(), p.posteringsDato(), beloeb)) / 100;
        });
    });
    Facade.beregnMomsForFastMomsSats(TAccess::Read, [](TCall &C, TFacade::TBeregnMomsForFastMomsSats &A) {
        const auto &del = Hovedmodul::Given(A.del, "Delen");
        C.Server.Db.With([&A](sqlite3 *Db) { Hovedmodul::KontrollerEjendom(Db, A.systemNummer); });
        auto svar = std::make_shared<kasseregistrering::TOpsplitPosteringState>(del);
        const qint64 udenMoms = Oere(C, del.udgiftUdenMoms());
        svar->setUdgiftMedMoms(double(udenMoms + FastMomsOere(udenMoms)) / 100);
        A.Result = svar;
    });
}

} // namespace Kasseregistrering
