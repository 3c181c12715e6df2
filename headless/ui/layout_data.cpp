/*
 * Holds the fixed table of windows, with their controls, handler names and effect key frames, and
 * answers lookups in it. The table is built once, on the first call to LayoutWindows, and then
 * shared, so the pointers from FindWindowLayout stay good for the rest of the run. A caller finds
 * a window first and then passes it to FindControlLayout, since control names repeat between
 * windows. UnboundHandlers goes the other way: it walks a layout and asks the logic whether the
 * methods named there exist.
 */
#include "headless/ui/layout_data.h"

namespace ck::headless {

namespace {

using K = UiKind;

// Builds the table and returns it by value. Control lists used by several windows are prepared
// first as locals and copied into the entries that need them, so a change to a shared list reaches
// those windows together. The lambdas inside the table capture these locals by reference, which
// works because they are called on the spot, before the function returns.
std::vector<WindowLayout> MakeLayout() {
    // The victory and defeat screens share their result rollers.
    // The tower talent pages share their bars and counters but for the element node's.
    auto talentPage = [](std::string_view elementBar, std::string_view cur, std::string_view max,
                         std::string_view slash) {
        // Gives 32 controls: seven bars, one size marker and eight groups of current, maximum and
        // slash texts. Grade1 has texts but no bar, which is why the bars are one fewer than the
        // groups. Just four names vary by page: the bar and the three texts of the element node.
        // The callers pass string literals, whose storage lasts for the whole run, so the names
        // stay valid after this lambda returns.
        return std::vector<ControlLayout>{
            {"Arrow_Speed_Ct", K::MaskBar}, {elementBar, K::MaskBar},     {"Arrow_Grade2_Ct", K::MaskBar},
            {"Arrow_Range_Ct", K::MaskBar}, {"Arrow_Atk_Ct", K::MaskBar}, {"Arrow_Split_Ct", K::MaskBar},
            {"Arrow_Grade3_Ct", K::MaskBar}, {"Arrow_Speed_MaskSize", K::Static},
            {"Grade1_Cur", K::Static},  {"Grade1_Max", K::Static},  {"Grade1_Slash", K::Static},
            {"Speed_Cur", K::Static},   {"Speed_Max", K::Static},   {"Speed_Slash", K::Static},
            {cur, K::Static},           {max, K::Static},           {slash, K::Static},
            {"Grade2_Cur", K::Static},  {"Grade2_Max", K::Static},  {"Grade2_Slash", K::Static},
            {"Atk_Cur", K::Static},     {"Atk_Max", K::Static},     {"Atk_Slash", K::Static},
            {"Range_Cur", K::Static},   {"Range_Max", K::Static},   {"Range_Slash", K::Static},
            {"Split_Cur", K::Static},   {"Split_Max", K::Static},   {"Split_Slash", K::Static},
            {"Grade3_Cur", K::Static},  {"Grade3_Max", K::Static},  {"Grade3_Slash", K::Static}};
    };
    // Item3figure is left out because the defeat screen, losemenu, uses this list unchanged and
    // has no such control. The victory screen, winmenu, adds it to its own copy. A control placed
    // here appears on both screens, so one meant for a single screen belongs in that screen's
    // entry.
    const std::vector<ControlLayout> resultControls = {
        {"Item1figure", K::Number}, {"Item2figure", K::Number}, {"Item4figure", K::Number},
        {"Item5figure", K::Number}, {"Item6figure", K::Number}, {"Achieve", K::GradeStars}};
    // Entries are filled by position: name, controls, show frames, hide frames, then the flag that
    // the row templates set to true. Trailing fields may be dropped, but a gap in the middle needs
    // an empty pair of braces. The entry "illustration", for example, has a hide frame alone, so
    // two empty lists stand before it; without them EffectOff would land in the wrong field. In a
    // control, the third value is the handler, and a control without one has nothing for
    // UnboundHandlers to check.
    return {
        // Front end and loading.
        {"tolviclogo", {}},
        {"logofrm", {}},
        {"coplogo", {}, {"EffectOn"}, {"EffectOff"}},
        {"enginelogo", {}, {"EffectOn"}, {"EffectOff"}},
        {"mainmenu",
         {{"start", K::Button, "StartGame"},
          {"CreditBt", K::Button, "GameCredit"},
          {"Achieve", K::Button, "OnAchieveSur"},
          {"GameCenterSur", K::Button, "OnGameCenterSur"},
          {"GameCenter", K::Static},
          {"AtakePhoto", K::Button, "OnPhoto"},
          {"ShareTex", K::Static},
          {"GameQulity", K::Button, "OnGameQulity"},
          {"NewVersion", K::Static},
          {"VersionButton", K::Button, "OnVersion"}}},
        {"selectsence",
         {{"Close", K::Button, "OnClose"},
          {"BackToSelScence", K::Button, "OnBackToSelectScence"},
          {"ScenceTable", K::Table},
          {"LevelTable", K::Table},
          {"ChanLevelTable", K::Table},
          {"StoryModelBt", K::Button, "OnStoryModelBt"},
          {"ChanllengeBt", K::Button, "OnChanllengeBt"},
          {"ScenceCapture", K::Static},
          {"BlackShield", K::Static},
          {"SenceStBg", K::Static},
          {"SenceSt", K::Static},
          {"SenceItemVernier", K::TabControl},
          {"Normal", K::Button, "OnNormal"},
          {"NightMare", K::Button, "OnNightMare"},
          {"Hell", K::Button, "OnHell"},
          {"NormalFont", K::Static},
          {"NightMareFont", K::Static},
          {"HellFont", K::Static},
          {"ScenceToLeft", K::Static},
          {"ScenceToRight", K::Static},
          {"MarketBt", K::Button, "OnGoMarket"},
          {"btn_achv", K::Button, "OnAchv"}}},
        {"loading",
         {{"Font", K::Static},
          {"ClickStar", K::Static},
          {"LoadingBg", K::Static},
          {"Bar", K::LoadingBar},
          {"ClickBt", K::Button, "OnClick"},
          {"ShareGift", K::Static}}},
        {"achieve", {{"AchvTable", K::Table}}},
        {"helpfrm", {{"HelpList", K::HelpList}}},

        // Overlays and notices.
        {"blackshield", {{"st", K::Static}}, {"EffectOn"}, {"EffectOff"}},
        {"whiteshield", {}, {"OnEffect"}, {"OffEffect"}},
        {"prompt",
         {{"BackGround", K::Static},
          {"Back", K::Static},
          {"SkipAni", K::Static},
          {"btn_ClickToSkip", K::Button, "OnClickSkip"}}},
        {"talkdialog",
         {{"talksym", K::Static}, {"TalkFont", K::Static}, {"OK", K::Button, "OnOk"}, {"OkSur", K::Static}}},
        {"warming", {{"Font", K::Static}}, {"WarmingOn"}, {"WarmingOff"}},
        {"warmingary", {{"Font", K::Static}}},
        {"itemtips", {{"Close", K::Button}, {"TipFont", K::Static}}},
        {"illustration", {}, {}, {"EffectOff"}},
        {"popwnd",
         {{"Symbol", K::Static},
          {"TextInfo", K::Static},
          {"GetAwardFont", K::Static},
          {"GetAward", K::Button, "OnGetAward"}},
         {"popOn"},
         {"popOff"}},
        {"openeggani", {{"PetSymbol", K::Static}, {"TextTip", K::Static}}, {"AnimationStop", "TextShowStop"}},

        // The in-level HUD and its banners.
        {"map", {{"smallmap", K::MiniMap}, {"MapTeachAni", K::Static}}},
        {"fight",
         {{"PlayerBlood", K::Static},
          {"FightPanel", K::Static},
          {"FireBt", K::CheckButton, "OnCheck"},
          {"IceBt", K::CheckButton, "OnCheck"},
          {"ThunderBt", K::CheckButton, "OnCheck"},
          {"Head", K::Button, "OnHead"},
          {"ItemShow", K::Button, "OnItemShow"},
          {"TrapListBt", K::Button, "OnTrapListShow"},
          {"PetListBt", K::Button, "OnPetListShow"},
          {"PetState_Bt", K::Button, "OnPetStateBt"},
          {"PetState_Mask", K::Static},
          {"PlayerGrade", K::Static},
          {"RPT", K::Static},
          {"AddTalent", K::Button},
          {"EnterTalentTreeBt", K::Button, "OnEnterTalentTree"},
          {"Bullet", K::Button, "OnBullet"},
          {"TempEquipBt", K::Button, "TempEquipClick"},
          {"Pointer1", K::Static},
          {"Pointer2", K::Static},
          {"Pointer3", K::Static},
          {"Pointer4", K::Static},
          {"Pointer5", K::Static},
          {"Pointer6", K::Static},
          {"Pointer7", K::Static},
          {"Pointer_trap", K::Static},
          {"Pointer_trap_button", K::Static},
          {"Pointer_ward", K::Static}},
         {"FightOn"}},
        {"figure",
         {{"DiaSt", K::Static},
          {"GoldSt", K::Static},
          {"AddDiaBar", K::RatioBar},
          {"GetDiaBt", K::Button, "OnGetDia"},
          {"GetCryValue", K::Static}}},
        {"crystaladd", {{"AddHp", K::Button}, {"Count", K::Static}, {"Cdmask", K::CooldownMask}}},
        {"pause",
         {{"PauseBt", K::Button, "OnPause"}, {"TakePhto", K::Button}, {"CurWave", K::Static}, {"TotalWave", K::Static}}},
        {"pausemenu",
         {{"PauseIcon", K::Static},
          {"Return", K::Button, "ReturnClick"},
          {"Setting", K::Button},
          {"Retry", K::Button},
          {"ReStart", K::Button}}},
        {"revive",
         {{"DrugBt", K::Button, "OnDrug"},
          {"QuitBt", K::Button, "OnFailed"},  // the give-up, under its "QuitFont" label
          {"TimeCount", K::Static},
          {"Tip", K::Static},
          {"Text", K::Static},
          {"Count", K::Static},
          {"ReviveFont", K::Static},
          {"QuitFont", K::Static}}},
        {"timecount", {{"Time", K::Number}, {"SkipFont", K::Static}, {"Skip", K::Button, "OnSkip"}}},
        // The figures roll in one after the other, the grade strip fills, then the
        // chests come; a tap on the screen skips the roll-up.
        {"winmenu",
         [&] {
             // A copy, because resultControls is const and losemenu still needs it unchanged
             // further down. Building the list in a lambda called in place lets the entry stay a
             // single initializer although its controls come from two sources.
             auto c = resultControls;
             // Adds 17 controls to the 6 shared ones, 23 in all. GameCenterSur and GameCenter name
             // the same handler, so if that method were unknown, UnboundHandlers would report it
             // twice, once for each control.
             c.insert(c.end(), {{"Item3figure", K::Number},
                                {"TimePot1", K::Static},
                                {"TimePot2", K::Static},
                                {"NextLevel", K::Button, "NextClick"},
                                {"Quit", K::Button, "QuitClick"},
                                {"GoMarket", K::Button, "OnGoMarket"},
                                {"GameCenterSur", K::Button, "OnGameCenterSur"},
                                {"GameCenter", K::Button, "OnGameCenterSur"},
                                {"TakePhoto", K::Button, "OnPhoto"},
                                {"Grade", K::Button, "OnGrade"},
                                {"MarkTip", K::Static},
                                {"Stabg", K::Static},
                                {"WinIcon", K::Static},
                                {"Item1", K::Static},
                                {"Item2", K::Static},
                                {"Item3", K::Static},
                                {"Equipment", K::Button, "EquipClick"}});
             // The frames that follow this list are in rising order of their numbers, from 0.5 for
             // Item2figure to 3.5 for ShowStartAll. Item2figure comes before Item1figure, so the
             // order of the frames is not that of the item numbers.
             return c;
         }(),
         {{"Item2figure", 0.5},
          {"Item1figure", 1},
          {"Item3figure", 1.5},
          {"Item6figure", 2},
          {"ShowStart", 2.5},
          {"ShowStartAll", 3.5}},
         {},
         false,
         K::Window,
         false,
         {},
         "OnFk",
         {"Item1figure", "Item2figure", "Item3figure", "Item4figure", "Item5figure", "Item6figure", "TimePot1",
          "TimePot2", "Achieve", "GoMarket"}},
        {"losemenu", resultControls},
        {"waveovertip", {{"Cur", K::Number}, {"Total", K::Number}}},
        {"nextwavetip", {{"Cur", K::Number}, {"Total", K::Number}}},
        {"fightsyn", {{"Sub", K::Number}, {"Base", K::Number}}},
        {"leveltip", {{"Capture", K::Static}, {"LevelId", K::Static}}, {"TipOn"}},
        {"traplist", {{"TrapItemList", K::Table}}},
        {"petlist", {{"PetItemList", K::Table}}},
        {"itemlist", {{"Item", K::Table}}},

        // Market and its dialogs.
        {"market",
         {{"TabControl", K::TabControl},
          {"DiaValue", K::Static},
          {"GoldValue", K::Static},
          {"DiaGoldBg", K::Static},
          {"DiaStSym", K::Static},
          {"GoldStSym", K::Static},
          {"CommonPt", K::Static},
          {"ResetCommonTalent", K::Button, "OnResetCommonTalent"},
          {"RPT1", K::Static},
          {"RPT2", K::Static},
          {"DiaToGoldBt", K::Button, "OnDiaToGold"},
          {"Close", K::Button, "OnClose"}},
         {}, {}, false, K::Window, true},
        {"markettabshield", {}},
        {"player_crystal_talent", {}},
        {"tabstaffframe", {{"stafftable", K::Table}}},
        {"tabdrugframe", {{"drugtable", K::Table}}},
        {"talenttree",
         {{"TabControl", K::TabControl},
          {"NodeInfos", K::TextTableBox},
          {"TalentTreeInfo", K::Static},
          {"AddTalentBt", K::Button, "OnAddTalentBt"},
          {"ResetPlayerPt_Bt", K::Button, "OnResetPlayerPt"},
          {"TalentTypeTip", K::Static},
          {"PlayerRemainPt", K::Static},
          {"TalentTips", K::Static},
          {"Close", K::Button, "OnClose"}},
         {}, {}, false, K::Window, true},
        {"firetalent",
         [&] {
             // The bar is spelled Burning and the texts Burnning. Names are compared exactly, so
             // code that looks these controls up has to use the same two spellings; changing one
             // here alone would make its lookup return null.
             auto c = talentPage("Arrow_Burning_Ct", "Burnning_Cur", "Burnning_Max", "Burnning_Slash");
             // Eight buttons, one for each group of texts from talentPage, which brings the page
             // to 40 controls. A handler is the button's name with On in front, so Fire_Atk calls
             // OnFire_Atk. The table does not derive this: both strings are written out, and
             // renaming a button means changing both.
             c.insert(c.end(), {{"Fire_Grade1", K::Button, "OnFire_Grade1"},
                                {"Fire_Burning", K::Button, "OnFire_Burning"},
                                {"Fire_Speed", K::Button, "OnFire_Speed"},
                                {"Fire_Grade2", K::Button, "OnFire_Grade2"},
                                {"Fire_Atk", K::Button, "OnFire_Atk"},
                                {"Fire_Split", K::Button, "OnFire_Split"},
                                {"Fire_Range", K::Button, "OnFire_Range"},
                                {"Fire_Grade3", K::Button, "OnFire_Grade3"}});
             return c;
         }()},
        {"icetalent",
         [&] {
             // Same page shape as firetalent with Freeze as the element node. The four arguments
             // are all string views, so the compiler would not notice if two were swapped; the
             // order is bar, current, maximum, slash.
             auto c = talentPage("Arrow_Freeze_Ct", "Freeze_Cur", "Freeze_Max", "Freeze_Slash");
             // The Ice_ prefix keeps these buttons apart from the other pages, whereas the bars
             // and texts from talentPage have the same names on all three, apart from the element
             // node's. Code that wants a bar such as Arrow_Atk_Ct must therefore say which page it
             // means.
             c.insert(c.end(), {{"Ice_Grade1", K::Button, "OnIce_Grade1"},
                                {"Ice_Freeze", K::Button, "OnIce_Freeze"},
                                {"Ice_Speed", K::Button, "OnIce_Speed"},
                                {"Ice_Grade2", K::Button, "OnIce_Grade2"},
                                {"Ice_Atk", K::Button, "OnIce_Atk"},
                                {"Ice_Split", K::Button, "OnIce_Split"},
                                {"Ice_Range", K::Button, "OnIce_Range"},
                                {"Ice_Grade3", K::Button, "OnIce_Grade3"}});
             return c;
         }()},
        {"thundertalent",
         [&] {
             // Critical is the element node here, and it is spelled the same in the bar and the
             // three texts.
             auto c = talentPage("Arrow_Critical_Ct", "Critical_Cur", "Critical_Max", "Critical_Slash");
             // These handlers are asked of thundertalent itself: the button Thunder_Atk needs a
             // method thundertalent.OnThunder_Atk, and the same method on another page would not
             // satisfy the check.
             c.insert(c.end(), {{"Thunder_Grade1", K::Button, "OnThunder_Grade1"},
                                {"Thunder_Critical", K::Button, "OnThunder_Critical"},
                                {"Thunder_Speed", K::Button, "OnThunder_Speed"},
                                {"Thunder_Grade2", K::Button, "OnThunder_Grade2"},
                                {"Thunder_Atk", K::Button, "OnThunder_Atk"},
                                {"Thunder_Split", K::Button, "OnThunder_Split"},
                                {"Thunder_Range", K::Button, "OnThunder_Range"},
                                {"Thunder_Grade3", K::Button, "OnThunder_Grade3"}});
             return c;
         }()},
        {"talenttip", {{"Tips", K::Static}}},
        {"resettalent", {{"Close", K::Button, "OnClose"}}},
        {"frameof3d", {{"Close", K::Button, "OnClose"}}},
        {"tabpetframe", {{"pettable", K::Table}}},
        {"nomoneytip", {{"Cancel", K::Button, "OnCancel"}}},
        {"nogoldtip", {{"Cancel", K::Button, "OnCancel"}}},
        {"chest", {{"ChestAni", K::ChestStrip}}, {}, {}, false, K::Window, false, "ChestAni"},
        {"chestnomoneytip",
         {{"Cancel", K::Button, "OnCancel"}, {"Title", K::Static}, {"dialoguefont", K::Static}, {"bg", K::Static}}},
        {"gradetip",
         {{"Ok", K::Button, "OnOk"},
          {"Cancel", K::Button, "OnCancel"},
          {"GradeFont", K::Static},
          {"CancelFont", K::Static},
          {"Title", K::Static},
          {"dialoguefont", K::Static}}},
        {"equipupgrade",
         {{"GoldBt", K::Button},
          {"GoldValue", K::Static},
          {"GoldSb", K::Static},
          {"DiaBt", K::Button},
          {"DiaValue", K::Static},
          {"DiaSb", K::Static},
          {"Close", K::Button, "OnClose"}}},
        {"trapupgrade", {{"Infos", K::TextTableBox}}},
        {"tabtrapframe", {}},

        // The older shop tabs and their item detail panel.
        {"trap", {{"TrapTable", K::List}}},
        {"equip", {{"ThunList", K::List}}},
        {"frame3d",
         {{"DiaBt", K::Button},      {"DiaValue", K::Static},   {"Dia", K::Static},
          {"GoldBt", K::Button},     {"GoldValue", K::Static},  {"Gol", K::Static},
          {"WandLevel", K::Static},  {"AtkValueBg", K::Static}, {"AtkValue", K::Static},
          {"WandMark", K::Static},   {"Hart", K::Static},       {"PetFriendly", K::ProgressBar},
          {"Star", K::Static},       {"PetGradeBar", K::ProgressBar},
          {"FeedPet1", K::Button},   {"FeedPet2", K::Button},   {"FeedSb1", K::Static},
          {"FeedSb2", K::Static},    {"FeedValue1", K::Static}, {"FeedValue2", K::Static}}},

        // Row templates.
        {"trapitemfrm",
         {{"TrapSym", K::Static}, {"TrapLv", K::Static}, {"TrapCost", K::Static}, {"MaskSt", K::CooldownMask}},
         {}, {}, true},
        {"petitemfrm",
         {{"PetSym", K::Static},
          {"PetGrade", K::Static},
          {"GradeBar", K::ProgressBar},
          {"GradeSym", K::Static},
          {"FriendlyBar", K::ProgressBar},
          {"Hart", K::Static},
          {"MaskSt", K::CooldownMask},
          {"IsSummonSym", K::Static}},
         {}, {}, true},
        {"pettableitem",
         {{"PetSymbol", K::Static},
          {"goldpay", K::Button},
          {"PetSummonSym", K::Static},
          {"PetFriendly", K::ProgressBar},
          {"PetLp", K::Static}},
         {}, {}, true},
        {"achieveitem", {{"GetAward", K::Button}}, {}, {}, true},
        {"stafftableitem",
         {{"StaffSymbol", K::Static},
          {"GradeStart", K::Static},
          {"Nature", K::Static},
          {"NatureAtk", K::Static},
          {"StaffName", K::Static},
          {"atkValue", K::Static},
          {"GoldValue", K::Static},
          {"DiaValue", K::Static},
          {"GoldStSym", K::Static},
          {"DiaStSym", K::Static},
          {"goldpay", K::Button},
          {"diamondpay", K::Button},
          {"EquipSymbol", K::Static},
          {"HandLens", K::Button},
          {"LockSt", K::Static},
          {"LockSym", K::Static},
          {"LockFont", K::Static},
          {"BG", K::Static}},
         {}, {}, true},
        {"ScenceTableItem",
         {{"UserTechBt", K::Button},
          {"ScenceEnterBt", K::Button},
          {"ScenceItemLock", K::Static},
          {"ScenceFontBg", K::Static},
          {"Thumbnail", K::Static},
          {"ScenceInfo", K::Static}},
         {}, {}, true},
        {"frmlevelitem",
         {{"LevelNumber", K::Static}, {"SelectLevelBt", K::Button}, {"LevelLock", K::Static}, {"Grade", K::Static}},
         {}, {}, true},
        {"chanlglevelitem", {{"SelectChanBt", K::Button}, {"ChanInfo", K::Static}}, {}, {}, true},
        {"druglistFrm", {{"DrugSym", K::Static}, {"DrugNum", K::Static}, {"PetMaskSt", K::CooldownMask}}, {}, {},
         true},
    };
}

}  // namespace

const std::vector<WindowLayout>& LayoutWindows() {
    // A function-local static is built on the first call, and the language guarantees that this
    // happens once even if several threads arrive together. It also avoids depending on the order
    // in which globals of different source files are set up. The vector is const and does not grow
    // later, so pointers to its elements stay valid.
    static const std::vector<WindowLayout> windows = MakeLayout();
    return windows;
}

// Searches from the front and compares whole names with case, so "winmenu" is found and "WinMenu"
// gives null. If a name were entered twice, the later entry could not be reached from here.
// Callers have to test for null before using the result.
const WindowLayout* FindWindowLayout(std::string_view name) {
    for (const auto& w : LayoutWindows())
        if (w.name == name) return &w;
    return nullptr;
}

// Collects one message for each unknown method and goes on, so a single run shows the full set of
// mismatches. An empty result means that nothing named in the layout was unknown to `logic`. The
// layout is a parameter, so a small table can be checked as well as the one from LayoutWindows.
std::vector<std::string> UnboundHandlers(const std::vector<WindowLayout>& layout, const Entry& logic) {
    std::vector<std::string> out;
    // `what` may view a temporary string built in the call, which lives until the call ends. The
    // text is copied into the message before then, so no view is kept. If pause had no OnPause,
    // the message would read "unknown method pause.OnPause (the handler of PauseBt in the
    // layout)".
    auto check = [&](std::string_view window, std::string_view handler, std::string_view what) {
        // Binding::Unknown is the one answer reported; other results of BindHandler pass without a
        // message.
        if (logic.BindHandler(window, handler) == Binding::Unknown)
            out.push_back("unknown method " + std::string(window) + "." + std::string(handler) + " (" +
                          std::string(what) + " in the layout)");
    };
    // Messages come out in table order, and within a window in the order controls, show frames,
    // hide frames, tap. Controls with an empty handler are skipped, since many, such as static
    // texts, name none.
    for (const auto& w : layout) {
        // A row template's handlers are asked of the template's own module.
        for (const auto& c : w.controls)
            if (!c.handler.empty()) check(w.name, c.handler, "the handler of " + std::string(c.name));
        // A frame's name is itself the method to call, so there is no separate handler to test for
        // being empty. In winmenu the frame Item2figure therefore needs a method of that name,
        // besides the control that is also called Item2figure.
        for (const auto& frame : w.showFrames) check(w.name, frame.name, "a key frame of its show effect");
        // Checked apart from the show frames so that the message says which effect names the
        // method; for blackshield, EffectOn belongs to showing and EffectOff to hiding.
        for (const auto& frame : w.hideFrames) check(w.name, frame.name, "a key frame of its hide effect");
        if (!w.tapHandler.empty()) check(w.name, w.tapHandler, "the handler of a tap on the window");
    }
    return out;
}

// Searches one window, because the same name can mean different things elsewhere: Close has the
// handler OnClose in market but none in itemtips. The result points into the window passed in, so
// it is valid only as long as that object is, and it is null when no control has the name.
const ControlLayout* FindControlLayout(const WindowLayout& window, std::string_view name) {
    for (const auto& c : window.controls)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace ck::headless
