#include "app/MenuResource.h"

#include "app/CommandIds.h"
#include "app/WxText.h"
#include "core/text/StringTable.h"

#include <wx/menu.h>

namespace {

// A hexadecimal escape would swallow a following letter A to F, so each mark is closed by
// ending the literal: "(\x1E" "Fﾌ)" holds 0x1E, 'F', 0x1F, 'ﾌ' once written with \x1F.
constexpr MenuItemResource kFileMenu[] = {
    {Cmd::FileOpen, "開く(\x1E" "O\x1Fﾋ)...\tCtrl+O", false},
    {Cmd::FileSave, "上書き保存(\x1E" "S\x1Fｳ)\tCtrl+S", false},
    {Cmd::FileSaveAs, "名前を付けて保存(\x1E" "A\x1Fﾅ)...", false},
    {0, nullptr, false},
    {Cmd::StartEditor, "ｴﾃﾞｨﾀ起動(\x1E" "E\x1Fｴ)", false},
    {Cmd::AlwaysOnTop, "常に手前に表示(\x1E" "T\x1Fﾄ)", true},
    {0, nullptr, false},
    {Cmd::RecentFirst, "最新のファイル", false},
    {0, nullptr, false},
    {Cmd::AppExit, "終了(\x1E" "X\x1Fｼ)", false},
};

constexpr MenuItemResource kActionMenu[] = {
    {Cmd::Dive, "ﾀﾞｲﾋﾞﾝｸﾞ(\x1E" "F\x1Fﾀ)...\tCtrl+F", false},
    {Cmd::StopDive, "ﾀﾞｲﾋﾞﾝｸﾞ中止(\x1E" "T\x1Fﾁ)\tEsc", false},
    {0, nullptr, false},
    {Cmd::OpenAssociated, "文書ﾋﾞｭｰ(\x1E" "O\x1Fｵ)", false},
    {Cmd::OpenInEditor, "ｴﾃﾞｨﾀ強制ﾋﾞｭｰ(\x1E" "E\x1Fｴ)", false},
    {0, nullptr, false},
    {Cmd::ClearSelection, "ﾘｽﾄ選択ｸﾘｱ(\x1E" "C\x1Fｸ)", false},
};

constexpr MenuItemResource kViewMenu[] = {
    {Cmd::ViewTree, "ﾂﾘｰﾀｲﾌﾟ(\x1E" "T\x1Fﾂ)", true},
    {Cmd::ViewList, "ﾘｽﾄﾀｲﾌﾟ(\x1E" "L\x1Fﾘ)", true},
    {Cmd::ViewByPath, "ﾊﾟｽ分類ﾀｲﾌﾟ(\x1E" "A\x1Fﾊ)", true},
    {Cmd::ViewByFile, "ﾌｧｲﾙ分類ﾀｲﾌﾟ(\x1E" "E\x1Fﾌ)", true},
    {0, nullptr, false},
    {Cmd::SortByName, "名前順(\x1E" "N\x1Fﾅ)", true},
    {Cmd::SortByExtension, "拡張子順(\x1E" "K\x1Fｶ)", true},
    {Cmd::SortBySize, "ｻｲｽﾞ順(\x1E" "S\x1Fｻ)", true},
    {Cmd::SortByDate, "日付順(\x1E" "D\x1Fﾋ)", true},
    {0, nullptr, false},
    {Cmd::FoldToPaths, "ﾊﾟｽ格納(\x1E" "P\x1Fﾊ)", false},
    {Cmd::FoldToFiles, "ﾌｧｲﾙ格納(\x1E" "F\x1Fﾌ)", false},
};

constexpr MenuItemResource kOptionMenu[] = {
    {Cmd::ToggleToolbar, "ﾂｰﾙﾊﾞｰ(\x1E" "T\x1Fﾂ)", true},
    {Cmd::ToggleStatusBar, "ｽﾃｰﾀｽﾊﾞｰ(\x1E" "S\x1Fｽ)", true},
    {Cmd::SearchLog, "検索ﾛｸﾞ(\x1E" "L\x1Fﾛ)...\tCtrl+K", false},
    {0, nullptr, false},
    {Cmd::IconWhileDiving, "検索時ｱｲｺﾝ(\x1E" "I\x1Fｱ)", true},
    {Cmd::DragServer, "ﾄﾞﾗｯｸﾞ&&ﾄﾞﾛｯﾌﾟ･ｻｰﾊﾞｰ(\x1E" "D\x1Fﾄ)", true},
    {Cmd::OptionSettings, "ｵﾌﾟｼｮﾝ設定(\x1E" "O\x1Fｵ)...\tCtrl+O", false},
    {0, nullptr, false},
    {Cmd::RegisterKeywords, "ｷｰﾜｰﾄﾞ登録編集(\x1E" "K\x1Fｷ)...\tCtrl+K", false},
};

constexpr MenuItemResource kHelpMenu[] = {
    {Cmd::HelpIndex, "目次(\x1E" "C\x1Fﾓ)\tF1", false},
    {0, nullptr, false},
    {Cmd::About, "ﾊﾞｰｼﾞｮﾝ情報(\x1E" "A\x1Fﾊ)...", false},
};

constexpr MenuResource kMainMenu[] = {
    {"ﾌｧｲﾙ(\x1E" "F\x1Fﾌ)", kFileMenu},
    {"ｱｸｼｮﾝ(\x1E" "A\x1Fｱ)", kActionMenu},
    {"表示(\x1E" "V\x1Fﾋ)", kViewMenu},
    {"ｵﾌﾟｼｮﾝ(\x1E" "O\x1Fｵ)", kOptionMenu},
    {"ﾍﾙﾌﾟ(\x1E" "H\x1Fﾍ)", kHelpMenu},
};

wxMenu* BuildMenu(const MenuResource& resource)
{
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

std::span<const MenuResource> MainMenuResource() { return kMainMenu; }

wxMenuBar* BuildMainMenu()
{
    auto* bar = new wxMenuBar;
    for (const MenuResource& menu : kMainMenu)
        bar->Append(BuildMenu(menu), MnemonicLabel(wxString::FromUTF8(menu.title)));
    return bar;
}
