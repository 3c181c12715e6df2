#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
struct StoreFixture : ::testing::Test {
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void put(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    std::vector<fs::path> aside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
        return out;
    }
    static Value record(double gold) {
        auto t = std::make_shared<Table>();
        t->set("m_gold", gold);
        t->set("m_bFistRun", false);
        t->set("m_data103", "pet1");
        auto nested = std::make_shared<Table>(std::initializer_list<Value>{1, "two", true});
        nested->set(0, "zero");
        nested->set(-3, 3.25);
        t->set("nested", nested);
        return t;
    }

    testing::RecordFolder folder;
    const fs::path& dir = folder.dir();
    const std::string& path = folder.path();
};

TEST_F(StoreFixture, RoundTripsARecordWithItsVersion) {
    headless::Store s(path);
    ASSERT_TRUE(s.write(record(1234.5), 1.2));
    auto got = headless::Store(path).read();
    ASSERT_TRUE(got.found);
    EXPECT_TRUE(got.message.empty());
    EXPECT_EQ(got.version, 1.2);
    const auto& t = *got.record.asTable();
    EXPECT_EQ(t.get("m_gold"), Value(1234.5));
    EXPECT_EQ(t.get("m_bFistRun"), Value(false));
    EXPECT_EQ(t.get("m_data103"), Value("pet1"));
    const auto& n = *t.get("nested").asTable();
    EXPECT_EQ(n.length(), 3);
    EXPECT_EQ(n.get(2), Value("two"));
    EXPECT_EQ(n.get(0), Value("zero"));
    EXPECT_EQ(n.get(-3), Value(3.25));
    EXPECT_FALSE(fs::exists(s.tempPath()));
}

// A record without named fields is stored as a JSON array; it must read back, not be set aside.
TEST_F(StoreFixture, RecordsWithoutNamedFieldsRoundTrip) {
    const std::vector<std::pair<const char*, Value>> cases = {
        {"empty", Value(std::make_shared<Table>())},
        {"list only", Value::List({1, "two"})},
    };
    for (const auto& [what, rec] : cases) {
        SCOPED_TRACE(what);
        headless::Store s(path);
        ASSERT_TRUE(s.write(rec, 1.3));
        auto got = headless::Store(path).read();
        ASSERT_TRUE(got.found);
        EXPECT_TRUE(got.message.empty());
        EXPECT_EQ(got.record.asTable()->length(), rec.asTable()->length());
        EXPECT_TRUE(aside().empty());
    }
}

TEST_F(StoreFixture, DeathBeforeTheRenameLeavesThePreviousRecord) {
    headless::Store s(path);
    ASSERT_TRUE(s.write(record(1), 1.3));
    ASSERT_TRUE(s.write(record(2), 1.3));
    s.failBeforeRename = true;
    EXPECT_FALSE(s.write(record(3), 1.3));
    EXPECT_TRUE(fs::exists(s.tempPath()));  // the half-done write is left behind, for the next run to clear
    auto got = headless::Store(path).read();
    ASSERT_TRUE(got.found);
    EXPECT_EQ(got.record.asTable()->get("m_gold"), Value(2));
    // The generation before is kept readable beside it.
    auto prev = headless::Store(s.previousPath()).read();
    ASSERT_TRUE(prev.found);
    EXPECT_EQ(prev.record.asTable()->get("m_gold"), Value(1));
    // A later write goes through over the leftover temp file.
    s.failBeforeRename = false;
    ASSERT_TRUE(s.write(record(4), 1.3));
    EXPECT_EQ(headless::Store(path).read().record.asTable()->get("m_gold"), Value(4));
}

TEST_F(StoreFixture, DamagedRecordIsSetAsideAndTheGameStartsFresh) {
    const char* damaged[] = {
        "",                                       // empty
        "{\"version\": 1.3, \"record\": {\"m_go",  // truncated
        "not json at all",
        "[1, 2, 3]",
        "{\"version\": \"1.3\", \"record\": {}}",  // no numeric version
        "{\"version\": 1.3}",                       // no record
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        folder.Clear();
        put(path, text);
        auto got = headless::Store(path).read();
        EXPECT_FALSE(got.found);
        EXPECT_NE(got.message.find("could not be read"), std::string::npos);
        EXPECT_NE(got.message.find("fresh record"), std::string::npos);
        EXPECT_FALSE(fs::exists(path));
        auto kept = aside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(slurp(kept[0]), text);
        // A second damaged record gets a name of its own.
        put(path, text);
        headless::Store(path).read();
        EXPECT_EQ(aside().size(), 2u);
        EXPECT_EQ(slurp(kept[0]), text);
    }
}

