/*
 * Sets up a new control definition line, gives its sort key and checks it. Validate lets the base
 * class refuse first, then works out a few facts about the constant, the formula letter and
 * whether the line holds a value, and puts them with the range checks into one table of rules. The
 * first refusing rule in table order decides the property and code reported, so a line with
 * several mistakes shows one at a time.
 */
#include "modules/kontrol/businessclasses/KontrolDefinitionLinieStateCO.h"

#include "interfaces/kontrol/dk_kov_q27_kontrol_decl.h"

using kontrol::Feltnavnkode;

TKontrolDefinitionLinieStateCO::TKontrolDefinitionLinieStateCO() = default;

TKontrolDefinitionLinieStateCO::~TKontrolDefinitionLinieStateCO() = default;

void TKontrolDefinitionLinieStateCO::CreateNew()
{
    inherited::CreateNew();
    // This field name and the type and number filter below are also what udenVaerdi in Validate
    // looks for, so a changed default must be changed there too.
    FFeltnavn = static_cast<int>(Feltnavnkode::KONSTANT);
    FFelttype = static_cast<int>(kontrol::Felttypekode::KONSTANT2);
    FFiltertal = static_cast<int>(kontrol::FilterTalKode::ALLE_TAL);
    FHvisSaa = static_cast<int>(kontrol::HvisSaaKode::SAA);
    FVendfortegn = static_cast<int>(kontrol::VendfortegnKode::BLANK);
    // A blank is no valid letter, so the line cannot pass Validate until one is chosen.
    FFormelLed = QLatin1Char(' ');
    FKonstant = NullFloat;
}

QChar TKontrolDefinitionLinieStateCO::bFormelLedSort() const
{
    const char16_t c = FFormelLed.unicode();
    // 'A' (65) becomes 'a' (97) and the reverse below, so "z" sorts as 90, before "A" as 97. Other
    // characters, such as a new line's blank, keep their code.
    if (c >= u'A' && c <= u'Z')
        return QChar(char16_t(c + 32));
    if (c >= u'a' && c <= u'z')
        return QChar(char16_t(c - 32));
    return FFormelLed;
}

namespace {

constexpr int kNull = TQ27CorbaObject::NullInt;

bool Given(int Value)
{
    return Value != kNull;
}

bool Empty(int Value)
{
    // Zero is empty here but still counts as given in Given.
    return Value == kNull || Value == 0;
}

bool GivenOutside(int Value, int Lowest, int Highest)
{
    // A null passes, so only a value that was entered can be out of range.
    return Given(Value) && (Value < Lowest || Value > Highest);
}

} // namespace

bool TKontrolDefinitionLinieStateCO::Validate()
{
    if (!inherited::Validate())
        return false;

    const bool konstantGiven = FKonstant != NullFloat;
    const auto feltnavn = static_cast<Feltnavnkode>(FFeltnavn);
    // With other field names even a constant of 0 is refused, since only NullFloat means not
    // given.
    const bool konstantFelt = feltnavn == Feltnavnkode::KONSTANT || feltnavn == Feltnavnkode::R1
        || feltnavn == Feltnavnkode::R2 || feltnavn == Feltnavnkode::R3 || feltnavn == Feltnavnkode::R4;
    const char16_t led = FFormelLed.unicode();
    const bool ledGyldigt = (led >= u'a' && led <= u'z') || (led >= u'A' && led <= u'I');
    // A constant of 0 counts as no value here: a line with just the letter "a" and 0 is refused,
    // with 5 it passes this rule.
    const bool udenVaerdi = Empty(FFra) && feltnavn == Feltnavnkode::KONSTANT
        && FFelttype == static_cast<int>(kontrol::Felttypekode::KONSTANT2)
        && FFiltertal == static_cast<int>(kontrol::FilterTalKode::ALLE_TAL) && Empty(FFraProd) && Empty(FFraSpec)
        && Empty(FFraSted) && (!konstantGiven || FKonstant == 0.0) && Empty(FPersonkode) && Empty(FTil)
        && Empty(FTilProd) && Empty(FTilSpec) && Empty(FTilSted) && Empty(FVirksomhedkode);

    // In the order the line is checked; a null takes part in a comparison as the number it is.
    const struct
    {
        // Worked out for each rule while the table is built, whichever rule wins.
        bool Refused;
        const char *Property;
        int Code;
    } rules[] = {
        {GivenOutside(FFra, 0, 9999), "fra", ErrFra},
        {GivenOutside(FFraSpec, 0, 99), "fraSpec", ErrFraSpec},
        {GivenOutside(FTil, 0, 9999), "til", ErrTil},
        {FTil > 0 && Empty(FFra), "fra", ErrFraTilParvis},
        {FFra > 0 && Empty(FTil), "til", ErrFraTilParvis},
        {FTil > 0 && FTil < FFra, "til", ErrTilFoerFra},
        {GivenOutside(FTilSpec, 0, 99), "tilSpec", ErrTilSpec},
        {FTil == FFra && FTil > 0 && Given(FTilSpec) && FTilSpec < FFraSpec, "tilSpec", ErrTilSpecFoerFraSpec},
        {GivenOutside(FVirksomhedkode, 0, 2), "virksomhedkode", ErrVirksomhedkode},
        {GivenOutside(FPersonkode, 0, 3), "personkode", ErrPersonkode},
        {(FTilSted > 0 || FFraSted > 0) && FTilSted < FFraSted, "tilSted", ErrTilStedFoerFraSted},
        {GivenOutside(FFraSted, 0, 99), "fraSted", ErrFraSted},
        {GivenOutside(FTilSted, 0, 99) && !(FFraSted >= 0 && FTilSted >= FFraSted), "tilSted", ErrTilSted},
        {(FTilProd > 0 || FFraProd > 0) && FTilProd < FFraProd, "tilProd", ErrTilProdFoerFraProd},
        {GivenOutside(FFraProd, 0, 9999), "fraProd", ErrFraProd},
        {GivenOutside(FTilProd, 0, 9999) && !(FFraProd >= 0 && FTilProd > FFraProd), "tilProd", ErrTilProd},
        {konstantGiven && (FKonstant < -999999.999 || FKonstant > 999999.999), "konstant", ErrKonstant},
        {konstantGiven && !konstantFelt, "konstant", ErrKonstantFeltnavn},
        {!ledGyldigt, "formelLed", ErrFormelLed},
        {GivenOutside(FLbnr, 1, 999), "lbnr", ErrLbnr},
        {udenVaerdi, "fra", ErrLinieUdenVaerdi},
    };
    // Accounts 200 to 100 stop at ErrTilFoerFra; accounts 100 to 100 with fraSpec 5 and tilSpec 3
    // get on to ErrTilSpecFoerFraSpec.
    for (const auto &rule : rules) {
        if (rule.Refused)
            return SetErrorText(QLatin1String(rule.Property), rule.Code, QString());
    }
    return true;
}
