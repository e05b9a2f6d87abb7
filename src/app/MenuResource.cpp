/*
 * Holds the main menu as constant tables and turns them into a wxMenuBar. BuildMainMenu walks the
 * menus in table order and BuildMenu their items, where the id 0 makes a separator. Labels come
 * from the tables as UTF-8, whereas help texts are looked up in the string table under the
 * command's id and converted from CP932. The wx ids come from WxIdOf, the mapping that the main
 * frame uses for its handlers too.
 */
#include "app/MenuResource.h"

#include "app/CommandIds.h"
#include "core/text/StringTable.h"
#include "dialogs/WxText.h"

#include <wx/menu.h>

namespace {

// The marks are octal escapes (\036 is 0x1E, \037 is 0x1F): an octal escape ends after three
// digits, where a hexadecimal one would swallow a following letter A to F.
constexpr MenuItemResource kFileMenu[] = {
    {Cmd::FileOpen, "開く(\036O\037ﾋ)...\tCtrl+O", false},
    {Cmd::FileSave, "上書き保存(\036S\037ｳ)\tCtrl+S", false},
    {Cmd::FileSaveAs, "名前を付けて保存(\036A\037ﾅ)...", false},
    {0, nullptr, false},
    {Cmd::StartEditor, "ｴﾃﾞｨﾀ起動(\036E\037ｴ)", false},
    {Cmd::AlwaysOnTop, "常に手前に表示(\036T\037ﾄ)", true},
    {0, nullptr, false},
    {Cmd::RecentFirst, "最新のファイル", false},
    {0, nullptr, false},
    {Cmd::AppExit, "終了(\036X\037ｼ)", false},
};

// wx reads the text after the tab as an accelerator as well as showing it, so the frame's key hook
// has to deal with these keys before the menu does.
constexpr MenuItemResource kActionMenu[] = {
    {Cmd::Dive, "ﾀﾞｲﾋﾞﾝｸﾞ(\036F\037ﾀ)...\tCtrl+F", false},
    {Cmd::StopDive, "ﾀﾞｲﾋﾞﾝｸﾞ中止(\036T\037ﾁ)\tEsc", false},
    {0, nullptr, false},
    {Cmd::OpenAssociated, "文書ﾋﾞｭｰ(\036O\037ｵ)", false},
    {Cmd::OpenInEditor, "ｴﾃﾞｨﾀ強制ﾋﾞｭｰ(\036E\037ｴ)", false},
    {0, nullptr, false},
    {Cmd::ClearSelection, "ﾘｽﾄ選択ｸﾘｱ(\036C\037ｸ)", false},
};

// The view and sort items are check items, not radio items, so wx leaves their marks independent;
// the frame's update handler sets them from the command's state.
constexpr MenuItemResource kViewMenu[] = {
    {Cmd::ViewTree, "ﾂﾘｰﾀｲﾌﾟ(\036T\037ﾂ)", true},
    {Cmd::ViewList, "ﾘｽﾄﾀｲﾌﾟ(\036L\037ﾘ)", true},
    {Cmd::ViewByPath, "ﾊﾟｽ分類ﾀｲﾌﾟ(\036A\037ﾊ)", true},
    {Cmd::ViewByFile, "ﾌｧｲﾙ分類ﾀｲﾌﾟ(\036E\037ﾌ)", true},
    {0, nullptr, false},
    {Cmd::SortByName, "名前順(\036N\037ﾅ)", true},
    {Cmd::SortByExtension, "拡張子順(\036K\037ｶ)", true},
    {Cmd::SortBySize, "ｻｲｽﾞ順(\036S\037ｻ)", true},
    {Cmd::SortByDate, "日付順(\036D\037ﾋ)", true},
    {0, nullptr, false},
    {Cmd::FoldToPaths, "ﾊﾟｽ格納(\036P\037ﾊ)", false},
    {Cmd::FoldToFiles, "ﾌｧｲﾙ格納(\036F\037ﾌ)", false},
};

constexpr MenuItemResource kOptionMenu[] = {
    {Cmd::ToggleToolbar, "ﾂｰﾙﾊﾞｰ(\036T\037ﾂ)", true},
    {Cmd::ToggleStatusBar, "ｽﾃｰﾀｽﾊﾞｰ(\036S\037ｽ)", true},
    {Cmd::SearchLog, "検索ﾛｸﾞ(\036L\037ﾛ)...\tCtrl+K", false},
    {0, nullptr, false},
    {Cmd::IconWhileDiving, "検索時ｱｲｺﾝ(\036I\037ｱ)", true},
    {Cmd::DragServer, "ﾄﾞﾗｯｸﾞ&&ﾄﾞﾛｯﾌﾟ･ｻｰﾊﾞｰ(\036D\037ﾄ)", true},
    {Cmd::OptionSettings, "ｵﾌﾟｼｮﾝ設定(\036O\037ｵ)...\tCtrl+O", false},
    {0, nullptr, false},
    {Cmd::RegisterKeywords, "ｷｰﾜｰﾄﾞ登録編集(\036K\037ｷ)...\tCtrl+K", false},
};

constexpr MenuItemResource kHelpMenu[] = {
    {Cmd::HelpIndex, "目次(\036C\037ﾓ)\tF1", false},
    {0, nullptr, false},
    {Cmd::About, "ﾊﾞｰｼﾞｮﾝ情報(\036A\037ﾊ)...", false},
};

// The order here is the order in the menu bar. The file menu has to stay first, because the frame
// looks for the recent file list in menu 0.
constexpr MenuResource kMainMenu[] = {
    {"ﾌｧｲﾙ(\036F\037ﾌ)", kFileMenu}, {"ｱｸｼｮﾝ(\036A\037ｱ)", kActionMenu},
    {"表示(\036V\037ﾋ)", kViewMenu}, {"ｵﾌﾟｼｮﾝ(\036O\037ｵ)", kOptionMenu},
    {"ﾍﾙﾌﾟ(\036H\037ﾍ)", kHelpMenu},
};

wxMenu* BuildMenu(const MenuResource& resource) {
    auto* menu = new wxMenu;
    for (const MenuItemResource& item : resource.items) {
        if (item.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        wxString label = MnemonicLabel(wxString::FromUTF8(item.label));
        wxString help = FromCp932(LoadStringText(item.id));
        menu->Append(WxIdOf(item.id), label, help, item.checkable ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    return menu;
}

} // namespace

std::span<const MenuResource> MainMenuResource() {
    return kMainMenu;
}

wxMenuBar* BuildMainMenu() {
    auto* bar = new wxMenuBar;
    for (const MenuResource& menu : kMainMenu)
        bar->Append(BuildMenu(menu), MnemonicLabel(wxString::FromUTF8(menu.title)));
    return bar;
}
