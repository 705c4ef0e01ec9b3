/*
 * Lists failed invoices in the shared document dialog and shows a chosen one by building a web
 * address for it. The base class does the searching, the selection and the fetching; this class
 * gives it the columns, the facade calls and the two uses of a fetched invoice. The constructor
 * needs the search object before Opbyg, and the CVR field and buttons after it. VisHentet takes
 * the address from the main window and adds the invoice's id, passed through FormKodet so that
 * special characters cannot break the query.
 */
#include "modules/efaktura/forms/FFejllogEfaktura.h"

#include <string_view>

#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVObjectController.h"
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kFejllogKolonner[] = {
    {"Modtaget dato", " ", "modtagetDato", tyDate, 90},
    {"Afsender CVRnr", " ", "cvrLeverandor", tyInteger, 100, 8, 8, 0, taRightJustify},
    {"Fejlkode", " ", "fejlkode", tyInteger, 80, 10, 10, 0, taRightJustify},
    {"Forsøgt gensendt", " ", "forsogtGensendt", tyInteger, 100, 10, 10, 0, taRightJustify},
    {"Ajourført", "Dato", "ajourDato", tyDate, 80},
    {"-", "Klok", "ajourKlok", tyTime, 70},
    {"-", "Initialer", "ajourIni", tyString, 70, 10},
};

// The id in the web form's encoding: letters, digits and ! $ ' ( ) * - . @ _ kept, a blank as "+", every
// other byte of its UTF-8 form as "%" and two hexadecimal digits.
QString FormKodet(const QString &Tekst)
{
    // Worked example: "Æ 1/2" becomes "%C3%86+1%2F2". Æ is two bytes in UTF-8 and so gives two
    // escapes, the blank gives the plus sign and the slash is byte 2F.
    constexpr std::string_view kBehold = "!$'()*-.@_";
    QString kodet;
    for (const char tegn : Tekst.toUtf8()) {
        // A plain char may be signed, and a byte such as C3 would then be negative and not come
        // out as two digits. Bytes below 16 are padded with a zero, so a line feed gives "%0A".
        const auto c = static_cast<unsigned char>(tegn);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || kBehold.find(tegn) != std::string_view::npos)
            kodet += QLatin1Char(tegn);
        else if (c == ' ')
            kodet += QLatin1Char('+');
        else
            kodet += QLatin1Char('%') + QString::number(c, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    }
    return kodet;
}

} // namespace

TfrmFejllogEfaktura::TfrmFejllogEfaktura(QWidget *Owner)
    : TfrmEfakturaDokumentSoeg(Owner, "frmFejllogEfaktura", QStringLiteral("Fejllog Efaktura"))
{
    // List uses the search object without a null test, so it must be there before Opbyg posts the
    // first search.
    SaetSoegeParam(nullptr);
    // The period starts today and ends three days ahead.
    Opbyg(Field("Afsender CVRnr", Q27_CONTROL(edAfsenderCvrNr).MinimumWidth(80)), kFejllogKolonner,
        "TEFakturaFejlStateCO",
        Row({Stretch(), Q27_CONTROL(pbLuk).Caption("Luk").NoAutoDefault(),
            Q27_CONTROL(pbGemPaaPC).Caption(QString::fromUtf8("Gem på PC")).NoAutoDefault(),
            Q27_CONTROL(pbVisFaktura).Caption("Vis faktura").NoAutoDefault()}),
        0, 3, 900);
    edAfsenderCvrNr->SetKOVCifre(8);
    edAfsenderCvrNr->SetKOVDataType(TKOVNumEdit::NT_Int64);
    SaetCvr(edAfsenderCvrNr, TomtCvr);
    ForbindKnapper();
}

// The dialog owns Param from here on and frees it when another replaces it or the dialog closes
// down.
void TfrmFejllogEfaktura::SaetSoegeParam(TEFakturaFejlSoegeParamStateCO *Param)
{
    SkiftSoegeParam(Param, [] { return CreateNew<TEFakturaFejlSoegeParamStateCO>(); });
}

TEFakturaFejlSoegeParamStateCO *TfrmFejllogEfaktura::SoegeParam() const
{
    return static_cast<TEFakturaFejlSoegeParamStateCO *>(Soegeparametre());
}

TKOVObjectList *TfrmFejllogEfaktura::List(int FraDato, int TilDato)
{
    TEFakturaFejlSoegeParamStateCO *param = SoegeParam();
    param->fraDato()->SetAsInteger(FraDato);
    param->tilDato()->SetAsInteger(TilDato);
    // An empty field is sent as TomtCvr, so the search object never keeps the sender from the
    // previous search.
    param->SetafsenderCvrNr(Cvr(edAfsenderCvrNr));
    return SystemKlasse()->efakturaFacade()->listFejledeEfakturaer(param);
}

TKOVForretningsKlasse *TfrmFejllogEfaktura::HentFaktura(const QString &Id)
{
    return SystemKlasse()->efakturaFacade()->listFejletEfaktura(Id);
}

QByteArray TfrmFejllogEfaktura::Dokument(const TKOVForretningsKlasse *Faktura) const
{
    return static_cast<const TEFakturaFejlStateCO *>(Faktura)->fakturaBytes();
}

void TfrmFejllogEfaktura::VisHentet(TKOVForretningsKlasse *Faktura)
{
    // Without a main window the address is empty, and then nothing is opened.
    const QString adresse = Hovedvindue() ? Hovedvindue()->GetAfvistFakturaUrl() : QString();
    // The parameter is appended as it stands, so the configured address must not already contain a
    // query. An id of "A 1" adds "?id=A+1".
    if (!adresse.isEmpty())
        AabnAdresse(adresse + QStringLiteral("?id=")
            + FormKodet(static_cast<TEFakturaFejlStateCO *>(Faktura)->GetState()->id()));
}
