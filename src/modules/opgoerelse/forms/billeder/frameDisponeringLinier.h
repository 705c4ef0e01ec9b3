#pragma once

// Declares the line frames of the income-disposition picture: TfmDisponeringLinier shows the lines of one
// work block as a tree (TOpgorelseIndkomstDispSkatNode per line), TfmDisponeringFastLinier the fixed
// summary with the line of the active tab highlighted, TfmDisponeringFaneLinier one tab with a slider in
// column 5 of each line that carries a scale. A slider is made the first time its cell is set up and
// lives with its line; leaving its cell posts message 1124 (wParam 1194, the slider) to the outermost
// form, which saves it. GUI thread only.

#include <memory>

#include <QColor>

#include "controls/Q27Frame.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"

class TIndkomstDisponeringLinieStateCO;
class TKOVObjectController;
class TQ27XTrackBar;
class TfrmQ27;

class TOpgorelseIndkomstDispSkatNode : public TNode
{
public:
    explicit TOpgorelseIndkomstDispSkatNode(TIndkomstDisponeringLinieStateCO *Linie);

    // The same line of a list read again: the same object id.
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
};

class TOpgorelseIndkomstDispSkatNodeContainer : public TNodeContainer
{
public:
    std::unique_ptr<TNode> NyNode(TKOVForretningsKlasse *Objekt) override;
    std::unique_ptr<TNodeContainer> NyContainer() const override;
};

class TfmDisponeringLinier : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int SkyderKolonne = 5;

    explicit TfmDisponeringLinier(QWidget *Parent = nullptr);
    ~TfmDisponeringLinier() override;

    TIndkomstDisponeringLinieStateCO *AktuelLinie() const;
    // The lines shown, in their order.
    QList<TIndkomstDisponeringLinieStateCO *> Linier() const;
    // The text of a value column (1 to 4) of a line: empty for the null value, else the number with "."
    // between thousands and its decimals, with the column's text straight after it.
    static QString VaerdiTekst(const TIndkomstDisponeringLinieStateCO *Linie, int Kolonne);

    // Replaces the lines shown.
    void VisLinier(const opgoerelsebilleder::IndkomstDisponeringLinieStateArray &Linier);
    void TilpasVaerdiKolonner();
    void VisFaneLinier(const opgoerelsebilleder::IndkomstDisponeringArbejdsblokFaneState &Fane);
    void VisFasteLinier(const opgoerelsebilleder::IndkomstDisponeringArbejdsblokFastState &Fast);

    opgoerelsebilleder::IndkomstDisponeringArbejdsblokFaneState Fane() const { return FFane; }

    TQ27TreeGrid *tgrDispLinier = nullptr;
    TKOVObjectController *pocDispLinier = nullptr;

protected:
    // Whether the grid has the slider column.
    virtual bool MedSkydere() const { return false; }
    virtual void CelleFarver(TIndkomstDisponeringLinieStateCO *Linie, QColor &Baggrund) const;
    // Builds the columns; called once by the derived frame's constructor.
    void OpretKolonner();

private:
    void HentVaerdi(TKOVForretningsKlasse *Obj, int Col, QVariant &Value) const;

    opgoerelsebilleder::IndkomstDisponeringArbejdsblokFaneState FFane;
    opgoerelsebilleder::IndkomstDisponeringArbejdsblokFastState FFast;
};

class TfmDisponeringFastLinier : public TfmDisponeringLinier
{
    Q_OBJECT

public:
    // The background of the line that refers to the active tab.
    static inline const QColor AktivFaneFarve{192, 220, 192};

    explicit TfmDisponeringFastLinier(QWidget *Parent = nullptr);

    // The code of the active tab; the grid is repainted only when it changes.
    void SaetAktivFane(const QString &Kode);
    QString AktivFane() const { return FAktivFane; }

protected:
    void CelleFarver(TIndkomstDisponeringLinieStateCO *Linie, QColor &Baggrund) const override;

private:
    QString FAktivFane = QStringLiteral("ID1");
};

class TfmDisponeringFaneLinier : public TfmDisponeringLinier
{
    Q_OBJECT

public:
    explicit TfmDisponeringFaneLinier(QWidget *Parent = nullptr);

    // The outermost form holding the frame, looked up once.
    TfrmQ27 *EjerForm();
    // Loads the slider of a line from its scale, which also clears its changed mark.
    static void IndlaesSkyder(TIndkomstDisponeringLinieStateCO *Linie);
    // The scale dialog of a line's slider (return key or double click); nothing when the scale is set to
    // always maximum.
    void AabnSkala(TIndkomstDisponeringLinieStateCO *Linie);

protected:
    bool MedSkydere() const override { return true; }

private:
    void SkyderInit(TKOVForretningsKlasse *Obj, const QRect &Rect);
    void SkyderTegn(TKOVForretningsKlasse *Obj, int ACol, int ARow, const QRect &Rect);
    void SkyderForladt(TKOVForretningsKlasse *Obj);

    TfrmQ27 *FEjerForm = nullptr;
    QWidget *FTitel = nullptr;
};