TEST_F(StoreFixture, DamagedRecordFallsBackToThePreviousGeneration) {
    headless::Store s(path);
    ASSERT_TRUE(s.write(record(10), 1.3));
    ASSERT_TRUE(s.write(record(20), 1.3));
    put(path, "{\"version\": 1.3, \"rec");
    auto got = headless::Store(path).read();
    ASSERT_TRUE(got.found);
    EXPECT_EQ(got.record.asTable()->get("m_gold"), Value(10));
    EXPECT_NE(got.message.find("previous record"), std::string::npos);
    EXPECT_EQ(aside().size(), 1u);
    // A restart before anything was saved again still finds the player's record, and
    // the next save leaves that generation in place.
    got = headless::Store(path).read();
    ASSERT_TRUE(got.found);
    EXPECT_EQ(got.record.asTable()->get("m_gold"), Value(10));
    EXPECT_NE(got.message.find("previous record"), std::string::npos);
    ASSERT_TRUE(headless::Store(path).write(record(30), 1.3));
    EXPECT_EQ(headless::Store(path).read().record.asTable()->get("m_gold"), Value(30));
    EXPECT_EQ(headless::Store(s.previousPath()).read().record.asTable()->get("m_gold"), Value(10));
}

// The reader bounds the nesting it accepts: a deeper record is damage, set aside with
// the previous generation served, and one within the bound still loads.
TEST_F(StoreFixture, DeeplyNestedRecordIsDamage) {
    const auto nested = [](int depth) {
        return "{\"version\": 1.3, \"record\": {\"m_gold\": 5, \"deep\": " + std::string(depth, '[') +
               std::string(depth, ']') + "}}";
    };
    headless::Store s(path);
    ASSERT_TRUE(s.write(record(10), 1.3));
    ASSERT_TRUE(s.write(record(20), 1.3));
    put(path, nested(200));
    auto got = headless::Store(path).read();
    ASSERT_TRUE(got.found);
    EXPECT_EQ(got.record.asTable()->get("m_gold"), Value(5));
    EXPECT_TRUE(aside().empty());
    put(path, nested(100000));
    got = headless::Store(path).read();
    ASSERT_TRUE(got.found);
    EXPECT_EQ(got.record.asTable()->get("m_gold"), Value(10));
    EXPECT_NE(got.message.find("nested deeper than 256 levels"), std::string::npos) << got.message;
    EXPECT_NE(got.message.find("previous record"), std::string::npos);
    EXPECT_EQ(aside().size(), 1u);
}

// Only the previous generation is left (the record was set aside, or a save failed
// after that): the game goes on from it instead of starting over.
TEST_F(StoreFixture, AMissingRecordFallsBackToThePreviousGeneration) {
    headless::Store s(path);
    ASSERT_TRUE(s.write(record(10), 1.3));
    ASSERT_TRUE(s.write(record(20), 1.3));
    fs::remove(path);
    auto got = headless::Store(path).read();
    ASSERT_TRUE(got.found);
    EXPECT_EQ(got.record.asTable()->get("m_gold"), Value(10));
    EXPECT_NE(got.message.find("previous record"), std::string::npos);
    // A previous generation that is damaged too leaves a fresh start, and is set aside
    // as it was: the second save would replace it.
    put(s.previousPath(), "{");
    got = headless::Store(path).read();
    EXPECT_FALSE(got.found);
    EXPECT_NE(got.message.find("is missing; the previous record " + s.previousPath() + " could not be read"),
              std::string::npos)
        << got.message;
    EXPECT_FALSE(fs::exists(s.previousPath()));
    auto kept = aside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(slurp(kept[0]), "{");
}

