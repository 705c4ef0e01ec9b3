#pragma once

// Entry operations of the module dialogs that screens of many modules open: the payment types
// (choose one and hand it back), the notes of an account, the result per production branch, the VAT
// statement, and the pickers of the chart of accounts, production branches, VAT rates and places. Each
// entry makes its dialog (refused with EIngenAdgang for a user without access to the dialog's class),
// prepares it, shows it modally and frees it, on every path.
//
// The dialogs belong to their modules; each registers how it is made (RegistrerModulDialog) and
// implements the interface below that the entry uses, or registers its picker's functions.
//
// The same registry holds the services that a module offers the screens below it, one per type (Tjeneste,
// RegistrerTjeneste below): this is how a screen reaches a screen or a service above its own module.

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <typeindex>
#include <utility>

#include <QChar>
#include <QString>

#include "controls/Q27Dialog.h"

class QWidget;
class TKOVDate;
class TKOVForretningsKlasse;
class TQ27KontoNr;
class TfmErrorPanel;
class TfrmQ27;

// The payment-types dialog ("Betalingsarter").
class IBetalingsarterDialog
{
public:
    virtual ~IBetalingsarterDialog() = default;
    // Owner is the calling form or frame; VaelgTilladt False disables the transfer; Tilstand 3 lets
    // the account numbers of the list be edited.
    virtual void Initialiser(QWidget *Owner, bool VaelgTilladt, quint8 Tilstand) = 0;
    // True when the dialog was closed by transferring a valid choice.
    virtual bool Overfoert() const = 0;
    virtual void ValgtKode(QString &Kode) = 0;
    // After a transfer: a new number object (no owner, the caller frees it) holding the account of the
    // current payment type, or null when no payment type the property takes or owns is current.
    virtual TQ27KontoNr *AktuelKonto() = 0;
};

// The notes dialog ("Notater").
class INotaterDialog
{
public:
    virtual ~INotaterDialog() = default;
    // Takes a reference of its own to Parametre (a TNotatKaldParametreCO); Left and Top -1 keep the
    // designed position.
    virtual void Initialiser(TKOVForretningsKlasse *Parametre, TfmErrorPanel *ErrorPanel, int Left, int Top) = 0;
};

// The dialog "Resultat produktionsgrene".
class IProdgreneResultatDialog
{
public:
    virtual ~IProdgreneResultatDialog() = default;
    // Presets the choices and loads the result from the server.
    virtual void Initialiser() = 0;
};

// The VAT statement dialog ("Moms opgørelse").
class IMomsOpgoerelseDialog
{
public:
    virtual ~IMomsOpgoerelseDialog() = default;
    // Loads the current property's returns from the server.
    virtual void Initialiser() = 0;
};

// The account data handed to callers that want more than the number.
struct TKontoplanRec
{
    QString tekst; // the account's tekstKontoplan
    int momsKode = 0; // 1 for VAT code "U", 2 for "I", 9 for "9", else 0
    int kodeSted = 0;
    QChar kodeVirkPrivat;
    int kodeProduktionsgren = 0;
};

// The class functions of the account picker "Kontoplan". Each shows the picker, owned by the main
// window, and frees it before it returns; cancelling gives null (and an empty text). Prefix is the
// start of an account number (blanks count for its length); a prefix that is not a number raises the
// conversion error before any dialog is shown.
class IKontoplanVaelger
{
public:
    virtual ~IKontoplanVaelger() = default;
    // The chosen account (a TKontoStateCO) with one reference taken: the caller releases it.
    virtual TKOVForretningsKlasse *VaelgKonto(const QString &Prefix, bool Overfoer) = 0;
    virtual TKOVForretningsKlasse *VaelgKontoMedTekst(const QString &Soegetekst, bool Overfoer) = 0;
    // A new number object (no owner) that the caller frees; Tekst is the account's text.
    virtual TQ27KontoNr *VaelgKontonummerOgTekst(const QString &Prefix, bool Overfoer, QString &Tekst) = 0;
    virtual TQ27KontoNr *VaelgKontonummer(const QString &Prefix, bool Overfoer) = 0;
    virtual TQ27KontoNr *VaelgKontonummerRec(const QString &Prefix, bool Overfoer, TKontoplanRec &Rec) = 0;
    virtual TQ27KontoNr *VaelgKontonummerMedTekst(const QString &Soegetekst, bool Overfoer, QString &Tekst) = 0;
    // As VaelgKontonummerRec, searching for the text; momsKode is always 0.
    virtual TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &Soegetekst, bool Overfoer, TKontoplanRec &Rec) = 0;
};

