/*
 * Ties each picture code to a type of its own, whose meta-object carries the code under
 * "BilledKode" and an invokable constructor, so that Qt's meta-object system can read the one and
 * call the other. Behaviour comes from the template a class derives from. A class is written out
 * by hand where it has a constructor body, an override or actions of its own, and otherwise comes
 * from the macro. The catalogue reaches the classes through its entries, so the order of the
 * classes here has no bearing on the menu.
 */
#pragma once

// Declares the account-line statement pictures, one class per picture code on its template, and
// TBilledKatalog, the catalogue that registers them with the picture registry in catalogue order with their
// menu captions and gives each its window caption and help title.

#include <span>

#include <QString>

#include "controls/Q27Form.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseSkabelon5.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseSkabeloner.h"

// One picture of the catalogue. An empty window caption is the menu caption without "&"; an empty help
// title is "Hjælp til " followed by the window caption.
struct TBilledKatalogPost
{
    // A function that returns the class, not the class itself: the entry holds only an address,
    // and the class value is fetched when the function is called.
    TfrmQ27Class (*Klasse)();
    // The "&" marks the access key of the menu item and is part of the stored text, so it has to
    // be removed before the text is compared with a window caption.
    const char *MenuCaption;
    // Like the other texts of the entry this is a bare pointer without an owner, so it must point
    // at text that outlives the entry, as a string literal does.
    const char *Vinduestitel;
    const char *HjaelpTitel;
};

// Has static members only and is used without an instance. Poster returns a span, which is a view
// of the entries and not a copy of them.
class TBilledKatalog
{
public:
    // The pictures in catalogue order.
    static std::span<const TBilledKatalogPost> Poster();
    // The entry of a picture class; null for a class outside the catalogue.
    static const TBilledKatalogPost *Find(TfrmQ27Class Klasse);
    // With the menu caption "&Aktier" and an empty window caption the result is "Aktier".
    static QString Vinduestitel(const TBilledKatalogPost &Post);
    // Builds on the window caption, not on the menu caption: an entry whose window caption comes
    // out as "Aktier" and whose help title is empty gives "Hjælp til Aktier".
    static QString HjaelpTitel(const TBilledKatalogPost &Post);
    // Registers every picture with the picture registry, in catalogue order, and the access levels of the
    // pictures and templates that have their own.
    static void Registrer();
};

// A picture that adds nothing to its template but its code.
#define Q27_OPGOERELSESBILLEDE(Klasse, Skabelon, Kode)                                                                 \
    class Klasse : public Skabelon                                                                                     \
    {                                                                                                                  \
        Q_OBJECT                                                                                                       \
        Q_CLASSINFO("BilledKode", Kode)                                                                                \
                                                                                                                       \
    public:                                                                                                            \
        Q_INVOKABLE explicit Klasse(QWidget *Owner = nullptr)                                                          \
            : Skabelon(Owner)                                                                                          \
        { }                                                                                                            \
    }

// Banks: the base orders on the primary grid, the control outcomes and the linked accounts.
class TfrmIndlaan : public TfrmSkabelon1
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    // Defined out of line, which the macro does not allow for. A class written by hand must state
    // its own class info too: Qt looks a name up in the class first and then in its bases, so
    // without it the picture would have no code of its own.
    Q_INVOKABLE explicit TfrmIndlaan(QWidget *Owner = nullptr);
};