// A record of a newer game is neither loaded nor ever written over: it is set aside,
// byte for byte, and the game goes on from the previous generation when that one is
// not newer too, else from a fresh record.
TEST_F(StoreFixture, NewerRecordIsSetAsideAndNeverOverwritten) {
    struct Case {
        const char* what;
        double prevVersion;  // 0: no previous generation
        bool fromPrevious;
    } cases[] = {{"older previous", 1.2, true}, {"no previous", 0, false}, {"newer previous", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Clear();
        if (c.prevVersion > 0) {
            ASSERT_TRUE(headless::Store(path).write(record(10), c.prevVersion));
            ASSERT_TRUE(headless::Store(path).write(record(20), 99));
        } else {
            ASSERT_TRUE(headless::Store(path).write(record(20), 99));
        }
        const std::string newer = slurp(path);
        const std::string prev = c.prevVersion > 0 ? slurp(path + ".prev") : "";
        headless::Store s(path);
        auto got = s.read(1.3);
        EXPECT_EQ(got.found, c.fromPrevious);
        if (c.fromPrevious) {
            EXPECT_EQ(got.record.asTable()->get("m_gold"), Value(10));
        }
        EXPECT_NE(got.message.find("newer version of the game (99; this one is 1.3)"), std::string::npos)
            << got.message;
        EXPECT_NE(got.message.find(c.fromPrevious ? "goes on from the previous record" : "fresh record"),
                  std::string::npos)
            << got.message;
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.write(record(30 + i), 1.3));
        // Each record the player had is still there under the name it was set aside under.
        std::vector<std::string> kept;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".newer-") != std::string::npos) kept.push_back(slurp(e.path()));
        std::vector<std::string> want{newer};
        if (c.prevVersion > 1.3) want.push_back(prev);
        std::sort(kept.begin(), kept.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(kept, want);
    }
}

