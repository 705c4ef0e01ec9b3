// The stored design of print templates: what a save and a load keep, what this client does not know, and
// texts that are no design.

#include <QImage>

#include <gtest/gtest.h>

#include "platform/ReportDesign.h"

namespace ReportDesignTest {

// Every property's value as text, part by part, in design order.
QStringList Describe(const TReportDesign &Design)
{
    // One line for each page, band and object, so the number of lines is also the number of parts.
    // The names come from PropertyNames, which means a property added there is compared by the
    // tests without a change here.
    QStringList lines;
    for (const auto &page : Design.Pages()) {
        QStringList values;
        for (const QString &name : page->PropertyNames())
            values << name + u'=' + page->PropertyText(name);
        lines << QStringLiteral("page ") + values.join(u' ');
        for (const auto &band : page->Bands()) {
            values.clear();
            for (const QString &name : band->PropertyNames())
                values << name + u'=' + band->PropertyText(name);
            lines << QStringLiteral("band ") + values.join(u' ');
            for (const auto &object : band->Objects()) {
                values.clear();
                for (const QString &name : object->PropertyNames())
                    values << name + u'=' + object->PropertyText(name);
                lines << TDesignObject::ElementName(object->Kind()) + u' ' + values.join(u' ');
            }
        }
    }
    return lines;
}

// The single blue pixel lies in the lower row, so a picture that came back upside down or in one
// colour would not compare equal.
QImage Picture()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixelColor(1, 1, Qt::blue);
    return image;
}

// A design in which every property differs from its default.
void FillEveryProperty(TReportDesign &Design)
{
    TDesignPage *page = Design.AddPage();
    page->Name = QStringLiteral("Side1");
    page->Orientation = TReportOrientation::Landscape;
    page->Paper = TReportPaper::A3;
    // The first band carries all the objects, and later tests reach it as Bands()[0]. The order in
    // which objects are added below matters too: the memo is the first in AllObjects and the
    // picture has index 2.
    TDesignBand *band = page->AddBand(TBandKind::DetailData);
    band->Name = QStringLiteral("Linier");
    band->Top = 120.5;
    band->Height = 22.25;
    band->DataSet = QStringLiteral("Fakturalinie");
    band->Visible = false;
    band->PrintIf = QStringLiteral("[Faktura.\"Type\"] <> 'Kreditnota'");
    // With the DetailData band above, these make a design with one band of each of the eight
    // kinds.
    for (TBandKind kind : {TBandKind::ReportTitle, TBandKind::PageHeader, TBandKind::Header, TBandKind::MasterData,
             TBandKind::Footer, TBandKind::ReportSummary, TBandKind::PageFooter})
        page->AddBand(kind)->Height = 10;

    auto *memo = band->Add<TDesignMemo>();
    memo->Name = QStringLiteral("Memo1");
    memo->TagStr = QStringLiteral("Mærke");
    memo->Bounds = QRectF(1.5, 2, 150.75, 18);
    memo->Visible = false;
    memo->PrintIf = QStringLiteral("[Kunde.\"Navn\"] = 'Åse & <Co>'");
    // Blanks at the ends, a line break as Windows writes it and the characters XML escapes.
    memo->Text = QStringLiteral("  [Kunde.\"Navn\"] & <Firma>\r\n\"Åse\"\tbetaler  ");
    memo->Font = {QStringLiteral("Courier New"), 8.5, true, true, true, true, QColor(0x12, 0x34, 0x56)};
    memo->HAlign = TReportText::THAlign::Justify;
    memo->VAlign = TReportText::TVAlign::Bottom;
    memo->WordWrap = false;
    memo->Stretch = true;
    memo->FrameLines = TReportText::FrameLeft | TReportText::FrameBottom;
    memo->FrameColour = QColor(0xab, 0xcd, 0xef);
    memo->FrameWidth = 0.5;
    memo->FillColour = QColor(0xfe, 0xdc, 0xba);
    memo->DisplayFormat = QStringLiteral("%2.2n");
    memo->HideWhenEmpty = true;

    auto *rich = band->Add<TDesignRichText>();
    rich->Name = QStringLiteral("Rich1");
    rich->TagStr = QStringLiteral("RTF");
    rich->Bounds = QRectF(0, 20, 300, 40);
    rich->Rtf = QStringLiteral("{\\rtf1\\ansi {\\b fed} tekst\\par }");
    rich->Stretch = false;

    auto *picture = band->Add<TDesignPicture>();
    picture->TagStr = QStringLiteral("Logo1");
    picture->Bounds = QRectF(400, 0, 60, 40);
    picture->Picture = Picture();
    picture->KeepAspectRatio = false;

    auto *line = band->Add<TDesignLine>();
    line->Bounds = QRectF(0, 21, 500, 0);
    line->Colour = QColor(0x00, 0x80, 0x00);
    line->Width = 2;

    auto *shape = band->Add<TDesignShape>();
    shape->Bounds = QRectF(5, 5, 50, 50);
    shape->FrameColour = QColor(0x80, 0x00, 0x00);
    shape->FrameWidth = 3;
    shape->FillColour = QColor(0xee, 0xee, 0xee);
}

