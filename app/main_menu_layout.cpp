/*
 * Describes the menu bar as a tree of MenuNode values. Small helpers fill one node for each kind,
 * buildLayout nests them in display order, and mainMenuLayout hands out one shared tree. The tree
 * holds first states only: MainMenu walks it once to make its actions, and later graying and check
 * marks change those actions, not these nodes.
 */
#include "app/main_menu_layout.h"

namespace {

// A popup's command is only value-initialized, and MainMenu reads no command from nodes of this
// kind.
MenuNode popup(std::string text, std::vector<MenuNode> children) {
    return {MenuNode::Kind::Popup, std::move(text), {}, false, false, std::move(children)};
}

// The braces fill MenuNode by position: kind, text, command, grayed, checked, children. Grayed and
// checked are both bool, so swapping them would still compile.
MenuNode item(std::string text, Command command, bool grayed = false, bool checked = false) {
    return {MenuNode::Kind::Item, std::move(text), command, grayed, checked, {}};
}

MenuNode separator() {
    return {MenuNode::Kind::Separator, {}, {}, false, false, {}};
}

// Names for the bare bool arguments of item(). Grayed comes first, so an enabled item with a mark
// has to pass false before kChecked.
constexpr bool kGrayed = true;
constexpr bool kChecked = true;

// Order carries meaning here: MainMenu puts the last top-level popup at the right end of the bar,
// so a new menu belongs before Help. Text after a tab is more than a label, since MainMenu turns
// it into the working shortcut: "&Save\tCtrl+S" gives Ctrl+S.
std::vector<MenuNode> buildLayout() {
    using C = Command;
    return {
        popup("&File",
              {
                  popup("&Team", {item("&New...", C::NewTeam), item("&Edit...", C::EditTeam),
                                  separator(), item("&Import...", C::ImportTeam)}),
                  popup("&Game", {item("&New...", C::NewGame), item("&Edit...", C::EditGame),
                                  separator(), item("&Save\tCtrl+S", C::SaveGame, kGrayed),
                                  item("S&ave As...", C::SaveGameAs, kGrayed)}),
                  separator(),
                  popup("&Print", {item("&Game...\tCtrl+P", C::PrintGame),
                                   item("&Blank Score Sheets...", C::PrintBlankSheets)}),
                  item("&Printer Setup...", C::PrinterSetup),
                  item("&Exit", C::Exit),
              }),
        popup("&Edit",
              {
                  popup("&At Bat", {item("&Modify At Bat...", C::ModifyAtBat, kGrayed),
                                    item("&Delete Last At Bat...", C::DeleteLastAtBat, kGrayed)}),
                  popup("&Inning Mark", {item("Move &Forward", C::InningMarkForward, kGrayed),
                                         item("Move &Backward", C::InningMarkBackward, kGrayed),
                                         item("&Delete Last", C::InningMarkDeleteLast, kGrayed)}),
                  separator(),
                  item("Modify &Player...", C::ModifyPlayer, kGrayed),
                  item("&Add Player...", C::AddPlayer, kGrayed),
              }),
        popup("&Lineup Change",
              {
                  item("&Substitutions...", C::Substitutions, kGrayed),
                  item("&Courtesy Batter...", C::CourtesyBatter, kGrayed),
                  item("Courtesy &Runner...", C::CourtesyRunner, kGrayed),
                  separator(),
                  item("&Undo Substitution", C::UndoSubstitution, kGrayed),
              }),
        popup("&Statistics",
              {item("&Team and Player Stats...", C::TeamAndPlayerStats),
               item("&Box Score...", C::BoxScore), item("&Scatter Plots...", C::ScatterPlots)}),
        popup("&Options",
              {
                  item("&Sound", C::SoundOn, false, kChecked),
                  item("&No Sound", C::SoundOff),
                  item("&Enter \"Hit To\" Location", C::HitToOn, false, kChecked),
                  item("&Don't Enter \"Hit To\" Location", C::HitToOff),
                  separator(),
                  item("&Live Pages Folder...", C::LivePagesFolder),
                  item("No Live &Pages", C::NoLivePages, false, kChecked),
              }),
        popup("&Help",
              {item("&Index\tF1", C::HelpIndex), separator(), item("&About...", C::About)}),
    };
}

} // namespace

const std::vector<MenuNode>& mainMenuLayout() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    // MainMenu finds the last popup by comparing addresses within this one vector, which a copy
    // made for each call would not allow.
    static const std::vector<MenuNode> layout = buildLayout();
    return layout;
}
