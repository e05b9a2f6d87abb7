/*
 * Passes a path from a newly started process to one already running, over a wx IPC connection on a
 * Unix socket. The later start calls HandToRunningProgram, which makes one request and turns the
 * reply into an answer. The running one must have called Listen first; its server makes an
 * OpenConnection for each client it accepts, and that calls back into the function CShellOpen
 * holds.
 */
#include "app/ShellOpen.h"

#include "platform/ProgramFolders.h"

#include <sys/stat.h>
#include <unistd.h>
#include <wx/ipc.h>

namespace {

const char kTopic[] = "open";
const char kOpened[] = "opened";
const char kRefused[] = "refused";

// A service name with a separator is a local (Unix-domain) socket for wx.
wxString SocketPath() {
    return wxString::FromUTF8(SettingsFolder() + "/zolvane.socket");
}

class OpenConnection : public wxConnection {
public:
    explicit OpenConnection(const std::function<bool(const std::string&)>& open) : open_(open) {}

    // The request's item is the path; the answer says whether it was opened.
    const void* OnRequest(const wxString& topic, const wxString& item, size_t* size,
                          wxIPCFormat) override {
        // wx reads the reply after this returns, so the text is kept in a member. The size counts
        // the closing zero, 7 for "opened", because the client reads the reply as a C string.
        answer_ = topic == kTopic && open_(std::string(item.utf8_str())) ? kOpened : kRefused;
        *size = answer_.size() + 1;
        return answer_.c_str();
    }

private:
    const std::function<bool(const std::string&)>& open_;
    std::string answer_;
};

class OpenServer : public wxServer {
public:
    explicit OpenServer(const std::function<bool(const std::string&)>& open) : open_(open) {}
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override {
        return topic == kTopic ? new OpenConnection(open_) : nullptr;
    }

private:
    const std::function<bool(const std::string&)>& open_;
};

} // namespace

// The wrapper counts refusals on their way back. It captures this, and the server refers to it, so
// the object must outlive the server.
CShellOpen::CShellOpen(std::function<bool(const std::string& path)> open)
    : open_([this, open = std::move(open)](const std::string& path) {
          bool opened = open(path);
          refused_ += opened ? 0 : 1;
          return opened;
      }) {}

CShellOpen::~CShellOpen() = default;

ShellOpenAnswer CShellOpen::HandToRunningProgram(const std::string& path) {
    wxClient client;
    std::unique_ptr<wxConnectionBase> connection(
        client.MakeConnection("localhost", SocketPath(), kTopic));
    if (!connection)
        return ShellOpenAnswer::NoProgram;
    size_t size = 0;
    const void* answer = connection->Request(wxString::FromUTF8(path), &size);
    // A missing reply counts as refused, not as no program: the connection was made.
    bool opened = answer && std::string(static_cast<const char*>(answer)) == kOpened;
    connection->Disconnect();
    return opened ? ShellOpenAnswer::Opened : ShellOpenAnswer::Refused;
}

bool CShellOpen::Listen() {
    if (!EnsureSettingsFolder())
        return false;
    lock_ = std::make_unique<wxSingleInstanceChecker>();
    if (!lock_->Create("zolvane.lock", wxString::FromUTF8(SettingsFolder())) ||
        lock_->IsAnotherRunning()) {
        lock_.reset();
        return false;
    }
    // The lock is ours, so a socket left there is a dead program's.
    wxString socket = SocketPath();
    ::unlink(socket.utf8_str());
    auto server = std::make_unique<OpenServer>(open_);
    // The mask belongs to the whole process, so it is put back before the result is checked, on
    // failure too.
    mode_t before = ::umask(077); // the socket is for this user alone
    bool created = server->Create(socket);
    ::umask(before);
    if (!created)
        return false;
    server_ = std::move(server);
    return true;
}