// Loads what was saved into a fresh design and compares the two as property texts, as chosen
// fields and as bytes. The fields are looked at directly because the property texts come from the
// same class that is under test.
TEST(ReportDesignXml, KeepsEveryPropertyThroughSaveAndLoad)
{
    TReportDesign design;
    FillEveryProperty(design);
    const QStringList before = Describe(design);
    // One page, eight bands and five objects give 1 + 8 + 5 = 14 lines. A fixture that lost a part
    // would otherwise still compare equal to its own copy.
    ASSERT_EQ(before.size(), 14);
    // A property left at its default would come back right even if saving dropped it, since a new
    // memo starts with that value. The fixture's memo must therefore differ in each property.
    const TDesignMemo defaultMemo;
    for (const QString &name : defaultMemo.PropertyNames()) {
        EXPECT_NE(design.AllObjects().front()->PropertyText(name), defaultMemo.PropertyText(name))
            << "the fixture leaves " << name.toStdString() << " at its default";
    }

    TReportDesign loaded;
    loaded.LoadFromXml(design.SaveToXml());

    // Joined into one string, so that a failure prints the whole design and not just two list
    // sizes.
    EXPECT_EQ(Describe(loaded).join(u'\n').toStdString(), before.join(u'\n').toStdString());
    const auto *memo = static_cast<const TDesignMemo *>(loaded.FindObject(QStringLiteral("Memo1")));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Text, static_cast<const TDesignMemo *>(design.FindObject(QStringLiteral("Memo1")))->Text);
    // The parent must be the band of the loaded design. A pointer left to the saved design's band
    // would show equal texts but refer to another tree.
    EXPECT_EQ(memo->Parent, loaded.Pages()[0]->Bands()[0].get());
    const auto *picture = static_cast<const TDesignPicture *>(loaded.AllObjects()[2]);
    // The stored picture may come back in another pixel format, so it is converted to the
    // fixture's format before the comparison.
    EXPECT_EQ(picture->Picture.convertToFormat(QImage::Format_RGB32), Picture());
    // Saving the loaded design gives the same bytes, so repeated loading and saving does not make
    // a template drift.
    EXPECT_EQ(loaded.SaveToXml(), design.SaveToXml());

    // As a template's stored text.
    TReportDesign fromText;
    // SaveToText and LoadFromText are the pair for a template held as a string of characters
    // rather than as encoded bytes.
    fromText.LoadFromText(design.SaveToText());
    EXPECT_EQ(Describe(fromText), before);
}