// Expands to a class derived from TfrmSkabelon1 with the class info "FT" and a constructor that
// only passes Owner on. The macro ends at the closing brace of the class, so the semicolon here is
// the one that completes the declaration.
Q27_OPGOERELSESBILLEDE(TfrmTilgodehavender, TfrmSkabelon1, "FT");
Q27_OPGOERELSESBILLEDE(TfrmAndenGaeld, TfrmSkabelon1, "FG");
Q27_OPGOERELSESBILLEDE(TfrmVaregaeld, TfrmSkabelon1, "FV");
// The second argument alone decides what a picture inherits, so neighbours in the same code group
// may rest on different templates.
Q27_OPGOERELSESBILLEDE(TfrmAktier, TfrmSkabelon2, "FA");
Q27_OPGOERELSESBILLEDE(TfrmObligationer, TfrmSkabelon2, "FO");
Q27_OPGOERELSESBILLEDE(TfrmPantebreve, TfrmSkabelon2, "FB");
Q27_OPGOERELSESBILLEDE(TfrmFinanslaan, TfrmSkabelon2, "FF");
Q27_OPGOERELSESBILLEDE(TfrmPrioritetsgaald, TfrmSkabelon3, "FP");
Q27_OPGOERELSESBILLEDE(TfrmHenlaeggelser, TfrmSkabelon1, "FH");
Q27_OPGOERELSESBILLEDE(TfrmEgneProdukter, TfrmSkabelon4, "OE");
// Codes are two or three characters long, so code that handles them must not assume a fixed
// length. "IK1" and "IK2" are separate pictures that differ in nothing but the code.
Q27_OPGOERELSESBILLEDE(TfrmKoebAfEjendom, TfrmSkabelon5, "IK1");
Q27_OPGOERELSESBILLEDE(TfrmKoebAfEjendom2, TfrmSkabelon5, "IK2");
Q27_OPGOERELSESBILLEDE(TfrmSalgAfEjendom, TfrmSkabelon5, "IS1");
Q27_OPGOERELSESBILLEDE(TfrmSalgAfEjendom2, TfrmSkabelon5, "IS2");
Q27_OPGOERELSESBILLEDE(TfrmGrundforbedring, TfrmSkabelon5, "IG");
Q27_OPGOERELSESBILLEDE(TfrmBeboelse, TfrmSkabelon5, "IB");
Q27_OPGOERELSESBILLEDE(TfrmDriftsbygninger, TfrmSkabelon5, "ID");
Q27_OPGOERELSESBILLEDE(TfrmRettigheder, TfrmSkabelon5, "IR");
Q27_OPGOERELSESBILLEDE(TfrmInventar, TfrmSkabelon5, "II");
Q27_OPGOERELSESBILLEDE(TfrmAndenVirksomhed, TfrmSkabelon5, "IA");
Q27_OPGOERELSESBILLEDE(TfrmPrivatAndel, TfrmSkabelon4, "OP");
Q27_OPGOERELSESBILLEDE(TfrmDriftsmidler, TfrmSkabelon5, "IY");
// Rests on template 6, unlike the livestock pictures after it, which share template 7; a change to
// template 7 does not reach this one.
Q27_OPGOERELSESBILLEDE(TfrmBesaetningsNedskrivning, TfrmSkabelon6, "BN");
Q27_OPGOERELSESBILLEDE(TfrmBesaetningHeste, TfrmSkabelon7, "BH");
Q27_OPGOERELSESBILLEDE(TfrmBesaetningFaarOgGeder, TfrmSkabelon7, "BG");
Q27_OPGOERELSESBILLEDE(TfrmBesaetningSpecielle, TfrmSkabelon7, "BC");
Q27_OPGOERELSESBILLEDE(TfrmBesaetningKvaegSalg, TfrmSkabelon7, "BV");
Q27_OPGOERELSESBILLEDE(TfrmBesaetningSvin, TfrmSkabelon7, "BS");
Q27_OPGOERELSESBILLEDE(TfrmBesaetningKvaegStam, TfrmSkabelon7, "BK");
Q27_OPGOERELSESBILLEDE(TfrmBesaetningFjerkrae, TfrmSkabelon7, "BF");
Q27_OPGOERELSESBILLEDE(TfrmBesaetningPelsdyr, TfrmSkabelon7, "BP");
Q27_OPGOERELSESBILLEDE(TfrmPrioritetsgaeldAnden, TfrmSkabelon3, "NP");
// Derives from the template and not from TfrmIndlaan, so what the constructor of TfrmIndlaan sets
// up does not apply here.
Q27_OPGOERELSESBILLEDE(TfrmIndlaanAnden, TfrmSkabelon1, "NI");
Q27_OPGOERELSESBILLEDE(TfrmTilgodehavenderAnden, TfrmSkabelon1, "NT");
Q27_OPGOERELSESBILLEDE(TfrmPantebreveAnden, TfrmSkabelon2, "NV");
Q27_OPGOERELSESBILLEDE(TfrmBalanceAndenVirksomhed, TfrmSkabelon8, "NA");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkKorn, TfrmSkabelon9, "KK");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkKraftfoder, TfrmSkabelon9, "KT");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkFroe, TfrmSkabelon9, "KF");
// The code holds a letter outside ASCII. In UTF-8 it takes three bytes for two characters, so it
// must be decoded as UTF-8 and not as Latin-1 when it becomes a QString.
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkBaelgplanter, TfrmSkabelon9, "KÆ");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkRoer, TfrmSkabelon9, "KR");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkKartofler, TfrmSkabelon9, "KA");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkIndustriafgroeder, TfrmSkabelon9, "KI");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseGartneriafgroeder, TfrmSkabelon9, "KG");

// Roughage: quantity 2 first, and the opening quantities after the income.
class TfrmOpgoerelseMarkGrovfoder : public TfrmSkabelon9
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "KO")

