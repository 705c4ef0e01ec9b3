#pragma once

// Declares TSkabelonDesigner, the band designer of the print templates: the page with its bands drawn, the
// views placed and sized by mouse and arrow keys, an object inspector of the chosen view's properties, the
// data tree of the data sets a template may name, the report tree, tool bars and undo. It edits a design
// that its owner holds; every change can be undone.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ReportDesign.h"

class QAction;
class QScrollArea;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TSkabelonDesignFlade;

// A data set as the data tree shows it.
struct TDesignerDataSet
{
    QString Name;
    QStringList Fields;
};

class TSkabelonDesigner : public QWidget
{
    Q_OBJECT

public:
    explicit TSkabelonDesigner(QWidget *Parent = nullptr);
    ~TSkabelonDesigner() override;

    // The design edited; null shows nothing. Forgets the undo steps and the choice.
    void SetDesign(TReportDesign *Design);
    TReportDesign *Design() const { return FDesign; }
    // The design's content was replaced from outside: drawn anew, undo steps and choice forgotten.
    void Genindlaes();
    // Empties the design to one page with a title band and a master data band, as a new template starts.
    void NytDesign();
    void SetDataSets(const QList<TDesignerDataSet> &DataSets);

    // Whether the design changed since SaetUaendret.
    bool Aendret() const { return FAendret; }
    void SaetUaendret() { FAendret = false; }

    TDesignObject *ValgtObjekt() const { return FValgtObjekt; }
    TDesignBand *ValgtBaand() const { return FValgtBaand; }
    void Vaelg(TDesignObject *Objekt);
    void VaelgBaand(TDesignBand *Baand);

    // A new view of the kind at Pos within Baand (the chosen band, else the first, when null); chosen.
    TDesignObject *IndsaetObjekt(TDesignObjectKind Kind, TDesignBand *Baand = nullptr, QPointF Pos = QPointF(8, 4));
    // A data field as a memo showing [DataSet."Field"].
    TDesignMemo *IndsaetFelt(const QString &DataSet, const QString &Field, TDesignBand *Baand, QPointF Pos);
    TDesignBand *IndsaetBaand(TBandKind Kind);
    void SletValgt();
    // Moves or sizes the chosen view (or sizes the chosen band) by whole report units.
    void Flyt(double Dx, double Dy);
    void AendrStoerrelse(double Dw, double Dh);
    // Sets one property of the chosen view or band from its text; false when the value is refused.
    bool SaetEgenskab(const QString &Navn, const QString &Tekst);

    bool KanFortryde() const { return !FFortryd.empty(); }
    void Fortryd();
    void Klip();
    void Kopier();
    void SaetInd();

    // The designer's windows and tool bars, which the screen's menu shows and hides.
    QWidget *ObjektInspector() const;
    QWidget *Datatrae() const;
    QWidget *Rapporttrae() const;
    // Shows or hides one of the three windows; a dock site left empty goes.
    void VisVindue(QWidget *Vindue, bool Vis);
    // The palette of views and bands to insert, always shown.
    QToolBar *tbObjekter = nullptr;
    QToolBar *tbStandard = nullptr;
    QToolBar *tbRamme = nullptr;
    QToolBar *tbTekst = nullptr;
    QToolBar *tbJustering = nullptr;
    // The work area, which takes the keys that move and size.
    QWidget *Arbejdsflade() const;
    // Where a view and a band's area are drawn on the work area.
    QRectF PaaFlade(const TDesignObject *Objekt) const;
    QRectF PaaFlade(const TDesignBand *Baand) const;

    // The dialogs of the "Udskrift design" menu.
    void VisDataDialog();
    void VisDesignOpsaetning();
    void VisRapportOpsaetning();
    void VisVariable();
    void VisSideOpsaetning();

    // Called after every change of the design, the choice or the undo steps.
    std::function<void()> OnAendret;

    QAction *acFortryd = nullptr;
    QAction *acKlip = nullptr;
    QAction *acKopier = nullptr;
    QAction *acSaetInd = nullptr;
    QAction *acSlet = nullptr;

    // Remembers the design before a change, for undo.
    void Husk();
    // After a change: drawn anew, the trees and the inspector filled.
    void Aendring();

private:
    friend class TSkabelonDesignFlade;

    void OpretVaerktoejslinier();
    void FyldInspector();
    void FyldRapporttrae();
    void FyldDatatrae();
    void InspectorRedigeret(int Raekke);
    QString NytNavn(const QString &Praefiks) const;
    QString BaandNavn(TBandKind Kind) const;
    void PaaMemo(const std::function<void(TDesignMemo &)> &Aendr);

    TReportDesign *FDesign = nullptr;
    TDesignObject *FValgtObjekt = nullptr;
    TDesignBand *FValgtBaand = nullptr;
    std::vector<QByteArray> FFortryd;
    // A copied view, outside the design.
    std::unique_ptr<TDesignObject> FUdklip;
    bool FAendret = false;
    bool FFylder = false;
    QList<TDesignerDataSet> FDataSets;
    TSkabelonDesignFlade *FFlade = nullptr;
    QScrollArea *FRulle = nullptr;
    QTableWidget *FInspector = nullptr;
    QTreeWidget *FDatatrae = nullptr;
    QTreeWidget *FRapporttrae = nullptr;
    QWidget *FHoejre = nullptr;
    double FGitter = 4;
};

// The Danish name of a band kind, as the designer shows it.
QString BaandKindTekst(TBandKind Kind);
