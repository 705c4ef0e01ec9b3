/*
 * Builds a small modal dialog around one text box, created, filled and run afresh by a static
 * entry point for each call. The checkable menu action drives the wrapping through its toggled
 * signal, so the choice lasts only as long as that dialog.
 */
#include "modules/opgoerelse/forms/FNote.h"

#include <memory>

#include <QAction>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "kovtools/KOVForm.h"

TfmNote::TfmNote(QWidget *Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("fmNote"));
    reText = new QTextEdit(this);
    reText->setObjectName(QStringLiteral("reText"));
    reText->setReadOnly(true);
    reText->setAcceptRichText(false);
    reText->setMinimumSize(480, 320);
    // With this policy the right-click menu holds the box's own actions instead of the standard
    // edit menu.
    reText->setContextMenuPolicy(Qt::ActionsContextMenu);
    Tekstombrydning1 = new QAction(QStringLiteral("Tekstombrydning"), this);
    Tekstombrydning1->setObjectName(QStringLiteral("Tekstombrydning1"));
    Tekstombrydning1->setCheckable(true);
    reText->addAction(Tekstombrydning1);
    btnLuk = new QPushButton(QStringLiteral("Luk"), this);
    btnLuk->setObjectName(QStringLiteral("btnLuk"));
    btnLuk->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(reText, 1);
    auto *knapper = new QHBoxLayout();
    knapper->addStretch();
    knapper->addWidget(btnLuk);
    layout->addLayout(knapper);
    // QTextEdit wraps by default and the unchecked action has sent no signal, so the unwrapped
    // start must be set here.
    SaetTekstombrydning(false);
    connect(Tekstombrydning1, &QAction::toggled, this, [this](bool Ombryd) { SaetTekstombrydning(Ombryd); });
    connect(btnLuk, &QPushButton::clicked, this, &QDialog::accept);
}

void TfmNote::SaetTekstombrydning(bool Ombryd)
{
    reText->setLineWrapMode(Ombryd ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    reText->setHorizontalScrollBarPolicy(Ombryd ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    reText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TfmNote::VisNote(const QString &Caption, const QString &Tekst)
{
    const auto note = std::make_unique<TfmNote>(ApplicationMainForm());
    note->setWindowTitle(Caption);
    // Plain text keeps any markup in Tekst visible as typed.
    note->reText->setPlainText(Tekst);
    note->exec();
}
