/*
 * Loads the interface resources in a fixed order: the general bundle, the bundle and text map of
 * the language, and last the window layout. SetConfig does all of it in one call; the constructor
 * only registers the module as the table "uientry".
 */
#include "logic/ui/uientry.h"

#include <cmath>
#include <string>

#include "logic/core/game.h"

namespace ck::ui {

namespace {

constexpr const char* kLayoutSet = "ipad";

struct LanguageFiles {
    const char* bundle;
    const char* text;
};

// Indexed by language number; Korean shares the English bundle.
constexpr LanguageFiles kLanguages[] = {
    {"/en.rbs", "ui/text/en.tmap"},     {"/ch.rbs", "ui/text/chs.tmap"}, {"/hk.rbs", "ui/text/cht.tmap"},
    {"/en.rbs", "ui/text/korean.tmap"}, {"/de.rbs", "ui/text/de.tmap"},  {"/fr.rbs", "ui/text/fr.tmap"},
    {"/es.rbs", "ui/text/es.tmap"},     {"/pt.rbs", "ui/text/pt.tmap"},  {"/it.rbs", "ui/text/it.tmap"},
};

// Puts the layout set in front of a name that brings its own slash: "/de.rbs" becomes
// "ui/ipad/de.rbs".
std::string Bundle(const char* name) { return std::string("ui/") + kLayoutSet + name; }

}  // namespace

uientry::uientry(Game& game) : Module(game) { game.registerTable("uientry", *this); }

void uientry::SetConfig(double language) {
    m_iLanguage = language;
    m_resolution = host().layout().GetResolution();
    auto& ui = host().ui();
    ui.LoadFile(Bundle("/general.rbs"));
    // The nine rows accept 0 to 8; 4 loads de.rbs and de.tmap. Any number outside skips the
    // language files, while the general bundle and the layout still load.
    if (const auto lang = WholeIn(language, 0, static_cast<long long>(std::size(kLanguages)) - 1)) {
        const auto n = static_cast<std::size_t>(*lang);
        ui.LoadFile(Bundle(kLanguages[n].bundle));
        ui.LoadLanguageText(kLanguages[n].text);
    }
    ui.LoadFile("ui/ui.lyt");
}

const MethodTable& uientry::Methods() {
    static const MethodTable t{{"Init", &uientry::Init}, {"SetConfig", &uientry::SetConfig}};
    return t;
}

}  // namespace ck::ui
