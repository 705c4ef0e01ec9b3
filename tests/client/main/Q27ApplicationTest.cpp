// Qt's own texts in Danish: the standard buttons of the product's message boxes.

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include "kovtools/KOVSystemClass.h"
#include "modules/main/Q27Application.h"

namespace Q27ApplicationTest {

// The texts of the buttons of a Yes/No/Cancel question, read while it is up and closed with Escape.
QStringList QuestionButtons()
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            texts.append(box->button(b) ? box->button(b)->text() : QString());
        box->reject();
    });
    ShowKOVMessageBox(QStringLiteral("Gem ændringerne?"), QStringLiteral("Q27"),
        KOVMessageBox::MB_YESNOCANCEL | KOVMessageBox::MB_ICONQUESTION);
    return texts;
}

TEST(Q27Application, QtsStandardButtonsSpeakDanish)
{
    const std::unique_ptr<QTranslator> translator(TQ27Application::InstallQtTranslations());
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(
        QuestionButtons(), (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nej"), QStringLiteral("Annuller")}));
}

TEST(Q27Application, WithoutTheTranslationsTheButtonsStayEnglish)
{
    const QTemporaryDir empty;
    EXPECT_EQ(TQ27Application::InstallQtTranslations(empty.path()), nullptr);
    EXPECT_EQ(
        QuestionButtons(), (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")}));
}

} // namespace Q27ApplicationTest
