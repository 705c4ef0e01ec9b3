/*
 * Lets the user pick where a formula member is copied to and has the server validate the choice.
 * The order passed in is both input and output: the constructor fills source and target fields
 * from it, and btnKopierClick overwrites its type, number, side and letter before the validation
 * call. A missing number or letter is stopped locally, before the order is touched. An accepted
 * call sets FKopieret and closes the dialog, and Vis returns that flag. F4 in the target number
 * field opens a search for a definition.
 */
#include "modules/opgoerelseadmin/forms/FKopierFormelled.h"

#include <memory>

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/status/FVaelgKontroldef.h"

using namespace Q27Layout;
using kontrol::HvisSaaKode;

TfrmKopierFormelled::TfrmKopierFormelled(QWidget *Owner, TKontrolKopierFormelledStateCO *Ordre)
    : TfrmQ27Dialog(Owner)
    , FOrdre(Ordre)
{
    setObjectName(QStringLiteral("frmKopierFormelled"));
    setWindowTitle(QStringLiteral("Kopier formelled"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Group(Q27_CONTROL(gbFra), QStringLiteral("Der kopieres fra:"),
                Row({Column({Q27_CONTROL(rbFraKontrol).Caption(QStringLiteral("Kontroldefinition")),
                         Q27_CONTROL(rbFraOpsamling).Caption(QStringLiteral("Generel kontoopsamling"))}),
                    Field(QStringLiteral("Nummer:"), Q27_CONTROL(edFraNummer).MinimumWidth(70)),
                    Column({Q27_CONTROL(rbFraHvis).Caption(QStringLiteral("Hvis formel")),
                        Q27_CONTROL(rbFraSaa).Caption(QString::fromUtf8("Så formel"))}),
                    Field(QStringLiteral("Formelled:"), Q27_CONTROL(edFraFormelled).MinimumWidth(30)), Stretch()})),
            Group(Q27_CONTROL(gbTil).Help(TilHelpContext), QStringLiteral("Der kopieres til:"),
                Row({Column({Q27_CONTROL(rbTilKontrol).Caption(QStringLiteral("Kon&troldefinition")),
                         Q27_CONTROL(rbTilOpsamling).Caption(QStringLiteral("&Generel kontoopsamling"))}),
                    Field(QStringLiteral("&Nummer:"), Q27_CONTROL(edTilNummer).MinimumWidth(70)),
                    Column({Q27_CONTROL(rbTilHvis).Caption(QStringLiteral("&Hvis formel")),
                        Q27_CONTROL(rbTilSaa).Caption(QString::fromUtf8("&Så formel"))}),
                    Field(QStringLiteral("&Formelled:"), Q27_CONTROL(edTilFormelled).MinimumWidth(30)), Stretch()})),
            Row({Stretch(), Q27_CONTROL(pbKopier).Caption("&Kopier").Default().Help(KnapHelpContext),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault().Help(KnapHelpContext),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault().Help(KnapHelpContext)}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }));
    fmErrorPanel->SkjulPanel();
    // Qt makes radio buttons with the same parent exclude one another, so the type pair and the
    // side pair each need a group of their own. Without the groups, choosing a side could clear
    // the chosen type.
    for (auto [a, b] : {std::pair{rbFraKontrol, rbFraOpsamling}, std::pair{rbFraHvis, rbFraSaa},
             std::pair{rbTilKontrol, rbTilOpsamling}, std::pair{rbTilHvis, rbTilSaa}}) {
        auto *gruppe = new QButtonGroup(this);
        gruppe->addButton(a);
        gruppe->addButton(b);
    }
    // Disabling the box disables the fields inside it, so the source is shown but cannot be
    // changed.
    gbFra->setEnabled(false);
    QPalette noegle = edTilNummer->palette();
    noegle.setColor(QPalette::Base, QColor(0xD2, 0xE1, 0xF6));
    edTilNummer->setPalette(noegle);
    edTilNummer->setMaxLength(6);
    // The validator lets -1 and 0 through while typing; btnKopierClick turns down numbers below 1.
    edTilNummer->setValidator(new QIntValidator(-1, 999999, edTilNummer));
    edTilFormelled->setMaxLength(1);

    // Kept apart from the order, whose type btnKopierClick overwrites with the target's. Type 0
    // ticks the control definition buttons, other values the account collection buttons.
    FFraTabelType = Ordre->tabelType();
    const bool kontrol = FFraTabelType == 0;
    const bool saa = Ordre->hvisSaa() == HvisSaaKode::SAA;
    const QString nummer = QString::number(Ordre->nummer());
    // A null letter has to become an empty string. A QString built from a null QChar has length
    // one, so the isEmpty test in btnKopierClick would take it for a letter.
    const QString led = Ordre->formelLed().isNull() ? QString() : QString(Ordre->formelLed());
    (kontrol ? rbFraKontrol : rbFraOpsamling)->setChecked(true);
    (kontrol ? rbTilKontrol : rbTilOpsamling)->setChecked(true);
    (saa ? rbFraSaa : rbFraHvis)->setChecked(true);
    (saa ? rbTilSaa : rbTilHvis)->setChecked(true);
    edFraNummer->setText(nummer);
    edTilNummer->setText(nummer);
    edFraFormelled->setText(led);
    edTilFormelled->setText(led);

    connect(pbKopier, &QPushButton::clicked, this, [this] { btnKopierClick(); });
    // Closes with mrOk just as a successful copy does, so the result code cannot tell the two
    // apart; FKopieret does.
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(edTilNummer);
}

