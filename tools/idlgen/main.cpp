// idlgen: generates the value classes, descriptors, stubs and skeletons of one IDL module.
//
//   idlgen [--units <letters of i, c, s, o>] [--parts <i, c or o>=<count>]... [-I <import folder>]...
//          <module.idl> <output folder>
//
// Unit "i" is <unit>_i.h/.cpp (value classes, enumerations, sequence aliases, abstract interfaces,
// operation and exception descriptors), unit "c" is <unit>_c.h/.cpp (the client's stubs and its table of
// exception classes), unit "s" is <unit>_s.h/.cpp (the stand-in server's skeletons), unit "o" is
// <unit>_co.h/.cpp (the generated members of the client objects that mirror structures). Imported modules
// are looked up as <last part of the package>.idl in the IDL file's own folder, then in the -I folders.
// --parts writes the source of unit "i", "c" or "o" as that many files (one by default): <unit>_co.cpp,
// <unit>_co_2.cpp, ...

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "IdlModel.h"

int main(int argc, char **argv)
{
    std::string units = "ic";
    std::vector<std::string> positional;
    std::vector<std::string> importDirs;
    std::map<char, std::size_t> parts;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--units" && i + 1 < argc) {
            units = argv[++i];
        } else if (arg == "--parts" && i + 1 < argc) {
            // <unit letter>=<count>, a count of 1 to 9999
            const std::string part = argv[++i];
            const bool valid = part.size() > 2 && part.size() < 7
                && std::string("ico").find(part[0]) != std::string::npos && part[1] == '='
                && part.find_first_not_of("0123456789", 2) == std::string::npos;
            if (valid && std::stoul(part.substr(2)) > 0)
                parts[part[0]] = std::stoul(part.substr(2));
            else
                usage = true;
        } else if (arg == "-I" && i + 1 < argc) {
            importDirs.push_back(argv[++i]);
        } else {
            positional.push_back(arg);
        }
    }
    if (usage || positional.size() != 2 || units.empty() || units.find_first_not_of("icso") != std::string::npos) {
        std::cerr << "usage: idlgen [--units <letters of i, c, s, o>] [--parts <i, c or o>=<count>]... [-I <import "
                     "folder>]... <module.idl> <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path idl(positional[0]);
        importDirs.insert(importDirs.begin(), idl.parent_path().empty() ? "." : idl.parent_path().string());
        idl::TParser parser(importDirs);
        const idl::TModule &module = parser.Load(idl.string());
        idl::TUnits wanted;
        wanted.Interfaces = units.find('i') != std::string::npos;
        wanted.Stubs = units.find('c') != std::string::npos;
        wanted.Skeletons = units.find('s') != std::string::npos;
        wanted.ClientObjects = units.find('o') != std::string::npos;
        wanted.InterfaceParts = parts.count('i') ? parts['i'] : 1;
        wanted.StubParts = parts.count('c') ? parts['c'] : 1;
        wanted.ClientObjectParts = parts.count('o') ? parts['o'] : 1;
        idl::Emit(module, positional[1], wanted);
    } catch (const std::exception &e) {
        std::cerr << "idlgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
