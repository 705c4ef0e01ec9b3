// The measured lost answers of fakturering, kasseregistrering, kontokoblinger and dataoverforsel.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Salg {

// Søndergård's customer number in Østergård's customer list, not the system number of a property.
// The query in TilfojOrdrer spells the same number out as kunde_nr = 2, so the two must change
// together.
constexpr qint64 kSoendergaard = 2;

// Today as a number in the form the stubs take dates: 5 March 2024 becomes 20240305. Year comes
// before month and day, so a later day is also a larger number.
int IDag()
{
    return Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt();
}

// Looks up one of Østergård's forms by id through the listing call and gives null when nothing
// matches, which callers must test before use. The lines that come with the listing are dropped.
fakturering::BlanketState LaesBlanket(const QString &Id)
{
    auto soeg = std::make_shared<fakturering::TBlanketSoegeParamState>();
    soeg->setSysNr(kOestergaard);
    soeg->setBlanketId(Id);
    fakturering::BlanketStateArray blanketter;
    fakturering::BlanketLinieStateArray linier;
    fakturering::TFaktureringFacadeStub().listBlanketter(soeg, blanketter, linier);
    return blanketter.isEmpty() ? nullptr : blanketter.first();
}

// Søndergård's draft of today with one line, drafted once on each stand-in: the id the next draft gets there,
// which the same call again finds drafted.
QString Kladde(StandinTabtSvarMaalingTest &T, QString &Fejltekst)
{
    // SQLite keeps the highest id handed out to an AUTOINCREMENT table in sqlite_sequence, so with
    // seq 41 the next draft is expected to become 42.
    const QString id = T.DemoId("SELECT seq + 1 FROM sqlite_sequence WHERE name = 'faktura_blanket'");
    // A repeat leaves here before Fejltekst is touched, so the caller has to pass it in empty.
    // Neither the draft nor its line is sent again on this path.
    if (LaesBlanket(id))
        return id;
    fakturering::TFaktureringFacadeStub stub;
    auto b = Ny<fakturering::TBlanketState>();
    b->setBlanketType(0);
    b->setFakturaDato(IDag());
    b->setKundeNr(kSoendergaard);
    b->setKontoGrund(6210);
    b->setKontoSpec(2);
    b->setNavn(QStringLiteral("Søndergård"));
    b->setBetbetingType(1);
    b->setBetbetingDage(21);
    generel::InvalidStateStates fejl;
    // The id was worked out beforehand and the stub gives back the one really assigned. They must
    // agree, since the line below and the callers refer to the draft by the expected id.
    const fakturering::BlanketState gemt = stub.saveBlanket(kOestergaard, b, fejl);
    if (!fejl.isEmpty() || !gemt || gemt->id() != id) {
        // The fixed words make the text non-empty even when the server reported no error, for
        // example on a wrong id. Callers can therefore rely on the text alone to see that the
        // draft failed.
        Fejltekst = Fejl(fejl) + QStringLiteral(" the draft is not ") + id;
        return {};
    }
    auto l = Ny<fakturering::TBlanketLinieState>();
    l->setBlanketId(id);
    l->setLoebeNr(10);
    l->setVareNr(QStringLiteral("50"));
    l->setVareBetegnelse(QStringLiteral("Vare 50"));
    l->setAntal(2);
    l->setSalgsPris(100);
    l->setMomsKode(2);
    l->setMomsSats(25);
    l->setKodeAflusning(u' ');
    l->setLeveringsDato(IDag());
    // fejl is known to be empty at this point, so what it holds afterwards comes from the line.
    stub.saveBlanketLinie(kOestergaard, l, fejl);
    Fejltekst = Fejl(fejl);
    // The id is returned even if the line was refused. A caller must look at Fejltekst, not at
    // whether it got an id.
    return id;
}

