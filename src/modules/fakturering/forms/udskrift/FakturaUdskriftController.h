#pragma once

// The output of the invoicing's printouts through the user's print templates: one form (invoice, credit
// note, draft, quote, order, or an invoice with its giro slip) as print, preview or PDF file, and the item
// list, customer list, debtor list and account statement. It finds the template of the printout, fetches
// or builds the print data and hands both to the print-template controller, which prints. Declares
// TFakturaUdskriftController and TFontController.
//
// It stands with the invoicing's screens, as the printouts module's facade and print data stand above the
// invoicing's ground.

#include <QString>
#include <QStringList>

class TBlanketStateCO;
class TfmErrorPanel;
class TKOVObjectList;
class TKundeOpfoelgningSoegeParamStateCO;
class TKundeOpfoelgningStateCO;
class TKundeSoegeParamStateCO;
class TUdskDebitorlisteStateCO;
class TUdskEjendomStateCO;
class TUdskriftSkabelonStateCO;

// The print types the master data name a template for.
inline const QString UdskTypeKundeliste = QStringLiteral("UDSKTYPE_KUNDELISTE");
inline const QString UdskTypeVareliste = QStringLiteral("UDSKTYPE_VARELISTE");
inline const QString UdskTypeDebitorliste = QStringLiteral("UDSKTYPE_DEBITORLISTE");
inline const QString UdskTypeKontoudtog = QStringLiteral("UDSKTYPE_KONTOUDTOG");
inline const QString UdskTypeOrdre = QStringLiteral("UDSKTYPE_ORDRE");

class TFakturaUdskriftController
{
public:
    // No template for the printout.
    static constexpr int IngenSkabelon = 1630520;

    // Every output answers true when the print-template controller's output reported success; FejlKode
    // gets IngenSkabelon when no template is found and is otherwise left alone.
    static bool UdskrivBlanket(TBlanketStateCO *Blanket, int &FejlKode, bool Preview, bool PrintDialog, bool Pdf);
    // False without an error code when the form is not found.
    static bool UdskrivBlanketMedId(const QString &Id, int &FejlKode, bool Preview, bool PrintDialog);
    // Varer: TVareStateCO.
    static bool UdskrivVareliste(TKOVObjectList *Varer, int &FejlKode, bool Preview, bool PrintDialog);
    static bool UdskrivKundeliste(
        const QStringList &KundeIds, int &FejlKode, TKundeSoegeParamStateCO *Soeg, bool Preview, bool PrintDialog);
    // Raekker: TKundeOpfoelgningStateCO.
    static bool UdskrivDebitorliste(TKOVObjectList *Raekker, int &FejlKode, bool Preview,
        TKundeOpfoelgningSoegeParamStateCO *Soeg, bool PrintDialog);
    // The caller puts the row's customer number into the search first.
    static bool UdskrivKontoudtog(TKundeOpfoelgningStateCO *Raekke, int &FejlKode,
        TKundeOpfoelgningSoegeParamStateCO *Soeg, bool Preview, bool PrintDialog);

    // The template of Id when that names exactly one, else the one the member's invoicing master data name
    // for the print type (UdskType) or, without one, for the form's kind; with one reference for the
    // caller, null when there is none. The master data are read at most once.
    static TUdskriftSkabelonStateCO *FindSkabelon(
        const QString &Id, const QString &UdskType, const TBlanketStateCO *Blanket);

    // The print rows the client builds, each list new and the caller's: TUdskVareStateCO of the items
    // (TVareStateCO) and TUdskDebitorlinieStateCO of the follow-up rows (TKundeOpfoelgningStateCO).
    static TKOVObjectList *LavUdskVarer(const TKOVObjectList *Varer);
    static TKOVObjectList *LavUdskDebitorlinier(const TKOVObjectList *Raekker);
    // Fills the debtor list's head: the search's period and the sums of the rows, the empty values
    // left out.
    static void SummerDebitorliste(
        TUdskDebitorlisteStateCO *Hoved, const TKOVObjectList *Raekker, const TKundeOpfoelgningSoegeParamStateCO *Soeg);
    // The current member's property head from its master data, new and the caller's.
    static TUdskEjendomStateCO *FyldUdskEjendom();
    // The file name of a form's PDF, after its kind and number.
    static QString PdfFilnavn(const TBlanketStateCO *Blanket);
};

// What the invoicing's print commands tell in their error panel: "Udskrift sendt til printer..." and the
// like as information, the reason of a failed output as an error; the panel is cleared first.
void VisUdskriftInformation(TfmErrorPanel *Panel, const QString &Tekst);
void VisUdskriftFejl(TfmErrorPanel *Panel, const QString &Tekst);
inline const QString UdskriftSendt = QStringLiteral("Udskrift sendt til printer...");

// The OCR-B face of the giro slips.
class TFontController
{
public:
    // The face the giro templates name, and the file beside the program that gives it.
    static inline const QString OCRFontNavn = QStringLiteral("OCRBB12");
    static inline const QString OCRFontFil = QStringLiteral("OCRB-B12.TTF");

    // True when the font database holds exactly that family.
    static bool FontExist(const QString &Navn);
    // Adds the font file to this program's fonts; a file that gives no font raises.
    static void LoadFont(const QString &Sti);
    // The file beside the program; a missing file raises. Where the program has none the system's OCR-B
    // stands in for the face.
    static void LoadQ27OCRFont();
    static bool OCRFontExists();
};
