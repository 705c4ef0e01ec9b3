#pragma once

// Declares the account-line templates of the statement pictures other than template 5: TfrmSkabelon1 to
// TfrmSkabelon4, TfrmSkabelon6 to TfrmSkabelon9, TfrmSkabelon10Skat, TfrmSkabelon10Drift, TfrmSkabelon12 to
// TfrmSkabelon18 and TFrmSkabelon19. A template fixes its grids' columns, sorting set and sort orders,
// default tab, supplementary work block, cell-editing and new-line rules and its extra commands; it is
// never registered or opened by itself.

#include "modules/opgoerelse/forms/billeder/FSkabelonBillede.h"

class TKOVObjectList;

// Finances: opening, movements and closing amounts.
class TfrmSkabelon1 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon1(QWidget *Owner = nullptr);
    QRadioButton *StandardFane() override;
};

// Securities: number and price beside the amounts.
class TfrmSkabelon2 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon2(QWidget *Owner = nullptr);
    QRadioButton *StandardFane() override;
};

// Mortgage debt: quantity 1 beside the amounts.
class TfrmSkabelon3 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon3(QWidget *Owner = nullptr);
    QRadioButton *StandardFane() override;
};

// Own products and private shares: the transfers to private.
class TfrmSkabelon4 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon4(QWidget *Owner = nullptr);
    void EfterOpret() override;
};

// Livestock write-down: the difference amounts.
class TfrmSkabelon6 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon6(QWidget *Owner = nullptr);
    QRadioButton *StandardFane() override;
    std::unique_ptr<TSupplOplArbejdsblok> Arbejdsblok() const override;
    void UpdateControlStates() override;

    QAction *mniVisForskelsbeloeb = nullptr;

private:
    void VisForskelsbeloeb();
};

// Livestock: numbers, prices and income.
class TfrmSkabelon7 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon7(QWidget *Owner = nullptr);
    QRadioButton *StandardFane() override;
    std::unique_ptr<TSupplOplArbejdsblok> Arbejdsblok() const override;
    void PrimaerFeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt) override;
    void InitierNyLinie(TOpgoerelseStateCO *Linie) override;
};

// Balance taken over from a partnership.
class TfrmSkabelon8 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon8(QWidget *Owner = nullptr);
    QRadioButton *StandardFane() override;
};

// Crops, feed and other turnover: quantities, prices and income.
class TfrmSkabelon9 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon9(QWidget *Owner = nullptr);
    TOpgoerelsesBilledeFunktionerKlasse FunktionerKlasse() const override;
    // A picture with grids of its own.
    TfrmSkabelon9(QWidget *Owner, const TSkabelonKolonner &Primaer, const TSkabelonKolonner &Tilknyttet);
    QRadioButton *StandardFane() override;
    std::unique_ptr<TSupplOplArbejdsblok> Arbejdsblok() const override;
    void PrimaerFeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt) override;
    void InitierNyLinie(TOpgoerelseStateCO *Linie) override;
};

// What the two depreciation overviews share: the per-object depreciation dialog ("&Åben Specifikation") and the sums of
// the picture's lines.
class TfrmSkabelon10 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    TfrmSkabelon10(QWidget *Owner, const TSkabelonKolonner &Primaer, const TSkabelonKolonner &Tilknyttet,
        const char *AabenNavn, const char *AabenTekst);
    TOpgoerelsesBilledeFunktionerKlasse FunktionerKlasse() const override;
    void UpdateControlStates() override;
    int SupplerendeKolonne() const override;
    int TilknyttedeKontiKolonne() const override;
    int TilknyttedeSupplerendeKolonne() const override;

    QAction *mmiAabenSpecifikation = nullptr;
    QAction *mniVisSummer = nullptr;

protected:
    virtual void VisSummer();
    void VisAfskrivningSummer();

private:
    void VisAfskrivningSpecifikation();
};

class TfrmSkabelon10Skat : public TfrmSkabelon10
{
    Q_OBJECT

public:
    explicit TfrmSkabelon10Skat(QWidget *Owner = nullptr);
    void PrimaerFeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt) override;
    void InitierNyLinie(TOpgoerelseStateCO *Linie) override;
};

class TfrmSkabelon10Drift : public TfrmSkabelon10
{
    Q_OBJECT

public:
    explicit TfrmSkabelon10Drift(QWidget *Owner = nullptr);
    void InitierNyLinie(TOpgoerelseStateCO *Linie) override;
    void EfterOpret() override;

protected:
    void VisSummer() override;
};

// Personal income and deductions, per business and person.
class TfrmSkabelon12 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon12(QWidget *Owner = nullptr);
    std::unique_ptr<TSupplOplArbejdsblok> Arbejdsblok() const override;
    void RegistrerSorteringer() override;
    void EfterOpret() override;
};

// Depreciation in total.
class TfrmSkabelon13 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon13(QWidget *Owner = nullptr);
    void UpdateControlStates() override;

    QAction *mniVisSummer = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
};

// Mixed-use operating assets: private and business shares.
class TfrmSkabelon14 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon14(QWidget *Owner = nullptr);
    TOpgoerelsesBilledeFunktionerKlasse FunktionerKlasse() const override;
    std::unique_ptr<TSupplOplArbejdsblok> Arbejdsblok() const override;
    void RegistrerSorteringer() override;
    void PrimaerFeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt) override;
    void Fortryd() override;
    void UpdateControlStates() override;
};

// Property value.
class TfrmSkabelon15 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon15(QWidget *Owner = nullptr);
    void UpdateControlStates() override;
};

// Postings received from a partnership.
class TfrmSkabelon16 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon16(QWidget *Owner = nullptr);
    QRadioButton *StandardFane() override;
};

// Partnership intermediate account and distribution.
class TfrmSkabelon17 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon17(QWidget *Owner = nullptr);
};

// Capital return basis: movements without the business-scheme postings.
class TfrmSkabelon18 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon18(QWidget *Owner = nullptr);
};

// Deferred tax: basis and percentage.
class TFrmSkabelon19 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TFrmSkabelon19(QWidget *Owner = nullptr);
    // A picture with linked-accounts columns of its own.
    TFrmSkabelon19(QWidget *Owner, const TSkabelonKolonner &Tilknyttet);
};

// Disables the picture's command of that object name, when it has one.
void DeaktiverBilledKommando(QWidget *Billede, const char *Navn);
