// The interface sounds by key. Code plays a key's file once with PlaySound(path, 0);
// several keys share one file so that one sound can serve several buttons.
#pragma once

#include <span>
#include <string_view>

namespace ck::ui {

// Each row is expanded twice: into a field of UiSoundTable and into an entry of UiSoundKeys(), so
// adding a row here updates both. The first argument is used as a member name as well as text, so
// it must be a valid identifier, be unique in the table and differ from `volum`; a duplicate
// doesn't compile. Paths may repeat: bt_close and bt_pause_quit give the same file. Each row but
// the last needs its trailing backslash, and a // comment inside the table would swallow the rows
// after it. Renaming a key breaks each `uisound.key` that uses it.
#define CK_UISOUND_KEYS(X)                                   \
    X(bt_setting, "audio/ui_youxixxcd.ogg")                  \
    X(bt_about, "audio/ui_youxixxcd.ogg")                    \
    X(bt_startgame, "audio/ui_youxikaishixx.ogg")            \
    X(bt_go, "audio/ui_youxikaishixx.ogg")                   \
    X(bt_close, "audio/ui_guanbicd.ogg")                     \
    X(bt_pause_returngame, "audio/ui_guanbicd.ogg")          \
    X(bt_pause_quit, "audio/ui_guanbicd.ogg")                \
    X(bt_pause, "audio/ui_youxizt.ogg")                      \
    X(bt_pause_setting, "audio/ui_youxizt.ogg")              \
    X(bt_selectleve, "audio/ui_xuanzegk.ogg")                \
    X(bt_selectequip, "audio/ui_dtjh.ogg")                   \
    X(bt_equipskill, "audio/ui_dtjh.ogg")                    \
    X(bt_cancel, "audio/ui_dtjh.ogg")                        \
    X(bt_dt_open, "audio/ui_dtjh.ogg")                       \
    X(bt_deactive, "audio/ui_dtjh.ogg")                      \
    X(wand_select, "audio/ui_dtjh.ogg")                      \
    X(ui_ClickActorHead, "audio/ui_dtjh.ogg")                \
    X(bt_skillfire, "audio/ui_qiehuanhuo.ogg")               \
    X(bt_skillice, "audio/ui_qiehuanbing.ogg")               \
    X(bt_skillthun, "audio/ui_qiehuandian.ogg")              \
    X(bt_confirm, "audio/ui_tab.ogg")                        \
    X(bt_active_fire, "audio/ui_dthuo.ogg")                  \
    X(bt_active_ice, "audio/ui_dtbing.ogg")                  \
    X(bt_active_lightning, "audio/ui_dtdian.ogg")            \
    X(openMN_scenes, "audio/ui_guankacd.ogg")                \
    X(bt_exch_cancel, "audio/ui_guankacd.ogg")               \
    X(figure_roll, "audio/ui_shuzigund.ogg")                 \
    X(bt_openchest, "audio/ui_kaixiangzi.ogg")               \
    X(st_showstart, "audio/ui_gksj.ogg")                     \
    X(st_revive, "audio/ui_renwufh.ogg")                     \
    X(st_bullet, "audio/ui_shalou.ogg")                      \
    X(st_crystal, "audio/ui_shueijinghf.ogg")                \
    X(bt_usedrug_bottle, "audio/ui_pick_heal.ogg")           \
    X(bt_usedrug_rune, "audio/fuwen.ogg")                    \
    X(st_achieve, "audio/chengjiuts.ogg")                    \
    X(event_error, "audio/ui_error.ogg")                     \
    X(wand_upgrade, "audio/ui_zbsj.ogg")                     \
    X(bt_skip, "audio/ui_youxizt1.ogg")                      \
    X(bt_OnExch, "audio/ui_youxizt1.ogg")                    \
    X(bt_bunddlesale, "audio/ui_huanjingbi.ogg")             \
    X(bt_exch_ok, "audio/ui_huanjingbi.ogg")                 \
    X(bt_OnPhoto, "audio/ui_jietu.ogg")                      \
    X(event_addDiamond, "audio/event_addcrystal.ogg")        \
    X(bt_feedpet, "audio/chidongxi.ogg")                     \
    X(bt_trap, "audio/bangzi.ogg")                           \
    X(bt_DiaFull, "audio/ui_lingqutishi.ogg")                \
    X(ui_egg_open_pet, "audio/ui_egg_open_pet.ogg")          \
    X(ui_egg_open_none, "audio/ui_egg_open_none.ogg")        \
    X(ui_dazao, "audio/dazao.ogg")                           \
    X(ui_GetGold, "audio/ui_pick_coin.ogg")

// `uisound.bt_confirm` reads as the key's file path.
struct UiSoundTable {
// Turns a row into a member with a default value: X(bt_go, "audio/ui_youxikaishixx.ogg") becomes
// `std::string_view bt_go = "audio/ui_youxikaishixx.ogg";`. The views point at string literals,
// which live for the whole run, so a copied path never dangles.
#define CK_UISOUND_FIELD(key, path) std::string_view key = path;
    // No separators are needed between rows, as each expansion ends in its own semicolon; the
    // expansion for the array ends in a comma instead.
    CK_UISOUND_KEYS(CK_UISOUND_FIELD)
#undef CK_UISOUND_FIELD
    double volum = 0.5;
};

// Being inline, this is one object shared by all the sources that include the header; being
// constexpr, it can be read during static initialization, and neither a path nor `volum` can be
// changed at run time.
inline constexpr UiSoundTable uisound{};

// A row in a form that can be looped over, which the separate fields of UiSoundTable don't allow.
// The key is the macro argument turned to text, so its spelling and case match the field name
// exactly.
struct UiSoundEntry {
    std::string_view key;
    std::string_view path;
};
// Every key with its file, in table order.
std::span<const UiSoundEntry> UiSoundKeys();

}  // namespace ck::ui