// Checks the short form of a design with few settings, and that loading replaces pages instead of
// adding to them.
TEST(ReportDesignXml, LeavesDefaultsOutAndReadsTheEmptyDesign)
{
    TReportDesign design;
    design.AddPage()->AddBand(TBandKind::MasterData)->Add<TDesignMemo>()->Text = QStringLiteral("x");
    const QByteArray xml = design.SaveToXml();
    // The closing bracket in the searched text is the point: after Kind no other attribute may
    // follow, so height, name and the rest are left out at their defaults.
    EXPECT_TRUE(xml.contains("<band Kind=\"MasterData\">")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<memo>x</memo>")) << xml.toStdString();

    design.LoadFromXml("<report/>");
    EXPECT_TRUE(design.Pages().empty());
    TReportDesign again;
    // The design gets a page first, so an empty list afterwards shows that the load removed it.
    again.AddPage();
    again.LoadFromXml(design.SaveToXml());
    EXPECT_TRUE(again.Pages().empty());

    // A stored text is characters: the encoding its declaration names does not matter.
    again.LoadFromText(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><report><page Name=\"Æbler\"/></report>"));
    ASSERT_EQ(again.Pages().size(), 1u);
    EXPECT_EQ(again.Pages()[0]->Name, QStringLiteral("Æbler"));
}

// Loads a design with attributes and elements this client has no property for, at each level from
// the report down to a memo, and expects them in the saved text at the same place among their
// neighbours.
TEST(ReportDesignXml, KeepsWhatItDoesNotKnowInItsPlace)
{
    const QByteArray stored = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<report Version=\"7\" xmlns:ny=\"urn:ny\">"
                              "<ny:indstillinger a=\"1\"><b>tekst &amp; mere</b></ny:indstillinger>"
                              "<page Name=\"P1\" Margin=\"5\">"
                              "<band Kind=\"PageHeader\" Height=\"20\" PrintOnFirstPage=\"false\">"
                              "<memo Width=\"50\" Rotation=\"90\">Side [Page]<highlight color=\"red\"/></memo>"
                              "<barcode Kind=\"EAN13\">5701234567899</barcode>"
                              "<line Width=\"100\" Style=\"dash\"/>"
                              "</band>"
                              "<watermark>KOPI</watermark>"
                              "</page>"
                              "<page Name=\"P2\"/>"
                              "<script>begin end.</script>"
                              "</report>";
    TReportDesign design;
    design.LoadFromXml(stored);
    ASSERT_EQ(design.Pages().size(), 2u);
    // The memo and the line. The bar code is kept for saving but is not an object of the design.
    ASSERT_EQ(design.AllObjects().size(), 2u);
    // The unknown element inside the memo must not leak into its text.
    EXPECT_EQ(static_cast<const TDesignMemo *>(design.AllObjects()[0])->Text, QStringLiteral("Side [Page]"));

    const QByteArray saved = design.SaveToXml();
    const std::string text = saved.toStdString();
    for (const char *kept : {"Version=\"7\"", "xmlns:ny=\"urn:ny\"", "Margin=\"5\"", "PrintOnFirstPage=\"false\"",
             "Rotation=\"90\"", "Style=\"dash\"", "<highlight color=\"red\"/>",
             "<barcode Kind=\"EAN13\">5701234567899</barcode>", "<watermark>KOPI</watermark>",
             "<script>begin end.</script>", "<ny:indstillinger a=\"1\"><b>tekst &amp; mere</b></ny:indstillinger>"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " is lost in\n" << text;
    }
    // In place: the settings before the first page, the bar code between the memo and the line, the
    // watermark after the bands, the script after the last page.
    const auto at = [&text](const char *What) { return text.find(What); };
    EXPECT_LT(at("<ny:indstillinger"), at("<page Name=\"P1\""));
    EXPECT_LT(at("<memo"), at("<barcode"));
    EXPECT_LT(at("<barcode"), at("<line"));
    EXPECT_LT(at("</band>"), at("<watermark>"));
    EXPECT_LT(at("<watermark>"), at("<page Name=\"P2\""));
    EXPECT_LT(at("<page Name=\"P2\""), at("<script>"));

    TReportDesign reloaded;
    reloaded.LoadFromXml(saved);
    // A second round gives the same bytes, so the kept parts are neither moved nor doubled by
    // being read again.
    EXPECT_EQ(reloaded.SaveToXml(), saved);
}

TEST(ReportDesignXml, RefusesATextThatIsNoDesignAndKeepsTheDesignItHad)
{
    // Some of these fail as XML; others are well-formed XML but break the design's own rules, such
    // as the root's name, a number, a band kind or picture data. Both sorts must end in the same
    // exception type.
    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"not XML", QByteArray("Dette er ikke en skabelon")},
        {"the old binary form", QByteArray("\x01\x02TfrxReport\x00\x05", 16)},
        {"unclosed element", QByteArray("<report><page></report>")},
        {"another root", QByteArray("<design><page/></design>")},
        {"a known attribute without a value of its kind",
            QByteArray("<report><page><band Height=\"høj\"/></page></report>")},
        {"an unknown band kind", QByteArray("<report><page><band Kind=\"Sidefod\"/></page></report>")},
        {"an undecodable picture", QByteArray("<report><page><band><picture>AAAA</picture></band></page></report>")},
    };
    for (const auto &[name, text] : cases) {
        TReportDesign design;
        // The design starts full, so a load that cleared it before finding the error would show in
        // the comparison below.
        FillEveryProperty(design);
        const QByteArray before = design.SaveToXml();
        EXPECT_THROW(design.LoadFromXml(text), EReportDesign) << name;
        // A failed load leaves the design as it was, byte for byte when saved. Callers may
        // therefore load into a design in use and keep it when the exception comes.
        EXPECT_EQ(design.SaveToXml(), before) << name;
    }
}

