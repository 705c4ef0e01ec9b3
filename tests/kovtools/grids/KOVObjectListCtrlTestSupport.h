#pragma once

// Declares TGKonto, TGPost, TGLogiskPost, TTestListGrid and KOVObjectListCtrlFixture.
//
// A small cash book for the business-object grid tests: entries (TGPost) with a text, an amount, a
// count, a posted flag, a date, a memo and an account (TGKonto); a grid that records the cells it
// paints; and a shown window with a controller of entries (and an edit session for editing).

#include <memory>
#include <vector>

#include "GridTestSupport.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVTestClasses.h"

// Texts in failure messages.
inline void PrintTo(const QString &Text, std::ostream *Stream)
{
    *Stream << '"' << Text.toStdString() << '"';
}

class TGKonto : public TKOVForretningsKlasse
{
    KOV_CLASS(TGKonto, TKOVForretningsKlasse)

public:
    int Nummer() const { return FNummer; }
    void SetNummer(int V) { SetField(QStringLiteral("Nummer"), FNummer, V); }
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    // The account's entries (a list property, for the grid's field actions).
    TKOVObjectList *Poster() const { return FPoster.get(); }

protected:
    ~TGKonto() override = default;

private:
    int FNummer = 0;
    QString FNavn;
    std::unique_ptr<TKOVObjectList> FPoster = std::make_unique<TKOVObjectList>();
};

class TGPost : public TKOVForretningsKlasse
{
    KOV_CLASS(TGPost, TKOVForretningsKlasse)

public:
    QString Tekst() const { return FTekst; }
    void SetTekst(const QString &V) { SetField(QStringLiteral("Tekst"), FTekst, V); }
    double Beloeb() const { return FBeloeb; }
    void SetBeloeb(double V) { SetField(QStringLiteral("Beloeb"), FBeloeb, V); }
    int Antal() const { return FAntal; }
    void SetAntal(int V) { SetField(QStringLiteral("Antal"), FAntal, V); }
    bool Bogfoert() const { return FBogfoert; }
    void SetBogfoert(bool V) { SetField(QStringLiteral("Bogfoert"), FBogfoert, V); }
    QString Note() const { return FNote; }
    void SetNote(const QString &V) { SetField(QStringLiteral("Note"), FNote, V); }
    TKOVDate *Dato() const { return FDato.get(); }
    void SetDato(TKOVDate *V) { FDato->Assign(V); }
    // The entry holds a reference to its account.
    TGKonto *Konto() const { return FKonto; }
    void SetKonto(TGKonto *V)
    {
        if (V == FKonto)
            return;
        OnPreSetProperty(QStringLiteral("Konto"));
        if (V)
            V->IncRefCount();
        TGKonto *old = FKonto;
        FKonto = V;
        Free(old);
        OnPostSetProperty(QStringLiteral("Konto"));
    }

    // Reading any property fails as a partial load whose completion failed.
    bool Broken = false;
    QVariant GetPropertyByName(const QString &Name) override;
    bool ReadsPropertiesAsDeclared() const override { return !Broken; }
    // A negative count is refused (error 301).
    bool ValidateProperty(const QString &Name) override;

protected:
    ~TGPost() override { Free(FKonto); }

private:
    QString FTekst;
    double FBeloeb = 0;
    int FAntal = 0;
    bool FBogfoert = false;
    QString FNote;
    std::unique_ptr<TKOVDate> FDato = std::make_unique<TKOVDate>(this, QStringLiteral("Dato"));
    TGKonto *FKonto = nullptr;
};

// Entries deleted logically: they stay until the session commits.
class TGLogiskPost : public TGPost
{
    KOV_CLASS(TGLogiskPost, TGPost)

public:
    static bool SupportsLogicalDelete(const TKOVClass *) { return true; }

protected:
    ~TGLogiskPost() override = default;
};

struct TPaintedCell
{
    int Col;
    int Row;
    QString Text;
};

class TTestListGrid : public TKOVObjectListCtrl
{
public:
    using TKOVObjectListCtrl::TKOVObjectListCtrl;

    std::vector<TPaintedCell> Painted;

    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override
    {
        Painted.push_back(TPaintedCell{ACol, ARow, Cells(ACol, ARow)});
        TKOVObjectListCtrl::DrawCell(ACol, ARow, ARect, AState);
    }

    const std::vector<TPaintedCell> &PaintAll()
    {
        Painted.clear();
        viewport()->repaint();
        return Painted;
    }
};

class KOVObjectListCtrlFixture : public TGridFixtureOf<TTestListGrid>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A column at the end of the grid's design.
    TObjectColumn *AddColumn(const QString &Title, const QString &Property, TColumnType Type = tyAutomatic);
    // Finishes the design and binds the grid to a controller of Class.
    void Bind(const QString &Class = QStringLiteral("TGPost"));
    // Binds, gives the controller an edit session and makes the grid editable.
    void BindEditable();
    template<class T = TGPost>
    T *NewPost(const QString &Tekst, double Beloeb = 0, int Antal = 0)
    {
        auto *post = CreateNew<T>();
        FOwned.push_back(post);
        post->SetTekst(Tekst);
        post->SetBeloeb(Beloeb);
        post->SetAntal(Antal);
        return post;
    }
    TGKonto *NewKonto(int Nummer, const QString &Navn);
    // Shows the objects (the grid takes its own references).
    void ShowObjects(const std::vector<TKOVForretningsKlasse *> &Objects);
    // The texts of one grid column over the data rows.
    QStringList ColumnTexts(int GridCol) const;
    // The Tekst of the entry on each data row.
    QStringList RowTexts() const;
    static int Refs(const TKOVForretningsKlasse *Obj);
    static int Views(const TKOVForretningsKlasse *Obj);

    TTestSystemScope FSystem;
    TKOVObjectController *FController = nullptr;
    TKOVEditSession *FSession = nullptr;
    std::vector<TKOVForretningsKlasse *> FOwned;
};
