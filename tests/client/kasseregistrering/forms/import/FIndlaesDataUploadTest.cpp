// The upload block of a cash-book file: the header line with the system number in five digits and CR LF
// before the file's own bytes, and the whole block converted from the OEM code page only when its OEM
// letters outnumber its ANSI letters.

#include <gtest/gtest.h>

#include <QByteArray>

#include "modules/kasseregistrering/forms/import/FIndlaesData.h"

namespace FIndlaesDataUploadTest {

const QByteArray kHoved42("SYSTEMNUMMER=00042;EKSTERN OMS\xC6TNING\r\n");

TEST(IndlaesDataUpload, TheHeaderPrecedesTheFileAndOemTextIsConvertedWhole)
{
    // In code page 850, 0x91 is "æ" and 0x9B "ø"; in Windows-1252 they are 0xE6 and 0xF8.
    const struct
    {
        const char *Name;
        QByteArray Fil;
        QByteArray Forventet;
    } cases[] = {
        {"plain text stays as it is", "1;2\r\n", kHoved42 + "1;2\r\n"},
        {"ANSI letters stay",
            "K\xF8"
            "d\r\n",
            kHoved42
                + "K\xF8"
                  "d\r\n"},
        // The header's own "Æ" counts as an ANSI letter, so one OEM letter is no majority; converted, it
        // becomes the OEM letter of its byte.
        {"equal counts stay", "\x91", kHoved42 + "\x91"},
        {"OEM letters in the majority are converted", "\x91\x9B",
            QByteArray("SYSTEMNUMMER=00042;EKSTERN OMS\xE3TNING\r\n\xE6\xF8")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TfrmIndlaesData::UploadBlok(42, c.Fil), c.Forventet);
    }
}

} // namespace FIndlaesDataUploadTest
