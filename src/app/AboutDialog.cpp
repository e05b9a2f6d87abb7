/*
 * Builds the about box entirely in its constructor: icon and version text side by side, with the
 * button centred in a row below.
 */
#include "app/AboutDialog.h"

#include "app/AppIcon.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CAboutDialog::CAboutDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Zolvane のバージョン情報")) {
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(DrawAppIcon())), 0, wxALL, 12);
    body->Add(new wxStaticText(this, wxID_ANY, "Zolvane(16/32) Version 1.8"), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, 12);
    auto* whole = new wxBoxSizer(wxVERTICAL);
    whole->Add(body);
    whole->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_CENTER | wxBOTTOM, 12);
    SetSizerAndFit(whole);
    // Centring comes after SetSizerAndFit, because it depends on the dialog's final size.
    CentreOnParent();
}