public:
    // The changed column order belongs to this picture alone; the other pictures on template 9
    // keep the order of the template.
    Q_INVOKABLE explicit TfrmOpgoerelseMarkGrovfoder(QWidget *Owner = nullptr);
};

Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkEnergiNonfood, TfrmSkabelon9, "KE");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkGoedning, TfrmSkabelon9, "KØ");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkPlantevaern, TfrmSkabelon9, "KP");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkDiverse, TfrmSkabelon9, "KD");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMarkDiverseHusdyr, TfrmSkabelon9, "KH");
// The digit is part of the code: a search for "VA" as a whole code does not find this picture.
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtAndreErhverv, TfrmSkabelon9, "VA1");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtMaskinstation, TfrmSkabelon9, "VM");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtBortforpagtning, TfrmSkabelon9, "VB");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtVindmoelle, TfrmSkabelon9, "VV");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtSkov, TfrmSkabelon9, "VS");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtTilskud, TfrmSkabelon9, "VT");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtEnergi, TfrmSkabelon9, "VE");

// Wages per man: ordered by sub-account.
class TfrmOpgoerelseOevrigtLoenPrMand : public TfrmSkabelon9
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "VL")

public:
    Q_INVOKABLE explicit TfrmOpgoerelseOevrigtLoenPrMand(QWidget *Owner = nullptr);
    // Virtual, but a call from a constructor of the template would run the template's own version,
    // since the override is reachable only once the base class has been built.
    void RegistrerSorteringer() override;
};

Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtLoenDiverse, TfrmSkabelon9, "VR");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtForsikring, TfrmSkabelon9, "VF");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseOevrigtDiverse, TfrmSkabelon9, "VD");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseBeholdningAnden, TfrmSkabelon9, "NB");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseResultatAnden1, TfrmSkabelon5, "N1");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseResultatAnden2, TfrmSkabelon5, "N2");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseResultatAnden3, TfrmSkabelon5, "N3");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning1, TfrmSkabelon5, "M1");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning2, TfrmSkabelon5, "M2");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning3, TfrmSkabelon5, "M3");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning4, TfrmSkabelon5, "M4");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning5, TfrmSkabelon5, "M5");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning6, TfrmSkabelon5, "M6");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning7, TfrmSkabelon5, "M7");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning8, TfrmSkabelon5, "M8");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning9, TfrmSkabelon5, "M9");
// The series runs from M1 to M9 and ends with M0, ten pictures in all, so sorting by code would
// put the last one first.
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMellemregning0, TfrmSkabelon5, "M0");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseErhvervsindtaegter, TfrmSkabelon12, "LE");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelsePension, TfrmSkabelon12, "LL");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseSommerhuse, TfrmSkabelon12, "LB");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseAndenKapitalindkomst, TfrmSkabelon12, "LA");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseFradragPersonligIndkomst, TfrmSkabelon12, "LI");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseFradragKapitalIndkomst, TfrmSkabelon12, "LK");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseFradragLigningsmaessige, TfrmSkabelon12, "LÆ");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelsePrivatforbrug, TfrmSkabelon12, "LP");

// Taxes: per business and person.
class TfrmOpgoerelseSkatter : public TfrmSkabelon5
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "LS")

public:
    // Built on template 5, while the other pictures with an L code around it use template 12; a
    // change to template 12 therefore leaves the taxes untouched.
    Q_INVOKABLE explicit TfrmOpgoerelseSkatter(QWidget *Owner = nullptr);
    void RegistrerSorteringer() override;
};

Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseFormue, TfrmSkabelon12, "LF");

// The two depreciation totals: a new line is a tax or an operating line.
class TfrmOpgoerelseAfskrivningSamletSkat : public TfrmSkabelon13
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "ASS")

public:
    Q_INVOKABLE explicit TfrmOpgoerelseAfskrivningSamletSkat(QWidget *Owner = nullptr);
    // Receives the new line by pointer and marks it in place, which is the one behaviour that sets
    // this picture apart from template 13.
    void InitierNyLinie(TOpgoerelseStateCO *Linie) override;
};

// The operating counterpart of the tax total above. The two classes are siblings and share code
// only through template 13, so a change to one has to be repeated in the other where both need it.
class TfrmOpgoerelseAfskrivningSamletDrift : public TfrmSkabelon13
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "ASD")

public:
    Q_INVOKABLE explicit TfrmOpgoerelseAfskrivningSamletDrift(QWidget *Owner = nullptr);
    void InitierNyLinie(TOpgoerelseStateCO *Linie) override;
};

// The two depreciation overviews: a change waits for the recalculation to be confirmed.
class TfrmOpgoerelseAfskrivningerOversigtDrift : public TfrmSkabelon10Drift
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "AOD")

public:
    Q_INVOKABLE explicit TfrmOpgoerelseAfskrivningerOversigtDrift(QWidget *Owner = nullptr);
    // A constant answer that depends on no state, so the confirmation applies to every change made
    // in this picture.
    bool BekraeftBeregningFoerRet() const override { return true; }
};

class TfrmOpgoerelseAfskrivningerOversigtSkat : public TfrmSkabelon10Skat
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "AOS")

