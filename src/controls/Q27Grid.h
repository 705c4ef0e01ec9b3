#pragma once

// Declares TQ27Grid, the product's business-object grid: every grid of the screens is one.
//
// Over TKOVObjectListCtrl it adds the product's look (colours of the current row and of cells that
// cannot be edited), its keys (Tab and the keypad's + and / move between editable fields, Enter stores
// the row and moves down, Left and Right leave a wholly marked text only at its edges), a calculator
// for number cells, cells holding embedded controls (IEmbeddedObject), option actions on F4, a
// highlight block and readers of the value being typed.

#include <functional>
#include <memory>

#include <QColor>

#include "kovtools/KOVObjectListCtrl.h"

class IEmbeddedObject;
class QPainter;
class TKOVRealEditSession;
class TVisMulighederController;

class TQ27Grid : public TKOVObjectListCtrl
{
    Q_OBJECT
    Q_PROPERTY(bool KOVAutoDisableFarve READ KOVAutoDisableFarve WRITE SetKOVAutoDisableFarve)
    Q_PROPERTY(bool omvendtGrid READ omvendtGrid WRITE SetomvendtGrid)

public:
    using TOnKOVEditChanged = std::function<void(QObject *Sender)>;
    using TOnKOVLommeregner = std::function<void(int Col, bool &AktiverLommeregner)>;
    using TOnKOVOkAtOpretteNytObjekt = std::function<void(bool &Ok)>;
    using TOnKOVGetNaesteLinie = std::function<void(int &Row)>;
    using TOnKOVGetEditValue = std::function<void(TObj *Obj, const QString &ColPropName, QVariant &Value)>;
    using TOnKOVCancelEdit = std::function<void(QObject *Sender)>;
    using TOnKOVColumnLocked = std::function<void(QObject *Sender, int ACol, bool &ColumnLocked, QColor &LockColor)>;
    using TOnKOVEmbeddedObjectInit = std::function<void(TObj *Obj, int ACol, QWidget *Parent, const QRect &Rect)>;
    using TOnKOVEmbeddedObjectDraw
        = std::function<void(TObj *Obj, const QString &PropertyName, int ACol, int ARow, const QRect &Rect)>;
    using TOnKOVEmbeddedObjectDrawCaption = std::function<void(int ACol, int ARow, const QRect &Rect)>;
    // After a data cell is drawn: what the screen paints over it (a picture of the row's object).
    using TOnKOVCelleTegnet = std::function<void(TObj *Obj, int ACol, int ARow, const QRect &Rect, QPainter &Painter)>;
    using TOnKOVEmbeddedObjectNotice = std::function<void(TObj *Obj, const QString &PropertyName)>;
    using TOnKOVEmbeddedObjectEvent = std::function<void(TObj *Obj, IEmbeddedObject *EmbeddedObj)>;
    using TVisMulighedHandling = std::function<void(TVisMulighederController *Sender)>;

    // The product's colours.
    static QColor CurrentRowColor(bool Focused);
    static QColor ReadOnlyColor();
    static QColor CurrentReadOnlyColor(bool Focused);

    explicit TQ27Grid(QWidget *Parent = nullptr);
    ~TQ27Grid() override;

    // The base's loading, then the product's colours, fonts, lines and empty pop-up menu.
    void Loaded();

