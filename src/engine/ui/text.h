#pragma once
// A label: text in the game's fonts inside its rectangle. It wraps or runs on,
// cuts the lines that do not fit or lets them spill, and with best fit takes
// the largest whole size between minSize and maxSize that fits the rectangle.
// Inline tags colour, size or embolden parts of it (see engine/text/markup.h);
// a fully transparent part keeps its place, so a counting number can show its
// digits one by one without the line moving. An outline and a drop shadow are
// drawn from the same glyph atlas in the same mesh.
//
// Fields may be written directly; the label notices before the next drawing.
// Characters are counted in code points of `text`, tags included, which is how
// callers find the rectangles of links and inline pictures.
//
// In templates `text: "Hello"` gives a node a label; its other settings go in
// `Text: {fontSize: 30, color: "#4a2a1a"}`.

#include "engine/scene/signal.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

NAMED_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight)
NAMED_ENUM(FontStyle, int, Normal, Bold)
NAMED_ENUM(HorizontalOverflow, int, Wrap, Overflow)
NAMED_ENUM(VerticalOverflow, int, Truncate, Overflow)
// Their field operations are compiled once, in text.cpp, for every file that sees a label.
extern template const FieldOps& OpsFor<TextAnchor>();
extern template const FieldOps& OpsFor<FontStyle>();
extern template const FieldOps& OpsFor<HorizontalOverflow>();
extern template const FieldOps& OpsFor<VerticalOverflow>();

class Text : public Graphic, public LayoutSource {
    COMPONENT(Text, Graphic)

public:
    std::string text;
    float fontSize = 24;  // design units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;    // a factor of the fonts' line height
    float letterSpacing = 0;  // design units between letters, at fontSize
    bool richText = true;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool bestFit = false;
    float minSize = 10, maxSize = 40;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // design units; 0 draws no outline
    Color shadowColor{0, 0, 0, 0.5f};
    glm::vec2 shadowOffset{0};  // design units; none draws no shadow
    FIELDS(text, fontSize, fontStyle, alignment, lineSpacing, letterSpacing, richText, horizontalOverflow,
           verticalOverflow, bestFit, minSize, maxSize, outlineColor, outlineWidth, shadowColor, shadowOffset)

    void SetText(std::string value);

    void PopulateMesh(MeshBuilder& mesh) override;
    Texture* mainTexture() const override;

    // Layouts: the width of the text on one line and its height when wrapped
    // at the current width, at fontSize (maxSize with best fit): the room the
    // text wants to show at its full size, whatever size it is shrunk to now.
    float preferredWidth() const override;
    float preferredHeight() const override;

    // ---- What is shown ----
    // Code points of `text`, tags included.
    int length() const;
    // The rectangle of one character in local space (x, y of its lower left,
    // width, height: the line's height); none for tag characters and for
    // characters cut off by the rectangle.
    std::optional<glm::vec4> CharacterRect(int index) const;
    // The rectangles of the shown characters in [begin, end), one per line.
    std::vector<glm::vec4> SpanRects(int begin, int end) const;
    // The size the text is drawn at (differs from fontSize with best fit).
    float shownFontSize() const;
    int shownLineCount() const;
    const Markup& markup() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Everything the shape of the text depends on.
    struct Shape {
        std::string text;
        bool rich = true;
        float fontSize = 0;
        bool bold = false;
        float lineSpacing = 0;
        float letterSpacing = 0;
        TextAnchor alignment{};
        HorizontalOverflow horizontal{};
        VerticalOverflow vertical{};
        bool bestFit = false;
        float minSize = 0, maxSize = 0;
        glm::vec4 rect{0};
        uint64_t fonts = 0;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    // Everything else that the mesh shows.
    struct Look {
        Color color, outlineColor, shadowColor;
        float outlineWidth = 0;
        glm::vec2 shadowOffset{0};
        friend bool operator==(const Look&, const Look&) = default;
    };
    // The laid-out text placed in the rectangle.
    struct Placement {
        Markup markup;
        std::unique_ptr<TextLayout> layout;
        int lineCount = 0;                   // lines shown
        std::vector<glm::vec2> lineOrigins;  // local position of each shown line's layout origin (y up)
        mutable std::optional<glm::vec2> preferred;  // measured when a layout first asks
    };

    Shape CurrentShape() const;
    Look CurrentLook() const;
    const Placement& Place() const;
    std::unique_ptr<TextLayout> LayOut(float size, float wrapWidth) const;
    float BestFitSize(const glm::vec4& rect, float wrapWidth) const;
    void CheckChanges();
    glm::vec2 Local(const Placement& placement, int line, glm::vec2 layoutPoint) const;
    void FillMesh(MeshBuilder& mesh, const Placement& placement);

    mutable std::optional<Shape> placedShape_;
    mutable Placement placement_;
    std::optional<Shape> meshShape_;
    std::optional<Look> meshLook_;
    Connection layoutPhase_, atlasMoved_;
};

}  // namespace engine
