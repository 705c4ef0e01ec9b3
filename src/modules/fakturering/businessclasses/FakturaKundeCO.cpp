/*
 * Carries one imported customer line over to a TKundeStateCO. The property table makes the fields
 * settable by name, Assign copies one line to another, and UdfyldKunde moves the mapped fields to
 * the customer. The property names link the table, the header's setters and the literals in
 * UdfyldKunde, so a new property has to be added in each of them and in Assign. UdfyldKunde leaves
 * the line itself unchanged, and how much it resets on the customer depends on whether that
 * customer is new.
 */
#include "modules/fakturering/businessclasses/FakturaKundeCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_decl.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/main/KOVCorbaObject.h"

// A value set by name must suit the type of the getter and setter: kundenr and eannr are 64-bit
// integers, chrnr and cvrnr are int, rabatPct is a double and the rest are text.
KOV_BEGIN_CLASS(TFakturaKundeCO, TKOVForretningsKlasse)
    .Property("adr", &TFakturaKundeCO::adr, &TFakturaKundeCO::Setadr)
    .Property("adr2", &TFakturaKundeCO::adr2, &TFakturaKundeCO::Setadr2)
    .Property("attention", &TFakturaKundeCO::attention, &TFakturaKundeCO::Setattention)
    .Property("bynavn", &TFakturaKundeCO::bynavn, &TFakturaKundeCO::Setbynavn)
    .Property("chrnr", &TFakturaKundeCO::chrnr, &TFakturaKundeCO::Setchrnr)
    .Property("cvrnr", &TFakturaKundeCO::cvrnr, &TFakturaKundeCO::Setcvrnr)
    .Property("eannr", &TFakturaKundeCO::eannr, &TFakturaKundeCO::Seteannr)
    .Property("emailAdr", &TFakturaKundeCO::emailAdr, &TFakturaKundeCO::SetemailAdr)
    .Property("faxnr", &TFakturaKundeCO::faxnr, &TFakturaKundeCO::Setfaxnr)
    .Property("kundenr", &TFakturaKundeCO::kundenr, &TFakturaKundeCO::Setkundenr)
    .Property("land", &TFakturaKundeCO::land, &TFakturaKundeCO::Setland)
    .Property("levAdr1Adr", &TFakturaKundeCO::levAdr1Adr, &TFakturaKundeCO::SetlevAdr1Adr)
    .Property("levAdr1Adr2", &TFakturaKundeCO::levAdr1Adr2, &TFakturaKundeCO::SetlevAdr1Adr2)
    .Property("levAdr1By", &TFakturaKundeCO::levAdr1By, &TFakturaKundeCO::SetlevAdr1By)
    .Property("levAdr1Navn", &TFakturaKundeCO::levAdr1Navn, &TFakturaKundeCO::SetlevAdr1Navn)
    .Property("levAdr1Postnr", &TFakturaKundeCO::levAdr1Postnr, &TFakturaKundeCO::SetlevAdr1Postnr)
    .Property("momsnrUdland", &TFakturaKundeCO::momsnrUdland, &TFakturaKundeCO::SetmomsnrUdland)
    .Property("navn", &TFakturaKundeCO::navn, &TFakturaKundeCO::Setnavn)
    .Property("postnr", &TFakturaKundeCO::postnr, &TFakturaKundeCO::Setpostnr)
    .Property("rabatPct", &TFakturaKundeCO::rabatPct, &TFakturaKundeCO::SetrabatPct)
    .Property("titel", &TFakturaKundeCO::titel, &TFakturaKundeCO::Settitel)
    .Property("tlfnr1", &TFakturaKundeCO::tlfnr1, &TFakturaKundeCO::Settlfnr1)
    .Property("tlfnr2", &TFakturaKundeCO::tlfnr2, &TFakturaKundeCO::Settlfnr2)
    .Property("webAdr", &TFakturaKundeCO::webAdr, &TFakturaKundeCO::SetwebAdr);
KOV_END_CLASS

TFakturaKundeCO::TFakturaKundeCO() = default;

TFakturaKundeCO::~TFakturaKundeCO() = default;

void TFakturaKundeCO::Assign(TObject *Source)
{
    // The cast gives null both for a null Source and for an object of another class, so in either
    // case nothing is copied, not even the inherited part. Assigning a line to itself also ends
    // here.
    auto *kilde = dynamic_cast<TFakturaKundeCO *>(Source);
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    Setadr(kilde->adr());
    Setadr2(kilde->adr2());
    Setattention(kilde->attention());
    Setbynavn(kilde->bynavn());
    Setchrnr(kilde->chrnr());
    Setcvrnr(kilde->cvrnr());
    Seteannr(kilde->eannr());
    SetemailAdr(kilde->emailAdr());
    Setfaxnr(kilde->faxnr());
    Setkundenr(kilde->kundenr());
    Setland(kilde->land());
    SetlevAdr1Adr(kilde->levAdr1Adr());
    SetlevAdr1Adr2(kilde->levAdr1Adr2());
    SetlevAdr1By(kilde->levAdr1By());
    SetlevAdr1Navn(kilde->levAdr1Navn());
    SetlevAdr1Postnr(kilde->levAdr1Postnr());
    SetmomsnrUdland(kilde->momsnrUdland());
    Setnavn(kilde->navn());
    Setpostnr(kilde->postnr());
    SetrabatPct(kilde->rabatPct());
    Settitel(kilde->titel());
    Settlfnr1(kilde->tlfnr1());
    Settlfnr2(kilde->tlfnr2());
    SetwebAdr(kilde->webAdr());
}

