/*
 * Runs the start menu. A trigger shows its 3D button while the player is near, and a touch on that
 * button opens the scene select window. Triggers enter themselves in the module's set when
 * constructed and leave it when destroyed, and the start handler checks the touched button's owner
 * against that set before using it. The module also parks the player, places pointers and starts
 * the menu music for the menu scenes.
 */
#include "logic/scripts/uiscene/mmn_startmenu.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/ui/uisound.h"

namespace ck::scripts::uiscene {

MenuTrigger::MenuTrigger(Game& game) : game_(&game) { game.module<mmn_startmenu_module>().adopt(*this); }

MenuTrigger::MenuTrigger(const MenuTrigger& o)
    : LogicTable(o),
      m_vPos(o.m_vPos),
      m_Player(o.m_Player),
      m_startButton(o.m_startButton),
      bShowButton(o.bShowButton),
      game_(o.game_) {
    // The set is keyed by address, so a copy must be entered on its own, or live() would reject it
    // as an owner.
    game_->module<mmn_startmenu_module>().adopt(*this);
}

// Without this the address would stay in the set, and a later touch could reach a destroyed
// trigger.
MenuTrigger::~MenuTrigger() { game_->module<mmn_startmenu_module>().drop(*this); }

void MenuTrigger::init() {
    Host& host = game_->host();
    // m_vPos must be set before init(), because the button is placed from it here. The owner is
    // passed as a LogicTable pointer, the type live() looks up.
    m_startButton = &host.classes().NewInteractiveEntity(touch::OnStartClicked.name, Value(static_cast<LogicTable*>(this)));
    m_startButton->SetPos(m_vPos);
    m_startButton->LoadEffect(game_->module<library>().startIcon);
    host.global().GetEntityManager().AddEntityRef(m_startButton, group::kClickable);
}

void MenuTrigger::Update() {
    if (!m_Player || !m_startButton) return;
    double d = m_vPos.Distance(m_Player->GetPos());
    // At exactly 40 neither branch runs and the button keeps its state. An absent bShowButton
    // counts as hidden, so a player who starts far away causes no call to Show().
    if (d < 40 && !bShowButton.value_or(false)) {
        m_startButton->Show(true);
        if (auto* player = dynamic_cast<Player*>(m_Player)) player->ResetState();
        bShowButton = true;
    } else if (d > 40 && bShowButton.value_or(false)) {
        m_startButton->Show(false);
        bShowButton = false;
    }
}

MenuTrigger* mmn_startmenu_module::live(const Value& owner) const {
    const LogicTable* p = owner.asLogicTable();
    // Only MenuTrigger addresses are ever inserted, which makes the downcast valid once the
    // address is found. A value that holds no table, or an unknown one, gives null.
    return p && triggers_.count(p) ? static_cast<MenuTrigger*>(const_cast<LogicTable*>(p)) : nullptr;
}

void mmn_startmenu_module::OnTouch(const Value&, const Value&) {}

void mmn_startmenu_module::OnStartClicked(const Value&, const Value& owner) {
    MenuTrigger* t = live(owner);
    if (!t) {
        Print("OnStartClicked: the owner is no menu button of this game");
        return;
    }
    host().ui().EnableGameInput(false);
    if (!ui::uisound.openMN_scenes.empty()) host().global().PlaySound(ui::uisound.openMN_scenes, 0);
    host().layout().ShowWindow("selectsence", true);
    if (t->m_startButton) t->m_startButton->Show(false);
    // Cleared together with hiding the button, so that Update() can show it again.
    t->bShowButton = false;
}

Player* mmn_startmenu_module::ParkPlayer(const Vector3& pos) {
    Player* player = game().module<library>().setPlayer(pos);
    host().ui().EnableGameInput(false);
    player->ResetState();
    player->PauseLogic(true);
    return player;
}

InteractiveEntity* mmn_startmenu_module::AddPointer(const Vector3& below, LogicTable& owner) {
    // The touch handler is bound by name, so OnTouch must be registered under that name, even
    // though it does nothing.
    InteractiveEntity& pointer = host().classes().NewInteractiveEntity(touch::OnTouch.name, Value(&owner));
    pointer.SetPos(below.Add({0, 5, 0}));
    pointer.LoadEffect("scene/effects/ui/ui_pointer.fxp");
    pointer.Show(true);
    host().global().GetEntityManager().AddEntityRef(&pointer, group::kClickable);
    return &pointer;
}

GameMusic* mmn_startmenu_module::PlayMenuMusic() {
    GameMusic& music = game().module<library>().GameMusic;
    music.m_mscList = {{"bgm", "audio/msc_main.ogg"},
                       {"boss", "audio/msc_sceneboss.ogg"},
                       {"lose", "audio/event_lose.ogg"},
                       {"win", "audio/event_win.ogg"}};
    // The list must be in place first, since "bgm" is looked up by its name there.
    music.playMsc(game(), "bgm");
    return &music;
}

const MethodTable& mmn_startmenu_module::Methods() {
    static const MethodTable t{
        {std::string(touch::OnTouch.name), &mmn_startmenu_module::OnTouch, Reach::Function},
        {std::string(touch::OnStartClicked.name), &mmn_startmenu_module::OnStartClicked, Reach::Function},
    };
    return t;
}

void mmn_startmenu::Load(Game& game) { game.registerFunctionsOf(game.module<mmn_startmenu_module>()); }

void mmn_startmenu::Init() {
    LevelScriptTable::Init();
    Game& g = game();
    Host& h = host();
    auto& lib = g.module<library>();
    // Marks this table as the current level, which the other two menu scenes do not do.
    g.global().g_curLevelEntity = this;
    h.global().SwitchCamera("Camera_1", false);

    auto& self = g.module<mmn_startmenu_module>();
    m_player = self.ParkPlayer(m_playerPos);

    // The crystal entity goes far below the scene, while the pointer further down marks the
    // module's pos_crystal.
    CrystalTower* crystal = lib.addCrystal(m_crystalPos);
    m_crystal = crystal;
    crystal->EnableStateBar(false);

    m_entMgr = &h.global().GetEntityManager();
    m_touchIcon = self.AddPointer(self.pos_crystal, *this);

    m_music = self.PlayMenuMusic();
}

}  // namespace ck::scripts::uiscene
