/*
 * Finds the print template of an invoicing printout, turns invoicing rows into print rows and
 * heads, names PDF files and provides the OCR face of the giro slips. A template is sought by id
 * first and then through the member's invoicing master data. Server calls run through
 * MedGenforsoeg, and scope guards release the objects they fetch. What the finder and the builders
 * return belongs to the caller. The font methods form a pair: OCRFontExists tells whether
 * LoadQ27OCRFont is still needed.
 */
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/co/StamdataFaktureringStateCO.h"
#include "interfaces/udskrifter/co/UdskDebitorlinieStateCO.h"
#include "interfaces/udskrifter/co/UdskDebitorlisteStateCO.h"
#include "interfaces/udskrifter/co/UdskVareStateCO.h"
#include "interfaces/udskrifter/co/UdskriftSkabelonSoegeParamCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSENumber.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskEjendomStateCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "platform/Exception.h"

namespace {

// Kinds of the invoicing forms.
constexpr int kUdskTilbud = 1;
constexpr int kUdskFaktura = 2;
constexpr int kUdskKreditnota = 3;
constexpr int kUdskOrdre = 6;
// Payment by giro slip.
constexpr int kUdskGiro = 2;
// The nested look-up by the master data's id: no second round through the master data.
const QString kExitRekursion = QStringLiteral("exit-rekursion");
// The installed face that stands in for the giro slips' OCR-B.
const QString kSystemetsOcrB = QStringLiteral("OCR B");

bool UdskTom(double Vaerdi)
{
    // NullFloat is a marker for "no value" and not a calculated amount, so an exact comparison is
    // right here.
    return Vaerdi == TQ27CorbaObject::NullFloat;
}

QString LayoutForType(const TStamdataFaktureringStateCO *Stamdata, const QString &UdskType)
{
    if (UdskType == UdskTypeKundeliste)
        return Stamdata->kundelisteUdskLayoutIdx();
    if (UdskType == UdskTypeVareliste)
        return Stamdata->varelisteUdskLayoutIdx();
    if (UdskType == UdskTypeDebitorliste)
        return Stamdata->debitorlisteUdskLayoutIdx();
    if (UdskType == UdskTypeKontoudtog)
        return Stamdata->kontoudtogUdskLayoutIdx();
    if (UdskType == UdskTypeOrdre)
        return Stamdata->ordreUdskLayoutIdx();
    // An empty or unknown type ends here, and FindSkabelon reads the empty layout as no template.
    return {};
}

// A form's kind goes before its payment method: a quote to pay by giro is still a quote.
QString LayoutForBlanket(const TStamdataFaktureringStateCO *Stamdata, const TBlanketStateCO *Blanket)
{
    if (Blanket->blanketType() == kUdskTilbud)
        return Stamdata->tilbudUdskLayoutIdx();
    if (Blanket->blanketType() == kUdskOrdre)
        return Stamdata->ordreUdskLayoutIdx();
    if (Blanket->betMaadeType() == kUdskGiro)
        return Stamdata->girokortUdskLayoutIdx();
    // Reached by kinds other than quote and order when they are not paid by giro. Kind 2 with
    // payment 2 has left with the giro template and kind 2 with another payment gets this one,
    // while kind 1 with payment 2 left at the first test.
    return Stamdata->fakturaUdskLayoutIdx();
}

} // namespace

// Works in two rounds. With Id "A" that finds one template, that template is returned at once. If
// "A" finds none or several, the master data give a layout, say "B", and the method calls itself
// once with "B" and kExitRekursion. If "B" fails too, the answer is null.
TUdskriftSkabelonStateCO *TFakturaUdskriftController::FindSkabelon(
    const QString &Id, const QString &UdskType, const TBlanketStateCO *Blanket)
{
    if (!Id.trimmed().isEmpty()) {
        TUdskriftSkabelonSoegeParamCO *soeg = CreateNew<TUdskriftSkabelonSoegeParamCO>();
        // The guard frees the search object on each way out, also when the server call throws.
        const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
        soeg->SetkredsNummer(0);
        soeg->SetsystemNummer(0);
        soeg->SethentSkabelon(true);
        soeg->SetudskriftSkabelonId(Id.trimmed());
        TKOVObjectList *skabeloner = MedGenforsoeg([soeg] { return UdskrifterFacade()->listUdskriftSkabelon(soeg); });
        const auto frigivListe = qScopeGuard([&skabeloner] { FreeAndNilObjectList(skabeloner); });
        // Several hits are treated like none, as nothing here could choose between them.
        if (skabeloner && skabeloner->Count() == 1) {
            auto *skabelon = static_cast<TUdskriftSkabelonStateCO *>(skabeloner->Objects(0));
            // The list is freed by its guard on return. The extra reference must be taken before
            // that, so that the template outlives the list and the caller has one to release.
            skabelon->IncRefCount();
            return skabelon;
        }
    }
    // Ends the nested call before it reads the master data; without this a layout that finds no
    // template would recurse for ever.
    if (UdskType == kExitRekursion)
        return nullptr;
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    TStamdataFaktureringStateCO *stamdata
        = MedGenforsoeg([sysNr] { return FacadeCalls::System().faktureringFacade()->hentStamdataFakturering(sysNr); });
    if (!stamdata)
        return nullptr;
    const auto frigiv = qScopeGuard([stamdata] { TKOVForretningsKlasse::Free(stamdata); });
    // The print type goes before the form, so Blanket counts only when UdskType is empty. With
    // neither of them LayoutForType gives an empty layout and the result is null.
    const QString layout
        = !UdskType.isEmpty() || !Blanket ? LayoutForType(stamdata, UdskType) : LayoutForBlanket(stamdata, Blanket);
    return layout.trimmed().isEmpty() ? nullptr : FindSkabelon(layout, kExitRekursion, nullptr);
}