// The user reads in Danish where the text stops being a design, not the XML reader's words; a text beyond
// what a design may hold is refused as it stands, whatever it holds.
TEST(ReportDesignXml, RefusesInDanishAndATooLargeTextUnread)
{
    // Runs the load and gives the message of its refusal, or an empty string when nothing was
    // thrown. An exception of another type is not caught and fails the test.
    const auto message = [](const auto &Load) {
        try {
            Load();
        } catch (const EReportDesign &e) {
            return e.Message();
        }
        return QString();
    };
    const struct
    {
        const char *Name;
        QByteArray Text;
        QString Message;
    } cases[] = {
        {"tags that do not match", QByteArray("<report>\n<page></band></report>"),
            QStringLiteral("Udskriftsskabelonen kan ikke læses: den er ikke gyldig XML (linie 2, kolonne 13)")},
        {"an entity past the reader's limits",
            QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                       "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]><report>&e;&e;&e;&e;&e;</report>"),
            QString()},
        {"17 MB", QByteArray("<report>") + QByteArray(17 * 1024 * 1024, ' ') + QByteArray("</report>"),
            QStringLiteral(
                "Udskriftsskabelonen kan ikke læses: den fylder 17,0 MB, og en skabelon må højst fylde 16 MB")},
    };
    // The 17 MB text is a well-formed, empty report, so it can only be refused for its size. Its
    // tags add 17 bytes to the blanks, which vanish in the one decimal of 17,0 MB.
    for (const auto &c : cases) {
        TReportDesign design;
        FillEveryProperty(design);
        const QByteArray before = design.SaveToXml();
        const QString fejl = message([&] { design.LoadFromXml(c.Text); });
        if (c.Message.isEmpty())
            EXPECT_TRUE(fejl.startsWith(QStringLiteral("Udskriftsskabelonen kan ikke læses: den er ikke gyldig XML")))
                << c.Name << ": " << fejl.toStdString();
        else
            EXPECT_EQ(fejl, c.Message) << c.Name;
        EXPECT_EQ(design.SaveToXml(), before) << c.Name;
    }
    EXPECT_FALSE(message([] { TReportDesign().LoadFromText(QString(17 * 1024 * 1024, QLatin1Char(' '))); }).isEmpty());
}

// Control characters pasted into a text have no form in XML: a stored design without them can be read again.
TEST(ReportDesignXml, LeavesOutCharactersXmlCannotHoldSoTheStoredDesignReadsAgain)
{
    // Two control characters, a code that XML excludes and half a surrogate pair must go. The tab,
    // the line break and the emoji, which is a complete pair, must stay: removing single
    // surrogates without looking at their partner would destroy it.
    const QString bad = QStringLiteral("a") + QChar(0x01) + u'b' + QChar(0x0B) + u'c' + QChar(0xFFFE) + QChar(0xD800)
        + QStringLiteral("d\tæ\n😀");
    TReportDesign design;
    auto *memo = design.AddPage()->AddBand(TBandKind::MasterData)->Add<TDesignMemo>();
    memo->Text = bad;
    // The same characters go through a second property, where the tab and line break must survive
    // as well. XML turns them into blanks when they stand unescaped in an attribute.
    memo->TagStr = bad;
    TReportDesign again;
    again.LoadFromXml(design.SaveToXml());
    const TDesignObject &loaded = *again.AllObjects().at(0);
    EXPECT_EQ(static_cast<const TDesignMemo &>(loaded).Text, QStringLiteral("abcd\tæ\n😀"));
    EXPECT_EQ(loaded.TagStr, QStringLiteral("abcd\tæ\n😀"));
}