    // Published properties
    bool KOVAutoDisableFarve() const { return FKOVAutoDisableFarve; }
    void SetKOVAutoDisableFarve(bool Value) { FKOVAutoDisableFarve = Value; }
    bool omvendtGrid() const { return FOmvendtGrid; }
    void SetomvendtGrid(bool Value) { FOmvendtGrid = Value; }
    // Tab in the last field of the last row moves on to the next control instead of staying put.
    void SetTabForladerVedSlut(bool Value) { FTabForladerVedSlut = Value; }
    // The click that moves to a check-box cell also ticks the box under the mouse, for screens that do not
    // handle the click on the cell themselves.
    void SetKlikKrydserBoks(bool Value) { FKlikKrydserBoks = Value; }
    bool tasterAktive() const { return FTasterAktive; }
    // Turning the keys on also turns the beep on refused keys on. While the keys are off and refused keys
    // beep, every key typed into the grid's screen (its window or module window) is refused as AfvisTast says.
    void SettasterAktive(bool Value);
    // A key refused while the keys are off: it beeps, and once the keys are on again the rest of a figure
    // one of whose keys was refused is refused too, up to the key that ends it; a key that moves the cursor
    // (Enter, Tab, the keypad's + and /, an arrow) is kept and moves it then, so that the figures typed after
    // it land where they were typed for. Nothing while refused keys do not beep.
    void AfvisTast(int Key, Qt::KeyboardModifiers Modifiers);
    // A refusal that keeps the figures typed: until TKOVTasterEfterVisning::kStroemMs have passed without a key,
    // every key typed into the grid's screen is dropped with a beep, a move too, so that no key typed on before the
    // refusal could be seen changes a kept figure; so are the moves kept while the keys were off.
    void AfvisTasterTilPause();
    // Whether a key typed now would be dropped by a grid's refusal (AfvisTasterTilPause).
    static bool HolderTaster();
    // The grid whose keys are off with a beep in the widget's screen, or inside the widget; null when none.
    static TQ27Grid *SpaerretI(const QWidget *Widget);
    bool bipVedAfvisning() const { return FBipVedAfvisning; }
    void SetbipVedAfvisning(bool Value) { FBipVedAfvisning = Value; }
    bool flytEfterLommeregner() const { return FFlytEfterLommeregner; }
    void SetflytEfterLommeregner(bool Value) { FFlytEfterLommeregner = Value; }
    bool tabFlytning() const { return FTabFlytning; }
    bool tabFrem() const { return FTabFrem; }
    bool skjulerEditor() const { return FSkjulerEditor; }
    bool genopbygger() const { return FGenopbygger; }
    bool hoejreklik() const { return FHoejreklik; }
    // The cell last asked for by SelectCell.
    int SidsteRaekke() const { return FSidsteRaekke; }
    int SidsteKolonne() const { return FSidsteKolonne; }

    // Published events
    void SetOnKOVEditChanged(TOnKOVEditChanged H) { FOnKOVEditChanged = std::move(H); }
    void SetOnKOVLommeregner(TOnKOVLommeregner H) { FOnKOVLommeregner = std::move(H); }
    void SetOnKOVOkAtOpretteNytObjekt(TOnKOVOkAtOpretteNytObjekt H) { FOnKOVOkAtOpretteNytObjekt = std::move(H); }
    void SetOnKOVGetNaesteLinie(TOnKOVGetNaesteLinie H) { FOnKOVGetNaesteLinie = std::move(H); }
    void SetOnKOVGetEditValue(TOnKOVGetEditValue H) { FOnKOVGetEditValue = std::move(H); }
    void SetOnKOVCancelEdit(TOnKOVCancelEdit H) { FOnKOVCancelEdit = std::move(H); }
    void SetOnKOVColumnLocked(TOnKOVColumnLocked H) { FOnKOVColumnLocked = std::move(H); }
    void SetOnKOVEmbeddedObjectInit(TOnKOVEmbeddedObjectInit H) { FOnKOVEmbeddedObjectInit = std::move(H); }
    void SetOnKOVEmbeddedObjectDraw(TOnKOVEmbeddedObjectDraw H) { FOnKOVEmbeddedObjectDraw = std::move(H); }
    void SetOnKOVEmbeddedObjectDrawCaption(TOnKOVEmbeddedObjectDrawCaption H)
    {
        FOnKOVEmbeddedObjectDrawCaption = std::move(H);
    }
    void SetOnKOVEmbeddedObjectChanged(TOnKOVEmbeddedObjectNotice H) { FOnKOVEmbeddedObjectChanged = std::move(H); }
    void SetOnKOVCelleTegnet(TOnKOVCelleTegnet H) { FOnKOVCelleTegnet = std::move(H); }
    void SetOnKOVEmbeddedObjectExit(TOnKOVEmbeddedObjectNotice H) { FOnKOVEmbeddedObjectExit = std::move(H); }
    void SetOnKOVEmbeddedObjectLButtonUp(TOnKOVEmbeddedObjectNotice H) { FOnKOVEmbeddedObjectLButtonUp = std::move(H); }
    void SetOnKOVEmbeddedObjectRightButtonDown(TOnKOVEmbeddedObjectEvent H)
    {
        FOnKOVEmbeddedObjectRightButtonDown = std::move(H);
    }
    void SetOnKOVEmbeddedObjectReturnKey(TOnKOVEmbeddedObjectEvent H) { FOnKOVEmbeddedObjectReturnKey = std::move(H); }
    void SetOnKOVEmbeddedObjectLButtonDBClick(TOnKOVEmbeddedObjectEvent H)
    {
        FOnKOVEmbeddedObjectLButtonDBClick = std::move(H);
    }

    // Options on F4
    void RegistrerVisMulighed(const QString &Navn, TVisMulighedHandling Handling);
    void RegistrerVisMulighedId(int Id, TVisMulighedHandling Handling);
    TVisMulighederController *VisMuligheder() const { return FVisMuligheder.get(); }

