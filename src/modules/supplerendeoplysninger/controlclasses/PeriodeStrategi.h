#pragma once

// Which periods a supplementary-information view offers in its period combo, and which of them show
// history: the task period alone, or the task period, last year's and three years before that. Each entry
// carries its period object (TPeriodeStateCO), which the dialog that owns the combo releases.

class QComboBox;
class TPeriodeStateCO;

class TPeriodeStrategi
{
public:
    TPeriodeStrategi() = default;
    virtual ~TPeriodeStrategi() = default;

    // Fills an empty combo; one that already holds entries is a programming error.
    virtual void tilpasPeriodeCombo(QComboBox *Combo);
    virtual bool erHistorisk(int Indeks) const;

    // The period of an entry; null for an index outside the combo.
    static TPeriodeStateCO *periodeVedIndeks(const QComboBox *Combo, int Indeks);

protected:
    // The entry "fra - til" with two-digit years, carrying the period.
    static void tilfoejPeriode(TPeriodeStateCO *Periode, QComboBox *Combo);
    // The task period and, with FireAarTilbage, last year's and three periods each a year before it.
    static void fyldPerioder(QComboBox *Combo, bool FireAarTilbage);
};

// The task period, last year's and three before; the older three show history.
class TPeriodeStrategiOpgOgSidste : public TPeriodeStrategi
{
public:
    void tilpasPeriodeCombo(QComboBox *Combo) override;
    bool erHistorisk(int Indeks) const override;
};

// The same periods for last year's figures: every one shows history.
class TPeriodeStrategiSidsteAarsTal : public TPeriodeStrategi
{
public:
    void tilpasPeriodeCombo(QComboBox *Combo) override;
    bool erHistorisk(int Indeks) const override;
};