// A stored text cut short anywhere (a lost connection, a full disk) is refused whole, never half read.
TEST(ReportDesignXml, RefusesEveryTruncationOfAStoredDesign)
{
    TReportDesign full;
    FillEveryProperty(full);
    // An element kept as raw text is included, so some of the cuts fall inside a part the client
    // does not interpret.
    full.Pages()[0]->Bands()[0]->Unknown.Elements.push_back("<extra a=\"1\"><b>x</b></extra>");
    const QByteArray xml = full.SaveToXml();
    // The longest cut tried lacks two bytes. If a text ends in a line break, lacking only that one
    // would still leave it whole.
    for (qsizetype length = 0; length < xml.size() - 1; ++length) {
        TReportDesign design;
        // The full design has one page as well, so the page count alone would not reveal a
        // successful load; the name does.
        design.AddPage()->Name = QStringLiteral("uændret");
        try {
            design.LoadFromXml(xml.left(length));
        } catch (const EReportDesign &) { }
        // Stops at the first cut that fails, as the length in the message is enough to repeat it.
        ASSERT_EQ(design.Pages().size(), 1u) << "cut at " << length;
        ASSERT_EQ(design.Pages()[0]->Name, QStringLiteral("uændret")) << "cut at " << length;
    }
}

// Properties are set from text as an inspector does it: a value that can't be read is refused by
// the return value and changes nothing.
TEST(ReportDesignProperties, SetFromTextOrRefuseLeavingTheValue)
{
    struct TCase
    {
        const char *Name;
        const char *Text;
        bool Accepted;
        // The value read back afterwards. For a refused text this is what the memo had before,
        // such as 10 for the font size.
        const char *Shown;
    };
    // Numbers take a full stop, so 12,5 is refused. A fill colour may be empty, meaning none, but
    // a font colour may not. Frame sides may come in any order and with blanks, and are shown in a
    // fixed order: "Bottom, Left" reads back as "Left,Bottom". One unknown side refuses the whole
    // list. Kind is no property of a memo, so setting it fails and reading it gives an empty text.
    const TCase cases[] = {
        {"FontSize", "12.5", true, "12.5"},
        {"FontSize", "12,5", false, "10"},
        {"FontBold", "1", true, "true"},
        {"FontBold", "ja", false, "false"},
        {"HAlign", "Center", true, "Center"},
        {"HAlign", "Middle", false, "Left"},
        {"FontColor", "#FF0000", true, "#ff0000"},
        {"FontColor", "", false, "#000000"},
        {"FillColor", "", true, ""},
        {"FillColor", "#00ff00", true, "#00ff00"},
        {"Frame", "Bottom, Left", true, "Left,Bottom"},
        {"Frame", "Left,Midt", false, ""},
        {"Width", "-", false, "40"},
        {"Text", "[Page]", true, "[Page]"},
        {"Kind", "Memo", false, ""},
    };
    for (const TCase &c : cases) {
        TDesignMemo memo;
        memo.Bounds = QRectF(10, 20, 40, 15);
        EXPECT_EQ(memo.SetPropertyText(QString::fromLatin1(c.Name), QString::fromUtf8(c.Text)), c.Accepted)
            << c.Name << " " << c.Text;
        EXPECT_EQ(memo.PropertyText(QString::fromLatin1(c.Name)).toStdString(), c.Shown) << c.Name << " " << c.Text;
    }

    // Moving keeps the size, sizing keeps the place.
    TDesignLine line;
    line.Bounds = QRectF(10, 20, 40, 15);
    ASSERT_TRUE(line.SetPropertyText(QStringLiteral("Left"), QStringLiteral("30")));
    ASSERT_TRUE(line.SetPropertyText(QStringLiteral("Height"), QStringLiteral("5")));
    // Setting the left edge from 10 to 30 must move the whole rectangle. Moving only the edge
    // would keep the right side at 50 and shrink the width from 40 to 20.
    EXPECT_EQ(line.Bounds, QRectF(30, 20, 40, 5));
    EXPECT_EQ(line.PropertyNames().last(), QStringLiteral("LineWidth"));

    // The inspector's lists of values, for the properties that have few.
    TDesignMemo memo;
    EXPECT_EQ(memo.PropertyChoices(QStringLiteral("HAlign")), QStringList({"Left", "Right", "Center", "Justify"}));
    EXPECT_EQ(memo.PropertyChoices(QStringLiteral("Stretch")), QStringList({"false", "true"}));
    // An empty list means that the property takes free text.
    EXPECT_TRUE(memo.PropertyChoices(QStringLiteral("Text")).isEmpty());
    EXPECT_EQ(TDesignPage().PropertyChoices(QStringLiteral("Paper")), QStringList({"A4", "A3"}));

    TDesignBand band;
    EXPECT_EQ(band.PropertyChoices(QStringLiteral("Kind")).size(), 8);
    EXPECT_TRUE(band.SetPropertyText(QStringLiteral("Kind"), QStringLiteral("PageFooter")));
    EXPECT_EQ(band.Kind, TBandKind::PageFooter);
    EXPECT_FALSE(band.SetPropertyText(QStringLiteral("Kind"), QStringLiteral("Sidefod")));
    // The refused kind leaves the one set just before.
    EXPECT_EQ(band.Kind, TBandKind::PageFooter);
}