TKOVObjectList *TFakturaUdskriftController::LavUdskVarer(const TKOVObjectList *Varer)
{
    auto *result = new TKOVObjectList();
    // A null list skips the loop, so the caller still gets a list, only an empty one.
    for (int i = 0; Varer && i < Varer->Count(); ++i) {
        const auto *vare = static_cast<const TVareStateCO *>(Varer->Objects(i));
        TUdskVareStateCO *u = CreateNew<TUdskVareStateCO>();
        // An item may lack an account number; it then prints as empty text.
        u->Setkontonr(vare->kontonummer() ? vare->kontonummer()->AsString() : QString());
        u->Setvarenr(vare->vareNr());
        u->Setvarebetegnelse(vare->navn());
        u->Setenhed1(vare->enhed());
        u->Setenhedspris(vare->salgsPris());
        u->SetrabatPct(vare->rabat());
        u->SettillaegPct(vare->tillaeg());
        u->Setkoebspris(vare->kostPris());
        u->Setkundekonto(vare->kundeKonto());
        result->Add(u);
    }
    return result;
}

TKOVObjectList *TFakturaUdskriftController::LavUdskDebitorlinier(const TKOVObjectList *Raekker)
{
    auto *result = new TKOVObjectList();
    for (int i = 0; Raekker && i < Raekker->Count(); ++i) {
        const auto *r = static_cast<const TKundeOpfoelgningStateCO *>(Raekker->Objects(i));
        TUdskDebitorlinieStateCO *u = CreateNew<TUdskDebitorlinieStateCO>();
        u->Setkundenavn(r->navn());
        // The print row carries the customer number as text, so it is converted here.
        u->Setkundenr(QString::number(r->kundeNr()));
        u->Setsaldo(r->saldo());
        u->SetprimoSaldo(r->primoSaldo());
        u->SetsaldoOMd(r->saldoOverEnMd());
        u->SetsaldoUMd(r->saldoUnderEnMd());
        result->Add(u);
    }
    return result;
}

void TFakturaUdskriftController::SummerDebitorliste(
    TUdskDebitorlisteStateCO *Hoved, const TKOVObjectList *Raekker, const TKundeOpfoelgningSoegeParamStateCO *Soeg)
{
    // Without a search the head's period is left as it was, while the sums are still set.
    if (Soeg) {
        Hoved->SetperiodeFra(Soeg->periodeFra());
        Hoved->SetperiodeTil(Soeg->periodeTil());
    }
    double ialt = 0;
    double primo = 0;
    double over = 0;
    double under = 0;
    const auto laeg = [](double &Sum, double Vaerdi) {
        // Adding the marker would ruin the sum, so it is skipped. Balances of 100, NullFloat and
        // 50 give 150; a column with empty values only, or no rows at all, gives 0 and not an
        // empty value.
        if (!UdskTom(Vaerdi))
            Sum += Vaerdi;
    };
    for (int i = 0; Raekker && i < Raekker->Count(); ++i) {
        const auto *r = static_cast<const TKundeOpfoelgningStateCO *>(Raekker->Objects(i));
        laeg(ialt, r->saldo());
        laeg(primo, r->primoSaldo());
        laeg(over, r->saldoOverEnMd());
        laeg(under, r->saldoUnderEnMd());
    }
    Hoved->Setialt(ialt);
    Hoved->SetprimoSaldo(primo);
    Hoved->SetialtOMd(over);
    Hoved->SetialtUMd(under);
}

