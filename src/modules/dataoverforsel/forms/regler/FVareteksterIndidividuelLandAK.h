#pragma once

// Declares TfrmVaretekstRegelAK, the grid of goods-text rules under a filter that the goods-text rule
// screens share, and TfrmVareteksterIndidividuelLandAK, the national goods-text rules on it.
//
// A rule screen lists the rules its filter finds (on show, F5, "Søg"); a row left is committed in the edit
// session, refused with 1213028 on the text while another rule holds its key, and saved. A screen whose
// user may not edit shows its rules grey and lets nothing be typed, begun, picked or deleted.

#include <span>

#include <QString>
#include <QStringList>

#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "modules/dataoverforsel/forms/regler/FSuperAK.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QShowEvent;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TMultiError;
class TKOVEdit;
class TQ27ComboBox;
class TQ27DateEdit;
class TQ27Grid;
class TQ27KontoNr;
class TQ27KontoNrEdit;
class TQ27NumEdit;

class TfrmVaretekstRegelAK : public TfrmSuperAK
{
    Q_OBJECT

public:
    // The code of a rule whose key another rule holds.
    static constexpr int ErrDublet = 1213028;

    // The filter as a search sends it: -1 for an empty account part, the integer null for an empty
    // system number, 0 for an empty date.
    struct TFilter
    {
        QString VareTekst;
        int KSNr = 2;
        int KontoGrund = -1;
        int KontoSpec = -1;
        bool VisBlanke = false;
        QString TekstType;
        QString VirkId;
        int SystemNummer = -2147483647;
        int DatoFra = 0;
        int DatoTil = 0;
    };

    ~TfrmVaretekstRegelAK() override;

    TFilter LaesFilter() const;
    // Reads the rules anew, once the rows are stored; a failed read leaves the grid empty.
    void Soeg();
    // Deletes the current rule: a new one at once, a saved one on the server while the user may edit.
    void SletLinie();
    // Rolls the current row back.
    void FortrydLinie();
    TKOVForretningsKlasse *AktuelRegel() const;
    // Whether the user may change rules here.
    virtual bool MaaRedigere() const { return true; }

    bool GemObjekt(TKOVForretningsKlasse *Obj) override;
    void mniFortrydClick() override;

    // The filter; a screen without a field leaves it null.
    TQ27NumEdit *eSysNr = nullptr;
    TKOVEdit *eVaretekst = nullptr;
    TQ27ComboBox *cbKodeKS = nullptr;
    TQ27ComboBox *cbVirksomhed = nullptr;
    TQ27ComboBox *cbTeksttype = nullptr;
    TQ27KontoNrEdit *eKontonummer = nullptr;
    QCheckBox *cbVisBlanke = nullptr;
    TQ27DateEdit *dePeriodeFra = nullptr;
    TQ27DateEdit *dePeriodeTil = nullptr;
    QPushButton *btnSoeg = nullptr;

    TQ27Grid *grMaster = nullptr;
    TKOVObjectController *pocMaster = nullptr;
    TKOVEditSession *esMaster = nullptr;

    QAction *mniSoeg = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniKontoplan = nullptr;
    QMenu *pmMaster = nullptr;
    QAction *pmiIndsaetlinie = nullptr;
    QAction *pmiSletLinieMaster = nullptr;
    QAction *pmiFortrydMaster = nullptr;

    // The companies' names and ids, sorted by name; empty when they could not be read.
    const QStringList &VirksomhedNavne() const { return FVirksomhedNavne; }
    const QStringList &VirksomhedIder() const { return FVirksomhedIder; }

protected:
    // What a screen shows and offers besides its filter.
    struct TOpsaetning
    {
        const char *Navn;
        const char *Titel;
        const char *Overskrift;
        int HelpContext;
        const char *HjaelpTekst;
        std::span<const TQ27Kolonne> Kolonner;
        // The text types of the type filter and column.
        QStringList TekstTyper = {};
        QStringList TekstTypeVaerdier = {};
        // "&Kontoplan..." and F4 in the account column.
        bool Kontoplan = false;
        // The grid only shows the rules.
        bool KunVisning = false;
        bool TitelSortering = true;
    };