// Kunde must not be null. The work falls in three steps: the mapped fields, the resets that apply
// to any customer, and last the starting values of a new one.
void TFakturaKundeCO::UdfyldKunde(TKundeStateCO *Kunde, const QStringList &Felter) const
{
    // Tests the names only, not the values. With "KundeNr" and "navn" in Felter, the number and
    // the name are copied and the other tests fail. A mapped field still at its default therefore
    // overwrites the customer with 0 or an empty text. A misspelt literal below would compile and
    // simply not match its column.
    const auto mappet
        = [&Felter](const char *Navn) { return Felter.contains(QLatin1String(Navn), Qt::CaseInsensitive); };
    if (mappet("kundenr"))
        Kunde->SetkundeNr(FKundenr);
    if (mappet("navn"))
        Kunde->Setnavn(FNavn);
    if (mappet("titel"))
        Kunde->Settitel(FTitel);
    if (mappet("adr"))
        Kunde->Setadresse(FAdr);
    if (mappet("adr2"))
        Kunde->Setadresse2(FAdr2);
    if (mappet("postnr"))
        Kunde->SetpostNummer(FPostnr);
    if (mappet("bynavn"))
        Kunde->SetbyNavn(FBynavn);
    if (mappet("land"))
        Kunde->Setland(FLand);
    if (mappet("tlfnr1"))
        Kunde->SettelefonNummer1(FTlfnr1);
    if (mappet("tlfnr2"))
        Kunde->SettelefonNummer2(FTlfnr2);
    if (mappet("faxnr"))
        Kunde->SetfaxNummer(FFaxnr);
    // The line has a single e-mail address, and it goes to the customer's emailAdresse1.
    if (mappet("emailAdr"))
        Kunde->SetemailAdresse1(FEmailAdr);
    if (mappet("webAdr"))
        Kunde->SetwebAdresse(FWebAdr);
    if (mappet("attention"))
        Kunde->Setattention(FAttention);
    if (mappet("rabatPct"))
        Kunde->SetrabatProcent(FRabatPct);
    if (mappet("cvrnr"))
        Kunde->SetcvrNummer(FCvrnr);
    if (mappet("chrnr"))
        Kunde->SetchrNummer(FChrnr);
    if (mappet("momsnrUdland"))
        Kunde->SetmomsnrUdenlandsk(FMomsnrUdland);
    if (mappet("eannr"))
        Kunde->SeteanNr(FEannr);
    if (mappet("levAdr1Navn"))
        Kunde->SetlevAdr1Navn(FLevAdr1Navn);
    if (mappet("levAdr1Adr"))
        Kunde->SetlevAdr1Adresse(FLevAdr1Adr);
    if (mappet("levAdr1Adr2"))
        Kunde->SetlevAdr1Adresse2(FLevAdr1Adr2);
    if (mappet("levAdr1Postnr"))
        Kunde->SetlevAdr1postnr(FLevAdr1Postnr);
    if (mappet("levAdr1By"))
        Kunde->SetlevAdr1by(FLevAdr1By);
    // Placed outside the name tests and before the test for a new customer, so a stored customer's
    // term and method are emptied too, whatever Felter holds.
    Kunde->Setbetalbetingidx(QString());
    Kunde->Setbetalbetingniveau(fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    Kunde->Setindbetalmaadeidx(QString());
    // A stored customer is finished here. Running on would wipe its account, note, further
    // delivery addresses and initials, none of which the line carries.
    if (!TKOVCorbaObject::IsNewID(Kunde))
        return;
    TQ27KontoNr konto;
    konto.SetAsInteger(0);
    Kunde->Setkontonummer(&konto);
    Kunde->Setnotat(QString());
    Kunde->SetlevAdrAktivNr(1);
    // The list holds pointers to member functions and takes its type from them, so it accepts only
    // setters with the same signature. A setter that takes a number or a date has to be called
    // separately, as is done around the loop.
    for (auto setter : {&TKundeStateCO::SetlevAdr2Navn, &TKundeStateCO::SetlevAdr2Adresse,
             &TKundeStateCO::SetlevAdr2Adresse2, &TKundeStateCO::SetlevAdr2postnr, &TKundeStateCO::SetlevAdr2by,
             &TKundeStateCO::SetlevAdr3Navn, &TKundeStateCO::SetlevAdr3Adresse, &TKundeStateCO::SetlevAdr3Adresse2,
             &TKundeStateCO::SetlevAdr3postnr, &TKundeStateCO::SetlevAdr3by, &TKundeStateCO::Setudsktypefakturaidx,
             &TKundeStateCO::Setudsktypetilbudidx, &TKundeStateCO::Setudsktypegiroidx,
             &TKundeStateCO::Setudsktypekontudtidx, &TKundeStateCO::SetopretIni, &TKundeStateCO::SetajourIni})
        (Kunde->*setter)(QString());
    // Left as constructed, this one object stands for no date in both setters.
    TKOVDate ingen;
    Kunde->SetopretDato(&ingen);
    Kunde->SetajourDato(&ingen);
    Kunde->SetdiverseKunde(false);
    Kunde->SetdefaultKunde(false);
}
