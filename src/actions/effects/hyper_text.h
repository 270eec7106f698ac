#pragma once
// A label whose text carries links:
//
//   Read <msg=rules>the rules</msg> or <url=https://example.org color=#3399FF>more</url>.
//
// A url link opens its address (http and https only), a msg link hands its
// value to NotifyMsg. Links are coloured (Highlight unless they name a colour)
// and underlined; a pressed link darkens while the finger stays within
// `Border` of it, and releasing there triggers it. Drags go on to `Scroll`, so
// a long text in a scroll view still scrolls.
#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>
#include <vector>

namespace effects {

struct HyperTextInfo {
    std::string key;    // "url" or "msg"
    std::string value;  // the address or the message
    engine::Color color;
    int startIndex = 0;               // where its colour tag begins in the shown text, in code points
    int index = 0;                    // its first visible character: startIndex + 17
    int length = 0;                   // code points of its visible text
    std::vector<glm::vec4> rectList;  // one per line: x, y, width, height in the label's space
    std::vector<engine::Ref<engine::Image>> lineList;
};

class HyperText : public engine::Text,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
    COMPONENT(HyperText, engine::Text)
public:
    std::string Text;  // with link markup
    engine::Color Highlight = engine::Color::White();
    engine::Color PressDown = engine::Color::White();
    float Border = 10;
    bool Underline = true;
    engine::Ref<engine::ScrollRect> Scroll;
    FIELDS(Text, Highlight, PressDown, Border, Underline, Scroll)

    std::function<void(const std::string&)> NotifyMsg;
    std::function<void(const std::string&)> NotifyUrl;  // none: the address opens in the browser

    // The text with its link markup; setting it processes it at once.
    const std::string& GetText() const { return Text; }
    void SetText(std::string raw);
    void SetFocus(bool focused);

    static std::string GetColorStr(engine::Color color);
    engine::Color ParseColorStr(std::string_view text) const;
    static engine::Color TintColor(engine::Color color, float factor);

    const std::vector<HyperTextInfo>& links() const { return _infoList; }
    const std::string& originalText() const { return _originalText; }
    size_t underlineCount() const { return _imageList.size(); }

    void PopulateMesh(engine::MeshBuilder& mesh) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Process();
    void Show(const std::string& shown);
    engine::Routine RebuildUnderlinesNextFrame();
    void RebuildUnderlines();
    float Distance(const HyperTextInfo& link, glm::vec2 local) const;
    glm::vec2 Local(const engine::PointerEvent& event) const;

    std::vector<HyperTextInfo> _infoList;
    std::vector<engine::Ref<engine::Image>> _imageList;
    int _pointDown = -1;  // the pressed link, by position
    std::string _originalText, _highlightText;
    bool _focused = false;
    engine::RoutineHandle rebuild_;
};

}  // namespace effects
