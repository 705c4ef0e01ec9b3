// The IDL generator refuses faulty IDL with the file and line of the fault, and leaves generated files
// that did not change untouched.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace IdlGenTest {

// The outcome of one generator run. The -1 stays when the IDL file could not be written, and it
// equals none of the codes the tests expect: 0 for success, 1 for faulty IDL and 2 for a faulty
// command line.
struct TRun
{
    int exitCode = -1;
    QString errors;
};

// Writes Idl to probe.idl in Dir and runs the generator on it, with its output in the folder Out
// below Dir. The letters of Units choose what is generated: i gives the value classes and
// interfaces, c the stubs and o the client objects. Calls with the same Dir share the output
// folder, which is how the tests look at what a second run rewrites, deletes or leaves.
TRun Generate(const QTemporaryDir &Dir, const QByteArray &Idl, const QString &Units = QStringLiteral("ic"),
    const QStringList &Options = {}, const QString &Out = QStringLiteral("out"))
{
    // The fixed name is the one the expected messages quote, as in "probe.idl:3". A later call
    // with the same Dir replaces the text, since WriteOnly empties the file.
    QFile file(Dir.filePath(QStringLiteral("probe.idl")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(Idl);
    // Closed before the generator starts, so that buffered text has reached the disk when the
    // other process reads it.
    file.close();
    QProcess process;
    process.start(QStringLiteral(Q27_IDLGEN),
        QStringList{QStringLiteral("--units"), Units} + Options
            + QStringList{QStringLiteral("-I"), QStringLiteral(Q27_IDL_DIR), file.fileName(), Dir.filePath(Out)});
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// A file that is missing or cannot be opened reads as empty. A search for text in it then finds
// nothing, and a count over several parts simply adds 0 for a part that does not exist.
QByteArray ReadFile(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IdlGen, FaultyIdlIsRefusedWithItsPlace)
{
    const struct
    {
        const char *idl;
        const char *message;
    } cases[] = {
        {"struct A { long x; };", "begins with 'module <package>;'"},
        {"module m;\nstruct A {\n  Unknown x;\n};", "probe.idl:3: unknown type 'Unknown'"},
        {"module m;\nstruct A { long x; string x; };", "duplicate member 'x'"},
        {"module m;\nstruct A { long x; @key(\"x\") long y; };", "duplicate member key 'x'"},
        {"module m;\nstruct A { octet x; };", "octet travels only as sequence<octet>"},
        {"module m;\n@secret struct A { long x; };", "@secret is not allowed on a structure"},
        {"module m;\nstruct A { @nullAsEmpty long x; };", "@nullAsEmpty is not allowed on a structure member"},
        {"module m;\nstruct A { @secrt long x; };", "unknown annotation @secrt"},
        {"module m;\nstruct A { @key long x; };", "@key takes one text"},
        {"module m;\ninterface I { void f(in I other); };", "an interface cannot travel as a parameter"},
        {"module m;\ninterface I { sequence<I> f(); };", "a sequence of interfaces cannot travel"},
        {"module m;\ninterface I { @secret void f(); };", "@secret on an operation marks its result"},
        {"module m;\ninterface I { void f(sideways long x); };", "expected in, out or inout"},
        {"module m;\ninterface I { void f(); void f(); };", "duplicate operation 'f'"},
        {"module m;\nimport dk.kov.q27.nowhere;", "no nowhere.idl for module dk.kov.q27.nowhere"},
        {"module m;\ntypedef B A;\ntypedef long B;", "typedef 'B' is used before it is declared"},
        {"module m;\nstruct A { long Struct; };", "member name 'Struct' clashes"},
        {"module m;\nstruct A { long x; }", "expected ';'"},
        {"module m;\n/* open", "unterminated comment"},
        {"module m;\nexception X { long y; };\nstruct A { sequence<X> x; };", "probe.idl:3: an exception travels only"},
        {"module m;\nexception X { long y; };\ninterface I { void f(in X x); };", "an exception travels only"},
        {"module m;\nexception X { long y; };\ninterface I { X f(); };", "an exception travels only"},
        {"module m;\nexception X { long cName; };", "the member 'cName' of an exception is its class name"},
        {"module m;\n@secret exception X { long y; };", "@secret is not allowed on an exception"},
        {"module m;\nexception X { long WireException; };", "member name 'WireException' clashes"},
        // Names the stand-in's skeleton takes for itself.
        {"module m;\ninterface I { void Served(); };", "operation name 'Served' clashes"},
        {"module m;\ninterface I { void f(); void F(); };", "probe.idl:2: operation name 'F' clashes"},
        {"module m;\ninterface I { long f(in long Result); };", "parameter name 'Result' is reserved"},
        // The client object's typed members and load order.
        {"module m;\n@client(\"TAStateCO\") struct A { @time string t; };", "@time and @seNumber are long members"},
        {"module m;\n@client(\"TAStateCO\") struct A { @date @time long t; };", "exclude each other"},
        {"module m;\n@client(\"TAStateCO\") struct A { @emptyAs(\"99991231\") long d; };", "an empty @date"},
        {"module m;\n@client(\"TAStateCO\") struct A { @date @emptyAs(\"9999\") long d; };", "a date as yyyymmdd"},
        {"module m;\n@client(\"TAStateCO\") @load(\"sideways\") struct A { long x; };", "@load takes"},
        {"module m;\n@client(\"TAStateCO\") @load(\"wireOrder\", \"typedLast\") struct A { long x; };",
            "exclude each other"},
        {"module m;\n@client(\"TAStateCO\") @properties(\"x\") @load(\"typedLast\", \"propertyOrder\") struct A { long "
         "x; };",
            "exclude each other"},
        {"module m;\n@client(\"TAStateCO\") @load(\"propertyOrder\") struct A { long x; };", "needs @properties"},
        {"module m;\n@load(\"tracked\") struct A { long x; };", "@load needs @client"},
        {"module m;\n@client(\"TAStateCO\") @ownTypedLoad @load(\"tracked\") struct A { long x; };", "takes no @load"},
        {"module m;\n@client(\"TAStateCO\") struct A { @refGetter long x; };", "@refGetter is for a sequence"},
        {"module m;\n@client(\"TAStateCO\") struct A { @held sequence<long> x; };", "@held is a structure"},
        {"module m;\nstruct B { long y; };\n@client(\"TAStateCO\") @properties(\"b\") struct A { @held B b; };",
            "'b' is held, not published"},
        {"module m;\n@client(\"TAStateCO\") @properties(\"-x\") struct A { long x; };", "only a @held member"},
        // Constants of the interface unit.
        {"module m;\nconst double X = 1;", "a constant is a long or a string, not 'double'"},
        {"module m;\nconst long X = \"ten\";", "the constant 'X' needs a number"},
        {"module m;\nconst string X = 10;", "the constant 'X' needs a text"},
        {"module m;\nconst long X = 1;\nconst long X = 2;", "probe.idl:3: duplicate declaration 'X'"},
        {"module m;\nconst long A = 1;\nstruct A { long x; };", "duplicate declaration 'A'"},
        // Repeated member groups.
        {"module m;\nstruct A {\n repeat () { long a#; }\n};", "probe.idl:3: a repeat needs one or more items"},
        {"module m;\nstruct A {\n repeat (1, 2, 1) { long a#; }\n};", "probe.idl:3: the item '1' stands twice"},
        {"module m;\nstruct A {\n repeat (1, \"x\") { long a#; }\n};", "a repeat's item is a word or a number"},
        {"module m;\nstruct A {\n repeat (1, 2) {\n  long a#;\n  long b;\n }\n};",
            "probe.idl:5: a member of a repeat names its item with '#'"},
        {"module m;\nstruct A {\n repeat (1) { }\n};", "probe.idl:3: a repeat without members"},
        {"module m;\nstruct A {\n repeat (1) {\n  repeat (2) { long a#; }\n }\n};",
            "probe.idl:4: a repeat inside a repeat"},
        {"module m;\nstruct A {\n long a#;\n};", "probe.idl:3: '#' stands for the item of a repeat"},
        {"module m;\nstruct A#B { long a; };", "'#' stands for the item of a repeat"},
        {"module m;\nstruct A {\n repeat (1, 2) { long #a; }\n};", "probe.idl:3: '1a' is no name"},
        {"module m;\nstruct A {\n repeat (a, b) { long x#; }\n long xb;\n};", "probe.idl:4: duplicate member 'xb'"},
        {"module m;\nstruct A {\n repeat (1, 2) { @key(\"k\") long a#; }\n};", "duplicate member key 'k'"},
        {"module m;\nstruct A {\n repeat (1) long a#;\n};", "expected '{'"},
        {"module m;\nstruct A {\n repeat (1) { long a#;", "expected '}', found end of file"},
        {"module m;\nstruct A {\n repeat (1, 2, 3) { long a#; }\n between { long b; }\n};",
            "probe.idl:4: between holds one member for each gap between the repeat's items: 2, not 1"},
        {"module m;\nstruct A {\n repeat (1, 2) { long a#; } between { long a1; }\n};", "duplicate member 'a1'"},
    };
    // A new directory for each case, so that the check for a missing header cannot be disturbed by
    // output from the case before.
    for (const auto &c : cases) {
        QTemporaryDir dir;
        // The units are asked for together, because some faults concern just one of them: the
        // names the skeleton reserves, for instance, or the annotations of the client object. The
        // exit code, the message and the absent header are then checked alike for them all.
        const TRun run = Generate(dir, c.idl, QStringLiteral("icso"));
        EXPECT_EQ(run.exitCode, 1) << c.idl;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << c.idl << "\n" << run.errors.toStdString();
        // The output is named after the module, here m. A refused file must not leave a header
        // behind that a build could pick up.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out/m_i.h")))) << c.idl;
    }
}

// The client-object annotations that cannot hold refuse the structure; no unit is written.
TEST(IdlGen, FaultyClientAnnotationsAreRefused)
{
    // The structures here are well formed as IDL; what is wrong is an annotation that does not fit
    // its member, its class or another annotation. An example is @lazy, which goes with @date but
    // is refused when @emptyAs stands there too.
    const struct
    {
        const char *idl;
        const char *message;
    } cases[] = {
        {"module m;\n@client(\"TAStateCO\", \"x\", \"y\") struct A { string id; };",
            "@client takes the class and maybe"},
        {"module m;\n@serverName(\"m.server.B\") struct A { string id; };", "@serverName needs @client"},
        {"module m;\n@client(\"TAStateCO\") struct A { @readOnly @ownSetter long x; };", "@readOnly and @ownSetter"},
        {"module m;\n@client(\"TAStateCO\") struct A { @zeroForNull string x; };", "@zeroForNull is a number member"},
        {"module m;\n@client(\"TAStateCO\") struct A { sequence<long> x; };", "list it in @properties as '-x'"},
        {"module m;\n@client(\"TAStateCO\") @properties(\"-y\") struct A { sequence<long> x; };",
            "'-y' is no member the client object carries"},
        {"module m;\n@client(\"TAStateCO\") @properties(\"-x\") struct A { @date sequence<long> x; };",
            "a sequence member takes no @date"},
        {"module m;\n@client(\"TAStateCO\") struct A { sequence<long long> x; };", "mark the member @notOnClient"},
        {"module m;\n@client(\"TAStateCO\") @properties(\"-x\") struct A { sequence<string> x; };",
            "is listed with '-'"},
        {"module m;\n@client(\"TAStateCO\") struct A { @refGetter sequence<string> x; };",
            "@refGetter is for a sequence"},
        {"module m;\n@client(\"TAStateCO\") struct A { @upcase boolean x; };", "@upcase is a text or character member"},
        {"module m;\n@client(\"TAStateCO\") struct A { @relation(\"TBStateCO\") long x; };",
            "@relation is a text member"},
        {"module m;\n@client(\"TAStateCO\") struct A { @relation(\"TBStateCO\") @upcase string x; };",
            "@relation takes no"},
        {"module m;\n@client(\"TAStateCO\") struct A { @loadAs(\"F\") @date long x; };",
            "@loadAs converts a number, character or text member"},
        {"module m;\n@client(\"TAStateCO\") struct A { @loadAs(\"F\") @relation(\"TBStateCO\") string x; };",
            "@loadAs converts"},
        {"module m;\n@client(\"TAStateCO\") @properties(\"-x\") struct A { @loadAs(\"F\") sequence<long> x; };",
            "@loadAs converts"},
        {"module m;\n@client(\"TAStateCO\") struct A { @sendAs(\"F\") @zeroForNull long x; };",
            "@sendAs and @zeroForNull"},
        {"module m;\n@client(\"TAStateCO\") struct A { @sendAs(\"F\") @time long x; };", "@sendAs converts"},
        {"module m;\n@client(\"TAStateCO\") struct A { @lazy long x; };", "@lazy is a @date member"},
        {"module m;\n@client(\"TAStateCO\") struct A { @lazy @date @emptyAs(\"99991231\") long x; };",
            "@lazy is a @date member without @emptyAs"},
        {"module m;\n@client(\"TAStateCO\") struct A { @rare long x; };", "@rare is a text member"},
        {"module m;\n@client(\"TAStateCO\") struct A { @rare @upcase string x; };", "@rare is a text member without"},
        {"module m;\n@client(\"TAStateCO\") @properties(\"-x\") struct A { @rare sequence<long> x; };",
            "@rare a text member"},
        // Typed flags need a flag to set: "Tastet" at the end of a published property, not inside one.
        {"module m;\n@client(\"TAStateCO\") @typedFlags struct A { string id; boolean tastetFoer; };",
            "@typedFlags: no published property ends in \"Tastet\""},
        {"module m;\n@client(\"TAStateCO\") @typedFlags @properties(\"-xTastet\") struct A { sequence<long> xTastet; "
         "};",
            "@typedFlags: no published property"},
        {"module m;\n@client(\"TAStateCO\") struct A { @typedFlags boolean xTastet; };",
            "@typedFlags is not allowed on a structure member"},
        // A class written whole has no code of its own.
        {"module m;\n@plainClass struct A { long x; };", "@plainClass needs @client"},
        {"module m;\n@client(\"TAStateCO\") @plainClass @ownAssign struct A { long x; };",
            "no code of its own for @ownAssign"},
        {"module m;\n@client(\"TAStateCO\") @plainClass @afterLoad struct A { long x; };",
            "no code of its own for @afterLoad"},
        {"module m;\n@client(\"TAStateCO\") @plainClass @properties(\"x\", \"+y\") struct A { long x; };",
            "declares no property 'y'"},
        {"module m;\n@client(\"TAStateCO\") @plainClass struct A { @ownSetter long x; };",
            "no code of its own for @ownSetter"},
        {"module m;\n@client(\"TAStateCO\") @plainClass struct A { @relation(\"TBStateCO\") string x; };",
            "no code of its own for @relation"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        // The annotations concern the client object, so o must be among the units, and the check
        // below looks for the module's _co header instead of its _i header.
        const TRun run = Generate(dir, c.idl, QStringLiteral("io"));
        EXPECT_EQ(run.exitCode, 1) << c.idl;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << c.idl << "\n" << run.errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out/m_co.h")))) << c.idl;
    }
}

TEST(IdlGen, UnchangedOutputIsNotWrittenAgain)
{
    QTemporaryDir dir;
    // The probe covers names that need care in C++. The member new is a keyword there and becomes
    // new_(), and the types from generel must be written with their own namespace. They come from
    // an import, so the generated header must include the other module's.
    const QByteArray idl = "module dk.kov.q27.probe;\nimport dk.kov.q27.generel;\n"
                           "struct A { generel.PeriodeState periode; long new; };\n"
                           "interface F { A hent(in long nr, out generel.InvalidStateStates fejl); };\n";
    ASSERT_EQ(Generate(dir, idl).exitCode, 0);
    const QString header = dir.filePath(QStringLiteral("out/dk_kov_q27_probe_i.h"));
    ASSERT_TRUE(QFileInfo::exists(header));
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("out/dk_kov_q27_probe_c.cpp"))));
    {
        // The inner block closes the file before the generator runs again, so that no open handle
        // on the header is left when its time is compared.
        QFile file(header);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The header is given a time far in the past. Two runs may well fall within the same
        // second, and then equal times would prove nothing; with this one, a rewritten file would
        // show the present time instead.
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000), QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(Generate(dir, idl).exitCode, 0);
    EXPECT_EQ(QFileInfo(header).lastModified().toSecsSinceEpoch(), 1000000000);

    QFile text(header);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray generated = text.readAll();
    EXPECT_TRUE(generated.contains("#include \"interfaces/generel/dk_kov_q27_generel_i.h\""));
    const QByteArray record = ReadFile(dir.filePath(QStringLiteral("out/i/A.h")));
    EXPECT_TRUE(record.contains("const ::generel::PeriodeState &periode() const"));
    EXPECT_TRUE(record.contains("int new_() const"));
    // An in parameter of type long is passed by value, an out parameter by reference. The function
    // is pure virtual, as the class stands for the interface and the stub derives from it.
    EXPECT_TRUE(ReadFile(dir.filePath(QStringLiteral("out/i/F.h")))
                    .contains("virtual ::probe::A hent(int nr, ::generel::InvalidStateStates &fejl) = 0;"));
}

// A unit written in parts has each declaration in exactly one part; a second run with fewer parts deletes
// the parts left over and leaves the parts that did not change untouched.
TEST(IdlGen, AUnitInPartsHasEachDeclarationOnceAndNoStalePart)
{
    // Twelve client structures and thirty operations are enough to fill three parts of every unit.
    // Operation k answers structure k % 12, so op13 answers S1, and operations in different parts
    // share structures.
    QByteArray idl = "module dk.kov.q27.probe;\nexception Fejl { long errorCode; };\n";
    // Every structure has a nested sequence, so that each part with structures needs a descriptor
    // for a type without a name. The member is marked @notOnClient, since the client object cannot
    // carry a sequence of sequences as it stands.
    for (int r = 0; r < 12; ++r)
        idl += "@client(\"TS" + QByteArray::number(r) + "CO\") struct S" + QByteArray::number(r)
            + " { long nr; @notOnClient sequence<sequence<long>> tal; };\n";
    idl += "interface ProbeFacade {\n";
    for (int k = 0; k < 30; ++k)
        idl += "    S" + QByteArray::number(k % 12) + " op" + QByteArray::number(k) + "(in long nr);\n";
    idl += "};\n";
    // The option is given once for each unit, with the unit's letter and its number of parts.
    const QStringList threeParts = {QStringLiteral("--parts"), QStringLiteral("i=3"), QStringLiteral("--parts"),
        QStringLiteral("c=3"), QStringLiteral("--parts"), QStringLiteral("o=3")};
    QTemporaryDir dir;
    ASSERT_EQ(Generate(dir, idl, QStringLiteral("ico"), threeParts).exitCode, 0);
    // Answers the path of one part. The first part has the plain name and the others a number:
    // parts 1 and 2 of unit c are dk_kov_q27_probe_c.cpp and dk_kov_q27_probe_c_2.cpp. A unit that
    // goes back to one part therefore keeps its usual file name.
    const auto part = [&dir](const char *Unit, int Number) {
        return dir.filePath(
            QStringLiteral("out/dk_kov_q27_probe_%1%2.cpp")
                .arg(QString::fromLatin1(Unit), Number == 1 ? QString() : QStringLiteral("_%1").arg(Number)));
    };
    // The texts that mark a definition, with %1 for the running number from 0 to Count - 1. The
    // character after %1 closes the number, so the search for op1 does not also count op10 to
    // op19.
    const struct
    {
        const char *Unit;
        QByteArray Declaration;
        int Count;
    } declarations[] = {
        {"i", "TS%1::Struct = {", 12},
        {"i", "ProbeFacade_op%1[] = {", 30},
        {"c", "ProbeFacadeStub::op%1(int nr)", 30},
        {"co", "void TS%1CO::AssignMembers(", 12},
        {"co", "const TClientMember S%1Members[] = {", 12},
        {"co", "{&TS%1CO::StaticClass, ", 12},
    };
    for (const auto &d : declarations) {
        for (int n = 0; n < d.Count; ++n) {
            const QByteArray text = QString::fromLatin1(d.Declaration).arg(n).toLatin1();
            // Adds up the finds over the three parts. A sum of 0 would mean that a definition was
            // lost between the parts, 2 that it was written twice, which the linker would refuse
            // or which would waste space.
            int found = 0;
            for (int p = 1; p <= 3; ++p)
                found += ReadFile(part(d.Unit, p)).count(text);
            EXPECT_EQ(found, 1) << text.constData();
        }
    }
    for (int p = 1; p <= 3; ++p) {
        // Every part has some of the declarations, and the anonymous sequence descriptors it uses itself.
        EXPECT_TRUE(ReadFile(part("c", p)).contains("StubCall(")) << p;
        EXPECT_TRUE(ReadFile(part("co", p)).contains("KOV_BEGIN_CLASS(")) << p;
        const QByteArray values = ReadFile(part("i", p));
        // A part of the i unit may hold structure descriptors, operation parameters or both,
        // depending on where the cuts fall, so either kind is enough.
        EXPECT_TRUE(values.contains("::Struct = {") || values.contains("TWireParam")) << p;
        // The descriptor must be defined in a part exactly when that part refers to it: one
        // definition where &Sequence0 occurs, none where it does not. One missing would stop the
        // part from compiling, and one too many would be an unused constant.
        EXPECT_EQ(values.count("constinit const TWireType Sequence0 ="), values.contains("&Sequence0") ? 1 : 0) << p;
    }
    // The table of operations refers to the parameters of all thirty, which are spread over the
    // parts, and it stands once, in the last part.
    EXPECT_EQ(ReadFile(part("i", 3)).count("constinit const TWireOperation ProbeFacade::WireOperations[]"), 1);

    {
        // As in the test above, an old time tells an untouched file from a rewritten one. Here it
        // is a part of a divided unit, whose cuts must fall in the same places when the input is
        // the same.
        QFile first(part("i", 1));
        ASSERT_TRUE(first.open(QIODevice::ReadWrite));
        ASSERT_TRUE(first.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000), QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(Generate(dir, idl, QStringLiteral("ico"), threeParts).exitCode, 0);
    EXPECT_EQ(QFileInfo(part("i", 1)).lastModified().toSecsSinceEpoch(), 1000000000);
    // A unit that is not generated keeps its parts.
    ASSERT_EQ(Generate(dir, idl, QStringLiteral("ic"), {QStringLiteral("--parts"), QStringLiteral("c=2")}).exitCode, 0);
    // This run leaves out o, divides c in 2 and gives no count for i. So the third part of co
    // stays, as its unit was not generated, the third part of c goes, and i is back to one file
    // without its parts 2 and 3.
    EXPECT_TRUE(QFileInfo::exists(part("co", 3)));
    EXPECT_TRUE(QFileInfo::exists(part("c", 2)));
    EXPECT_FALSE(QFileInfo::exists(part("c", 3)));
    EXPECT_FALSE(QFileInfo::exists(part("i", 2)));
    EXPECT_FALSE(QFileInfo::exists(part("i", 3)));
    // The table that stood in part 3 must have moved along to the one file that is left.
    EXPECT_TRUE(ReadFile(part("i", 1)).contains("ProbeFacade::WireOperations[]"));
}

// No part weighs more than it must: two large classes between small ones go to parts of their own, where
// an even share of the weight would put both in the middle part.
TEST(IdlGen, APartTakesNoMoreWeightThanItMust)
{
    // Counted in members, the six classes weigh 1, 1, 30, 30, 1 and 1, in that order. With both
    // large ones in one part that part weighs at least 60; with a cut between them the heaviest
    // part needs no more than 32, as in S0 and S1, then B0, then B1, S2 and S3.
    QByteArray idl = "module dk.kov.q27.probe;\n";
    // Appends one structure with the given number of long members, named m0, m1 and so on. The
    // lambda writes straight into idl, so the order of the calls below is the order of the
    // declarations.
    const auto client = [&idl](const QByteArray &Name, int Members) {
        idl += "@client(\"T" + Name + "CO\") @plainClass struct " + Name + " {";
        for (int m = 0; m < Members; ++m)
            idl += " long m" + QByteArray::number(m) + ";";
        idl += " };\n";
    };
    client("S0", 1);
    client("S1", 1);
    client("B0", 30);
    client("B1", 30);
    client("S2", 1);
    client("S3", 1);
    QTemporaryDir dir;
    ASSERT_EQ(Generate(dir, idl, QStringLiteral("io"), {QStringLiteral("--parts"), QStringLiteral("o=3")}).exitCode, 0);
    // Finds the part that defines the class by looking for its AssignMembers, and answers 0 when
    // no part has it. Part 1 has no number in its name here either.
    const auto partOf = [&dir](const char *Cls) {
        for (int p = 1; p <= 3; ++p) {
            const QString name = QStringLiteral("out/dk_kov_q27_probe_co%1.cpp")
                                     .arg(p == 1 ? QString() : QStringLiteral("_%1").arg(p));
            if (ReadFile(dir.filePath(name)).contains(QByteArray("void T") + Cls + "CO::AssignMembers("))
                return p;
        }
        return 0;
    };
    EXPECT_EQ(partOf("S0"), 1);
    EXPECT_EQ(partOf("S1"), 1);
    // The cut between the large classes is what the test demands. B0 may share part 1 with the
    // small ones or have part 2, since the heaviest part weighs 32 either way; the test therefore
    // names neither.
    EXPECT_NE(partOf("B0"), partOf("B1"));
    EXPECT_EQ(partOf("S3"), 3);
}

// A plain class is declared in its "_co" header and defined in the module's source, which includes no
// hand-written header for it; each class's entry in ClientClasses[] names its server class name and, for a
// class in another module's folder, that folder, which the registration walks.
TEST(IdlGen, APlainClassIsGeneratedWholeAndItsTableEntryRegistersIt)
{
    // Three kinds of class side by side: a plain one of this module, one with hand-written code,
    // and a plain one that belongs to the folder of another module, given as the second text of
    // @client.
    const QByteArray idl = "module dk.kov.q27.probe;\n"
                           "@client(\"TPlainStateCO\") @plainClass struct PlainState { string id; long nr; };\n"
                           "@client(\"TOwnStateCO\") struct OwnState { string id; long nr; };\n"
                           "@client(\"TAwayStateCO\", \"andet\") @plainClass struct AwayState { string id; };\n";
    QTemporaryDir dir;
    ASSERT_EQ(Generate(dir, idl, QStringLiteral("io")).exitCode, 0);
    // The three headers are read into one text, in the order of the names. An assertion that
    // something is absent thus covers them together.
    QByteArray header;
    for (const char *name : {"PlainStateCO", "OwnStateCO", "AwayStateCO"})
        header += ReadFile(dir.filePath(QStringLiteral("out/co/%1.h").arg(QLatin1String(name))));
    const QByteArray source = ReadFile(dir.filePath(QStringLiteral("out/dk_kov_q27_probe_co.cpp")));
    EXPECT_TRUE(header.contains("class TPlainStateCO : public TQ27CorbaObject\n{\n"
                                "    KOV_CLASS(TPlainStateCO, TQ27CorbaObject)\n"
                                "    Q27_CLIENT_MEMBERS(TPlainStateCO)\n\npublic:\n    TPlainStateCO();\n\n"
                                "protected:\n    ~TPlainStateCO() override;\n};"));
    EXPECT_TRUE(header.contains("class TAwayStateCO : public TQ27CorbaObject"));
    // The class with behaviour stays hand-written; the header only has its members.
    EXPECT_FALSE(header.contains("class TOwnStateCO"));
    // The class body uses Q27_CLIENT_MEMBERS, which leads to the macro with the class's name, so
    // the macro must be defined further up in the header than the class.
    EXPECT_LT(header.indexOf("#define Q27_CLIENT_MEMBERS_TPlainStateCO"), header.indexOf("class TPlainStateCO"));
    EXPECT_TRUE(
        source.contains("TPlainStateCO::TPlainStateCO() = default;\n\nTPlainStateCO::~TPlainStateCO() = default;"));
    // OwnState gets no constructor here, because its class is written by hand; a generated one
    // would be a second definition. Its source must instead include the hand-written header, as
    // the next check demands.
    EXPECT_FALSE(source.contains("TOwnStateCO::TOwnStateCO()"));
    EXPECT_TRUE(source.contains("#include \"modules/probe/businessclasses/OwnStateCO.h\""));
    // No hand-written header exists for a plain class, so an include of one from businessclasses
    // would stop the build.
    EXPECT_FALSE(source.contains("PlainStateCO.h"));
    EXPECT_FALSE(source.contains("AwayStateCO.h"));
    // The last field is the folder of another module: null for the two classes that belong to
    // probe, "andet" for TAwayStateCO.
    EXPECT_TRUE(source.contains("&TPlainStateCO::ServerName, nullptr},"));
    EXPECT_TRUE(source.contains("&TOwnStateCO::ServerName, nullptr},"));
    EXPECT_TRUE(source.contains("&TAwayStateCO::ServerName, \"andet\"},"));
}

// An empty date sent as a date of the first centuries is a decimal number in the code, not an octal one.
TEST(IdlGen, AnEmptyDateWithLeadingZerosIsWrittenAsItsNumber)
{
    // The date 00011231 is 31 December of the year 1 in the form yyyymmdd, and its number is
    // 11231. Copied into C++ with its zeros it would be read as octal and mean 4761, so a
    // comparison with the date that was sent would fail.
    const QByteArray idl = "module dk.kov.q27.probe;\n"
                           "@client(\"TDatoStateCO\") @plainClass struct DatoState { string id; "
                           "@date @emptyAs(\"00011231\") long rettet; };\n";
    QTemporaryDir dir;
    ASSERT_EQ(Generate(dir, idl, QStringLiteral("io")).exitCode, 0);
    const QByteArray source = ReadFile(dir.filePath(QStringLiteral("out/dk_kov_q27_probe_co.cpp")));
    // The generated code turns the number for the empty date into 0; the source is shown when the
    // check fails, because the line it concerns is hard to guess from a bare result.
    EXPECT_TRUE(source.contains(" == 11231 ? 0 : ")) << source.toStdString();
    EXPECT_FALSE(source.contains("00011231"));
}

// Each client class has a header of its own: its members and the declarations they need, and nothing of
// another class, so that a class's header parses only its own; the module's "_co" header includes them all.
// A class the module no longer has loses its header, unless the client objects are not generated.
TEST(IdlGen, EachClientClassHasAHeaderOfItsOwn)
{
    // Two texts, so that the second structure can be left out of later runs. EnState has one of
    // each thing a header must declare: an enumeration of its own module, one of another, a held
    // structure and a relation to another client class.
    const QByteArray en = "module dk.kov.q27.probe;\nimport dk.kov.q27.generel;\nenum Farve { ROED, GROEN };\n"
                          "struct Del { long nr; };\n"
                          "@client(\"TEnStateCO\") struct EnState { string id; Farve farve; generel.ErrorType fejl;\n"
                          "    @held Del del; @relation(\"TToStateCO\") string toID; };\n";
    const QByteArray to = "@client(\"TToStateCO\") @plainClass struct ToState { string id; Farve nuance; };\n";
    QTemporaryDir dir;
    ASSERT_EQ(Generate(dir, en + to, QStringLiteral("io")).exitCode, 0);
    const QString enPath = dir.filePath(QStringLiteral("out/co/EnStateCO.h"));
    const QString toPath = dir.filePath(QStringLiteral("out/co/ToStateCO.h"));
    const QByteArray module = ReadFile(dir.filePath(QStringLiteral("out/dk_kov_q27_probe_co.h")));
    // The includes come in the order of the declarations, and the table of classes is declared in
    // the module's header, since it belongs to no single class.
    EXPECT_TRUE(module.contains("#include \"interfaces/probe/co/EnStateCO.h\"\n"
                                "#include \"interfaces/probe/co/ToStateCO.h\"\n"));
    EXPECT_TRUE(module.contains("extern const TClientClassMembers ClientClasses[];"));
    EXPECT_FALSE(module.contains("#define Q27_CLIENT_MEMBERS_"));

    const QByteArray enHeader = ReadFile(enPath);
    EXPECT_TRUE(enHeader.contains("#include \"modules/main/Q27CorbaObject.h\""));
    // Forward declarations are enough here. An enumeration can be declared without its values
    // because its underlying type is fixed as int, so the header needs no include for Farve or
    // ErrorType.
    EXPECT_TRUE(enHeader.contains("namespace probe {\nclass TDel;\nclass TEnState;\nenum class Farve : int;\n}"));
    EXPECT_TRUE(enHeader.contains("namespace generel {\nenum class ErrorType : int;\n}"));
    EXPECT_TRUE(enHeader.contains("class TKOVAssociation;\nclass TToStateCO;\n"));
    EXPECT_TRUE(enHeader.contains("#define Q27_CLIENT_MEMBERS_TEnStateCO \\\n"));
    // The relation needs the name of the class TToStateCO and nothing more: neither its members
    // nor the value class TToState may appear. The semicolon in the second text keeps it from
    // matching the declaration of TToStateCO.
    EXPECT_FALSE(enHeader.contains("Q27_CLIENT_MEMBERS_TToStateCO"));
    EXPECT_FALSE(enHeader.contains("TToState;"));
    const QByteArray toHeader = ReadFile(toPath);
    // Farve is used by both structures and declared again in this header, which does not rely on
    // the other one being included first.
    EXPECT_TRUE(toHeader.contains("namespace probe {\nclass TToState;\nenum class Farve : int;\n}"));
    EXPECT_TRUE(toHeader.contains("class TToStateCO : public TQ27CorbaObject"));
    EXPECT_FALSE(toHeader.contains("TEnState"));
    EXPECT_FALSE(toHeader.contains("generel"));

    // ToState is gone from the IDL, but unit o is not asked for, so its header is left alone. The
    // next run has o and deletes it, while the header of EnState, which is still declared, stays.
    ASSERT_EQ(Generate(dir, en, QStringLiteral("i")).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(toPath));
    ASSERT_EQ(Generate(dir, en, QStringLiteral("io")).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(toPath));
    EXPECT_TRUE(QFileInfo::exists(enPath));
    EXPECT_FALSE(ReadFile(dir.filePath(QStringLiteral("out/dk_kov_q27_probe_co.h"))).contains("ToStateCO"));
}

// A repeated group is its members once per item, in item order, the item in each name and key, with the
// members of its "between" in the gaps; the members around it keep their places.
TEST(IdlGen, ARepeatWritesItsGroupOncePerItem)
{
    // The first group has two members per item, one of them with a key that differs from its name.
    // The second group has three items, one with a leading zero and one a word, and two members
    // for the gaps between them.
    const QByteArray idl = "module dk.kov.q27.probe;\n"
                           "struct LinieState {\n"
                           "    string id;\n"
                           "    repeat (1, 2) {\n"
                           "        double beloebKol#;\n"
                           "        @key(\"farve#\") long farveKol#Tastet;\n"
                           "    }\n"
                           "    repeat (01, Ultimo, 3) { boolean pct#; }\n"
                           "    between { long adskil2Fra1; long adskil3Fra2; }\n"
                           "    long slut;\n"
                           "};\n";
    QTemporaryDir dir;
    ASSERT_EQ(Generate(dir, idl, QStringLiteral("i")).exitCode, 0);
    const QByteArray source = ReadFile(dir.filePath(QStringLiteral("out/dk_kov_q27_probe_i.cpp")));
    QList<QByteArray> keys;
    // Collects the member keys in the order of the source. A member's entry begins with a line
    // break, four spaces, a brace and a quotation mark, 7 characters in all, so the key starts at
    // at + 7 and ends before the next quotation mark.
    for (qsizetype at = source.indexOf("\n    {\""); at >= 0; at = source.indexOf("\n    {\"", at + 1)) {
        const qsizetype start = at + 7;
        keys.append(source.mid(start, source.indexOf('"', start) - start));
    }
    // Both members of the first group are written for item 1 before item 2 begins. The item 01
    // keeps its zero and gives pct01. The members of between follow pct01 and pctUltimo, and none
    // follows pct3, as there is no gap after the last item.
    EXPECT_EQ(keys,
        (QList<QByteArray>{"id", "beloebKol1", "farve1", "beloebKol2", "farve2", "pct01", "adskil2Fra1", "pctUltimo",
            "adskil3Fra2", "pct3", "slut"}));
    const QByteArray header = ReadFile(dir.filePath(QStringLiteral("out/i/LinieState.h")));
    // The C++ name comes from the member and not from its key: farveKol#Tastet gives
    // setFarveKol2Tastet, while the key is farve2.
    EXPECT_TRUE(header.contains("setFarveKol2Tastet("));
    EXPECT_FALSE(header.contains("Kol#"));
}

TEST(IdlGen, APartsOptionWithoutAUnitAndACountIsRefused)
{
    // In turn: a count below one, a letter that is no unit, a missing equals sign, a missing count
    // and a count beyond what is accepted. The IDL itself is correct, so that the refusal can come
    // from the option alone.
    for (const char *parts : {"i=0", "x=2", "o2", "c=", "i=1000000"}) {
        QTemporaryDir dir;
        const TRun run = Generate(dir, "module m;\nstruct A { long x; };", QStringLiteral("ic"),
            {QStringLiteral("--parts"), QString::fromLatin1(parts)});
        // The code is 2 and not the 1 of faulty IDL, so a build can tell a wrong call from a wrong
        // file.
        EXPECT_EQ(run.exitCode, 2) << parts;
        EXPECT_TRUE(run.errors.contains(QStringLiteral("usage: idlgen"))) << parts;
    }
}

// With one interface in the module, the server name is the module's name, then "server", then the
// interface's name. A constant of the same name in the IDL takes the place of that, and with two
// interfaces there is no single name to write, so none is.
TEST(IdlGen, AModulesOneFacadeNamesItsServerFacade)
{
    const struct
    {
        const char *Idl;
        const char *Expected; // null: no such constant
    } cases[] = {
        {"module dk.kov.q27.probe;\ninterface ProbeFacade { void f(); };",
            "inline constexpr QStringView FACADE_SERVER_NAVN = u\"dk.kov.q27.probe.server.ProbeFacade\";"},
        {"module dk.kov.q27.probe;\nconst string FACADE_SERVER_NAVN = \"x.Y\";\ninterface ProbeFacade { void f(); };",
            "inline constexpr QStringView FACADE_SERVER_NAVN = u\"x.Y\";"},
        {"module dk.kov.q27.probe;\ninterface AFacade { void f(); };\ninterface BFacade { void f(); };", nullptr},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        ASSERT_EQ(Generate(dir, c.Idl).exitCode, 0) << c.Idl;
        QFile text(dir.filePath(QStringLiteral("out/dk_kov_q27_probe_decl.h")));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        const QByteArray generated = text.readAll();
        if (c.Expected) {
            EXPECT_TRUE(generated.contains(c.Expected)) << c.Idl;
            // A count of 1 shows that the constant from the IDL replaces the derived one; both
            // side by side would define the same name twice and the header would not compile.
            EXPECT_EQ(generated.count("FACADE_SERVER_NAVN"), 1) << c.Idl;
        } else {
            EXPECT_FALSE(generated.contains("FACADE_SERVER_NAVN")) << c.Idl;
        }
    }
}

// Compiles a unit that includes only Header (below Root), with the build's compiler and warnings; answers
// the compiler's messages, empty when it compiled.
QString CompileAlone(const QString &Root, const QString &Header)
{
    QProcess compiler;
    // The @ makes the compiler read its options from a file, the build's own. The unit comes from
    // standard input, which has no file name to tell the language, hence -x c++ before the final
    // dash.
    compiler.start(QStringLiteral(Q27_CXX),
        {QStringLiteral("@" Q27_IDLGEN_COMPILE_OPTIONS), QStringLiteral("-I"), Root, QStringLiteral("-x"),
            QStringLiteral("c++"), QStringLiteral("-")});
    compiler.write("#include \"" + Header.toUtf8() + "\"\n");
    // The compiler reads until the end of its input; without the close it would wait for more
    // until the time below runs out.
    compiler.closeWriteChannel();
    if (!compiler.waitForFinished(120000))
        return QStringLiteral("the compiler did not finish");
    const QString messages = QString::fromUtf8(compiler.readAllStandardError());
    // With exit code 0 the answer is empty, whatever the compiler may have printed. Otherwise the
    // code is added to the messages, so that a failure without a message is still not an empty
    // answer.
    return compiler.exitCode() == 0 ? QString() : messages + QStringLiteral("(exit code %1)").arg(compiler.exitCode());
}

// Each value class (structure or exception), each interface and each stub has a header of its own that
// compiles alone: other value classes, those of an imported module too, are named through the module's
// declarations (_decl.h) and none is included. The module's _i.h and _c.h still include them all, so a unit
// that includes those sees what it saw. A declaration the module no longer has loses its header.
TEST(IdlGen, EachValueClassHasAHeaderOfItsOwnThatCompilesAlone)
{
    // The module has a use for every way in which one type can name another: as a member, in a
    // sequence, through a typedef, from an imported module, in an exception and as in, out and
    // inout parameters. Ekstra is a text of its own, so that it can be dropped later.
    const QByteArray kept = "module dk.kov.q27.probe;\nimport dk.kov.q27.generel;\n"
                            "enum Farve { ROED, GROEN };\nconst long MAAL = 51;\n"
                            "struct Del { long nr; Farve farve; Interval interval; sequence<Farve> farver; };\n"
                            "typedef sequence<Del> Dele;\n"
                            "struct Hel { string id; Del del; Dele dele; sequence<Del> flere; generel.PeriodeState "
                            "periode;\n    generel.ErrorType fejl; sequence<sequence<long>> tal; sequence<octet> "
                            "logo; };\n"
                            "exception ProbeFejl { long errorCode; sequence<generel.InvalidStateState> states; };\n"
                            "interface ProbeFacade {\n    Hel hent(in Del del, out Dele dele, inout generel.Strings "
                            "navne);\n    generel.InvalidStateStates tjek(in Farve farve);\n};\n";
    const QByteArray dropped = "struct Ekstra { Hel hel; };\n";
    QTemporaryDir dir;
    // The generated includes begin with interfaces/probe, so the output must lie in that folder
    // below the directory that CompileAlone gives as its search path.
    const QString out = QStringLiteral("interfaces/probe");
    ASSERT_EQ(Generate(dir, kept + dropped, QStringLiteral("ic"), {}, out).exitCode, 0);
    const QString folder = dir.filePath(out);

    const QByteArray all = ReadFile(folder + QStringLiteral("/dk_kov_q27_probe_i.h"));
    // The declarations come first, then the imported module, the value classes and last the
    // interface. Ekstra is declared after ProbeFacade in the IDL and still stands before it, as
    // value classes precede interfaces.
    EXPECT_TRUE(all.contains("#include \"interfaces/probe/dk_kov_q27_probe_decl.h\"\n"
                             "#include \"interfaces/generel/dk_kov_q27_generel_i.h\"\n"
                             "#include \"interfaces/probe/i/Del.h\"\n#include \"interfaces/probe/i/Hel.h\"\n"
                             "#include \"interfaces/probe/i/ProbeFejl.h\"\n#include \"interfaces/probe/i/Ekstra.h\"\n"
                             "#include \"interfaces/probe/i/ProbeFacade.h\"\n"));
    EXPECT_TRUE(all.contains("extern const TWireException *const WireExceptions[];"));
    const QByteArray stubs = ReadFile(folder + QStringLiteral("/dk_kov_q27_probe_c.h"));
    EXPECT_TRUE(stubs.contains("#include \"interfaces/probe/dk_kov_q27_probe_i.h\"\n"
                               "#include \"interfaces/probe/c/ProbeFacadeStub.h\"\n"));
    EXPECT_TRUE(stubs.contains("extern const TServerExceptionClass ServerExceptionClasses[];"));
    const QByteArray declarations = ReadFile(folder + QStringLiteral("/dk_kov_q27_probe_decl.h"));
    EXPECT_TRUE(declarations.contains("#include \"interfaces/generel/dk_kov_q27_generel_decl.h\""));
    EXPECT_TRUE(declarations.contains("enum class Farve : int { ROED, GROEN };"));
    EXPECT_TRUE(declarations.contains("inline constexpr int MAAL = 51;"));
    // A value is handled through a shared pointer, and for that the forward declared class is
    // enough. This is how headers can name each other's classes without including them.
    EXPECT_TRUE(declarations.contains("class THel;\nusing Hel = std::shared_ptr<THel>;\nusing HelArray = QList<Hel>;"));
    EXPECT_TRUE(declarations.contains("using Dele = ::probe::DelArray;"));
    EXPECT_TRUE(declarations.contains("class ProbeFacade;"));
    EXPECT_FALSE(declarations.contains("class THel final"));

    const struct
    {
        const char *Header;
        const char *Defines;
    } headers[] = {
        {"i/Del.h", "class TDel final : public TValueState"},
        {"i/Hel.h", "class THel final : public TValueState"},
        {"i/ProbeFejl.h", "class TProbeFejl : public TValueState"},
        {"i/Ekstra.h", "class TEkstra final : public TValueState"},
        {"i/ProbeFacade.h", "class ProbeFacade\n"},
        {"c/ProbeFacadeStub.h", "class TProbeFacadeStub final : public ProbeFacade"},
    };
    for (const auto &h : headers) {
        const QString path = out + QLatin1Char('/') + QLatin1String(h.Header);
        const QByteArray text = ReadFile(dir.filePath(path));
        // Defines is the start of the definition that the header is there for. The count then
        // allows one value class if the header is for one, and none in the headers of the
        // interface and the stub.
        EXPECT_TRUE(text.contains(h.Defines)) << h.Header;
        // One definition per header: no other value class's header and not the whole module's.
        EXPECT_EQ(text.count(" : public TValueState"), QByteArray(h.Defines).contains("TValueState") ? 1 : 0)
            << h.Header;
        // The ends of the names are searched for, so that the check holds for this module's
        // headers and for an imported module's _i.h as well.
        for (const char *whole : {"_i.h\"", "_c.h\"", "/i/Del.h\"", "/i/Hel.h\""})
            EXPECT_FALSE(text.contains(whole)) << h.Header << " " << whole;
        EXPECT_EQ(CompileAlone(dir.path(), path), QString()) << h.Header;
    }
    // The stub derives from the interface and needs its full definition, so this include is right.
    // The namespace follows at once, which shows that it is the last include.
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/c/ProbeFacadeStub.h"))
                    .contains("#include \"interfaces/probe/i/ProbeFacade.h\"\n\nnamespace probe {"));
    EXPECT_EQ(CompileAlone(dir.path(), out + QStringLiteral("/dk_kov_q27_probe_decl.h")), QString());

    const QString droppedPath = folder + QStringLiteral("/i/Ekstra.h");
    // Ekstra is no longer in the IDL, but its header belongs to unit i, and this run generates c
    // alone, so the header stays. The run after it has i among its units and removes the header
    // and its include.
    ASSERT_EQ(Generate(dir, kept, QStringLiteral("c"), {}, out).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(droppedPath));
    ASSERT_EQ(Generate(dir, kept, QStringLiteral("ic"), {}, out).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(droppedPath));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/i/Hel.h")));
    EXPECT_FALSE(ReadFile(folder + QStringLiteral("/dk_kov_q27_probe_i.h")).contains("Ekstra"));
}

// A module of value classes only has no interface or exception header to declare the types of its
// tables, yet its _i.h compiles alone.
TEST(IdlGen, AModuleOfValueClassesOnlyHasAnAggregateThatCompilesAlone)
{
    // The module has no imports either, so nothing else can bring in the declarations that the
    // header of the whole module needs; the compiler decides whether it has them itself.
    QTemporaryDir dir;
    const QString out = QStringLiteral("interfaces/probe");
    ASSERT_EQ(
        Generate(dir, "module dk.kov.q27.probe;\nstruct Del { long nr; };\n", QStringLiteral("i"), {}, out).exitCode,
        0);
    EXPECT_EQ(CompileAlone(dir.path(), out + QStringLiteral("/dk_kov_q27_probe_i.h")), QString());
}

} // namespace IdlGenTest
