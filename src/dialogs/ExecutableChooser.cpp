/*
 * Runs a file dialog whose first filter asks the file system whether a file can be executed. The
 * filter is added through GTK to the chooser behind the wx dialog, between constructing that
 * dialog and showing it.
 */
#include "dialogs/ExecutableChooser.h"

#include "core/text/StringTable.h"
#include "dialogs/WxText.h"

#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

bool IsExecutableFile(const char* path) {
    struct stat info {};
    // Directories can pass the X_OK test too, hence the check for a regular file. stat follows
    // symbolic links, so a link to a program counts.
    return stat(path, &info) == 0 && S_ISREG(info.st_mode) && access(path, X_OK) == 0;
}

namespace {

gboolean AcceptsExecutable(const GtkFileFilterInfo* info, gpointer) {
    return info->filename && IsExecutableFile(info->filename);
}

// Executable files go in front of the dialog's own "all files" filter and become current.
void OfferExecutablesFirst(wxFileDialog& dialog) {
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.GetHandle());
    GtkFileFilter* executables = gtk_file_filter_new();
    gtk_file_filter_set_name(executables,
                             wxString::FromUTF8("ｱﾌﾟﾘｹｰｼｮﾝ (実行可能ﾌｧｲﾙ)").utf8_str());
    gtk_file_filter_add_custom(executables, GTK_FILE_FILTER_FILENAME, AcceptsExecutable, nullptr,
                               nullptr);
    GSList* others = gtk_file_chooser_list_filters(chooser);
    for (GSList* f = others; f; f = f->next) {
        // Removing a filter drops the chooser's reference; this extra one keeps the filter alive
        // until it has been added again.
        g_object_ref(f->data);
        gtk_file_chooser_remove_filter(chooser, GTK_FILE_FILTER(f->data));
    }
    gtk_file_chooser_add_filter(chooser, executables);
    for (GSList* f = others; f; f = f->next) {
        gtk_file_chooser_add_filter(chooser, GTK_FILE_FILTER(f->data));
        g_object_unref(f->data);
    }
    // Frees the list cells, which belong to the caller; the filters stay with the chooser.
    g_slist_free(others);
    gtk_file_chooser_set_filter(chooser, executables);
}

} // namespace

bool ChooseExecutable(wxWindow* parent, wxString& path) {
    wxFileName start(path);
    wxFileDialog dialog(parent, FromCp932(LoadStringText(IDS_OPEN_FILE_TITLE)), start.GetPath(),
                        start.GetFullName(), wxString::FromUTF8("すべてのﾌｧｲﾙ (*)|*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    OfferExecutablesFirst(dialog);
    // On cancel `path` keeps its value.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    return true;
}
