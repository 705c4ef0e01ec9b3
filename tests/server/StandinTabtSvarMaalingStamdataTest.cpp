// The measured lost answers of stamoplysninger, sikkerhed, bankdata and bemerkninger.

#include <QTemporaryDir>

#include "client/ZipTestUtil.h"
#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Stamdata {

constexpr int kKreds = 4;
constexpr int kVestergaard = 5002;

// Fælles I/S (3000) as the partnership screen reads it at the day.
hovedmodul::ISSammensaetningState FaellesIS(int Dato)
{
    generel::InvalidStateStates fejl;
    return hovedmodul::TStamoplysningerFacadeStub().getPartnerShip(kKreds, 3000, Dato, fejl);
}

// Søndergård (3001) as the only participant of Fælles I/S in the year before its composition begins: the
// screen reads the frame of a new composition there, and the participant's first line makes it.
QString Partner(StandinTabtSvarMaalingTest &)
{
    const hovedmodul::ISOplState is = FaellesIS(DemoDato(1, 101))->partnerShip();
    auto deltager = Ny<hovedmodul::TISOplState>();
    deltager->setKreds(is->kreds());
    deltager->setKredsISEjendom(is->kredsISEjendom());
    deltager->setEjendom(3001);
    deltager->setKontospec(1);
    deltager->setAndel(100);
    deltager->setAntalDele(is->antalDele());
    deltager->setDatoFra(is->datoFra());
    deltager->setDatoTil(is->datoTil());
    generel::InvalidStateStates fejl;
    hovedmodul::TStamoplysningerFacadeStub().savePartner(deltager, fejl);
    return Fejl(fejl);
}

// Fælles I/S's composition ended at midsummer and copied from the day after.
QString KopierPeriode(StandinTabtSvarMaalingTest &)
{
    const int dato = DemoDato(0, 624);
    generel::InvalidStateStates fejl;
    hovedmodul::TStamoplysningerFacadeStub().copyPartnerShipPeriode(FaellesIS(dato)->partnerShip(), dato, fejl);
    return Fejl(fejl);
}

// A national production branch used by the dairy farm's standard property, which uses none yet.
QString DriftsgrenPgren(StandinTabtSvarMaalingTest &T)
{
    auto driftsgren = Ny<hovedmodul::TDriftsgrenState>();
    driftsgren->setId(T.DemoId("SELECT id FROM driftsgren WHERE kontoplan_nr = 1 AND loebenr = 3"));
    hovedmodul::TStamoplysningerFacadeStub().saveDriftsgrenPgrentilknytning(driftsgren,
        int(T.Demo("SELECT min(nummer) FROM produktionsgren WHERE kreds_nr = -1 AND system_nummer = -1")), true);
    return {};
}

// The district's order to copy Søndergård (3001) to number 3010.
QString FlytNedlaeg(StandinTabtSvarMaalingTest &)
{
    auto ordre = Ny<hovedmodul::TFlytNedlaegEjendomState>();
    ordre->setKredsNummer(kKreds);
    ordre->setEjendomFraNummer(3001);
    ordre->setEjendomTilNummer(3010);
    ordre->setKodeFlytSlet(QStringLiteral("K"));
    hovedmodul::TStamoplysningerFacadeStub().saveFlytNedlaegEjendom(ordre);
    return {};
}

// The national order to copy Søndergård (3001) to number 3011 of the same district.
QString FlytningKopi(StandinTabtSvarMaalingTest &)
{
    auto ordre = Ny<hovedmodul::TFlytningKopiEjendomState>();
    ordre->setKredsFra(kKreds);
    ordre->setEjendomFra(3001);
    ordre->setFlytningKopi(QStringLiteral("K"));
    ordre->setKredsTil(kKreds);
    ordre->setEjendomTil(3011);
    hovedmodul::TStamoplysningerFacadeStub().saveFlytningKopiEjendom(ordre);
    return {};
}