// The handshake's last step: every question answered yes.
QString Bogfoer(StandinTabtSvarMaalingTest &T)
{
    QString fejltekst;
    const QString id = Kladde(T, fejltekst);
    if (!fejltekst.isEmpty())
        return fejltekst;
    auto kontrol = std::make_shared<fakturering::TBogfoerControlParamState>();
    kontrol->setAccStartBogfoer(100);
    kontrol->setAccFakturaDato(100);
    kontrol->setAccSamleFaktura(100);
    kontrol->setAccOphaevTjek(100);
    // Questions still asked after the answers above count as a failure and end up in the result
    // together with the refusals. What arrives in oevrige is left out of it.
    generel::InvalidStateStates afvist, spoergsmaal, oevrige;
    fakturering::TFaktureringFacadeStub().bogfoer(kOestergaard, id, kontrol, afvist, spoergsmaal, oevrige);
    return Fejl(afvist) + Fejl(spoergsmaal);
}

// A copy of the riding club's draft, as "Kopi til kladde" sends the form shown.
QString KopiBlanket(StandinTabtSvarMaalingTest &T)
{
    // The newest draft that is not yet posted is taken. max(id) without a matching row yields NULL
    // instead of an id, and the null check below then stops the call.
    const fakturering::BlanketState blanket = LaesBlanket(
        T.DemoId("SELECT max(id) FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND kunde_nr = 5 "
                 "AND bogfoert = 0"));
    if (!blanket)
        return QStringLiteral("no draft to copy");
    fakturering::BlanketLinieStateArray linier;
    generel::InvalidStateStates fejl;
    fakturering::TFaktureringFacadeStub().kopiBlanket(kOestergaard, blanket, linier, fejl);
    return Fejl(fejl);
}

// Søndergård's open order moved to a draft of his.
QString TilfojOrdrer(StandinTabtSvarMaalingTest &T)
{
    QString fejltekst;
    // Kladde has to run before fejltekst is read, as it fills it. The draft is read back from the
    // server because the call below takes the whole form and not just its id.
    const fakturering::BlanketState kladde = LaesBlanket(Kladde(T, fejltekst));
    if (!fejltekst.isEmpty() || !kladde)
        return fejltekst + QStringLiteral(" no draft");
    // The order is identified by id and number; its other fields stay at their defaults. The query
    // asks for an unlocked order of the same customer as the draft.
    auto ordre = std::make_shared<fakturering::TOrdreState>();
    ordre->setId(T.DemoId("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 6 AND "
                          "kunde_nr = 2 AND ordre_laast = 0"));
    ordre->setOrdreNummer(2);
    fakturering::BlanketLinieStateArray linier;
    generel::InvalidStateStates fejl;
    fakturering::TFaktureringFacadeStub().tilfojOrdrerTilBlanket(kOestergaard, kladde, {ordre}, linier, fejl);
    return Fejl(fejl);
}

// A line added to the June invoice of the archive's control.
QString ControlLinie(StandinTabtSvarMaalingTest &)
{
    kasseregistrering::TKasseregistreringFacadeStub stub;
    generel::InvalidStateStates fejl1, fejl2, fejl3;
    // The second argument of DemoDato is month and day in one number, so 601 to 630 covers 1 to 30
    // June of the demo year.
    const kasseregistrering::ControlFakturaDetailStateArray juni
        = stub.listControlFakturaDetailUdenLink(kOestergaard, DemoDato(0, 601), DemoDato(0, 630), fejl1);
    if (juni.isEmpty())
        return QStringLiteral("no line of June");
    // Copying an existing line gives the new one valid values in the fields not set below. The
    // copy is a separate object, so the listed line keeps its own id, text and amounts.
    auto ny = std::make_shared<kasseregistrering::TControlFakturaDetailState>(*juni.front());
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setTekstPostering(QStringLiteral("Tabt svar"));
    ny->setBelobPostering(-100);
    ny->setMomsPostering(-20);
    stub.saveControlFakturaDetailPostering(kOestergaard, fejl1, fejl2, fejl3, ny, false);
    return Fejl(fejl1) + Fejl(fejl2) + Fejl(fejl3);
}

