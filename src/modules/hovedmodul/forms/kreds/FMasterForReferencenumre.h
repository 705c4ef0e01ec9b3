#pragma once

// Declares TfrmMasterForReferencenumre, "Master for referencenumre": the national master definitions of
// the reference numbers of supplementary information, kept in one grid and picked by number.

#include <memory>
#include <utility>

#include "controls/LinieGridController.h"
#include "controls/Q27Dialog.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class TKOVEditSession;
class TKOVObjectController;
class TMasterStateCO;
class TMultiError;
class TQ27Grid;
class TSimpleFetchGridController;
class TfmErrorPanel;

class TMasterGridController : public TLinieGridController<TMasterStateCO>
{
public:
    void SetSoegeTekst(const QString &Value) { FSoegeTekst = Value; }
    // The line a copy takes its values from; null for a new line with the defaults.
    void SetKopiAf(TMasterStateCO *Value) { FKopiAf = Value; }
    // The server's objections to the last save, taken by the caller.
    TMultiError *TagIndvendinger() { return std::exchange(FIndvendinger, nullptr); }

    bool tjekDubletter() override { return false; }
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    TKOVForretningsKlasse *nytObjekt() override;

protected:
    void Gem(TMasterStateCO *Linie) override;
    void Slet(TMasterStateCO *Linie) override;
    int Noegle(const TMasterStateCO *Linie) override;

private:
    QString FSoegeTekst;
    TMasterStateCO *FKopiAf = nullptr;
    TMultiError *FIndvendinger = nullptr;
};

class TfrmMasterForReferencenumre : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 180100;

    Q_INVOKABLE explicit TfrmMasterForReferencenumre(QWidget *Owner = nullptr);
    ~TfrmMasterForReferencenumre() override;

    // Shows the dialog modally from Start (empty: no start number); the chosen line's number after
    // "Overfør", 0 without a line, -1 when closed.
    static int VaelgReferencenummer(const QString &Start, bool Overfoer);

    int exec() override;
    TMasterStateCO *AktuelMaster() const;

    void GaaTilReferencenummer();
    void FindMedTekst();
    void NytReferencenummer(bool Kopi);
    void SletReferencenummer();
    void Fortryd();
    // Sorts by Noegler, ascending, or descending when the list was sorted ascending by the same first key.
    void Sorter(const QStringList &Noegler);
    void pbOverfoerClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNyt = nullptr;
    QAction *mniKopi = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniOphaevFind = nullptr;
    QAction *mniSorterNummer = nullptr;
    QAction *mniSorterLand = nullptr;
    QAction *mniSorterEjendom = nullptr;
    QMenu *pmGrid = nullptr;
    QFrame *panIndlaeser = nullptr;
    QTimer *tmIndlaes = nullptr;
    QTimer *tmFind = nullptr;
    QLineEdit *edReferenceNummer = nullptr;
    QLineEdit *edReferenceTekst = nullptr;
    TQ27Grid *grMasterForReferencenumre = nullptr;
    QPushButton *pbNyt = nullptr;
    QPushButton *pbFortryd = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbLuk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenuer();
    void OpretGrid();
    bool MaaRedigere(TMasterStateCO *Master, const QString &Egenskab) const;
    void Indlaes(const QString &Tekst);
    void VisIndlaeser();
    void VaelgProduktionsgren(const QString &Egenskab);

    std::unique_ptr<TMasterGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    int FStartNummer = -1;
};