    // The value being typed
    QString GetKolonneTekst(const QString &PropertyName);
    QString GetEditorTekst(const QString &PropertyName);
    int GetKolonneHeltal(const QString &PropertyName);
    QString GetKolonneHeltalTekst(const QString &PropertyName);
    QString GetKolonneTalTekst(const QString &PropertyName, quint8 Cifre);

    // Columns
    // Adds a read-only column of the property, Titel above Undertitel when the grid has two title rows.
    TObjectColumn *TilfoejKolonne(
        const QString &Titel, const QString &Undertitel, const QString &PropertyName, TColumnType Type, int Bredde);
    void GaaTilKolonne(const QString &PropertyName);
    int KolonneIndeks(const QString &PropertyName) const;
    TObjectColumn *GetCurrentColumn() const;
    void SkjulKolonne(const QString &PropertyName);
    void VisKolonne(const QString &PropertyName);

    // A value taken from a picker: Saet changes the current row's object inside Session, then the row is
    // marked modified (leaving it commits), the column (when named) becomes current and the row is
    // redrawn. Nothing without a current row.
    void SaetValgtVaerdi(TKOVRealEditSession *Session, const QString &PropertyName, const std::function<void()> &Saet);

    // State. The grid holds the focus also while a menu opened from the keyboard holds it.
    bool HarFokus() const;
    // Puts the focus on the control after (Frem) or before the grid and its editor, as Tab does
    // between other controls.
    void ForladGrid(bool Frem);
    void GenvisEditor();
    void SkiftRedigerbar();
    virtual void RydListe();
    void GenindlaesListe(const TKOVList *Liste);

    // Highlight block: rows and columns are grid positions of the data (rows without the fixed rows).
    void MarkerOmraade(
        int FoersteRaekke, int SidsteRaekkeIBlok, const QColor &Farve, int SidsteKolonneIBlok, int FoersteKolonne);
    void FjernMarkering();
    bool MarkeringAktiv() const { return FMarkering.Aktiv; }
    QRect MarkeretOmraade() const;
    QColor MarkeringsFarve() const { return FMarkering.Farve; }
    // One black border line of a cell: 1 bottom, 2 top, 3 top and bottom, 4 right, 5 left.
    static void TegnKant(QPainter &Painter, const QRect &Rect, int Side);

    // Calculator
    bool LommeregnerTilladt();
    bool VisLommeregner();

    // Field moves
    bool NaesteFelt();
    bool ForrigeFelt(bool Tvungen = false);
    void NaesteFeltOmvendt();
    void ForrigeFeltOmvendt();
    void GaaTilFoersteFelt();
    // Enter's move after a stored row: the next line (the one OnKOVGetNaesteLinie chooses), its first editable
    // column; none on the last line unless an empty new line is kept.
    void GaaTilNaesteLinie();
    // True while the main Enter stores the current row and moves on: a screen that puts the cursor back on the
    // row afterwards moves on from there as Enter does.
    bool EnterFlytter() const { return FEnterFlytter; }

    // Overrides of the business-object grid
    QWidget *CreateCellEditor(TObjectColumn *Column, TObj *Obj) override;
    void CellColors(
        int GridCol, int ARow, TObjectColumn *Column, QColor &BackColor, QColor &FontColor, QFont &Font) override;
    void EditorChanged(QObject *Sender) override;
    void CreateNewRow() override;
    bool CanLeaveRow(QString &ErrorProperty, bool &RowDropped) override;
    void ConvertValue(TObj *Obj, const QString &PropertyName, QVariant &Result, const QVariant &Value) override;
    void MoveToNextCell(bool NextRow, bool FromField) override;
    void HideEditor(bool Hide) override;
    bool StoreCellValue() override;
    bool HandleDuplicateKey(int Key) override;
    void RebuildColumns(bool DesignerModified) override;
    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override;
    bool SelectCell(int ACol, int ARow) override;
    void KeyDown(int &Key, TShiftState Shift) override;
    void MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y) override;

    // Rows and titles in the font of the screen around the grid, so that a list reads as the rest of
    // its dialog, also when that font changes.
    void BrugSkaermensSkrift();
    // The column of the property takes the width that the other columns leave in the grid, never less
    // than its own width, so that the grid is filled at any size.
    void SetFyldKolonne(const QString &PropertyName);
    // The same, giving way down to Mindste pixels: a wide text column lets the columns after it show whole.
    void SetFyldKolonne(const QString &PropertyName, int Mindste);
    // The same for the grid column Kolonne of a grid whose columns are bound to no property, never less
    // than Mindste pixels: a wide text column gives way so that the columns after it show.
    void SetFyldKolonne(int Kolonne, int Mindste);
    // The width that shows every column whole, the fill column at its least, with the frame and a vertical
    // scroll bar: a grid whose text column gives way needs no more room than this.
    int MindsteBredde() const;