TfrmKopierFormelled::~TfrmKopierFormelled() = default;

bool TfrmKopierFormelled::Vis(QWidget *Owner, TKontrolKopierFormelledStateCO *Ordre)
{
    const std::unique_ptr<TfrmKopierFormelled> dialog(TfrmQ27Dialog::Create<TfrmKopierFormelled>(Owner, Ordre));
    dialog->exec();
    // The flag is read while the dialog still exists; the unique_ptr deletes it on return.
    return dialog->Kopieret();
}

void TfrmKopierFormelled::btnKopierClick()
{
    fmErrorPanel->RydFejl();
    bool tal = false;
    // Empty text leaves tal false, and "0" parses but is below 1, so both give the same error and
    // put the cursor back in the field.
    const int nummer = edTilNummer->text().trimmed().toInt(&tal);
    if (!tal || nummer < 1) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QStringLiteral("nummer"), 0, QString::fromUtf8("Kontrolnr. skal være > 0.")));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        edTilNummer->setFocus();
        return;
    }
    const QString led = edTilFormelled->text();
    if (led.isEmpty()) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QStringLiteral("formelLed"), 1203009, QString()));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        edTilFormelled->setFocus();
        return;
    }
    // The order is filled first because the server validates FOrdre itself. After a refusal it
    // therefore still holds the refused target, and a caller must go by the result of Vis, not by
    // the order's contents.
    FOrdre->SettabelType(rbTilKontrol->isChecked() ? 0 : 1);
    FOrdre->Setnummer(nummer);
    FOrdre->SethvisSaa(rbTilHvis->isChecked() ? HvisSaaKode::HVIS : HvisSaaKode::SAA);
    FOrdre->SetformelLed(led.at(0));
    // On failure the dialog stays open with the typed values, so the user can correct them and
    // press the button again.
    if (!KaldOgVisFejl(fmErrorPanel,
            [this] {
                const TTimeglas timeglas;
                MedGenforsoeg([this] { SystemKlasse()->kontrolFacade()->validerKontrolKopierFormelled(FOrdre); });
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    FKopieret = true;
    done(Q27ModalResult::mrOk);
}

bool TfrmKopierFormelled::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The base class sees the key first; F4 is considered just when it has not used it.
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    // Other modifier bits, such as the keypad's, are masked out before the comparison. F4 with
    // Shift, Alt or Ctrl is left alone, so Alt+F4 keeps its usual meaning.
    const Qt::KeyboardModifiers mod = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (Event->key() != Qt::Key_F4 || mod != Qt::NoModifier || QApplication::focusWidget() != edTilNummer)
        return false;
    bool tal = false;
    const int start = edTilNummer->text().trimmed().toInt(&tal);
    // The search starts at the number typed, or at -1 when the field holds no number. A result of
    // 0 or less leaves the field as it was.
    const int valgt = TfrmVaelgKontroldef::VaelgKontroldefinition(this, true, FFraTabelType, tal ? start : -1);
    if (valgt > 0)
        edTilNummer->setText(QString::number(valgt));
    // The key counts as handled even when nothing was chosen.
    return true;
}

bool TfrmKopierFormelled::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
