/*
 * Builds the remarks overview whose rows carry their whole text, on top of the shared
 * TfrmBemOversigtBase, and adds searching by section and by note. Enter in a search field reaches
 * eventFilter, which starts SoegAfsnit or SoegNote; both walk the rows already in the grid and
 * hand an index to GaaTilRaekke, so no server call is made. AabnTekst edits a row's text in a
 * plain or a rich-text editor chosen by printout number, then saves the row through the base class
 * without asking the user questions.
 */
#include "modules/opgoerelseadmin/forms/FBem2Oversigt.h"

#include <QAction>
#include <QCheckBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include "controls/Q27CheckBox.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "kovtools/KOVList.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FRichTextEditDialog2.h"
#include "modules/opgoerelseadmin/forms/BemOversigtLinie.h"
#include "modules/opgoerelseadmin/forms/FLBemKopi.h"
#include "modules/opgoerelseadmin/forms/FMemo.h"

using namespace Q27Layout;

TBem2GridController::TBem2GridController(TBemSelectionController *Kriterier)
    : TBemOversigtGridController(Kriterier,
        BemOversigtLinie::Version<TBemerkninger2OversigtStateCO, bemerkninger2::TypeList, TfrmLBem2Kopi>(
            &TSystemKlasse::bemerkninger2Facade))
{ }

TfrmBem2Oversigt::TfrmBem2Oversigt(QWidget *Owner)
    : TfrmBemOversigtBase(Owner)
{
    setObjectName(QStringLiteral("frmBem2Oversigt"));
    // Opret creates the shared controls, so the label texts, the panel panSoeg and the fields
    // below can be used only after it.
    Opret(std::make_unique<TBem2GridController>(Kriterier()), QStringLiteral("TBemerkninger2OversigtStateCO"));
    lbBestilling->setText(QStringLiteral("Be&stillingsnr.:"));
    cbVisRettede->setText(QStringLiteral("Vis re&ttede:"));
    tbAabenbemrkning->setText(QString::fromUtf8("Åbn bemærkn..."));
    Build(panSoeg,
        Row({Field("Afsn&it:", Q27_CONTROL(edAfsnit).MinimumWidth(40)),
                Field("N&ote:", Q27_CONTROL(edNote).MinimumWidth(70))})
            .Margins(0));
    edAfsnit->setMaxLength(3);
    edAfsnit->setValidator(new QIntValidator(0, 99, edAfsnit));
    edAfsnit->installEventFilter(this);
    edNote->installEventFilter(this);
}

bool TfrmBem2Oversigt::eventFilter(QObject *Watched, QEvent *Event)
{
    if ((Watched == edAfsnit || Watched == edNote) && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (Watched == edAfsnit)
                SoegAfsnit();
            else
                SoegNote();
            // Returning true stops the key here, so Enter in a search field does not go on to the
            // base form or the field itself.
            return true;
        }
    }
    return TfrmBemOversigtBase::eventFilter(Watched, Event);
}

void TfrmBem2Oversigt::GaaTilRaekke(int Index)
{
    grBemerkninger->DisablePaint();
    // The guard turns painting on again on every way out, so the two moves below show as one.
    const auto tegn = qScopeGuard([this] { grBemerkninger->EnablePaint(); });
    // Index counts data rows, while the grid also counts its fixed rows: with 2 fixed rows, index
    // 0 is grid row 2.
    const int raekke = grBemerkninger->FixedRows() + Index;
    grBemerkninger->SetTopRow(raekke);
    grBemerkninger->GotoCell(grBemerkninger->Col(), raekke);
}

void TfrmBem2Oversigt::SoegAfsnit()
{
    const TKOVObjectList *liste = grBemerkninger->GetObjectList();
    // toInt gives 0 for empty or non-numeric text, and the test below then ends the search without
    // moving.
    const int soegt = edAfsnit->text().trimmed().toInt();
    if (!liste || liste->IsEmpty() || soegt <= 0)
        return;
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *linie = dynamic_cast<const TBemerkninger2OversigtStateCO *>(liste->Objects(i));
        // Takes the first hit in list order. With sections 1, 3, 5 a search for 4 stops at 5; a
        // search for 6 leaves the current row alone.
        if (linie && linie->afsnit() >= soegt) {
            GaaTilRaekke(i);
            return;
        }
    }
}

void TfrmBem2Oversigt::SoegNote()
{
    const TKOVObjectList *liste = grBemerkninger->GetObjectList();
    const QString soegt = edNote->text().trimmed();
    if (!liste || liste->IsEmpty() || soegt.isEmpty())
        return;
    int efter = -1;
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *linie = dynamic_cast<const TBemerkninger2OversigtStateCO *>(liste->Objects(i));
        if (!linie)
            continue;
        const QString note = linie->note().trimmed();
        if (note == soegt) {
            GaaTilRaekke(i);
            return;
        }
        // Remembers the first note that sorts after the one sought, in case no exact match
        // follows. With notes A, C, D a search for B ends on C, and a search for E on D, the last
        // row; both show the error.
        if (efter < 0 && QString::compare(note, soegt, Qt::CaseSensitive) > 0)
            efter = i;
    }
    GaaTilRaekke(efter < 0 ? liste->Count() - 1 : efter);
    TfrmQ27::VisFejl(fmErrorPanel, NoteIkkeFundet);
    UpdateControlStates();
}

bool TfrmBem2Oversigt::TekstEditorFindes(TKOVForretningsKlasse *Obj) const
{
    return Obj != nullptr;
}

void TfrmBem2Oversigt::AabnTekst(TKOVForretningsKlasse *Obj, bool Redigerbar)
{
    auto *linie = dynamic_cast<TBemerkninger2OversigtStateCO *>(Obj);
    if (!linie)
        return;
    QString tekst = linie->tekst();
    if (Linie(Obj).Bestillingsnummer == TekstUdskrift) {
        if (!TfmMemo::RedigerTekst(this, linie->navn(), tekst, Redigerbar))
            return;
        linie->Settekst(tekst);
    } else {
        QString rtf;
        if (!TfrmRichTextEditDialog2::EditRtf(this, linie->navn(), tekst, rtf, Redigerbar))
            return;
        linie->Settekst(TfrmRichTextEditDialog2::UdenLinieskift(rtf));
    }
    // The id must be filled in before the save below, so that a row without a text id reaches the
    // server call with this marker.
    if (linie->tekstId().isEmpty())
        linie->SettekstId(QStringLiteral("[NEW]"));
    GemUdenSpoergsmaal(linie);
}
