#pragma once

// Declares TfmFakturering, TfmFakturaKladder and TfmFakturaOrdrer: the invoicing frames that list a
// customer's unfinished work, read only when the frame shows and its customer has changed: the drafts, and
// the orders, which the orders frame collects into a draft.

#include <functional>

#include <QString>

#include "controls/Q27Frame.h"

class QAction;
class QMenu;
class TBlanketStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TOrdreStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfmFakturering : public TframeQ27
{
    Q_OBJECT

public:
    // The integer null of the server: no customer.
    static constexpr qint64 IngenKunde = -2147483647;
    using TOnOverfoerBlanket = std::function<void(const QString &Id)>;

    explicit TfmFakturering(QWidget *Parent = nullptr);

    // Reads the list when it is stale.
    virtual void Indlaes() = 0;
    // Shows the frame's errors in Panel; the frame then waits for a customer and to be shown.
    virtual void SaetFejlPanel(TfmErrorPanel *Panel);
    void Opdater(bool Tving);
    // Reads the list again now, stale or not, when the frame shows.
    void LaesIgen();

    bool showing() const { return FShowing; }
    void Setshowing(bool Value);
    qint64 kundeNr() const { return FKundeNr; }
    void SetkundeNr(qint64 Value);
    void SetOnOverfoerBlanket(TOnOverfoerBlanket Handler) { FOnOverfoerBlanket = std::move(Handler); }

protected:
    TfmErrorPanel *FFejlPanel = nullptr;
    TOnOverfoerBlanket FOnOverfoerBlanket;
    bool FSkalIndlaeses = true;
    bool FForaeldet = false;
    bool FShowing = false;
    qint64 FKundeNr = IngenKunde;
};

class TfmFakturaKladder : public TfmFakturering
{
    Q_OBJECT

public:
    static constexpr int GridHelpContext = 7060140;

    explicit TfmFakturaKladder(QWidget *Parent = nullptr);
    ~TfmFakturaKladder() override;

    void Indlaes() override;
    // Hands the current draft's id to the screen, which opens it.
    void VisBlanket();
    bool KanViseBlanket() const;

    TQ27Grid *grFakturaKladder = nullptr;
    TKOVObjectController *pocKladder = nullptr;
    QMenu *pmKladder = nullptr;
    QAction *pmiVisblanket = nullptr;
};

class TfmFakturaOrdrer : public TfmFakturering
{
    Q_OBJECT

public:
    static constexpr int GridHelpContext = 7060140;
    static constexpr int SpoergOverfoertIgen = 1630602;

    explicit TfmFakturaOrdrer(QWidget *Parent = nullptr);
    ~TfmFakturaOrdrer() override;

    void Indlaes() override;

    // The draft that collects the orders (the caller's).
    TBlanketStateCO *kladde() const { return FKladde; }
    void Setkladde(TBlanketStateCO *Value) { FKladde = Value; }
    bool alle() const { return FAlle; }
    void Setalle(bool Value);
    // Whether the caller lets the user tick orders at all.
    void SetMaaVaelge(std::function<bool()> Regel) { FMaaVaelge = std::move(Regel); }

    TOrdreStateCO *AktuelOrdre() const;
    // The ticked orders, and the current one, added to the draft; false when the server refused them (its
    // error stands in the panel) or there was nothing to add.
    bool SamlOrdrer();
    void VisOrdre();

    TQ27Grid *grFakturaOrdrer = nullptr;
    TKOVObjectController *pocOrdrer = nullptr;
    TKOVEditSession *esOrdrer = nullptr;
    QMenu *pmOrdrer = nullptr;
    QAction *pmniVisOrdre = nullptr;
    QAction *pmniSamlOrdrer = nullptr;

private:
    bool MaaVaelge(TOrdreStateCO *Ordre) const;
    static bool BekraeftOverfoertIgen(const TOrdreStateCO *Ordre);

    TBlanketStateCO *FKladde = nullptr;
    bool FAlle = false;
    std::function<bool()> FMaaVaelge;
};
