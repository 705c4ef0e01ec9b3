#pragma once

// Small helpers of the invoicing screens around the invoicing facade: the look-up of one customer of the
// current property by its number (which the customer import also uses), of its payment terms and methods and
// of its items.

#include <QString>
#include <QVariant>
#include <QtGlobal>

class TBetalBetingStateCO;
class TBlanketStateCO;
class TKOVDate;
class TIndbetalMaadeStateCO;
class TKOVObjectList;
class TKundeStateCO;
class TVareStateCO;

class TFakturaUtilController
{
public:
    // The current property's first customer with KundeNr (with SkipDefault the first that is not the
    // default customer), with one reference for the caller, who frees it; null when there is none. The
    // call is made once more after EReconnected; other failures reach the caller.
    static TKundeStateCO *HentKunde(bool SkipDefault, qint64 KundeNr);
    // The current property's first form that meets the search, with its lines and one reference for the
    // caller; null when there is none. Id a form's id (or empty); SidstOpdaterede and SidstBogfoerte 1 for
    // the form saved or posted last, -1 when not used. Contradictory arguments raise an Exception before
    // any call.
    static TBlanketStateCO *HentBlanket(const QString &Id, int SidstOpdaterede, int SidstBogfoerte);
    // The newest invoice with the number in the period.
    static TBlanketStateCO *HentBlanket(int FakturaNr, const TKOVDate *Fra, const TKOVDate *Til);
    static TBlanketStateCO *HentBlanketMedId(const QString &Id);
    static TBlanketStateCO *HentSidstBogfoerteBlanket();
    static TBlanketStateCO *HentSidstGemteBlanket();
    // The member's date of a new form: 0 the newest invoice's, 1 today's; any other stored value counts as 0.
    static int NyFakturaDatoValg();
    static void GemNyFakturaDatoValg(int Valg);
    // The property's payment terms (method) of the id, or with a blank id those of the member's setting
    // "AKT_BETALBETING" ("AKT_INDBETALMAADE"); with one reference for the caller, null when there is none.
    static TBetalBetingStateCO *HentBetalBeting(const QString &Id);
    static TIndbetalMaadeStateCO *HentIndbetalMaade(const QString &Id);
    // Sets the property of every object of the list by name.
    static void setValueForAllObjectsInList(TKOVObjectList *Liste, const QString &Egenskab, const QVariant &Vaerdi);
    // The current property's surcharge item (the setting "FAKTURA_TILLAEG_VARENR"): the item of exactly that
    // number, else the first the search gives, with one reference for the caller; null when none is set or
    // found.
    static TVareStateCO *HentTillaegVare();
    // The output of a form through its print template (preview, print, or with Pdf its PDF file); a
    // posted form that went to paper is marked printed on the server unless LadUdskrevetVaere says to leave
    // the mark alone. False without a form, and when nothing was output (FejlKode 1630520: no template).
    // Defined with the output of the forms (forms/FakturaUdskriftControllerOutput.cpp): it reaches the
    // printouts module, which stands above the invoicing's ground, so only the screens may call it.
    static bool UdskrivFaktura(TBlanketStateCO *Blanket, int &FejlKode, bool Preview, bool LadUdskrevetVaere, bool Pdf);
    // The same by the form's id, with its kind's code (2 invoice, 3 credit note: the kinds that are marked).
    static bool UdskrivFakturaMedId(
        const QString &Id, int &FejlKode, int BlanketTypeKode, bool Preview, bool PrintDialog, bool LadUdskrevetVaere);
    // Makes Vare the current property's surcharge item.
    static void GemTillaegVare(TVareStateCO *Vare);
    // The current property's items whose number begins with VareNr; with more than one, those of exactly that
    // number. A new list of references.
    static TKOVObjectList *FindVarer(const QString &VareNr);
};