// Builds the head from two independent reads, so a refusal of one still leaves the fields of the
// other filled. The object is returned even if both are refused, and then it is simply empty.
TUdskEjendomStateCO *TFakturaUdskriftController::FyldUdskEjendom()
{
    TSystemKlasse &system = FacadeCalls::System();
    const int kreds = system.aktuelKredsnr();
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    TUdskEjendomStateCO *ejendom = CreateNew<TUdskEjendomStateCO>();
    // A refused read leaves its part of the head empty.
    const auto laes = [](auto Kald) -> decltype(Kald()) {
        try {
            // Only EKOVSaveException counts as a refusal and becomes null; other exceptions pass
            // on to the caller. The declared return type lets nullptr stand for whichever pointer
            // type Kald gives.
            return MedGenforsoeg(Kald);
        } catch (const EKOVSaveException &) {
            return nullptr;
        }
    };
    if (TStamdataFasteDelStateCO *fast
        = laes([&] { return system.stamoplysningerFacade()->hentStamdataFasteDel(kreds, sysNr); })) {
        const auto frigiv = qScopeGuard([fast] { TKOVForretningsKlasse::Free(fast); });
        // The property number comes from the current member and not from the data just read, and
        // is 0 when there is no current member.
        ejendom->Setejendomsnr(system.aktueltMedlem() ? system.aktueltMedlem()->ejendomsNummer() : 0);
        ejendom->Setnavn(fast->navn());
        ejendom->Setadresse(fast->gade() + QLatin1Char(' ') + fast->gadeNr());
        ejendom->Setpostnr(fast->postNr());
        ejendom->Setbynavn(fast->byNavn());
        ejendom->Setlandsbynavn(fast->landsByNavn());
    }
    if (TStamdataEjendomsoplysningerStateCO *oplysninger = laes([&] {
            return system.stamoplysningerFacade()->hentStamdataEjendomsoplysninger(
                kreds, sysNr, system.opgaveValgTildato());
        })) {
        const auto frigiv = qScopeGuard([oplysninger] { TKOVForretningsKlasse::Free(oplysninger); });
        ejendom->Settelefonnr(oplysninger->telefonNr1());
        ejendom->Settelefonnr2(oplysninger->telefonNr2());
        ejendom->Setemailadresse(oplysninger->emailAdresse1());
        ejendom->Setcvrnr(oplysninger->seNrSted0() ? oplysninger->seNrSted0()->AsString() : QString());
        QString web;
        MedGenforsoeg([&] {
            system.stamoplysningerFacade()->readStringConfig(sysNr, QStringLiteral("STAMDATA_WEBADRESSE"), web);
        });
        ejendom->Setwebadresse(web);
    }
    return ejendom;
}

QString TFakturaUdskriftController::PdfFilnavn(const TBlanketStateCO *Blanket)
{
    // Invoice number 1234 gives "fak1234.pdf" and order number 56 gives "ord56.pdf". A quote is
    // named by its date as an integer, or 0 without a date.
    switch (Blanket->blanketType()) {
    case kUdskFaktura:
        return QStringLiteral("fak%1.pdf").arg(Blanket->fakturaNr());
    case kUdskOrdre:
        return QStringLiteral("ord%1.pdf").arg(Blanket->ordreNummer());
    case kUdskTilbud:
        return QStringLiteral("tilb-%1.pdf").arg(Blanket->fakturaDato() ? Blanket->fakturaDato()->AsInteger() : 0);
    case kUdskKreditnota:
        return QStringLiteral("Kred%1.pdf").arg(Blanket->fakturaNr());
    default:
        // The bare extension means "no name of its own". UdskrivBlanket compares with this very
        // text, so the two must change together.
        return QStringLiteral(".pdf");
    }
}

bool TFontController::FontExist(const QString &Navn)
{
    // The comparison is case-sensitive and on the whole name.
    return QFontDatabase::families().contains(Navn);
}

void TFontController::LoadFont(const QString &Sti)
{
    // Qt answers -1 when the file cannot be loaded as a font.
    if (QFontDatabase::addApplicationFont(Sti) < 0)
        throw Exception(QStringLiteral("TFontController.FontExist: Problemer mht. load af font: ") + Sti);
}

void TFontController::LoadQ27OCRFont()
{
    // The file beside the program goes before the installed face. A file that exists but cannot be
    // loaded raises in LoadFont, and the installed face is then not tried.
    const QString sti = QDir(QCoreApplication::applicationDirPath()).filePath(OCRFontFil);
    if (QFileInfo::exists(sti)) {
        LoadFont(sti);
        return;
    }
    if (FontExist(kSystemetsOcrB)) {
        // Makes Qt use the installed face wherever a template asks for OCRFontNavn, so the
        // templates need no change.
        QFont::insertSubstitution(OCRFontNavn, kSystemetsOcrB);
        return;
    }
    throw Exception(QStringLiteral("TFontController.UnLoadQ27OCRFont: OCRFont %1 ikke fundet.").arg(sti));
}

bool TFontController::OCRFontExists()
{
    return FontExist(OCRFontNavn) || QFont::substitutes(OCRFontNavn).contains(kSystemetsOcrB, Qt::CaseInsensitive);
}