protected:
    bool event(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    bool focusNextPrevChild(bool Next) override;
    // Refused keys beep here.
    virtual void Beep();

private:
    class TTastspaerring;

    // The fill column's grid column and its least width in Mindste; -1 without one.
    int FyldKolonne(int &Mindste) const;
    void FyldBredden();

    struct TMarkering
    {
        int Top = 0;
        int Left = 0;
        int Bottom = 0;
        int Right = 0;
        QColor Farve;
        bool Aktiv = false;
        // The editor's own colour while it lies inside the block; invalid when none is kept.
        QColor EditorFarve;
    };

    // The editor-key hook: True when the key (typed in the in-cell editor) was handled.
    bool EditorKey(int &Key, Qt::KeyboardModifiers Modifiers);
    bool EnterKey(Qt::KeyboardModifiers Modifiers);
    bool VenstreIFelt();
    bool HoejreIFelt();
    void PreviousPicture();
    // The embedded control that the current object holds in the current column; null when none.
    IEmbeddedObject *CurrentEmbedded() const;
    void EmbeddedNotice(int Kind, IEmbeddedObject *Embedded);
    void SetEditorColor(const QColor &Color);
    QColor EditorColor() const;
    bool EditorInBlock() const;
    // The column bound to the property when the current editor is its editor; null otherwise.
    TObjectColumn *EditingColumn(const QString &PropertyName) const;

    bool FKOVAutoDisableFarve = false;
    bool FOmvendtGrid = false;
    bool FTabForladerVedSlut = false;
    bool FKlikKrydserBoks = false;
    int FSidsteRaekke = -1;
    int FSidsteKolonne = -1;
    std::unique_ptr<TVisMulighederController> FVisMuligheder;
    bool FTabFlytning = false;
    bool FTabFrem = false;
    bool FSkjulerEditor = false;
    bool FGenopbygger = false;
    bool FSkaermensSkrift = false;
    QString FFyldKolonne;
    // The fill column by its grid column, when no property names it.
    int FFyldIndeks = -1;
    // The fill column's own width, its least; widened to the grid's font unless the column gives way to it.
    int FFyldMindste = 0;
    bool FFyldGiverEfter = false;
    bool FHoejreklik = false;
    bool FFlytEfterLommeregner = true;
    bool FTasterAktive = true;
    bool FEnterFlytter = false;
    bool FBipVedAfvisning = true;
    // Made the first time the keys go off.
    std::unique_ptr<TTastspaerring> FTastspaerring;
    TMarkering FMarkering;
    // The key and modifiers of the last key press in the editor: the hook is handed the key alone.
    int FEditorKey = 0;
    Qt::KeyboardModifiers FEditorModifiers;

    TOnKOVEditChanged FOnKOVEditChanged;
    TOnKOVLommeregner FOnKOVLommeregner;
    TOnKOVOkAtOpretteNytObjekt FOnKOVOkAtOpretteNytObjekt;
    TOnKOVGetNaesteLinie FOnKOVGetNaesteLinie;
    TOnKOVGetEditValue FOnKOVGetEditValue;
    TOnKOVCancelEdit FOnKOVCancelEdit;
    TOnKOVColumnLocked FOnKOVColumnLocked;
    TOnKOVEmbeddedObjectInit FOnKOVEmbeddedObjectInit;
    TOnKOVEmbeddedObjectDraw FOnKOVEmbeddedObjectDraw;
    TOnKOVEmbeddedObjectDrawCaption FOnKOVEmbeddedObjectDrawCaption;
    TOnKOVCelleTegnet FOnKOVCelleTegnet;
    TOnKOVEmbeddedObjectNotice FOnKOVEmbeddedObjectChanged;
    TOnKOVEmbeddedObjectNotice FOnKOVEmbeddedObjectExit;
    TOnKOVEmbeddedObjectNotice FOnKOVEmbeddedObjectLButtonUp;
    TOnKOVEmbeddedObjectEvent FOnKOVEmbeddedObjectRightButtonDown;
    TOnKOVEmbeddedObjectEvent FOnKOVEmbeddedObjectReturnKey;
    TOnKOVEmbeddedObjectEvent FOnKOVEmbeddedObjectLButtonDBClick;
};
