#pragma once

// Hands a new mail with attachments to the user's mail program, which opens it for the user to check,
// complete and send. Declares TMailResultat and TQ27MapiMailController.

#include <QString>
#include <QStringList>

// What the mail program answered: 0 when it took the mail.
struct TMailResultat
{
    int Kode = 0;
    // The code and its text, empty when the mail was handed over.
    QString Tekst;
    bool Afleveret() const { return Kode == 0; }
};

class TQ27MapiMailController
{
public:
    // The answer of a computer without a mail program (also when the configured program cannot be
    // started at all).
    static constexpr int IntetMailprogram = 3;
    // A recipient's address that is no plain mail address: the program is not run.
    static constexpr int UbrugeligAdresse = 1;

    // Runs the program of "[mail] program" in q27.conf (xdg-email by default) with "--utf8", the subject,
    // the body, each attachment in order and the recipient's address, as arguments without a shell. The
    // mail program shows the recipient by its address, and the sender is the mail program's own account,
    // so RecipientName, FromName and FromAdress are not passed on. A mail the program does not take is
    // shown in a message box (the code, its text and advice) and answered with its code; nothing is
    // raised. A program still running after a while has opened its window: the mail counts as handed over.
    // An empty address leaves the recipient to the user.
    static TMailResultat SendMail(const QString &Subject, const QString &Body, const QString &FromName,
        const QString &FromAdress, const QString &RecipientName, const QString &RecipientAddress,
        const QStringList &Attachments);

    // ": <what went wrong>" for an answer of the program other than 0.
    static QString Fejltekst(int Kode);
};
