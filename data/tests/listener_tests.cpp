// Listeners of DBRecordset: cookies, attachment order, vetoes, suspension, and
// listeners that go away.
#include "data/tests/recordset_fixture.h"

namespace stravon {

using namespace stravon;
using namespace rstest;

namespace {

// Runs one recordset of four rows with two listeners, a and b, attached in that order, and checks
// what the recordset tells them and when. Both listeners write to a single shared journal, so its
// entries, joined with " | ", show the order of calls across listeners as well as within one. The
// recordset events of some tests write there too, which places them among the listeners. The
// fixture's pointers keep the listeners alive, because the recordset does not; a test that resets
// one really destroys it.
class Listeners : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        makeNumbers(4);
        rs = open(QStringLiteral("SELECT Id, Label FROM numbers ORDER BY Id"));
        journal = std::make_shared<QStringList>();
        a = listener(QStringLiteral("a"));
        b = listener(QStringLiteral("b"));
        rs->AttachListener(a);
        rs->AttachListener(b);
    }
    // Needs rs and journal set first, since it copies both into the listener. The listener is not
    // attached here, which lets a test use it as a stranger.
    std::shared_ptr<JournalListener> listener(const QString& name) {
        auto l = std::make_shared<JournalListener>(name, journal);
        l->recordset = rs.get();
        return l;
    }

    // Members are destroyed in reverse order, so the listeners go before the fixture lets go of
    // the recordset they point to.
    std::shared_ptr<DBRecordset> rs;
    std::shared_ptr<QStringList> journal;
    std::shared_ptr<JournalListener> a;
    std::shared_ptr<JournalListener> b;
};

TEST_F(Listeners, CookiesInAttachmentOrder) {
    EXPECT_EQ(a->cookie, 2);
    EXPECT_EQ(b->cookie, 3);
    rs->RemoveListener(a.get());
    auto c = listener(QStringLiteral("c"));
    // Removing a does not free its cookie: c gets 4, the next number, not 2.
    rs->AttachListener(c);
    EXPECT_EQ(c->cookie, 4);

    auto stranger = listener(QStringLiteral("s"));
    EXPECT_NO_THROW(rs->RemoveListener(stranger.get()));

    rs->MoveNext();
    EXPECT_EQ(joined(*journal), "b:Move(1) | c:Move(1)");
}

TEST_F(Listeners, AttachingTwiceIsIgnored) {
    rs->AttachListener(a);
    EXPECT_EQ(a->cookie, 2);
    // One entry for a shows that the second attach did not register it twice.
    rs->MoveNext();
    EXPECT_EQ(joined(*journal), "a:Move(1) | b:Move(1)");
    auto c = listener(QStringLiteral("c"));
    rs->AttachListener(c);
    EXPECT_EQ(c->cookie, 4);  // no cookie was spent on the second attach
}

TEST_F(Listeners, DestroyedListenerIsNeverCalled) {
    a.reset();  // the recordset does not keep it alive
    rs->MoveNext();
    rs->Edit();
    rs->Cancel();
    // Edit announces state 2; Cancel announces 4 and then 0, so listeners see two changes for one
    // call.
    EXPECT_EQ(joined(*journal), "b:Move(1) | b:StateChanged(2) | b:StateChanged(4) | b:StateChanged(0)");
}

TEST_F(Listeners, ListenerMayDetachInItsDestructor) {
    struct SelfDetaching : IRecordsetListener {
        DBRecordset* rs = nullptr;
        int* moves = nullptr;
        void Move(int32_t) override { ++*moves; }
        // Runs when the last shared_ptr is already gone, so a weak_ptr to this listener can no
        // longer be locked. RemoveListener has to cope with a listener known only by its address.
        ~SelfDetaching() override { rs->RemoveListener(this); }
    };
    int moves = 0;
    auto l = std::make_shared<SelfDetaching>();
    l->rs = rs.get();
    l->moves = &moves;
    rs->AttachListener(l);
    rs->MoveNext();
    l.reset();
    rs->MoveNext();
    EXPECT_EQ(moves, 1);
}

TEST_F(Listeners, MoveGoesToListenersThenToTheEvent) {
    rs->Events().Move = [&] { journal->push_back(QStringLiteral("event:Move")); };
    a->failInMove = true;  // a failing listener does not stop the round
    rs->Move(2);
    EXPECT_EQ(joined(*journal), "a:Move(2) | b:Move(2) | event:Move");
}

TEST_F(Listeners, DeleteNotificationsInOrder) {
    rs->Events().BeforeDelete = [&](bool&) { journal->push_back(QStringLiteral("event:BeforeDelete")); };
    rs->Events().AfterDelete = [&] { journal->push_back(QStringLiteral("event:AfterDelete")); };
    rs->Move(1);
    // Drops the entries of the positioning move, leaving those of the deletion of record 1 and the
    // move to 2 that follows it.
    journal->clear();
    rs->Delete();
    EXPECT_EQ(joined(*journal),
              "event:BeforeDelete | a:BeforeDelete | b:BeforeDelete | a:AfterDelete(1) | b:AfterDelete(1)"
              " | a:Move(2) | b:Move(2) | event:AfterDelete");
}