// The feed posting of 3 January (voucher 2, -12,500.00) split in two.
QString Opsplit(StandinTabtSvarMaalingTest &T)
{
    // The posting to split is rebuilt by hand instead of being read. Its date, voucher and amount
    // must describe the same row that the query finds the id of.
    auto hoved = std::make_shared<kasseregistrering::TEksternposteringState>();
    hoved->setId(T.DemoId("SELECT id FROM eksternpostering WHERE system_nummer = 5001 AND bilag = 2 AND "
                          "posterings_dato = "
        + std::to_string(DemoDato(0, 103))));
    hoved->setSystemNummer(kOestergaard);
    hoved->setPosteringsDato(DemoDato(0, 103));
    hoved->setBilagPostering(2);
    hoved->setBelob(-12500);
    hoved->setKodeAjour(u'O');
    // The posting being split goes first in the list and its parts are appended after it.
    kasseregistrering::EksternposteringStateArray posteringer{hoved};
    // The parts must add up to the amount of the posting: -7000 + -5500 = -12500. Changing one of
    // them means changing the other or the total above.
    for (const auto &[konto, beloeb] : {std::pair{2010, -7000.0}, std::pair{2310, -5500.0}}) {
        auto del = Ny<kasseregistrering::TEksternposteringState>();
        del->setKontoGrundkonto(konto);
        del->setKontoSpecifikation(0);
        del->setBelob(beloeb);
        del->setTekstPostering(QStringLiteral("Tabt svar"));
        del->setKodeMoms(1);
        del->setKodeAjour(u'O');
        posteringer << del;
    }
    auto faelles = std::make_shared<kasseregistrering::TOpsplittedePosteringerVO>();
    faelles->setSysnr(kOestergaard);
    faelles->setKredsnr(4);
    faelles->setKontoplannr(T.Kontoplan());
    generel::InvalidStateStates fejl1, fejl2, fejl3;
    kasseregistrering::TKasseregistreringFacadeStub().saveOpsplittedePosteringerDelphi(
        posteringer, faelles, fejl1, fejl2, fejl3);
    return Fejl(fejl1) + Fejl(fejl2) + Fejl(fejl3);
}

// The opening balances as listed, the first one raised.
QString PrimoSaldi(StandinTabtSvarMaalingTest &T)
{
    // The listing has to come before the save, which sends back both the list and the opening date
    // received in primoDato.
    kasseregistrering::TKasseregistreringFacadeStub stub;
    int primoDato = 0;
    generel::InvalidStateStates meddelelser, fejl;
    kasseregistrering::PrimoSaldoStateArray saldi
        = stub.listPrimoSaldi(T.Kontoplan(), 4, kOestergaard, primoDato, meddelelser);
    if (saldi.isEmpty())
        return QStringLiteral("no opening balance");
    // The entry is changed in place, so the full list goes back with one balance altered. The
    // amount is fixed and not added to the old one, so a repeat sends the same balance again.
    saldi.first()->setPrimoSaldo(251234.5);
    stub.savePrimoSaldi(kOestergaard, primoDato, saldi, meddelelser, fejl);
    return Fejl(fejl);
}

// One body for the two saves of an item text, with and without VAT. The member function is a
// template argument, so each instance is a plain function with the signature a table row takes. A
// save used here must accept the same four arguments. Warnings are reported like errors.
template<auto Gem>
QString VaretekstIndividuel(StandinTabtSvarMaalingTest &)
{
    auto r = Ny<dataoverforsel::TVaretekstIndividuelState>();
    r->setSystemNummer(kOestergaard);
    r->setVirkId(QStringLiteral("1502-1"));
    r->setVareTekst(QStringLiteral("Tabt svar"));
    r->setTekstType(QStringLiteral("V"));
    r->setKoebSalgKode(dataoverforsel::KSKode::KOEB);
    r->setKontoGrund(2010);
    r->setKontoSpec(0);
    generel::InvalidStateStates fejl, advarsler;
    dataoverforsel::TDataoverforselFacadeStub stub;
    (stub.*Gem)(r, 0, fejl, advarsler);
    return Fejl(fejl) + Fejl(advarsler);
}