    explicit TfrmVaretekstRegelAK(QWidget *Owner);

    // The filter's group "Filtrér" in its band; the fields are the screen's, then "Søg   (F5)".
    void BygFilter(const Q27Layout::TLayout &Felter);
    // Sets the screen up for rules of class TRegel, once its filter is built.
    template<class TRegel>
    void Opbyg(const TOpsaetning &Opsaetning)
    {
        BygGrid(Q27_CONTROLLER(pocMaster).Class<TRegel>().Session(Q27_SESSION(esMaster)));
        Opsaet(Opsaetning);
    }

    // The screen's server calls, through its controller; a failure is raised. A screen that only shows
    // rules changes none.
    virtual TKOVObjectList *ListRegler(const TFilter &Filter, TMultiError *&Fejlliste) = 0;
    virtual bool FindesDublet(TKOVForretningsKlasse *, TKOVError *&, TMultiError *&) { return false; }
    // The saved rule, null when the server did not store it.
    virtual TKOVForretningsKlasse *GemPaaServer(TKOVForretningsKlasse *, TMultiError *&, TMultiError *&)
    {
        return nullptr;
    }
    virtual void SletPaaServer(TKOVForretningsKlasse *, TMultiError *&) { }
    // A new rule with its defaults, counted once for the caller; null where none is made.
    virtual TKOVForretningsKlasse *NyRegel() { return nullptr; }
    virtual int KSNr(const TKOVForretningsKlasse *Regel) const = 0;
    virtual void SaetKSNr(TKOVForretningsKlasse *Regel, int Nr) = 0;
    // A column without a property of its own: the K/S code, unless the screen computes others.
    virtual QVariant BeregnetVaerdi(const TKOVForretningsKlasse *Regel, int) const
    {
        return QString::number(KSNr(Regel));
    }
    // The account a rule posts to; null for a rule without one.
    virtual TQ27KontoNr *Konto(TKOVForretningsKlasse *) const { return nullptr; }
    virtual void SaetKonto(TKOVForretningsKlasse *, TQ27KontoNr *) { }

    void showEvent(QShowEvent *Event) override;

private:
    void BygGrid(const Q27Layout::TObjectItem &Controller);
    void Opsaet(const TOpsaetning &Opsaetning);
    void OpsaetFilter(const TOpsaetning &Opsaetning);
    void OpsaetGrid(const TOpsaetning &Opsaetning);
    void OpretMenuer();
    void VisBlankeSkiftet();
    bool FeltMaaRedigeres(const QString &Egenskab) const;
    void ValiderSession(TKOVForretningsKlasse *&Obj);
    void IndsaetLinie();
    void VaelgKonto();

    QStringList FVirksomhedNavne;
    QStringList FVirksomhedIder;
    bool FKunVisning = false;
    bool FKontoplan = false;
    bool FSoegt = false;
};

class TfrmVareteksterIndidividuelLandAK : public TfrmVaretekstRegelAK
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51165100;

    Q_INVOKABLE explicit TfrmVareteksterIndidividuelLandAK(QWidget *Owner = nullptr);
    ~TfrmVareteksterIndidividuelLandAK() override;

    static void Vis(QWidget *Owner);

    // National rules: a user of the write level, on a property not opened for reading only.
    bool MaaRedigere() const override;

protected:
    TKOVObjectList *ListRegler(const TFilter &Filter, TMultiError *&Fejlliste) override;
    bool FindesDublet(TKOVForretningsKlasse *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste) override;
    TKOVForretningsKlasse *GemPaaServer(
        TKOVForretningsKlasse *Regel, TMultiError *&Advarsler, TMultiError *&Fejlliste) override;
    void SletPaaServer(TKOVForretningsKlasse *Regel, TMultiError *&Advarsler) override;
    TKOVForretningsKlasse *NyRegel() override;
    int KSNr(const TKOVForretningsKlasse *Regel) const override;
    void SaetKSNr(TKOVForretningsKlasse *Regel, int Nr) override;
    TQ27KontoNr *Konto(TKOVForretningsKlasse *Regel) const override;
    void SaetKonto(TKOVForretningsKlasse *Regel, TQ27KontoNr *Konto) override;
};
