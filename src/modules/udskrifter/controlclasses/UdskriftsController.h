#pragma once

// The client side of server-produced documents. So far only the work files the remark editor shares with
// the document-composition tool.

#include <QString>

class TUdskriftsController
{
public:
    // The tool's work folder: "Dialogue" in the user's temporary folder, with a trailing "/"; made with
    // its parents when missing (raises "Kan ikke oprette directory <path>" when it cannot be).
    static QString GetDialogueFolder();
    // The remark work file "bemerkning.xml" in the work folder.
    static QString GetBemerkningXmlFile();
};