// The national counterpart of VaretekstIndividuel. Its state is given no system number, its save
// takes no number argument, and the text is tied to account 2110 instead of 2010. The table runs
// it with kLandsadm.
QString VaretekstLand(StandinTabtSvarMaalingTest &)
{
    auto r = Ny<dataoverforsel::TLandsVaretekstIndividuelState>();
    r->setVirkId(QStringLiteral("1502-1"));
    r->setVareTekst(QStringLiteral("Tabt svar"));
    r->setTekstType(QStringLiteral("V"));
    r->setKoebSalgKode(dataoverforsel::KSKode::KOEB);
    r->setKontoGrund(2110);
    r->setKontoSpec(0);
    generel::InvalidStateStates fejl, advarsler;
    dataoverforsel::TDataoverforselFacadeStub().saveVaretekstIndividuelLand(r, fejl, advarsler);
    return Fejl(fejl) + Fejl(advarsler);
}

// Østergård's open order, locked as "Lås ordre" sends it.
QString LaasOrdre(StandinTabtSvarMaalingTest &T)
{
    generel::InvalidStateStates fejl;
    // Takes the lowest id among the unlocked orders, whoever the customer is, whereas TilfojOrdrer
    // asks for an order of customer 2.
    fakturering::TFaktureringFacadeStub().laasOrdre(kOestergaard,
        T.DemoId("SELECT min(id) FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 6 AND "
                 "ordre_laast = 0"),
        true, fejl);
    return Fejl(fejl);
}

// The link of 1010-00 "Tabt svar" at the level of KredsNr and SysNr (-1 for none): the one the level holds, or a new
// one stored first, so that the call sent again finds the link its first call made.
kontokoblinger::KontokoblingState TabtSvarKobling(StandinTabtSvarMaalingTest &T, int KredsNr, int SysNr)
{
    kontokoblinger::TKontoKoblingerFacadeStub stub;
    const int kontoplan = T.Kontoplan();
    // KredsNr is tested first, so SysNr has no say when KredsNr is negative: (-1, -1) reads the
    // national links, (4, -1) those of district 4, and (4, kOestergaard) those of the property.
    // The wide date span keeps links from being missed because of their validity.
    const kontokoblinger::KontokoblingStateArray koblinger = KredsNr < 0
        ? stub.listLandKoblinger(kontoplan, false, 19000101, 29991231)
        : SysNr < 0 ? stub.listKredsKoblinger(kontoplan, KredsNr, false, 19000101, 29991231)
                    : stub.listEjendomKoblinger(kontoplan, KredsNr, SysNr, false, 19000101, 29991231);
    // The name is what identifies the link. It must be the same text as the one stored below, or a
    // repeat would not find the link and would store another.
    for (const auto &k : koblinger)
        if (k && k->koblingNavn() == QLatin1String("Tabt svar"))
            return k;
    auto ny = Ny<kontokoblinger::TKontokoblingState>();
    ny->setKontoGrundkonto(1010);
    ny->setKontoSpecifikation(0);
    ny->setKoblingNavn(QStringLiteral("Tabt svar"));
    ny->setGyldigFra(DemoDato(0, 101));
    ny->setAktivKode(u'A');
    // The level is chosen by the same tests as in the listing above. If the two differed, a link
    // would be stored at one level and looked for at another.
    return KredsNr < 0 ? stub.saveLandKobling(kontoplan, ny)
        : SysNr < 0    ? stub.saveKredsKobling(kontoplan, KredsNr, false, ny)
                       : stub.saveEjendomKobling(kontoplan, KredsNr, SysNr, false, ny);
}

