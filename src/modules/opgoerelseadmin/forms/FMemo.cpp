/*
 * Edits a plain text in a modal dialog and hands it back when the user saves. RedigerTekst creates
 * the dialog, fills it, locks it if asked and copies the text out after exec, while the
 * constructor enforces the length limit through textChanged.
 */
#include "modules/opgoerelseadmin/forms/FMemo.h"

#include <memory>

#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/Q27Layout.h"

using namespace Q27Layout;

TfmMemo::TfmMemo(QWidget *Owner)
    : QDialog(Owner)
{
    setObjectName(QStringLiteral("fmMemo"));
    setWindowTitle(QStringLiteral("fmNote"));
    Build(this,
        Column({
            Q27_CONTROL(meText).MinimumSize(560, 320).Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbGem).Caption("&Gem").Default(),
                Q27_CONTROL(pbLuk).Caption("&Luk").NoAutoDefault()}),
        }));
    QPalette farver = meText->palette();
    farver.setColor(QPalette::Base, Qt::white);
    meText->setPalette(farver);
    meText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo holds at most MaksLaengde characters.
    connect(meText, &QPlainTextEdit::textChanged, this, [this] {
        const QString tekst = meText->toPlainText();
        // Text pasted up to 10005 characters is cut to 10000. setPlainText emits textChanged
        // again, but the nested call finds 10000 and stops. It also resets the cursor, which is
        // therefore moved to the end.
        if (tekst.size() > MaksLaengde) {
            meText->setPlainText(tekst.left(MaksLaengde));
            meText->moveCursor(QTextCursor::End);
        }
    });
    connect(pbGem, &QPushButton::clicked, this, &QDialog::accept);
    connect(pbLuk, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfmMemo::RedigerTekst(QWidget *Owner, const QString &Titel, QString &Tekst, bool Redigerbar)
{
    const auto memo = std::make_unique<TfmMemo>(Owner);
    memo->setWindowTitle(Titel);
    memo->meText->clear();
    memo->meText->setPlainText(Tekst);
    if (!Redigerbar) {
        memo->meText->setReadOnly(true);
        memo->pbGem->setEnabled(false);
        QPalette farver = memo->meText->palette();
        farver.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
        memo->meText->setPalette(farver);
    }
    memo->setFixedSize(memo->sizeHint());
    // Any other way of closing leaves the caller's Tekst unchanged.
    if (memo->exec() != QDialog::Accepted)
        return false;
    Tekst = memo->meText->toPlainText();
    return true;
}