// "Produktionsgrene": the number of the branch transferred, or -1. Nummer is the branch number to open
// at ("0" for none), Niveau 'L', 'K' or 'E' (any other: the best available level); Aendret becomes
// True when branches were deleted in the dialog.
using TVaelgProduktionsgren = std::function<int(const QString &Nummer, QChar Niveau, bool Overfoer, bool &Aendret)>;
// "Momssats": True when a rate (a TMomsSatsStateCO, one reference taken, the caller releases it) was
// transferred into Sats; FokusKolonne 0 puts the cursor in "Forvalg", 1 in "Momskode".
using TVaelgMomssats
    = std::function<bool(QWidget *Owner, bool Overfoer, int FokusKolonne, TKOVForretningsKlasse *&Sats)>;
// "Steder": True when a place (a TStederStateCO, one reference taken) was transferred into Sted; Dato
// (may be null) limits the property's list to the places valid then, AlleSteder adds the line "Alle
// steder"; Aendret becomes True when places were deleted.
using TVaelgSted = std::function<bool(QWidget *Owner, const TKOVDate *Dato, bool Overfoer, bool AlleSteder,
    QChar Niveau, TKOVForretningsKlasse *&Sted, bool &Aendret)>;

// A service of a module above: a type T that derives from TModulTjeneste<signature> names it where its
// callers can see it, the module that offers it registers its function at start-up
// (RegistrerTjeneste<T>), and the callers find it through Tjeneste<T>(), empty until then.
template<class Signatur>
struct TModulTjeneste
{
    using TFunktion = std::function<Signatur>;
};

enum class TModulDialog {
    Betalingsarter,
    Notater,
    ProdgreneResultat,
    Kontoplan,
    Produktionsgrene,
    Momssatser,
    Steder,
    MomsOpgoerelse
};

class TModulDialoger
{
public:
    // Makes the dialog with its owner; raises what the dialog's access check raises.
    using TFabrik = std::function<TfrmQ27Dialog *(QWidget *Owner)>;

    // The module of each dialog registers it at start; a null factory removes the registration.
    static void RegistrerModulDialog(TModulDialog Dialog, TFabrik Fabrik);
    // The factory of dialog class F, made through TfrmQ27Dialog::Create (with its access check).
    template<class F>
    static void RegistrerModulDialog(TModulDialog Dialog)
    {
        RegistrerModulDialog(Dialog, [](QWidget *Owner) -> TfrmQ27Dialog * { return TfrmQ27Dialog::Create<F>(Owner); });
    }
    // The pickers register their functions (null forgets them); the chart-of-accounts picker keeps the
    // object it is given until it is replaced (and no saved TRegistreringer holds it).
    static void RegistrerKontoplanVaelger(std::unique_ptr<IKontoplanVaelger> Vaelger);
    static void RegistrerProduktionsgrenVaelger(TVaelgProduktionsgren Vaelger);
    static void RegistrerMomssatsVaelger(TVaelgMomssats Vaelger);
    static void RegistrerStedVaelger(TVaelgSted Vaelger);
    // Whether the dialog or picker is registered: commands that need it stay disabled until it is.
    static bool ErRegistreret(TModulDialog Dialog);

    // Every registration as it stands, to be put back with Gendan: a test that registers dialogs or
    // pickers of its own leaves them as it found them.
    struct TRegistreringer
    {
        std::map<TModulDialog, TFabrik> Dialoger;
        std::shared_ptr<IKontoplanVaelger> Kontoplan;
        TVaelgProduktionsgren Produktionsgren;
        TVaelgMomssats Momssats;
        TVaelgSted Sted;
    };
    static TRegistreringer Registreringer();
    static void Gendan(const TRegistreringer &Registreringer);

