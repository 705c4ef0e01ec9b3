#pragma once

// Declares TSupplOplArbejdsblok and its blocks TSOArbejdsblok01 to TSOArbejdsblok08 and
// TSOArbejdsblokEenCol: which columns of a supplementary-information frame show (bit i of the mask for
// grid column i), how many items make a line, and how wide the grid wants to be.

#include <memory>

class TSOBatchStrategy;
class TSupplerendeOplysningerParamStateCO;
class TfmSupplerendeOplysninger;

class TSupplOplArbejdsblok
{
public:
    static constexpr int MindsteBredde = 620;
    static constexpr int StoersteBredde = 1014;

    virtual ~TSupplOplArbejdsblok() = default;
    TSupplOplArbejdsblok(const TSupplOplArbejdsblok &) = delete;
    TSupplOplArbejdsblok &operator=(const TSupplOplArbejdsblok &) = delete;

    // The block of the parameters' designation; null for a designation without a view.
    static std::unique_ptr<TSupplOplArbejdsblok> ForDialogbetegnelse(const TSupplerendeOplysningerParamStateCO *Param);

    // Keeps the frame and shows the block's columns.
    virtual void udfyld(TfmSupplerendeOplysninger *Frame);
    // The sum of the visible columns' widths, within 620 and 1014.
    virtual int bredde() const;
    // A new strategy for the frame, the caller's.
    virtual std::unique_ptr<TSOBatchStrategy> batchStrategi() const;
    virtual unsigned kolonneMaske() const { return FMaske; }
    virtual void visKolonner();
    // Only items of place 0 and production branch 0.
    virtual bool stedOgPgrenKunNul() const { return FKunNul; }

    TfmSupplerendeOplysninger *frame() const { return FFrame; }

protected:
    TSupplOplArbejdsblok(unsigned Maske, int Antal, bool KunNul)
        : FMaske(Maske)
        , FAntal(Antal)
        , FKunNul(KunNul)
    { }

private:
    TfmSupplerendeOplysninger *FFrame = nullptr;
    unsigned FMaske;
    int FAntal;
    bool FKunNul;
};

class TSOArbejdsblok01 : public TSupplOplArbejdsblok
{
public:
    TSOArbejdsblok01()
        : TSupplOplArbejdsblok(310, 1, false)
    { }
};

class TSOArbejdsblok02 : public TSupplOplArbejdsblok
{
public:
    TSOArbejdsblok02()
        : TSupplOplArbejdsblok(546, 2, false)
    { }
};

class TSOArbejdsblok03 : public TSupplOplArbejdsblok
{
public:
    TSOArbejdsblok03()
        : TSupplOplArbejdsblok(290, 1, true)
    { }
};

class TSOArbejdsblok04 : public TSupplOplArbejdsblok
{
public:
    TSOArbejdsblok04()
        : TSupplOplArbejdsblok(294, 1, false)
    { }
};

// The statement pictures' block: tekst, referenceNummer, sted, produktionsGren, oplysning01, datoKode.
class TSOArbejdsblok05 : public TSupplOplArbejdsblok
{
public:
    TSOArbejdsblok05()
        : TSupplOplArbejdsblok(318, 1, false)
    { }
};

class TSOArbejdsblok06 : public TSupplOplArbejdsblok
{
public:
    TSOArbejdsblok06()
        : TSupplOplArbejdsblok(1048098, 12, true)
    { }
};

class TSOArbejdsblok08 : public TSupplOplArbejdsblok
{
public:
    TSOArbejdsblok08()
        : TSupplOplArbejdsblok(3146231, 1, false)
    { }

    int bredde() const override { return 1220; }
};

// The customer-segment grid of the master data: one item a line, only its text and its value.
class TSOArbejdsblokEenCol : public TSupplOplArbejdsblok
{
public:
    TSOArbejdsblokEenCol()
        : TSupplOplArbejdsblok(34, 1, false)
    { }
};