// Follows one memo's copy through its owners: Clone gives it free, Insert hands it to a band, Take
// frees it again, and a second Insert puts it in the first band. Parent is set and cleared along
// the way.
TEST(ReportDesignObjects, CloneIsAFreeCopyAndTakeAndInsertMoveBetweenBands)
{
    TReportDesign design;
    FillEveryProperty(design);
    TDesignBand &band = *design.Pages()[0]->Bands()[0];
    // The band holds its objects by pointer, so this reference stays valid when other objects are
    // inserted before it; the last check relies on that.
    TDesignObject &memo = *band.Objects()[0];
    memo.Unknown.Attributes.emplace_back(QStringLiteral("Rotation"), QStringLiteral("90"));

    std::unique_ptr<TDesignObject> copy = memo.Clone();
    EXPECT_EQ(copy->Parent, nullptr);
    // What the client doesn't know is copied too, or pasting an object would lose its unknown
    // attributes.
    EXPECT_EQ(copy->Unknown.Attributes, memo.Unknown.Attributes);
    for (const QString &name : memo.PropertyNames())
        EXPECT_EQ(copy->PropertyText(name), memo.PropertyText(name)) << name.toStdString();
    copy->SetPropertyText(QStringLiteral("Text"), QStringLiteral("ny"));
    EXPECT_NE(memo.PropertyText(QStringLiteral("Text")), QStringLiteral("ny"));

    TDesignBand &other = *design.Pages()[0]->Bands()[1];
    // A position past the end appends. The band owns the object from here on, and copy is empty.
    other.Insert(std::move(copy), 99);
    EXPECT_EQ(other.Objects().back()->Parent, &other);
    // Taking an object that lies in another band gives null and leaves it where it is, as the next
    // Take shows.
    EXPECT_EQ(band.Take(other.Objects().back().get()), nullptr);
    std::unique_ptr<TDesignObject> taken = other.Take(other.Objects().back().get());
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Parent, nullptr);
    band.Insert(std::move(taken), 0);
    EXPECT_EQ(band.Objects()[0]->PropertyText(QStringLiteral("Text")), QStringLiteral("ny"));
    // Inserted at 0, the copy pushes the original memo to 1; it is still the same object and not a
    // new one.
    EXPECT_EQ(band.Objects()[1].get(), &memo);
}

} // namespace ReportDesignTest