    // Shows the payment types. True when a choice was transferred; Kode then holds it (the number of
    // the payment type, or a one-letter code), otherwise Kode is left as it was.
    static bool VaelgBetalingsart(QWidget *Owner, bool VaelgTilladt, QString &Kode);
    // The payment types in Tilstand: the account of the payment type transferred (a new number object
    // that the caller frees), or null.
    static TQ27KontoNr *VaelgBetalingsartKonto(QWidget *Owner, bool VaelgTilladt, quint8 Tilstand);
    // The registered pickers; each raises EKOVFrameworkError when its picker is not registered.
    static IKontoplanVaelger &Kontoplan();
    static int VaelgProduktionsgren(const QString &Nummer, QChar Niveau, bool Overfoer, bool &Aendret);
    static bool VaelgMomssats(QWidget *Owner, bool Overfoer, int FokusKolonne, TKOVForretningsKlasse *&Sats);
    static bool VaelgSted(QWidget *Owner, const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau,
        TKOVForretningsKlasse *&Sted, bool &Aendret);
    // As VaelgMomssats and VaelgSted for callers that want only the code of the choice (the rate's
    // momsKode, the place's kodeSted); the chosen object is released here.
    static bool VaelgMomsKode(QWidget *Owner, bool Overfoer, int FokusKolonne, int &MomsKode);
    static bool VaelgStedKode(QWidget *Owner, const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau,
        int &KodeSted, bool &Aendret);
    // Shows the notes for the call parameters; the caller releases its own reference afterwards.
    static void VisNotater(
        QWidget *Owner, TKOVForretningsKlasse *Parametre, TfmErrorPanel *ErrorPanel, int Left, int Top);
    static void VisProdgreneResultat(TfrmQ27 *Owner);
    // The VAT statement of the current property, shown modally.
    static void VisMomsOpgoerelse(QWidget *Owner);

    // The place of service T, made empty on first use; it stays where it is, so a reference to it stays
    // good while the service is registered anew.
    template<class T>
    static typename T::TFunktion &TjenestePlads()
    {
        using TPladsAf = TTjenestePladsAf<typename T::TFunktion>;
        TTjenestePlads *plads = FindTjenestePlads(typeid(T));
        if (!plads)
            plads = TilfoejTjenestePlads(typeid(T), std::make_unique<TPladsAf>());
        return static_cast<TPladsAf *>(plads)->Funktion;
    }

private:
    struct TTjenestePlads
    {
        virtual ~TTjenestePlads() = default;
    };
    template<class F>
    struct TTjenestePladsAf : TTjenestePlads
    {
        F Funktion;
    };
    static TTjenestePlads *FindTjenestePlads(std::type_index Type);
    static TTjenestePlads *TilfoejTjenestePlads(std::type_index Type, std::unique_ptr<TTjenestePlads> Plads);
    static std::map<std::type_index, std::unique_ptr<TTjenestePlads>> &TjenestePladser();
};

// The function of service T as its module registered it; empty when none has.
template<class T>
const typename T::TFunktion &Tjeneste()
{
    return TModulDialoger::TjenestePlads<T>();
}
// A module's start-up step offers service T (an empty function withdraws it); answers the function it replaces,
// for a test that puts it back.
template<class T>
typename T::TFunktion RegistrerTjeneste(typename T::TFunktion Funktion)
{
    return std::exchange(TModulDialoger::TjenestePlads<T>(), std::move(Funktion));
}

// Services Ts as they stand when this is made, registered again by Gendan: a test that registers fakes of
// several services leaves them as it found them.
template<class... Ts>
class TGemteTjenester
{
public:
    TGemteTjenester()
        : FGemt(Tjeneste<Ts>()...)
    { }
    void Gendan() const { GendanHver(std::index_sequence_for<Ts...>()); }

private:
    template<std::size_t... I>
    void GendanHver(std::index_sequence<I...>) const
    {
        (RegistrerTjeneste<Ts>(std::get<I>(FGemt)), ...);
    }

    std::tuple<typename Ts::TFunktion...> FGemt;
};
