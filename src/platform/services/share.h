#pragma once
// Sharing a text or a link. A desktop has no share sheet, so the stand-in puts
// the text on the clipboard; the caller tells the player it was copied.

#include <functional>
#include <string>

namespace platform::services {

class Share {
public:
    virtual ~Share() = default;
    // True when the text went where the player can take it from.
    virtual bool ShareText(const std::string& text) = 0;
};

class ClipboardShare final : public Share {
public:
    // Writes to the system clipboard; tests give their own.
    using Clipboard = std::function<bool(const std::string&)>;
    ClipboardShare();
    explicit ClipboardShare(Clipboard clipboard) : clipboard_(std::move(clipboard)) {}
    bool ShareText(const std::string& text) override;

private:
    Clipboard clipboard_;
};

// Puts the text on the system clipboard; false, with the reason in the log, when it cannot.
bool CopyToClipboard(const std::string& text);

}  // namespace platform::services