// A new detail line of that link at its level, on 1010-00 with 80 % of the amount.
template<int KredsNr, int SysNr>
QString KoblingDetailLinie(StandinTabtSvarMaalingTest &T)
{
    const kontokoblinger::KontokoblingState kobling = TabtSvarKobling(T, KredsNr, SysNr);
    // The link is reused between calls, but the line is made anew, so sending the call twice asks
    // for two lines. The table therefore expects a double.
    auto l = Ny<kontokoblinger::TKoblingDetailState>();
    l->setKontoGrundkonto(1010);
    l->setKontoSpecifikation(0);
    l->setAktivKode(u'A');
    l->setBeregnBelobA(QStringLiteral("B"));
    l->setBeregnBelobB(80);
    l->setBeregnBelobC(100);
    l->setBeregnKvantum1A(QStringLiteral(" "));
    l->setBeregnKvantum2A(QStringLiteral(" "));
    kontokoblinger::TKontoKoblingerFacadeStub stub;
    // The level is settled at compile time from the template arguments, in the same order as in
    // TabtSvarKobling, so the line is saved at the level where its link lives.
    if constexpr (KredsNr < 0)
        stub.saveLandDetailKobling(T.Kontoplan(), kobling, l);
    else if constexpr (SysNr < 0)
        stub.saveKredsDetailKobling(T.Kontoplan(), KredsNr, false, kobling, l);
    else
        stub.saveEjendomDetailKobling(T.Kontoplan(), KredsNr, SysNr, false, kobling, l);
    // The detail saves are given no list to put errors in, so there is no text to pass on.
    return {};
}

// An import of customers: Søndergård's address changed and a new customer without a number, as a file's line
// without one sends it.
QString KundeListe(StandinTabtSvarMaalingTest &T)
{
    fakturering::TFaktureringFacadeStub stub;
    // The search returns an empty pointer when nobody is found, which the test after it turns into
    // a readable failure.
    const auto soendergaard = T.Foerste<fakturering::KundeState>("Søndergård", [&stub] {
        auto soeg = std::make_shared<fakturering::TKundeSoegeParamState>();
        soeg->setSysNr(kOestergaard);
        soeg->setKundeNr(kSoendergaard);
        soeg->setKontoGrundFra(-1);
        soeg->setKontoGrundTil(-1);
        soeg->setFremad(true);
        const fakturering::KundeStateArray fundne = stub.findKunder(soeg);
        return fundne.isEmpty() ? fakturering::KundeState() : fundne.first();
    });
    if (!soendergaard)
        return QStringLiteral("no Søndergård");
    // A changed copy is sent and the customer found stays as read. The fields other than the
    // address go back with the values they had.
    auto aendret = std::make_shared<fakturering::TKundeState>(*soendergaard);
    aendret->setAdresse(QStringLiteral("Tabt Svar Vej 1"));
    auto ny = Ny<fakturering::TKundeState>();
    ny->setNavn(QStringLiteral("Tabt Svar"));
    generel::InvalidStateStates fejl;
    stub.saveKundeListe(kOestergaard, {aendret, ny}, false, fejl);
    return Fejl(fejl);
}

// March's checked and locked periods of the cash book, as the dialog lists them.
kasseregistrering::TjekOgLaasAfstemPeriodeStateArray Perioder(StandinTabtSvarMaalingTest &T)
{
    // LaasteOmposteringer and FrigivDetail both get their periods here under the same key and use
    // entry 2, the third in the list, as March. They have to go on using the same entry.
    return T.Foerste<kasseregistrering::TjekOgLaasAfstemPeriodeStateArray>("Perioder", [] {
        return kasseregistrering::TKasseregistreringFacadeStub().listPosteringsTilstand(
            kasseregistrering::TjekLaasAktivitet(0), kOestergaard);
    });
}

// The preparation of FrigivDetail, named in its table row: it writes the lock straight into the
// data so that there is something to release. The size test protects the access to entry 2, and a
// shorter list is reported as text.
QString LaasteOmposteringer(StandinTabtSvarMaalingTest &T)
{
    const auto perioder = Perioder(T);
    if (perioder.size() < 3)
        return QStringLiteral("no March");
    // The dates are taken from the listed period, so the lock covers the same days that
    // FrigivDetail asks to have released. OR REPLACE lets the row take the place of one with the
    // same key instead of failing on it.
    T.Saet("INSERT OR REPLACE INTO kasse_tjeklaas (system_nummer, fra_dato, til_dato, art, tilstand) VALUES (5001, "
        + std::to_string(perioder[2]->fraDato()) + ", " + std::to_string(perioder[2]->tilDato()) + ", 'O', 'L')");
    return {};
}

