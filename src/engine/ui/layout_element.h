#pragma once
// What layouts ask of the things they arrange. Texts and images answer with
// their content's size; a LayoutElement component overrides any of it.
// Negative values mean "no opinion".

namespace engine {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float minWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
