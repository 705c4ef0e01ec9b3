#pragma once

// Declares TSkabelonKolonner and TfrmSkabelonBillede, what the account-line templates of the statement
// pictures share: a template hands over the columns of its two account grids and the cursor's skipped
// columns, chooses its default tab, its supplementary work block and its sort orders; the picture's window
// caption and help title come from the picture catalogue.

#include <initializer_list>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "controls/Q27GridKolonner.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"

class QAction;
class QKeySequence;
class TQ27Grid;

// The columns of one account grid of a template: every grid begins with R, T, G, "Konto" and "Tekst" and
// ends with V, P, "St" and "Prod"; a template puts its own columns between "Tekst" and V.
struct TSkabelonKolonner
{
    // How the frame of the grid deviates from the primary grid's rule (R, T, "Konto", "Tekst", V, P, "St"
    // and "Prod" editable, G read-only).
    enum TRamme : unsigned {
        Standard = 0,
        UdenR = 1,
        RLaast = 2,
        RogGSpringes = 4,
        TekstLaast = 8,
        // V, P, "St" and "Prod".
        NoeglerLaast = 16,
        ProdLaast = 32,
        UdenProd = 64,
        // The linked-accounts grid: every column read-only, the check column titled "T".
        Tilknyttet = 128,
    };

    // A template's own column: title, property, digits and decimals; a text column has no digits.
    struct TMidte
    {
        const char *Titel;
        const char *Egenskab;
        int Cifre = 0;
        int Decimaler = 0;
        bool Redigerbar = false;
        bool Springes = false;
        TColumnType Type = tyNumeric;
    };

    TSkabelonKolonner() = default;
    TSkabelonKolonner(unsigned Ramme, std::initializer_list<TMidte> Midte);
    // A grid of its own columns only, in their order.
    static TSkabelonKolonner Egne(std::initializer_list<TMidte> Kolonner);

    static TMidte Tekst(const char *Titel, const char *Egenskab, bool Redigerbar = false);
    static TMidte Tegn(const char *Titel, const char *Egenskab, bool Redigerbar = false);

    std::vector<TQ27Kolonne> Kolonner;
    // The properties of the columns the cursor passes over.
    QStringList Springes;

private:
    void Tilfoej(const TMidte &Kolonne);
};

struct TBilledInfo;

class TfrmSkabelonBillede : public TfrmOpgorelseBillede
{
    Q_OBJECT

public:
    // Primaer: the primary grid's columns; Tilknyttet: the linked-accounts grid's, none keeping the
    // frame's own.
    TfrmSkabelonBillede(QWidget *Owner, const TSkabelonKolonner &Primaer, const TSkabelonKolonner &Tilknyttet);

    // The help title the class was registered with as a picture, else "Hjælp til " and the window caption.
    QString HjaelpTitel() const override;
    int BilledDele() const override;
    QRadioButton *FoersteAktiveFane() override;
    std::unique_ptr<TSupplOplArbejdsblok> SupplerendeArbejdsblok(bool Tilknyttet) const override;
    void RegistrerSorteringer() override;

    // What a template chooses.
    // The tab chosen when the picture opens, when it is enabled; null: the first enabled tab.
    virtual QRadioButton *StandardFane() { return nullptr; }
    // The work block of both supplementary tabs.
    virtual std::unique_ptr<TSupplOplArbejdsblok> Arbejdsblok() const;

    // The grid of a sortable grid number; null when the picture has none.
    TQ27Grid *SorterbartGrid(int Grid) const;
    // Registers an ascending sort order under Noegle for the grid; a field "<sted>" stands for the place of
    // that grid (kodeSted, sted, kontroludfald.kontonrSted).
    void RegistrerOrden(int Grid, int Noegle, const QStringList &Felter);
    // Key 0 = Felter and key 1 = the place followed by Felter, for each grid of the sorting set.
    void RegistrerOrdener(const QStringList &Felter);

protected:
    void Loaded() override;
    // A command of the template: an item at the end of Menu (mniVis or mniFunktioner) and a button of the
    // toolbar with the shortcut's label.
    QAction *TilfoejKommando(QMenu *Menu, const char *Navn, const QString &Tekst, const char *KnapNavn,
        const QString &KnapTekst, const QKeySequence &Genvej);
    // Hides a toolbar button.
    void SkjulKnap(const char *KnapNavn);

private:
    // The picture registration of this class under its code; null when another class (or none) has it.
    const TBilledInfo *Registrering() const;
};
