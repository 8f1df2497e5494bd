// Recordset definitions: the XML writer and reader, the statement helpers and the
// compact "x07" reader, over the shared test database.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "controls/bound/RstUtils.h"
#include "data/DBProperties.h"
#include "shell/DBPersistEx.h"

namespace corvalt::shell {

using corvalt::Value;

namespace {

// The C++ escapes yield two backslashes and a semicolon, so this mark ends with the very
// characters of `kEnd`. Text has to be cut at `kSep` before it is cut at `kEnd`; the other order
// would split inside each separator and leave a stray backslash behind.
const QString kSep = QStringLiteral("\\\\;");  // section separator
const QString kEnd = QStringLiteral("\\;");    // item end

// A definition as the writer produces it: one property, a field with settings
// (CDATA caption, property, mapping, hidden), a field with no settings left out.
const QString kDefinition = QStringLiteral(
    "<DBRecordset>\r\n"
    "<SQLStatement><![CDATA[SELECT Marca, DataUnit FROM pPerson WHERE Marca < 10 AND Cod_Unit = "
    "1]]></SQLStatement>\r\n"
    "<CacheUpdate>-1</CacheUpdate>\r\n"
    "<Properties>\r\n"
    "\t<Property>\r\n"
    "\t\t<Name>FrmCaption</Name>\r\n"
    "\t\t<Value>Angajati</Value>\r\n"
    "\t</Property>\r\n"
    "</Properties>\r\n"
    "<Fields>\r\n"
    "\t<Field Name='Marca'>\r\n"
    "\t\t<DataType>3</DataType>\r\n"
    "\t\t<Size>4</Size>\r\n"
    "\t\t<Precision>0</Precision>\r\n"
    "\t\t<AllowNull>False</AllowNull>\r\n"
    "\t\t<Caption><![CDATA[Marca <nr>]]></Caption>\r\n"
    "\t\t<FormatString>###0</FormatString>\r\n"
    "\t\t<MapTo>3</MapTo>\r\n"
    "\t\t<Properties>\r\n"
    "\t\t\t<Property>\r\n"
    "\t\t\t\t<Name>DisplayWidth</Name>\r\n"
    "\t\t\t\t<Value>900</Value>\r\n"
    "\t\t\t</Property>\r\n"
    "\t\t</Properties>\r\n"
    "\t\t<ReadOnly>-1</ReadOnly>\r\n"
    "\t\t<Style>2</Style>\r\n"
    "\t\t<StyleData><![CDATA[ a b ]]></StyleData>\r\n"
    "\t\t<UsrMsg>Numarul</UsrMsg>\r\n"
    "\t\t<Visible>0</Visible>\r\n"
    "\t</Field>\r\n"
    "\t<Field Name='DataUnit'>\r\n"
    "\t\t<DataType>200</DataType>\r\n"
    "\t\t<Size>0</Size>\r\n"
    "\t\t<Precision>0</Precision>\r\n"
    "\t\t<AllowNull>True</AllowNull>\r\n"
    "\t</Field>\r\n"
    "</Fields>\r\n"
    "</DBRecordset>");

// Supplies the `DBConn` and `host` used below. The tests that need neither are plain `TEST`s in a
// suite of another name, `PersistText`, because GoogleTest does not let `TEST` and `TEST_F` share
// one suite name.
class PersistTest : public FixtureTest {};

TEST_F(PersistTest, XmlDefinitionRoundTripsByteForByte) {
    // With a null connection the fields are built from the definition itself, so type, size and
    // settings checked below can come from nowhere but the text.
    auto rs = DBPersistEx::DBRstCreate(kDefinition, nullptr);
    ASSERT_TRUE(rs);
    // The recordset carries what was read; nothing ran.
    EXPECT_EQ(rs->SQLStatement(),
              QStringLiteral("SELECT Marca, DataUnit FROM pPerson WHERE Marca < 10 AND Cod_Unit = 1"));
    auto marca = rs->Fields()->Item("Marca");
    EXPECT_EQ(marca->DataType(), 3);
    EXPECT_EQ(marca->Caption(), QStringLiteral("Marca <nr>"));
    // The mapping is a sum: 1 for the first mapped field, 2 for the second. 3 therefore makes
    // Marca both at once.
    EXPECT_EQ(marca->MapTo(), 3);
    EXPECT_FALSE(marca->Visible());
    // The blanks at both ends have to survive. They are the reason this value sits in a CDATA
    // section, though it holds no markup character.
    EXPECT_EQ(marca->StyleData(), QStringLiteral(" a b "));
    EXPECT_EQ(marca->Properties()->Item(Value("DisplayWidth"))->Value().toInt32(), 900);
    // CacheUpdate is written, not read: set it as the window would.
    rs->setCacheUpdate(true);
    // The whole text is compared, so element order, tabs and CRLF line ends count too. With 1 as
    // second argument the writer includes type, size, precision and null flag, which is why
    // DataUnit appears although it has no setting of its own; the next test passes 0 and gets
    // neither those elements nor its field without settings.
    EXPECT_EQ(DBPersistEx::Rst2Res(rs, 1), kDefinition);
    // A success is a trace for the developer: neither among the errors nor in the
    // clerk's information lines.
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Iesit cu succes din res2rst")));
    for (const auto level : {HostServices::LogInfo, HostServices::LogWarn, HostServices::LogError})
        EXPECT_FALSE(host.logged(level, QStringLiteral("Iesit cu succes din res2rst"))) << level;
}

// Field A has no caption, property or mapping and disappears from the output, while B stays
// because of its caption. Names starting with an underscore are dropped from the recordset's
// properties and from the field's, yet the emptied Properties blocks are still written. No
// CacheUpdate element appears, as the flag was not set.
TEST_F(PersistTest, WriterLeavesOutFieldsWithoutSettingsAndHiddenProperties) {
    auto rs = stravon::DBRecordset::create();
    rs->SetSQLStatement(QStringLiteral("SELECT 1"));
    rs->Fields()->Append(QStringLiteral("A"), 200, -1, QString());
    auto b = rs->Fields()->Append(QStringLiteral("B"), 200, -1, QStringLiteral("Bee"));
    b->AddProperty(QStringLiteral("_internal"), Value("x"));
    rs->AddProperty(QStringLiteral("_hidden"), Value("y"));
    EXPECT_EQ(DBPersistEx::Rst2Res(rs, 0),
              QStringLiteral("<DBRecordset>\r\n<SQLStatement>SELECT 1</SQLStatement>\r\n"
                             "<Properties>\r\n</Properties>\r\n<Fields>\r\n"
                             "\t<Field Name='B'>\r\n\t\t<Caption>Bee</Caption>\r\n"
                             "\t\t<Properties>\r\n\t\t</Properties>\r\n\t</Field>\r\n"
                             "</Fields>\r\n</DBRecordset>"));
}

// Wrapping is triggered by markup characters, by a blank at either end of a longer text, and by "]
// ]". A section cannot contain its own end mark, so "a]]>b" is cut into "a]]" and ">b", which a
// parser joins again. "[a] ]" is cut between the bracket and the blank, into "[a]" and " ]", so
// that the pair never stands together in one section.
TEST(PersistText, WrapCDataRule) {
    struct Case {
        const char* text;
        const char* wrapped;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"a<b", "<![CDATA[a<b]]>"},
        {"a>b", "<![CDATA[a>b]]>"},
        {"R&D", "<![CDATA[R&D]]>"},
        {" x", "<![CDATA[ x]]>"},
        {"x ", "<![CDATA[x ]]>"},
        {" ", " "},  // a single blank is left alone
        {"", ""},
        {"a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>"},
        // the reader's "] ]" rewrite cannot reach a written text
        {"[a] ]", "<![CDATA[[a]]]><![CDATA[ ]]]>"},
        {"] ] ]", "<![CDATA[]]]><![CDATA[ ]]]><![CDATA[ ]]]>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DBPersistEx::WrapCData(QString::fromUtf8(c.text)), QString::fromUtf8(c.wrapped)) << c.text;
}

// Both helpers work on the definition's text alone, with no recordset and no connection. Reading
// removes the CDATA wrapping and the blanks around the statement; replacing decides afresh whether
// the new statement needs wrapping.
TEST(PersistText, StatementReadAndReplaced) {
    EXPECT_EQ(DBPersistEx::GetSQLStatement(kDefinition),
              QStringLiteral("SELECT Marca, DataUnit FROM pPerson WHERE Marca < 10 AND Cod_Unit = 1"));
    // The old statement was wrapped because of its "<"; "SELECT 2" needs no section, so the old
    // markers must go together with the old text.
    const QString plain = DBPersistEx::SetSQLStatement(kDefinition, QStringLiteral("SELECT 2"));
    EXPECT_TRUE(
        plain.startsWith(QStringLiteral("<DBRecordset>\r\n<SQLStatement>SELECT 2</SQLStatement>\r\n")));
    EXPECT_EQ(DBPersistEx::GetSQLStatement(plain), QStringLiteral("SELECT 2"));
    // The new statement contains a section end inside a quoted literal. Written unsplit, it would
    // close the section after "x" and cut the statement short on reading.
    const QString marked = DBPersistEx::SetSQLStatement(plain, QStringLiteral("SELECT * WHERE a < 'x]]>y'"));
    EXPECT_EQ(DBPersistEx::GetSQLStatement(marked), QStringLiteral("SELECT * WHERE a < 'x]]>y'"));
    // Two spellings that look like a broken section end, "] ]" and "] ] ]>", must come back with
    // their blanks, since they belong to SQL literals and losing a blank would change the data.
    const QString spaced = DBPersistEx::SetSQLStatement(plain, QStringLiteral("SELECT 'x] ]y', 'x] ] ]>'"));
    EXPECT_EQ(DBPersistEx::GetSQLStatement(spaced), QStringLiteral("SELECT 'x] ]y', 'x] ] ]>'"));
    // Tags are found without regard to case.
    EXPECT_EQ(DBPersistEx::GetSQLStatement(QStringLiteral("<a><sqlstatement> q </SQLSTATEMENT></a>")),
              QStringLiteral("q"));
}

// Given a connection, the reader opens the statement and then lays the definition's settings over
// the fields the query returned. Caption and mapping below come from the XML, the Marca value from
// the database. The two blanks put before the XML must not stop it from being recognised.
TEST_F(PersistTest, XmlWithConnectionRunsStatementAndAdjustsFields) {
    const QString xml = DBPersistEx::SetSQLStatement(
        kDefinition, QStringLiteral("SELECT Marca, DataUnit FROM pPerson WHERE Cod_Unit = 1 ORDER BY Marca"));
    auto rs = DBPersistEx::DBRstCreate(QStringLiteral("  ") + xml, DBConn);
    ASSERT_TRUE(rs);
    EXPECT_FALSE(rs->Eof());
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Marca")), corvalt::fixture::kMarcaPopescu);
    // Marca carries mapping 3 here and is still found under 1, so a lookup that compared the
    // numbers for equality would miss it.
    EXPECT_EQ(rs->GetMappedField(1)->Name(), QStringLiteral("Marca"));
    EXPECT_EQ(rs->Fields()->Item("Marca")->Caption(), QStringLiteral("Marca <nr>"));
}

TEST_F(PersistTest, XmlReaderErrors) {
    // Not XML at all.
    try {
        DBPersistEx::DBRstCreate(QStringLiteral("<DBRecordset><Fields>"), nullptr);
        // `FAIL()` returns from the test function, so a missing error here also skips the checks
        // further down.
        FAIL();
    } catch (const corvalt::Error& e) {
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Err. on load XML resource")));
        EXPECT_TRUE(e.source().startsWith(QStringLiteral("DBPersistEx::Res2Rst_, ")));
    }
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare res2rstXML")));
    // A statement the server rejects.
    try {
        DBPersistEx::DBRstCreate(QStringLiteral("<DBRecordset><SQLStatement>SELECT nope FROM nowhere"
                                                "</SQLStatement></DBRecordset>"),
                                 DBConn);
        FAIL();
    } catch (const corvalt::Error& e) {
        // The XML reader replaces the server's own error with number 1002 and puts the statement
        // into the description. The compact reader keeps the server's description for the same
        // statement, as its own error test notes.
        EXPECT_EQ(e.number(), 1002);
        EXPECT_EQ(e.source(), QStringLiteral("DBPersistEx::Res2Rst_"));
        EXPECT_EQ(e.description(), QStringLiteral("CreateRst->SELECT nope FROM nowhere"));
    }
    // A value that does not convert, and a field the query does not return.
    const QString badValue = QStringLiteral(
        "<DBRecordset><SQLStatement>SELECT 1</SQLStatement><Fields><Field Name='A'><MapTo>abc</MapTo>"
        "</Field></Fields></DBRecordset>");
    // No connection is needed for this error: "abc" fails while the settings are read. The XML
    // reader is strict where the compact one is lenient; an unconvertible MapTo or an unknown
    // field name is silently skipped there.
    EXPECT_THROW(DBPersistEx::DBRstCreate(badValue, nullptr), corvalt::Error);
    const QString missing = QStringLiteral(
        "<DBRecordset><SQLStatement>SELECT Marca FROM pPerson</SQLStatement><Fields><Field Name='Nope'>"
        "<Caption>x</Caption></Field></Fields></DBRecordset>");
    EXPECT_THROW(DBPersistEx::DBRstCreate(missing, DBConn), corvalt::Error);
}

// ---- the compact form ----

const QString kPersons =
    QStringLiteral("SELECT Marca, DataUnit FROM pPerson WHERE Cod_Unit = 1 ORDER BY Marca");

TEST_F(PersistTest, CompactDefinitionMapsFieldsAndAppliesSettings) {
    // Several tolerances are packed into this text: blanks around a mapped name are trimmed, a
    // CRLF inside a value becomes one blank, and "Formatstring" reaches `FormatString` despite its
    // case. The closing CacheUpdate item takes effect without an item end, unlike an item in the
    // field section.
    const QString text =
        QStringLiteral("x07") + kSep + kPersons + kSep + QStringLiteral("Marca") + kSep +
        QStringLiteral(" DataUnit ") + kSep + QStringLiteral("Fld.DataUnit.Caption=Data\r\nangajarii") +
        kEnd + QStringLiteral("Fld.Marca.AddProperty DisplayWidth,550") + kEnd +
        QStringLiteral("Fld.Marca.Formatstring=##0.00") + kEnd + QStringLiteral("Fld.Marca.Visible=false") +
        kEnd + QStringLiteral("Fld.Marca.DataType=11") + kEnd + kSep + QStringLiteral("CacheUpdate=True");
    auto rs = DBPersistEx::DBRstCreate(text, DBConn);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->GetMappedField(1)->Name(), QStringLiteral("Marca"));
    EXPECT_EQ(rs->GetMappedField(2)->Name(), QStringLiteral("DataUnit"));
    auto marca = rs->Fields()->Item("Marca");
    auto data = rs->Fields()->Item("DataUnit");
    EXPECT_EQ(data->Caption(), QStringLiteral("Data angajarii"));
    EXPECT_EQ(marca->Properties()->Item(Value("DisplayWidth"))->Value().toInt32(), 550);
    EXPECT_EQ(marca->FormatString(), QStringLiteral("##0.00"));
    EXPECT_FALSE(marca->Visible());
    EXPECT_EQ(marca->DataType(), 11);
    EXPECT_TRUE(rs->CacheUpdate());
}

TEST_F(PersistTest, CompactItemsThatDoNothing) {
    struct Case {
        const char* name;
        QString fieldSection;
        QString caption;  // of Marca afterwards
        int mapTo;
    };
    // The same item is used again in the next test, which looks at the property it creates; here
    // it must merely leave caption and mapping alone.
    const QString withArgs = QStringLiteral("Fld.Marca.AddProperty W,1,2,3,4,5,6,7") + kEnd;
    const std::vector<Case> cases = {
        // A blank before "=" makes it a call of a method Caption: no effect.
        {"blank before =", QStringLiteral("Fld.Marca.Caption =Nr") + kEnd, QStringLiteral("Marca"), 0},
        {"assignment", QStringLiteral("Fld.Marca.Caption=Nr") + kEnd, QStringLiteral("Nr"), 0},
        // The item after the last "\;" is not used.
        {"last item unended",
         QStringLiteral("Fld.Marca.Caption=Nr") + kEnd + QStringLiteral("Fld.Marca.Caption=Other"),
         QStringLiteral("Nr"), 0},
        {"unknown field", QStringLiteral("Fld.Nope.Caption=Nr") + kEnd, QStringLiteral("Marca"), 0},
        {"unknown member", QStringLiteral("Fld.Marca.Colour=red") + kEnd, QStringLiteral("Marca"), 0},
        {"value that does not convert", QStringLiteral("Fld.Marca.MapTo=many") + kEnd,
         QStringLiteral("Marca"), 0},
        // Members outside the list of settings are never reached, even when they exist.
        {"not on the list",
         QStringLiteral("Fld.Marca.setValue=5") + kEnd + QStringLiteral("Fld.Marca.Value=5") + kEnd,
         QStringLiteral("Marca"), 0},
        {"seven arguments", withArgs, QStringLiteral("Marca"), 0},
        {"mapping by name", QStringLiteral("Fld.Marca.MapTo=2") + kEnd, QStringLiteral("Marca"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two empty sections stand for the mapped names. They keep the field items in fifth
        // place and leave Marca's mapping at 0, so a nonzero `mapTo` can come only from the item
        // under test.
        const QString text = QStringLiteral("x07") + kSep + kPersons + kSep + kSep + kSep + c.fieldSection;
        auto rs = DBPersistEx::DBRstCreate07(text, DBConn);
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->Fields()->Item("Marca")->Caption(), c.caption);
        EXPECT_EQ(rs->Fields()->Item("Marca")->MapTo(), c.mapTo);
        EXPECT_FALSE(rs->Eof());
        // Guards the "not on the list" case: had either item reached the field's value, 5 would be
        // read here instead of the stored number. It also shows that a skipped item leaves the
        // recordset open on its first row.
        EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Marca")), corvalt::fixture::kMarcaPopescu);
    }
}

TEST_F(PersistTest, CompactSevenArgumentsPassFiveAndSameFieldMapsThree) {
    const QString text = QStringLiteral("x07") + kSep + kPersons + kSep + QStringLiteral("Marca") + kSep +
                         QStringLiteral("Marca") + kSep +
                         QStringLiteral("Fld.Marca.AddProperty W,1,2,3,4,5,6,7") + kEnd;
    auto rs = DBPersistEx::DBRstCreate07(text, DBConn);
    // Being named in both sections adds up, 1 + 2 = 3; the second name does not overwrite the
    // first.
    EXPECT_EQ(rs->Fields()->Item("Marca")->MapTo(), 3);
    // The first argument names the property and the second is its value. The surplus arguments do
    // not make the call fail.
    EXPECT_EQ(rs->Fields()->Item("Marca")->Properties()->Item(Value("W"))->Value().toText(),
              QStringLiteral("1"));
    // Leading blanks before "x07" are not part of the statement.
    auto blanks = DBPersistEx::DBRstCreate(QStringLiteral("  x07") + kSep + kPersons, DBConn);
    ASSERT_TRUE(blanks);
    EXPECT_FALSE(blanks->Eof());
    // A statement alone: opened, nothing mapped.
    auto only = DBPersistEx::DBRstCreate07(QStringLiteral("x07") + kSep + kPersons, DBConn);
    // Asking for a mapped field when none was named gives a null pointer, so callers have to test
    // the result before using it.
    EXPECT_FALSE(only->GetMappedField(1));
    EXPECT_FALSE(only->Eof());
}

TEST_F(PersistTest, CompactReaderErrors) {
    struct Case {
        QString text;
        bool withConnection;
        int number;
        const char* description;
    };
    // The last case fixes the order of the checks: with both the statement and the connection
    // missing, the connection is reported, 1001 and not 1002. A missing section, an empty one and
    // an entirely empty text all count as an invalid statement.
    const std::vector<Case> cases = {
        {QStringLiteral("x07"), true, 1002, "Invalid sql statement"},
        {QStringLiteral("x07") + kSep, true, 1002, "Invalid sql statement"},
        {QString(), true, 1002, "Invalid sql statement"},
        {QStringLiteral("x07") + kSep + kPersons, false, 1001, "Invalid connection object"},
        {QStringLiteral("x07"), false, 1001, "Invalid connection object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        try {
            DBPersistEx::DBRstCreate07(c.text, c.withConnection ? DBConn : nullptr);
            // Unlike `FAIL()`, this records the failure and lets the loop go on to the remaining
            // cases.
            ADD_FAILURE() << "no error";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.source(), QStringLiteral("DB_UTILS::DBRstCreate07"));
            EXPECT_EQ(e.description(), QString::fromUtf8(c.description));
        }
    }
    // A statement the server rejects comes back with the server's description.
    try {
        DBPersistEx::DBRstCreate07(QStringLiteral("x07") + kSep + QStringLiteral("SELECT nope FROM nowhere"),
                                   DBConn);
        FAIL();
    } catch (const corvalt::Error& e) {
        // The source is the reader's own name, but number and description belong to the server, so
        // they are checked only for being present.
        EXPECT_EQ(e.source(), QStringLiteral("DB_UTILS::DBRstCreate07"));
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_NE(e.number(), 0);
    }
}

TEST_F(PersistTest, BoundControlsUseTheInstalledReaderWithTheLastItem) {
    // The bound controls apply the last field item too; the program's reading does not.
    const QString text = QStringLiteral("x07") + kSep + kPersons + kSep + kSep + kSep +
                         QStringLiteral("Fld.Marca.Visible=false");
    // The sole item has no `\;` after it, which is exactly where the two readers differ. Each call
    // builds its own recordset, so hiding Marca in this one cannot influence the check on the
    // other.
    auto viaControls = fernholt::DBRstCreate(text, DBConn);
    ASSERT_TRUE(viaControls);
    EXPECT_FALSE(viaControls->Fields()->Item("Marca")->Visible());
    auto viaProgram = DBPersistEx::DBRstCreate(text, DBConn);
    EXPECT_TRUE(viaProgram->Fields()->Item("Marca")->Visible());
}

}  // namespace

}  // namespace corvalt::shell