// A record that the game's check refuses (a field of the wrong type), and one too big
// to be a record, are damage like a broken one: set aside, the previous generation used.
TEST_F(StoreFixture, RefusedAndHugeRecordsAreDamage) {
    const auto refuse = [](const Value& r) {
        return r.asTable()->get("m_gold").isString() ? std::string("field m_gold holds a text") : std::string();
    };
    const std::string huge(static_cast<size_t>(headless::Store::kMaxBytes) + 1, ' ');
    struct Case {
        const char* what;
        std::string text;
        const char* why;
    } cases[] = {{"ill-typed", R"({"version": 1.3, "record": {"m_gold": "lots"}})", "(field m_gold holds a text)"},
                 {"huge", huge, "more than the 4 MB a record may have"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Clear();
        ASSERT_TRUE(headless::Store(path).write(record(10), 1.3));
        ASSERT_TRUE(headless::Store(path).write(record(20), 1.3));
        put(path, c.text);
        auto got = headless::Store(path).read(1.3, refuse);
        ASSERT_TRUE(got.found);
        EXPECT_EQ(got.record.asTable()->get("m_gold"), Value(10));
        EXPECT_NE(got.message.find(c.why), std::string::npos) << got.message.substr(0, 300);
        auto kept = aside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(slurp(kept[0]) == c.text);
    }
}

// A folder where the record should be, or a read-only record, is never replaced.
TEST_F(StoreFixture, FolderAndReadOnlyRecordAreLeftAlone) {
    fs::create_directories(path);
    headless::Store s(path);
    auto got = s.read(1.3);
    EXPECT_FALSE(got.found);
    EXPECT_NE(got.message.find("is a folder"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(s.write(record(1), 1.3));
    EXPECT_TRUE(aside().empty());

    folder.Clear();
    ASSERT_TRUE(headless::Store(path).write(record(5), 1.3));
    const std::string before = slurp(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    headless::Store ro(path);
    EXPECT_TRUE(ro.read(1.3).found);
    EXPECT_FALSE(ro.write(record(6), 1.3));
    EXPECT_NE(ro.lastError().find("is read-only"), std::string::npos);
    EXPECT_EQ(slurp(path), before);
}

// One run at a time holds a record; taking it clears the temp files a killed run left.
TEST_F(StoreFixture, OneWriterPerRecord) {
    headless::Store s(path);
    s.failBeforeRename = true;
    EXPECT_FALSE(s.write(record(1), 1.3));
    const std::string left = s.tempPath();
    EXPECT_TRUE(fs::exists(left));
    EXPECT_FALSE(s.write(record(2), 1.3));
    EXPECT_NE(s.tempPath(), left);  // each write makes a temp file of its own
    put(path + ".tmp", "from an older version");
    {
        headless::RecordLock first(path);
        EXPECT_TRUE(first.error().empty());
        EXPECT_FALSE(fs::exists(left));
        EXPECT_FALSE(fs::exists(s.tempPath()));
        EXPECT_FALSE(fs::exists(path + ".tmp"));
        headless::RecordLock second(path);
        EXPECT_NE(second.error().find("is in use by another run (process " + std::to_string(::getpid()) + ")"),
                  std::string::npos)
            << second.error();
    }
    EXPECT_FALSE(fs::exists(path + ".lock"));
    headless::RecordLock again(path);
    EXPECT_TRUE(again.error().empty());
    // No folder for the lock: nothing to guard, and the saves say why they fail.
    headless::RecordLock nowhere((dir / "no" / "r.json").string());
    EXPECT_TRUE(nowhere.error().empty());
}

// The logic side of a load: the record's fill and the migration hook, logged in order.
struct Recording : headless::Persistent, SaveRecordSource {
    std::vector<std::string> log;
    double gold = 0;
    Value toRecord() override {
        auto t = std::make_shared<Table>();
        t->set("m_gold", gold);
        return t;
    }
    void fillFrom(const Value& r) override {
        gold = r.asTable()->get("m_gold").asNumber();
        log.push_back("fill");
    }
    Value saveState() const override { return {}; }
    void loadState(const Value&) override {}
};

TEST_F(StoreFixture, OlderVersionMigratesDuringLoadOnly) {
    struct Case {
        double stored;
        bool migrates;
    } cases[] = {{1, true}, {1.2, true}, {1.3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        folder.Clear();
        ASSERT_TRUE(headless::Store(path).write(record(77), c.stored));
        headless::HeadlessOptions o;
        o.savePath = path;
        o.version = 1.3;
        testing::HeadlessGame g(o);
        Recording logic;
        g.logic().setSaveRecordSource(&logic);
        g.logic().registerFunction("OnVersionUpdate", [&](Args a) {
            logic.log.push_back("OnVersionUpdate " + a[0].toString() + " " + a[1].toString());
            return Value();
        });
        g.host().host().global().Load();
        std::vector<std::string> want{"fill"};
        if (c.migrates) want.push_back("OnVersionUpdate " + FormatNumber(c.stored) + " 1.3");
        EXPECT_EQ(logic.log, want);
        EXPECT_EQ(logic.gold, 77);
        // Saving writes the running version: the next load migrates nothing.
        g.host().host().global().Save();
        EXPECT_EQ(headless::Store(path).read().version, 1.3);
    }
}

TEST_F(StoreFixture, FreshInstallAndDamagedRecordLeaveTheDefaults) {
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        folder.Clear();
        if (damaged) put(path, "{");
        headless::HeadlessOptions o;
        o.savePath = path;
        testing::HeadlessGame g(o);
        Recording logic;
        g.logic().setSaveRecordSource(&logic);
        g.host().host().global().Load();
        EXPECT_TRUE(logic.log.empty());
        auto prints = g.journal().of("print");
        EXPECT_EQ(prints.size(), damaged ? 1u : 0u);
    }
}

TEST_F(StoreFixture, ManagersKeepTheirStateAcrossRuns) {
    headless::HeadlessOptions o;
    o.savePath = path;
    {
        testing::HeadlessGame g(o);
        Recording logic;
        g.logic().setSaveRecordSource(&logic);
        auto& items = g.host().host().items();
        items.AddItem("drug", "item_fire_stone");
        items.AddItem("drug", "item_fire_stone");
        items.SetLevleGrade(0, 2, 1, 3);
        items.HasStartGame();
        g.host().host().talents().AddCommonPoint(4);
        g.host().world().player().SetCurGrade(7);
        g.host().host().global().Save();
    }
    testing::HeadlessGame g(o);
    Recording logic;
    g.logic().setSaveRecordSource(&logic);
    g.host().host().global().Load();
    auto& items = g.host().host().items();
    EXPECT_EQ(items.GetItemNum("drug", "item_fire_stone"), 2);
    EXPECT_EQ(items.GetLevleGrade(0, 2, 1), 3);
    EXPECT_TRUE(items.IsStartGame());
    EXPECT_EQ(g.host().host().talents().GetCommonPoint(), 4);
    EXPECT_EQ(g.host().world().player().GetCurGrade(), 7);
}

TEST_F(StoreFixture, FailedSaveIsReportedNotClaimed) {
    fs::create_directories(path);  // a folder where the record should be: nothing can replace it
    headless::HeadlessOptions o;
    o.savePath = path;
    testing::HeadlessGame g(o);
    Recording logic;
    g.logic().setSaveRecordSource(&logic);
    g.host().host().global().Save();
    auto saves = g.journal().of("save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves[0].starts_with("record not saved: "));
}

}  // namespace
}  // namespace ck
