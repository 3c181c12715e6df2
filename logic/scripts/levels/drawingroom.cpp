/*
 * Runs a hub where the player walks up to 3D buttons that open windows. Init builds a
 * DrawingroomTrigger for each of the start, store and challenge buttons, and Update shows or hides
 * them by the player's distance. A click reaches drawingroom_module by function name, with the
 * trigger as owner; the module keeps the addresses of living triggers to check that owner. Update
 * also drives either the first-visit lesson or the challenge crystal's reveal, which share m_timer
 * and never run in the same frame.
 */
#include "logic/scripts/levels/drawingroom.h"

#include <iterator>

#include "host/host.h"
#include "logic/SaveData.h"
#include "logic/scripts/levels/ambience.h"
#include "logic/core/game.h"
#include "logic/scripts/audio/audio_drawingroom.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/scripts/uiscene/mmn_startmenu.h"

namespace ck::scripts::levels {

// Each constructor enters the new address in the module's set, which is what lets live() accept it
// as a click's owner.
DrawingroomTrigger::DrawingroomTrigger(Game& game) : game_(&game) { game.module<drawingroom_module>().adopt(*this); }

// A copy shares the original's button, but that button still names the original as its owner,
// since init passed that address.
DrawingroomTrigger::DrawingroomTrigger(const DrawingroomTrigger& o)
    : LogicTable(o),
      m_vPos(o.m_vPos),
      m_Player(o.m_Player),
      m_startButton(o.m_startButton),
      m_switch(o.m_switch),
      bShowButton(o.bShowButton),
      game_(o.game_) {
    game_->module<drawingroom_module>().adopt(*this);
}

// Once dropped, the address fails live(), so a late click on the button ends in a printed line and
// the dead trigger is not touched.
DrawingroomTrigger::~DrawingroomTrigger() { game_->module<drawingroom_module>().drop(*this); }

// m_vPos must be set before this call, which places the button there. The button keeps this
// trigger's address as its owner, so the trigger must not move afterwards; the level holds it by
// unique_ptr.
void DrawingroomTrigger::init(const TouchFunction& func, std::string_view effect) {
    Host& host = game_->host();
    m_startButton = &host.classes().NewInteractiveEntity(func.name, Value(static_cast<LogicTable*>(this)));
    m_startButton->SetPos(m_vPos);
    m_startButton->LoadEffect(effect);
    host.global().GetEntityManager().AddEntityRef(m_startButton, group::kClickable);
}

void DrawingroomTrigger::Update() {
    // Show is called only on a change, and an unset bShowButton counts as hidden. At 39 the button
    // appears, at 41 it goes, and at exactly 40 it stays as it was.
    if (!m_switch || !m_Player || !m_startButton) return;
    double d = m_vPos.Distance(m_Player->GetPos());
    if (d < 40 && !bShowButton.value_or(false)) {
        m_startButton->Show(true);
        bShowButton = true;
    } else if (d > 40 && bShowButton.value_or(false)) {
        m_startButton->Show(false);
        bShowButton = false;
    }
}

// The set is searched by address before anything is read through the pointer. The downcast holds
// because adopt takes nothing but a DrawingroomTrigger. A value that is no table, or a trigger
// already gone, gives null.
DrawingroomTrigger* drawingroom_module::live(const Value& owner) const {
    const LogicTable* p = owner.asLogicTable();
    return p && triggers_.count(p) ? static_cast<DrawingroomTrigger*>(const_cast<LogicTable*>(p)) : nullptr;
}

void drawingroom_module::OnStartClicked(const Value&, const Value& owner) {
    DrawingroomTrigger* t = live(owner);
    if (!t) {
        Print("OnStartClicked: the owner is no hub button of this game");
        return;
    }
    auto& g = game().global();
    host().ui().EnableGameInput(false);
    host().global().PlaySound("audio/ui_guankacd.ogg", 0);
    host().layout().ShowWindow("selectsence", true);
    host().layout().ShowWindow("map", false);
    host().layout().ShowWindow("fight", false);
    // A click while the move prompt is up ends the lesson: the prompt closes and g_bMovePrompt
    // marks it as shown.
    if (g.g_bShowPrompt) {
        game().module<library>().ClosePrompt();
        g.g_bShowPrompt = false;
        g.g_bMovePrompt = true;
    }
    // The button and bShowButton change together. If the flag stayed true, Update would leave the
    // button hidden until the player had gone beyond 40 and come back.
    if (t->m_startButton) t->m_startButton->Show(false);
    t->bShowButton = false;
    g.g_bFistRun = false;
}

// The store and challenge windows have no module in this game; the host is asked anyway.
void drawingroom_module::OnStoreClicked(const Value&, const Value&) { host().layout().ShowWindow("store", true); }
void drawingroom_module::OnChallengeClicked(const Value&, const Value&) {
    host().layout().ShowWindow("challenge", true);
}
void drawingroom_module::OnTouch(const Value&, const Value&) {}

// The keys are the same touch constants that Init hands to the buttons, so a button's function
// name and its method cannot drift apart.
const MethodTable& drawingroom_module::Methods() {
    static const MethodTable t{
        {std::string(touch::OnStartClicked.name), &drawingroom_module::OnStartClicked},
        {std::string(touch::OnStoreClicked.name), &drawingroom_module::OnStoreClicked},
        {std::string(touch::OnChallengeClicked.name), &drawingroom_module::OnChallengeClicked},
        {std::string(touch::OnTouch.name), &drawingroom_module::OnTouch},
    };
    return t;
}

drawingroom::drawingroom(Game& game) : LevelScriptTable(game, kPath) {}
drawingroom::~drawingroom() = default;

// Registers whatever Methods() lists, so a new click function needs only its entry there.
void drawingroom::Load(Game& game) {
    auto& self = game.module<drawingroom_module>();
    for (const auto& m : self.methods().entries()) game.registerFunctionOf(self, m.name);
}

void drawingroom::Init() {
    LevelScriptTable::Init();
    Game& g = game();
    Host& h = host();
    auto& lib = g.module<library>();
    auto& self = g.module<drawingroom_module>();
    // Clears a leftover "OpenChallenge", which would otherwise start the reveal on this visit.
    m_msg = Value();
    m_step = 0;
    m_timer = 0;
    h.global().LookAt({0, 35, -35}, {0, 0, 0}, false);
    g.global().g_curLevelEntity = this;
    m_entMgr = &h.global().GetEntityManager();
    Player* player = lib.setPlayer({-0.71, 3.67, -64.12});
    m_player = player;
    h.ui().EnableGameInput(true);
    player->PauseLogic(false);

    m_touchIcon = g.module<uiscene::mmn_startmenu_module>().AddPointer(self.pos_fistWand, *this);

    // Position, player and switch are set before init and the first Update, which read them.
    auto button = [&](const Vector3& pos, const TouchFunction& fn, std::string_view look) {
        auto t = std::make_unique<DrawingroomTrigger>(g);
        t->m_vPos = pos;
        t->m_Player = player;
        t->m_switch = true;
        t->init(fn, look);
        return t;
    };
    // Raised 3 above the crystal's place: y is 3.92 + 3 = 6.92.
    m_startTrigger = button(self.pos_crystal.Add({0, 3, 0}), touch::OnStartClicked, lib.startIcon);
    m_storeTrigger = button(self.pos_store, touch::OnStoreClicked, lib.storeIcon);
    m_challengeTrigger = button(self.pos_challenge, touch::OnChallengeClicked, lib.challengeIcon);
    // The look is chosen once, here; if the challenge opens during this visit, RevealChallenge
    // loads the opened look onto the same button.
    m_challengeCrystal = lib.add3dButton(self.pos_challenge,
                                         g.global().g_bChallengeOpened ? self.crystalEffect_ch : self.crystalEffect_ch_un,
                                         touch::crystal_chclicked, Value(static_cast<LogicTable*>(this)));
    m_crystalPos = self.pos_crystal;

    m_audio = std::make_unique<audio::audio_drawingroom>(g);
    m_audio->init(*this);
    m_music->playMsc(g, "bgm");
}

void drawingroom::Update() {
    LevelScriptTable::Update();
    auto& g = game().global();
    double dt = host().global().ElapsedTime();
    m_timer += dt;
    // The first visit goes first: an "OpenChallenge" message waits in m_msg until g_bFistRun is
    // down.
    if (g.g_bFistRun) FirstRun(dt);
    else if (!g.g_bChallengeOpened && m_msg == Value("OpenChallenge")) RevealChallenge();
    for (auto* t : {m_startTrigger.get(), m_storeTrigger.get(), m_challengeTrigger.get()})
        if (t) t->Update();
    if (m_audio) m_audio->update();
}

// The first visit: the move lesson, on a clock that runs at twice the speed until the
// lesson has been shown; the menu track starts again the first time the player nears the crystal.
void drawingroom::FirstRun(double dt) {
    Game& g = game();
    auto& gl = g.global();
    if (!gl.g_bMovePrompt) {
        m_timer += dt;
        // At double speed the prompt comes after about 1.5 s and goes after about 5 s. m_step lets
        // each happen once.
        if (m_timer > 3 && m_step == 0) {
            g.module<library>().SetTeachInfo("teach_move");
            gl.g_bShowPrompt = true;
            m_step = 1;
        } else if (m_timer > 10 && m_step == 1 && gl.g_bShowPrompt) {
            host().layout().ShowWindow("prompt", false);
            // Back to zero so that a reveal that follows counts its marks from the lesson's end.
            m_timer = 0;
            gl.g_bMovePrompt = true;
            gl.g_bFistRun = false;
            g.module<SaveData>().Save();
        }
    }
    if (!m_bBgmAgain && m_player && m_player->GetPos().Distance(g.module<drawingroom_module>().pos_crystal) < 8) {
        m_bBgmAgain = true;
        if (m_music) m_music->playMsc(g, "bgm");
    }
}

// The challenge crystal's reveal, one step a frame as the timer passes each mark.
void drawingroom::RevealChallenge() {
    Game& g = game();
    Host& h = host();
    auto& lib = g.module<library>();
    auto* player = m_player;
    static constexpr double kMarks[] = {4, 7, 10, 14, 17, 20, 30};
    // The range test comes first, as it guards the index into kMarks. If m_timer already stands at
    // 15 when the reveal begins, the marks 4, 7, 10 and 14 are taken in four successive frames and
    // the next step waits for 17.
    if (m_revealStep >= static_cast<int>(std::size(kMarks)) || !(m_timer > kMarks[m_revealStep])) return;
    // The case is the step before the increment: passing mark 4 at step 0 runs case 0 and leaves
    // step 1 waiting for mark 7.
    switch (m_revealStep++) {
        case 0:
            // Input and the player's logic stay off from here until case 4 turns both on again,
            // from mark 4 to mark 17.
            h.ui().EnableGameInput(false);
            if (player) {
                player->PauseLogic(true);
                player->ResetState();
            }
            lib.MovieScreen(true);
            break;
        case 1: h.global().SetCameraTarget(m_challengeCrystal); break;
        case 2:
            if (m_challengeCrystal) m_challengeCrystal->LoadEffect(g.module<drawingroom_module>().crystalEffect_ch);
            break;
        case 3: h.global().SetCameraTarget(player); break;
        case 4:
            lib.MovieScreen(false);
            h.ui().EnableGameInput(true);
            if (player) player->PauseLogic(false);
            break;
        // Does nothing, but keeps the case numbers in line with kMarks, where 20 is entry 5.
        case 5: break;
        default:
            // Either this flag or the cleared message is enough to stop Update from calling the
            // reveal again.
            g.global().g_bChallengeOpened = true;
            m_msg = Value();
            m_timer = 0;
            m_revealStep = 0;
            break;
    }
}

}  // namespace ck::scripts::levels