QString NyEjendom(StandinTabtSvarMaalingTest &)
{
    auto ny = Ny<sikkerhed::TNyEjendomState>();
    ny->setNavn(QStringLiteral("Tabt Svar"));
    ny->setGadenavn(QStringLiteral("Markvej"));
    ny->setGadenummer(QStringLiteral("7"));
    ny->setPostNummer(8000);
    ny->setBynavn(QStringLiteral("Aarhus C"));
    ny->setKredsNr(kKreds);
    ny->setEjendomsNr(10077);
    ny->setKontoplan(1);
    ny->setDriftsgrene({1});
    generel::InvalidStateStates fejl;
    sikkerhed::TSikkerhedFacadeStub().opretNyEjendom(ny, 10001, fejl);
    return Fejl(fejl);
}

// A new consultant of the district, as the user administration sends him: ids and password enciphered.
QString Bruger(StandinTabtSvarMaalingTest &)
{
    auto b = Ny<sikkerhed::TBrugerState>();
    b->setBrugerID(Credential(QStringLiteral("TABTSVAR")));
    b->setPassword(Credential(QStringLiteral("hemmlig1")));
    b->setKredsNummer(kKreds);
    b->setBrugerType(10);
    b->setNavn(QStringLiteral("Tabt Svar"));
    generel::InvalidStateStates fejl;
    sikkerhed::TSikkerhedFacadeStub().gemBruger(b, fejl);
    return Fejl(fejl);
}

// The mark on the farmer's download, which his log-on sets; the download is logged first when this stand-in
// has none.
QString OpdaterDownloadLog(StandinTabtSvarMaalingTest &T)
{
    sikkerhed::TSikkerhedFacadeStub stub;
    if (T.Nu("SELECT count(*) FROM download_log") == 0)
        stub.landmandLogDownload(
            QStringLiteral("testmaskine"), 20250301, QStringLiteral("10:15:00"), 20250301, QStringLiteral("10:16:30"));
    stub.landmandUpdateDownloadLog(QString::number(T.Nu("SELECT max(id) FROM download_log")));
    return {};
}

// Østergård's rules of text to account copied to Vestergård, active there.
QString KopierKontoTekster(StandinTabtSvarMaalingTest &T)
{
    bankdata::TBankdataFacadeStub stub;
    const bankdata::BankdataTekstTilKontoStateArray regler = stub.listBankdataKontoTekst(
        kOestergaard, T.DemoId("SELECT min(id) FROM bankdata_sammenhaeng WHERE system_nummer = 5001"), false);
    if (regler.isEmpty())
        return QStringLiteral("Østergård has no rules to copy");
    stub.kopierBankdataKontoTeksterTilAndenEjendom(kOestergaard, regler, 10002, true);
    return {};
}

bankdata::KontorelationState Kontorelation(qint64 Ekstern, int Konto)
{
    auto r = Ny<bankdata::TKontorelationState>();
    r->setEksternKonto(Ekstern);
    r->setKontoGrund(Konto / 100);
    r->setKontoSpec(Konto % 100);
    return r;
}

// Østergård takes Vestergård's account relations, which Vestergård is given first; where Østergård holds
// relations of its own, the user confirms that the copy replaces them.
QString KopierKontorelationer(StandinTabtSvarMaalingTest &T)
{
    bankdata::TBankdataFacadeStub stub;
    if (!stub.findesKontorelation(kVestergaard, 47114711))
        stub.saveKontorelation(T.Kontoplan(), kKreds, kVestergaard, Kontorelation(47114711, 201000));
    generel::InvalidStateStates spoergsmaal;
    stub.kopierKontorelationer(T.Kontoplan(), kKreds, kOestergaard, 10002, false, spoergsmaal);
    if (!spoergsmaal.isEmpty())
        stub.kopierKontorelationer(T.Kontoplan(), kKreds, kOestergaard, 10002, true, spoergsmaal);
    return {};
}

