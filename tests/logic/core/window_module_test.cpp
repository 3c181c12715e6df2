/*
 * Calls window tables by name through the logic, first every listed method with empty input, then
 * single handlers whose answer or effect on a shown window is checked.
 */
#include "logic/core/window_module.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

// Calls by name with missing or nil values, before and after the layout made the
// windows, never crash.
TEST(WindowModule, KitTablesTakeCallsWithoutArguments) {
    for (bool layout : {false, true}) {
        SCOPED_TRACE(layout);
        testing::HeadlessGame g;
        if (layout) g.host().windows().LoadFile(headless::kLayoutFile);
        for (const char* t : {"blackshield", "whiteshield", "prompt", "talkdialog", "warming", "warmingary",
                              "itemtips", "illustration", "popwnd", "uiglobal"}) {
            ScriptTable* table = g.logic().table(t);
            ASSERT_NE(table, nullptr) << t;
            for (const auto& m : table->methods().entries()) {
                SCOPED_TRACE(std::string(t) + "." + m.name);
                g.logic().CallTable(t, m.name, {});
                // Four nils differ from the empty list above: here the positions exist but hold
                // nothing.
                Value nils[] = {Value(), Value(), Value(), Value()};
                g.logic().CallTable(t, m.name, nils);
            }
        }
        // Running on after the calls lets work they left for later frames fail inside the same
        // layout round.
        g.Seconds(5);
        g.host().journal().clearErrors();
    }
}

TEST(WindowModule, EscapeIsConsumedAndOtherWindowsEventsAreIgnored) {
    UiKit g;
    for (const char* w : {"warming", "popwnd", "talkdialog"})
        EXPECT_EQ(g.call(w, "OnKeyUp", {g.frame(w), 27}), Value(true)) << w;
    g.ws().ShowWindow("warmingary", true);
    // The frame passed belongs to warming, not to the table called, so warmingary must stay shown.
    g.call("warmingary", "OnTimingMsg", {g.frame("warming")});
    EXPECT_TRUE(g.shown("warmingary"));
}

}  // namespace
}  // namespace ck