// March's locked re-postings of the account numbering released, as the undoing of locks sends it.
QString FrigivDetail(StandinTabtSvarMaalingTest &T)
{
    const auto perioder = Perioder(T);
    if (perioder.size() < 3)
        return QStringLiteral("no March");
    // The period to release is given on its own, while the whole list from the dialog goes along
    // as a further argument.
    auto periode = std::make_shared<generel::TPeriodeState>();
    periode->setFraDato(perioder[2]->fraDato());
    periode->setTilDato(perioder[2]->tilDato());
    generel::InvalidStateStates fejl;
    kasseregistrering::TKasseregistreringFacadeStub().changePosteringDetail(kasseregistrering::TjekLaasAktivitet(3),
        kOestergaard, false, periode, QStringLiteral("Omposteringer DA"), perioder, fejl);
    return Fejl(fejl);
}

} // namespace Salg

// The rows for this area, built on the first call and kept for the rest of the program, so the
// returned reference stays valid.
const std::vector<TMaalt> &MaalteSalg()
{
    using namespace Salg;
    using dataoverforsel::TDataoverforselFacadeStub;
    // A row holds the call's name, its kind, the expected outcome of a repeat and the function
    // that makes the call. The fields are positional: a later one can be set only if those before
    // it are filled, hence the {} and nullptr entries. The name must match the stub method the
    // function really calls, as nothing here ties them together.
    static const std::vector<TMaalt> raekker = {
        {"FaktureringFacade.bogfoer", Bogfoerer, Dobbelt, Bogfoer},
        {"FaktureringFacade.kopiBlanket", Opretter, Dobbelt, KopiBlanket},
        {"FaktureringFacade.tilfojOrdrerTilBlanket", Opretter, Dobbelt, TilfojOrdrer},
        {"FaktureringFacade.laasOrdre", Laaser, Harmloes, LaasOrdre},
        {"FaktureringFacade.saveKundeListe", Opretter, Dobbelt, KundeListe, {}, nullptr, nullptr, false, nullptr, true},
        {"KasseregistreringFacade.changePosteringDetail", Opretter, Dobbelt, FrigivDetail, {}, LaasteOmposteringer},
        {"KasseregistreringFacade.saveControlFakturaDetailPostering", Bogfoerer, Dobbelt, ControlLinie},
        {"KasseregistreringFacade.saveOpsplittedePosteringerDelphi", Bogfoerer, Dobbelt, Opsplit},
        {"KasseregistreringFacade.savePrimoSaldi", Bogfoerer, Harmloes, PrimoSaldi},
        {"KontoKoblingerFacade.saveEjendomDetailKobling", Opretter, Dobbelt, KoblingDetailLinie<4, kOestergaard>},
        {"KontoKoblingerFacade.saveKredsDetailKobling", Opretter, Dobbelt, KoblingDetailLinie<4, -1>},
        {"KontoKoblingerFacade.saveLandDetailKobling", Opretter, Dobbelt, KoblingDetailLinie<-1, -1>, kLandsadm},
        {"DataoverforselFacade.saveVaretekstIndividuelLand", Opretter, Harmloes, VaretekstLand, kLandsadm},
        {"DataoverforselFacade.saveVaretekstIndividuelMedMoms", Opretter, Harmloes,
            VaretekstIndividuel<&TDataoverforselFacadeStub::saveVaretekstIndividuelMedMoms>},
        {"DataoverforselFacade.saveVaretekstIndividuelUdenMoms", Opretter, Harmloes,
            VaretekstIndividuel<&TDataoverforselFacadeStub::saveVaretekstIndividuelUdenMoms>},
    };
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