public:
    // Uses the tax variant of template 10, where the operating overview uses the Drift variant;
    // the answer about confirmation is given in both classes.
    Q_INVOKABLE explicit TfrmOpgoerelseAfskrivningerOversigtSkat(QWidget *Owner = nullptr);
    bool BekraeftBeregningFoerRet() const override { return true; }
};

Q27_OPGOERELSESBILLEDE(TfrmBlandetBenyttedeDriftsmidler, TfrmSkabelon14, "TB");

// Property value: the public valuations of the line's BBR number.
class TfrmEjendomsvaerdi : public TfrmSkabelon15
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "EJ")

public:
    Q_INVOKABLE explicit TfrmEjendomsvaerdi(QWidget *Owner = nullptr);
    void RegistrerSorteringer() override;
    // Overridden because the two actions below belong to this class and are unknown to the
    // template.
    void UpdateControlStates() override;

    // The same command has one action for the menu and one for the popup menu, so a change of
    // state has to be made to both. Both are null until they have been created.
    QAction *mniVurderingsoplysninger = nullptr;
    QAction *pmVurderingsoplysninger = nullptr;

private:
    // An ordinary private method, neither a slot nor invokable, so it can be connected by member
    // pointer or lambda from within the class but not by name.
    void VisVurderingsoplysninger();
};

Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseMaterielleAktiver, TfrmSkabelon1, "LM");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseTvaergaaendeKontrol, TfrmSkabelon5, "GT");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseKapitalAfkastGrundlag, TfrmSkabelon18, "DA");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseIndskudskontoVedStart, TfrmSkabelon18, "DI");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseISMellemregning, TfrmSkabelon16, "SM");

// Partnership distribution: the primary grid ordered by the whole account key.
class TfrmOpgoerelseISMellemregningFordeling : public TfrmSkabelon17
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "ZM")

public:
    Q_INVOKABLE explicit TfrmOpgoerelseISMellemregningFordeling(QWidget *Owner = nullptr);
    // Replaces the ordering of template 17 for this picture only; TfrmOpgoerelseISMellemregning is
    // on template 16 and is not affected.
    void RegistrerSorteringer() override;
};

Q27_OPGOERELSESBILLEDE(TfrmSelskabsKapital, TfrmSkabelon1, "FS");
Q27_OPGOERELSESBILLEDE(TfrmFinansielleReguleringer, TfrmSkabelon3, "FR");
Q27_OPGOERELSESBILLEDE(TfrmFinansielleReguleringerAnden, TfrmSkabelon3, "NR");
Q27_OPGOERELSESBILLEDE(TfrmImmaterielleAktiver, TfrmSkabelon2, "FM");
Q27_OPGOERELSESBILLEDE(TfrmIndkomstDispSelskaber, TfrmSkabelon1, "LD");
Q27_OPGOERELSESBILLEDE(TfrmDriftsFonde, TfrmSkabelon2, "FD");
// N4 to N7 continue N1 to N3 on the same template. N8 stands apart as a written-out class because
// it overrides the ordering.
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseResultatAnden4, TfrmSkabelon5, "N4");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseResultatAnden5, TfrmSkabelon5, "N5");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseResultatAnden6, TfrmSkabelon5, "N6");
Q27_OPGOERELSESBILLEDE(TfrmOpgoerelseResultatAnden7, TfrmSkabelon5, "N7");

// Other business 8, per sub-account: ordered by sub-account and interval.
class TfrmOpgoerelseResultatAnden8 : public TfrmSkabelon5
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "N8")

public:
    Q_INVOKABLE explicit TfrmOpgoerelseResultatAnden8(QWidget *Owner = nullptr);
    void RegistrerSorteringer() override;
};

// Deferred tax: the linked accounts with their opening and closing amounts; a new line is an operating line.
class TFrmUdskudtSkat : public TFrmSkabelon19
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "LU")

public:
    // This class and its template are spelt with a capital F, "TFrm", unlike most names here; C++
    // tells the two spellings apart.
    Q_INVOKABLE explicit TFrmUdskudtSkat(QWidget *Owner = nullptr);
    void InitierNyLinie(TOpgoerelseStateCO *Linie) override;
};

// Equity: the supplementary information first, and the partnership distribution under "Stamdata".
class TFrmEgenkapital : public TfrmSkabelon1
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FE")

public:
    Q_INVOKABLE explicit TFrmEgenkapital(QWidget *Owner = nullptr);
    // A tab is identified by its radio button here, so the picture chooses its opening tab by
    // returning the button of that tab.
    QRadioButton *StandardFane() override;
    void UpdateControlStates() override;

    // Null until the action has been created; it belongs to this class, which is why the class has
    // its own UpdateControlStates.
    QAction *mniISfordeling = nullptr;
};
