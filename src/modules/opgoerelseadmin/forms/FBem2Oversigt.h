#pragma once

// Declares TBem2SelectionController, TBem2GridController and TfrmBem2Oversigt: the remarks overview on the
// second remark version, whose rows carry their whole text. It adds the search fields "Afsn&it:" and
// "N&ote:" to what the first version's overview does.

#include "modules/opgoerelseadmin/forms/FBemOversigt.h"

class QLineEdit;
class TQ27NumEdit;

// The same criteria as the first version's.
class TBem2SelectionController : public TBemSelectionController
{
public:
    using TBemSelectionController::TBemSelectionController;
};

// The second remark version's rows on its facade.
class TBem2GridController : public TBemOversigtGridController
{
public:
    explicit TBem2GridController(TBemSelectionController *Kriterier);
};

class TfrmBem2Oversigt : public TfrmBemOversigtBase
{
    Q_OBJECT

public:
    // A note search without an exact match.
    static constexpr int NoteIkkeFundet = 1905001;
    // The printout whose remarks are plain text.
    static constexpr int TekstUdskrift = 685;

    Q_INVOKABLE explicit TfrmBem2Oversigt(QWidget *Owner = nullptr);

    // Printout 685 keeps plain text, edited in TfmMemo; the rich-text editor of the other printouts is not
    // part of this program yet.
    bool TekstEditorFindes(TKOVForretningsKlasse *Obj) const override;

    // Enter in the search fields: the first row at or after the section, the row of the note (else the
    // next one after it, or the last, with error 1905001) becomes the top and current row.
    void SoegAfsnit();
    void SoegNote();

    QLabel *lbAfsnit = nullptr;
    QLineEdit *edAfsnit = nullptr;
    QLabel *lbNote = nullptr;
    QLineEdit *edNote = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void AabnTekst(TKOVForretningsKlasse *Linie, bool Redigerbar) override;

private:
    void GaaTilRaekke(int Index);
};