TEST_F(Listeners, VetoOfADeletion) {
    a->cancelDelete = true;
    rs->Delete();
    // The first veto ends the round: b is not asked, and no AfterDelete or Move follows.
    EXPECT_EQ(joined(*journal), "a:BeforeDelete");
    EXPECT_EQ(rs->RecordState(), dbRecordStateUnmodified);
    EXPECT_TRUE(rs->EnableListener());
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM numbers")), "4");
}

TEST_F(Listeners, SuspensionsNest) {
    rs->setEnableListener(false);
    rs->setEnableListener(false);
    // Two suspensions and one resumption leave one open, so notifications stay off. The Support
    // object works on the same count, and its resumption below ends the last one.
    rs->setEnableListener(true);
    EXPECT_FALSE(rs->EnableListener());
    EXPECT_FALSE(rs->Support()->EnableListener());
    int beforeMove = 0;
    rs->Events().BeforeMove = [&](bool&) { ++beforeMove; };
    rs->MoveNext();
    rs->Edit();
    rs->Fields()->Item("Label")->setValue(Value("x"));
    rs->Cancel();
    EXPECT_TRUE(journal->isEmpty()) << joined(*journal);
    EXPECT_EQ(beforeMove, 0);
    rs->Support()->setEnableListener(true);
    EXPECT_TRUE(rs->EnableListener());
    // What happened while suspended is not replayed: the silent move went to record 1, so the
    // first one announced is Move(2).
    rs->MoveNext();
    EXPECT_EQ(beforeMove, 1);
    EXPECT_EQ(joined(*journal), "a:Move(2) | b:Move(2)");
}

TEST_F(Listeners, CellChangeCarriesTheWritersCookie) {
    // The last argument, 3, is b's own cookie, and b is still notified; the cookie only lets a
    // listener recognise its own write. A write through the field reports the current record, 0,
    // and -1 as the cookie.
    rs->Support()->SetMatrixValue(1, 1, Value("grid"), 3);
    rs->Fields()->Item("Label")->setValue(Value("field"));
    EXPECT_EQ(joined(*journal),
              "a:CellChange(1,1,3) | b:CellChange(1,1,3) | a:CellChange(0,1,-1) | b:CellChange(0,1,-1)");
    EXPECT_EQ(rs->MatrixValue(1, 1), Value("grid"));
}

TEST_F(Listeners, ListenerRefusesAnUpdate) {
    b->refuseUpdate = true;
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Label"), QStringLiteral("refused"));
    journal->clear();
    // State 3 is announced before b refuses, and no further change is announced although the state
    // is Edit again. The edit stays pending and the table keeps r1.
    rs->Update();
    EXPECT_EQ(rs->State(), dbRecStateEdit);
    EXPECT_TRUE(rs->UpdatePending());
    EXPECT_EQ(joined(*journal), "a:StateChanged(3) | b:StateChanged(3)");
    EXPECT_TRUE(log->messages(QStringLiteral("DBRecordset::PostCurrentRecNo")).isEmpty());
    EXPECT_EQ(table(QStringLiteral("SELECT Label FROM numbers WHERE Id = 1")), "r1");
}

TEST_F(Listeners, EditAndUpdateStates) {
    rs->Edit();
    rs->Edit();  // already editing: no second StateChanged
    // Nothing was changed, yet Update still goes through state 3 before returning to 0.
    rs->Update();
    EXPECT_EQ(joined(*journal),
              "a:StateChanged(2) | b:StateChanged(2) | a:StateChanged(3) | b:StateChanged(3)"
              " | a:StateChanged(0) | b:StateChanged(0)");
}

TEST_F(Listeners, RequeryIsAnnounced) {
    rs->Requery();
    EXPECT_EQ(joined(*journal), "a:Requery(-1) | b:Requery(-1)");
}

TEST_F(Listeners, MappedFieldAndFieldProperties) {
    auto support = rs->Support();
    rs->Fields()->Item("Label")->setMapTo(DBFieldMapValue | DBFieldMapID);
    rs->Fields()->Item("Id")->setMapTo(DBFieldMapValue);
    EXPECT_EQ(support->GetMappedField(DBFieldMapID)->Name(), QStringLiteral("Label"));
    // Both fields were mapped to DBFieldMapValue; the lookup gives Id.
    EXPECT_EQ(support->GetMappedField(DBFieldMapValue)->Name(), QStringLiteral("Id"));
    EXPECT_EQ(support->GetMappedField(DBFieldMapRegular)->Name(), QStringLiteral("Id"));
    EXPECT_EQ(support->GetMappedField(DBFieldMapFlag), nullptr);

    auto p = support->AddFieldProperty(Value("Label"), QStringLiteral("MaxLength"), Value(10), 7);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Attributes(), 7);
    // Column 1 is Label, and the property name matches regardless of case, so the existing
    // property is returned. Its value becomes 12, but the attributes passed now, 0, do not replace
    // the 7.
    auto again = support->AddFieldProperty(Value(1), QStringLiteral("maxlength"), Value(12), 0);
    EXPECT_EQ(again, p);
    EXPECT_EQ(p->Value(), Value(12));
    EXPECT_EQ(p->Attributes(), 7);
    // An unknown field gives a null property instead of raising.
    EXPECT_EQ(support->AddFieldProperty(Value("Lipsa"), QStringLiteral("X"), Value(1)), nullptr);
    EXPECT_EQ(support->FieldValue(Value("Label")), Value("r1"));
    EXPECT_EQ(support->FieldValue(Value(0)), Value(1));
}

}  // namespace

}  // namespace stravon
