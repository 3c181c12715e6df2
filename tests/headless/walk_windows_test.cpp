#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "headless/ui/layout_data.h"

namespace ck::headless {
namespace {

// The result points into the given vector and is valid only while that is unchanged; an unknown
// name gives null.
const WindowLayout* FindIn(const std::vector<WindowLayout>& layout, const std::string& name) {
    for (const auto& l : layout)
        if (l.name == name) return &l;
    return nullptr;
}

// What does not hold in a window list ("NAME | what opens it" a line) against the layout:
// a window left out, a name the layout does not know, an opener control it does not
// have, and a window that nothing opens without a test of this program that shows it.
std::vector<std::string> ListProblems(const std::string& text, const std::vector<WindowLayout>& layout,
                                      const std::function<bool(const std::string&)>& testExists) {
    std::vector<std::string> out;
    // Only the names matter at the end, when windows without a line are looked for. A name listed
    // twice is checked on both lines and kept once.
    std::map<std::string, std::string> listed;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const auto bar = line.find('|');
        if (bar == std::string::npos) {
            // The line adds no name, so its window is also reported as not listed: "market x"
            // gives both problems.
            out.push_back("no \"|\" in: " + line);
            continue;
        }
        // Cuts the blanks on both sides. In " market | x" the name starts at 1 and the bar is at
        // 8; the last non-blank before it is at 6, which gives a length of 6.
        std::string name = line.substr(first, line.find_last_not_of(" \t", bar - 1) + 1 - first);
        const auto from = line.find_first_not_of(" \t", bar + 1);
        const std::string opener = from == std::string::npos ? std::string() : line.substr(from);
        if (opener.empty()) out.push_back(name + " says nothing of what opens it");
        listed[name] = opener;
        const WindowLayout* w = FindIn(layout, name);
        // A row template is part of the layout but is not a window, so listing it is a problem
        // here and leaving it out is none below.
        if (!w || w->rowTemplate) out.push_back(name + " is no window of the layout");
        // A control named as an opener, "window.control", is one of the layout's.
        static const std::regex kControl(R"(([A-Za-z_0-9]+)\.([A-Za-z_0-9]+))");
        for (std::sregex_iterator m(opener.begin(), opener.end(), kControl), end; m != end; ++m) {
            // The pattern also matches test names such as A.B. A match counts only if its first
            // part is a window of the layout, so fight.Tail is reported and other.Tail is passed
            // over.
            const auto* of = FindIn(layout, (*m)[1].str());
            if (of && !FindControlLayout(*of, (*m)[2].str())) out.push_back(name + " names no control " + m->str());
        }
        // An opener with any other start is done here; only these two must name a test.
        if (!opener.starts_with("no opener") && !opener.starts_with("no walk")) continue;
        static constexpr std::string_view kBy = "tested shown directly by ";
        const auto by = opener.find(kBy);
        if (by == std::string::npos) {
            out.push_back(name + " opens by nothing and names no test that shows it");
            continue;
        }
        // All text after the phrase is read as test names split at commas, so a remark has to
        // stand before it. "A.B, A.C" splits into "A.B" and " A.C", and the leading blank is then
        // dropped.
        std::istringstream tests(opener.substr(by + kBy.size()));
        for (std::string t; std::getline(tests, t, ',');) {
            t = t.substr(t.find_first_not_of(' '));
            if (!testExists(t)) out.push_back(name + " names the test " + t + ", which is not there");
        }
    }
    // Runs after all lines are read, so these problems come last, in the order of the layout.
    for (const auto& w : layout)
        if (!w.rowTemplate && !listed.contains(std::string(w.name))) out.push_back(std::string(w.name) + " is not listed");
    return out;
}

// Takes "Suite.Name", split at the first dot; a name without a dot is never found.
bool TestExists(const std::string& full) {
    const auto dot = full.find('.');
    if (dot == std::string::npos) return false;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const auto& suite = *unit.GetTestSuite(i);
        if (full.compare(0, dot, suite.name()) != 0 || std::string(suite.name()).size() != dot) continue;
        // The total counts include tests that a filter leaves out of this run, so running a single
        // test does not make the others look missing.
        for (int j = 0; j < suite.total_test_count(); ++j)
            if (full.substr(dot + 1) == suite.GetTestInfo(j)->name()) return true;
    }
    return false;
}

// The walks' window list names every window of the layout, and each window that
// nothing opens names a test here that shows it.
TEST(WalkWindows, TheListNamesEveryWindowOfTheLayout) {
    std::ifstream in(std::string(CK_WALKS_DIR) + "/windows.txt");
    // Stops here, since reading a missing file would report every window as not listed.
    ASSERT_TRUE(in) << "no tests/walks/windows.txt";
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(ListProblems(text.str(), LayoutWindows(), TestExists), std::vector<std::string>{});
}

TEST(WalkWindows, AListWithAWindowLeftOutFails) {
    // The layout has market without controls, fight with one button, and row, which is a row
    // template and so must not be listed.
    const std::vector<WindowLayout> layout = {
        {"market", {}}, {"fight", {{"Head", UiKind::Button}}}, {"row", {}, {}, {}, true}};
    const auto known = [](const std::string& t) { return t == "A.B"; };
    struct Case {
        const char* list;
        std::vector<std::string> problems;
    };
    // The expected order matters: problems of the lines come first, in the order of the text, then
    // the windows left out.
    const Case cases[] = {
        {"# head\nmarket | fight.Head\nfight | no opener: tested shown directly by A.B\n", {}},
        {"market | fight.Head\n", {"fight is not listed"}},
        {"market | x\nfight | y\nshop | z\nrow | w\n",
         {"shop is no window of the layout", "row is no window of the layout"}},
        {"market | x\nfight | no opener\n", {"fight opens by nothing and names no test that shows it"}},
        {"market | x\nfight | no walk: a channel; tested shown directly by A.B, A.C\n",
         {"fight names the test A.C, which is not there"}},
        {"market x\nfight | y\n", {"no \"|\" in: market x", "market is not listed"}},
        {"market | fight.Head, fight.Tail, other.Tail\nfight | y\n", {"market names no control fight.Tail"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(ListProblems(c.list, layout, known), c.problems);
    }
}

}  // namespace
}  // namespace ck::headless
