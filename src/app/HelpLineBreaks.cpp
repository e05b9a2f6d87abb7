#include "app/HelpLineBreaks.h"

#include <wx/html/htmlcell.h>
#include <wx/html/htmlproc.h>
#include <wx/html/htmlwin.h>
#include <wx/html/winpars.h>

namespace {

// The tag, one of our own that no page writes itself.
constexpr const char* kWordTag = "JWORD";

bool IsWide(wxUniChar c) {
    return c.GetValue() >= 0x2E80;
}

// Characters that must not start a line, and ones that must not end it.
bool ClosesText(wxUniChar c) {
    static const wxString closing = wxString::FromUTF8(
        "、。，．・：；？！ー～）」』】〕〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ");
    return closing.Find(c) != wxNOT_FOUND;
}

bool OpensText(wxUniChar c) {
    static const wxString opening = wxString::FromUTF8("（「『【〔〈《");
    return opening.Find(c) != wxNOT_FOUND;
}

class CLineBreakProcessor : public wxHtmlProcessor {
public:
    wxString Process(const wxString& text) const override { return WithJapaneseLineBreaks(text); }
};

// A word that a line may break before, even with no space before it.
class CBreakableWord : public wxHtmlWordCell {
public:
    CBreakableWord(const wxString& word, const wxDC& dc) : wxHtmlWordCell(word, dc) {}
    bool IsLinebreakAllowed() const override { return true; }
};

class CWordHandler : public wxHtmlWinTagHandler {
public:
    wxString GetSupportedTags() override { return kWordTag; }
    bool HandleTag(const wxHtmlTag& tag) override {
        auto* word = new CBreakableWord(m_WParser->GetInnerSource(tag), *m_WParser->GetDC());
        m_WParser->ApplyStateToCell(word);
        m_WParser->GetContainer()->InsertCell(word);
        return true;
    }
};

} // namespace

// wx creates every module class it knows at start and adds a tags module to each HTML parser.
class CLineBreakModule : public wxHtmlTagsModule {
public:
    void FillHandlersTable(wxHtmlWinParser* parser) override {
        parser->AddTagHandler(new CWordHandler);
    }

private:
    wxDECLARE_DYNAMIC_CLASS(CLineBreakModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(CLineBreakModule, wxHtmlTagsModule);

wxString WithJapaneseLineBreaks(const wxString& html) {
    const wxString open = wxString("<") + kWordTag + ">";
    const wxString close = wxString("</") + kWordTag + ">";
    wxString out;
    out.reserve(html.length() * 3);
    bool inTag = false;
    bool inTitle = false; // the window title shows the title's text as it is
    wxString tag;
    for (auto at = html.begin(); at != html.end();) {
        wxUniChar c = *at;
        if (c == '<') {
            inTag = true;
            tag.clear();
        } else if (c == '>' && inTag) {
            inTag = false;
            tag.MakeLower();
            if (tag.StartsWith("<title"))
                inTitle = true;
            else if (tag.StartsWith("</title"))
                inTitle = false;
        }
        if (inTag)
            tag += c;
        if (inTag || inTitle || !(IsWide(c) || OpensText(c))) {
            out += c;
            ++at;
            continue;
        }
        // Opening punctuation, one character, and the closing punctuation after it.
        wxString word;
        while (at != html.end() && OpensText(*at))
            word += *at++;
        if (at != html.end() && IsWide(*at))
            word += *at++;
        while (at != html.end() && ClosesText(*at))
            word += *at++;
        out += open + word + close;
    }
    return out;
}

void InstallJapaneseLineBreaks() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    wxHtmlWindow::AddGlobalProcessor(new CLineBreakProcessor);
}
