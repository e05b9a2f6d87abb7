// The main menu: its labels as the resource writes them (UTF-8, mnemonic marks 0x1E X 0x1F,
// shortcut texts after a tab) and the menu bar built from them.
#pragma once

#include <span>

class wxMenuBar;

struct MenuItemResource {
    int id;            // 0 for a separator
    const char* label; // UTF-8 with mnemonic marks
    bool checkable;
};

struct MenuResource {
    const char* title;
    std::span<const MenuItemResource> items;
};

std::span<const MenuResource> MainMenuResource();

// The menu bar; every item's help text is its prompt from the string table. The recent
// file list takes the place of the grayed item 57616 while it is empty.
wxMenuBar* BuildMainMenu();