// A cash-book file of two lines transferred to Østergård, whose outside accounts 2000 (feed) and 6000 (bank)
// are related first.
QString OverfoerIndlaesData(StandinTabtSvarMaalingTest &T)
{
    bankdata::TBankdataFacadeStub stub;
    for (const auto &[ekstern, konto] : {std::pair{2000, 201000}, std::pair{6000, 601000}})
        if (!stub.findesKontorelation(kOestergaard, ekstern))
            stub.saveKontorelation(T.Kontoplan(), kKreds, kOestergaard, Kontorelation(ekstern, konto));
    const auto dato = [](int MaanedDag) {
        const int d = DemoDato(0, MaanedDag);
        return QStringLiteral("%1-%2-%3")
            .arg(d % 100, 2, 10, QLatin1Char('0'))
            .arg(d / 100 % 100, 2, 10, QLatin1Char('0'))
            .arg(d / 10000)
            .toLatin1();
    };
    const QByteArray fil = QByteArray("SYSTEMNUMMER=05001;EKSTERN OMS\xC6TNING\r\nDato;Bilag;Konto;Tekst;Bel\xF8")
        + "b\r\n" + dato(205) + ";501;2000;Foder;-1.250,50\r\n" + dato(206) + ";502;6000;Bank;300,00\r\n";
    QTemporaryDir mappe;
    const QString sti = mappe.filePath(QStringLiteral("a.zip"));
    QFile zip(sti);
    if (!MakeArchive(sti, {{"q27tmpzip.bin", fil}}) || !zip.open(QIODevice::ReadOnly))
        return QStringLiteral("no archive");
    auto overfoersel = Ny<bankdata::TZippedFileByteArrayState>();
    overfoersel->setZippedFileByteArray(zip.readAll());
    stub.overfoerIndlaesDataZipped(overfoersel, kOestergaard);
    return {};
}

// A new remark at Østergård on the placement of the first line it lists, sent as the remark's editor sends
// it: a line already there is accepted.
template<class TStub, class TTypeList>
QString BemOversigt(StandinTabtSvarMaalingTest &)
{
    constexpr int kOverlapperAccepteret = 1902013;
    TStub stub;
    const int aar = Kalender::IDag().year();
    const int fra = aar * 10000 + 101;
    const int til = aar * 10000 + 1231;
    const auto linier = stub.listBemOversigt(false, -1, TTypeList::ALLE, kKreds, kOestergaard, fra, til);
    if (linier.isEmpty())
        return QStringLiteral("Østergård lists no remark");
    auto ny = std::make_shared<typename decltype(linier)::value_type::element_type>(*linier.first());
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setNavn(QStringLiteral("Tabt svar"));
    ny->setBemerkningNiveau(u'E');
    ny->setOprindelsesKode(u'E');
    generel::InvalidStateStates advarsler;
    stub.saveBemOversigt(
        false, TTypeList::ALLE, kKreds, kOestergaard, fra, til, ny, nullptr, kOverlapperAccepteret, advarsler);
    return Fejl(advarsler);
}

} // namespace Stamdata

const std::vector<TMaalt> &MaalteStamdata()
{
    using namespace Stamdata;
    static const std::vector<TMaalt> raekker = {
        {"StamoplysningerFacade.savePartner", Opretter, Dobbelt, Partner},
        {"StamoplysningerFacade.copyPartnerShipPeriode", Opretter, Dobbelt, KopierPeriode},
        {"StamoplysningerFacade.saveDriftsgrenPgrentilknytning", Opretter, Harmloes, DriftsgrenPgren, kLandsadm},
        {"StamoplysningerFacade.saveFlytNedlaegEjendom", Opretter, Dobbelt, FlytNedlaeg},
        {"StamoplysningerFacade.saveFlytningKopiEjendom", Opretter, Dobbelt, FlytningKopi, kLandsadm},
        {"SikkerhedFacade.opretNyEjendom", Opretter, Dobbelt, NyEjendom},
        {"SikkerhedFacade.gemBruger", Opretter, Dobbelt, Bruger, kAdmin},
        {"SikkerhedFacade.landmandUpdateDownloadLog", AendrerVedNoegle, Harmloes, OpdaterDownloadLog, kLandmand},
        {"BankdataFacade.kopierBankdataKontoTeksterTilAndenEjendom", Opretter, Harmloes, KopierKontoTekster},
        {"BankdataFacade.kopierKontorelationer", Opretter, Harmloes, KopierKontorelationer},
        {"BankdataFacade.overfoerIndlaesDataZipped", Opretter, Dobbelt, OverfoerIndlaesData},
        {"BemerkningerFacade.saveBemOversigt", Opretter, Dobbelt,
            BemOversigt<bemerkninger::TBemerkningerFacadeStub, bemerkninger::TypeList>},
        {"Bemerkninger2Facade.saveBemOversigt", Opretter, Dobbelt,
            BemOversigt<bemerkninger2::TBemerkninger2FacadeStub, bemerkninger2::TypeList>},
    };
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
