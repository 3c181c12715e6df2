/*
 * Checks two modules by calling them by table name with Value arguments. Selecting a channel must
 * set the whole group of feature flags for that identifier, and configuring a language must load
 * the matching UI resources in order. Both tests read the journal as well as the module's fields,
 * and use a new game per case.
 */
#include "logic/ui/channel.h"

#include <gtest/gtest.h>

#include "logic/core/game.h"
#include "logic/ui/uientry.h"
#include "tests/support/headless_game.h"

namespace ck::ui {
namespace {

TEST(Channel, FlagsPerIdentifier) {
    struct Case {
        const char* id;
        bool gameCenter, quality, rate, mark, photo, tolvic;
    } cases[] = {
        {"ios_formal", true, false, true, true, true, false},
        {"android", false, true, true, false, true, true},
        {"android_kastrel", false, true, true, false, true, true},
        {"amazon", false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        testing::HeadlessGame g;
        auto& ch = g.logic().module<ui::channel>();
        ch.SetCurChannel("ios_formal");  // an unknown identifier after a known one still clears all
        Value a[] = {Value(c.id)};
        // Called by name rather than directly as above, so the table binding and the argument
        // conversion are tested too.
        g.logic().CallTable("channel", "SetCurChannel", a);
        EXPECT_EQ(ch.curChannel, Value(c.id));
        EXPECT_EQ(ch.m_bGameCenter, c.gameCenter);
        EXPECT_EQ(ch.m_bGraphicQuality, c.quality);
        EXPECT_EQ(ch.m_bShowRateBtn, c.rate);
        EXPECT_EQ(ch.m_bMarkForDiamond, c.mark);
        EXPECT_EQ(ch.m_bSharePhoto, c.photo);
        EXPECT_EQ(ch.m_bShowTolvicLogo, c.tolvic);
        EXPECT_FALSE(ch.m_bShareForGift);
        EXPECT_FALSE(ch.m_bGiveDia);
        EXPECT_TRUE(g.journal().contains("print", std::string("the cur channel is : ") + c.id));
    }
}

TEST(UiEntry, LanguageLoadSequence) {
    // Languages 0, 3 and 8 load an image set and a text map between the general resources and the
    // layout; 3 pairs the English images with the Korean text. The values 9, -1, 2.5 and 1e12
    // match no language and skip both loads, but the layout still comes last.
    struct Case {
        double language;
        std::vector<std::string> loads;
    } cases[] = {
        {0, {"uiload ui/ipad/general.rbs", "uiload ui/ipad/en.rbs", "uitext ui/text/en.tmap", "uiload ui/ui.lyt"}},
        {3,
         {"uiload ui/ipad/general.rbs", "uiload ui/ipad/en.rbs", "uitext ui/text/korean.tmap", "uiload ui/ui.lyt"}},
        {8, {"uiload ui/ipad/general.rbs", "uiload ui/ipad/it.rbs", "uitext ui/text/it.tmap", "uiload ui/ui.lyt"}},
        {9, {"uiload ui/ipad/general.rbs", "uiload ui/ui.lyt"}},
        {-1, {"uiload ui/ipad/general.rbs", "uiload ui/ui.lyt"}},
        {2.5, {"uiload ui/ipad/general.rbs", "uiload ui/ui.lyt"}},
        {1e12, {"uiload ui/ipad/general.rbs", "uiload ui/ui.lyt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        testing::HeadlessGame g;
        g.logic().CallTable("uientry", "Init", {});
        Value a[] = {c.language};
        g.logic().CallTable("uientry", "SetConfig", a);
        std::vector<std::string> got;
        // Keeps the two resource kinds in journal order, so the comparison below checks the
        // sequence as well as the set.
        for (const auto& l : g.journal().lines())
            if (l.kind == "uiload" || l.kind == "uitext") got.push_back(l.kind + " " + l.text);
        EXPECT_EQ(got, c.loads);
        // The value is stored as given even when it matches no language: 2.5 is not rounded and -1
        // is not replaced by a default.
        EXPECT_EQ(g.logic().module<ui::uientry>().m_iLanguage, Value(c.language));
    }
}

}  // namespace
}  // namespace ck::ui
