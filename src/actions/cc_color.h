#pragma once
// Colours of the action library, its small drawing records, blend functions
// and the factories beside them. Truncation is toward zero; a "low byte"
// keeps the low eight bits of the truncated integer (300 becomes 44).

#include "actions/cc_point.h"

#include <cstdint>
#include <string>

namespace actions {

struct CCColor4B;
struct CCColor4F;
struct CCColor;
struct CCVector3;
struct CCVector4;

struct CCColor3B {
    uint8_t R = 0, G = 0, B = 0;
    constexpr CCColor3B() = default;
    constexpr CCColor3B(uint8_t r, uint8_t g, uint8_t b) : R(r), G(g), B(b) {}
    CCColor3B(const CCColor4B& c);  // alpha dropped
    // Each channel premultiplied by alpha.
    explicit CCColor3B(const CCColor4F& c);

    static const CCColor3B White, Yellow, Blue, Green, Red, Magenta, Black, Orange, Gray;

    CCColor4B AsColor4B() const;
    CCColor4B AsColor4B(uint8_t alpha) const;
    CCColor4F AsColor4F() const;
    CCColor4F AsColor4F(float alpha) const;
    operator CCColor() const;
    friend constexpr bool operator==(CCColor3B, CCColor3B) = default;
};

struct CCColor4B {
    uint8_t R = 0, G = 0, B = 0, A = 0;
    constexpr CCColor4B() = default;
    constexpr CCColor4B(uint8_t r, uint8_t g, uint8_t b) : R(r), G(g), B(b), A(255) {}
    // Whole numbers keep their low byte.
    constexpr CCColor4B(int r, int g, int b, int a)
        : R(uint8_t(r)), G(uint8_t(g)), B(uint8_t(b)), A(uint8_t(a)) {}
    // Each the low byte of the truncated float, not scaled by 255.
    CCColor4B(float r, float g, float b, float a);
    CCColor4B(const CCColor3B& c) : R(c.R), G(c.G), B(c.B), A(255) {}

    static const CCColor4B White, Yellow, Blue, Green, Red, Magenta, Black, Orange, Gray;

    // The amount is not limited; channels wrap in their low byte.
    static CCColor4B Lerp(const CCColor4B& value1, const CCColor4B& value2, float amount);
    operator CCColor() const;
    friend constexpr bool operator==(CCColor4B, CCColor4B) = default;
    std::string ToString() const;
    // "r,g,b,a"; throws std::invalid_argument for a text that is not four numbers.
    static CCColor4B Parse(const std::string& text);
};

struct CCColor4F {
    float R = 0, G = 0, B = 0, A = 0;
    constexpr CCColor4F() = default;
    constexpr CCColor4F(float r, float g, float b, float a) : R(r), G(g), B(b), A(a) {}
    CCColor4F(const CCColor3B& c) : R(c.R / 255.0f), G(c.G / 255.0f), B(c.B / 255.0f), A(1) {}

    // These act on R, G and B and leave A.
    friend constexpr CCColor4F operator+(const CCColor4F& c, float f) {
        return {c.R + f, c.G + f, c.B + f, c.A};
    }
    friend constexpr CCColor4F operator*(const CCColor4F& c, float f) {
        return {c.R * f, c.G * f, c.B * f, c.A};
    }
    friend constexpr CCColor4F operator/(const CCColor4F& c, float f) {
        return {c.R / f, c.G / f, c.B / f, c.A};
    }
    friend constexpr bool operator==(const CCColor4F&, const CCColor4F&) = default;
    static CCColor4F Lerp(const CCColor4F& value1, const CCColor4F& value2, float amount);
    operator CCColor() const;
    std::string ToString() const;
    // "r,g,b" or "r,g,b,a" (A is 1 unless there are exactly four parts).
    static CCColor4F Parse(const std::string& text);
};

// A colour packed in 32 bits, R lowest.
struct CCColor {
    constexpr CCColor() = default;
    explicit constexpr CCColor(uint32_t packedValue) : packed_(packedValue) {}
    // Integer channels are limited to [0, 255].
    CCColor(int r, int g, int b) : CCColor(r, g, b, 255) {}
    CCColor(int r, int g, int b, int alpha);
    // Float channels are scaled by 255, limited and truncated.
    CCColor(float r, float g, float b) : CCColor(r, g, b, 1.0f) {}
    CCColor(float r, float g, float b, float alpha);
    explicit CCColor(const CCVector3& v);
    explicit CCColor(const CCVector4& v);
    CCColor(const CCColor& color, int alpha);
    CCColor(const CCColor& color, float alpha);

    uint8_t R() const { return uint8_t(packed_); }
    uint8_t G() const { return uint8_t(packed_ >> 8); }
    uint8_t B() const { return uint8_t(packed_ >> 16); }
    uint8_t A() const { return uint8_t(packed_ >> 24); }
    void SetR(uint8_t v) { packed_ = (packed_ & 0xffffff00u) | v; }
    void SetG(uint8_t v) { packed_ = (packed_ & 0xffff00ffu) | (uint32_t(v) << 8); }
    void SetB(uint8_t v) { packed_ = (packed_ & 0xff00ffffu) | (uint32_t(v) << 16); }
    void SetA(uint8_t v) { packed_ = (packed_ & 0x00ffffffu) | (uint32_t(v) << 24); }
    uint32_t PackedValue() const { return packed_; }
    void SetPackedValue(uint32_t v) { packed_ = v; }

    // The amount is limited to [0, 1].
    static CCColor Lerp(const CCColor& value1, const CCColor& value2, float amount);
    static CCColor LerpPrecise(const CCColor& value1, const CCColor& value2, float amount);
    static CCColor Multiply(const CCColor& value, float scale);
    friend CCColor operator*(const CCColor& value, float scale) { return Multiply(value, scale); }
    CCVector3 ToVector3() const;
    CCVector4 ToVector4() const;
    static CCColor FromNonPremultiplied(const CCVector4& vector);
    static CCColor FromNonPremultiplied(int r, int g, int b, int a);
    friend constexpr bool operator==(const CCColor&, const CCColor&) = default;
    int32_t GetHashCode() const { return int32_t(packed_); }
    std::string ToString() const;

    static const CCColor TransparentBlack, Transparent, AliceBlue, AntiqueWhite, Aqua, Aquamarine, Azure,
        Beige, Bisque, Black, BlanchedAlmond, Blue, BlueViolet, Brown, BurlyWood, CadetBlue, Chartreuse,
        Chocolate, Coral, CornflowerBlue, Cornsilk, Crimson, Cyan, DarkBlue, DarkCyan, DarkGoldenrod,
        DarkGray, DarkGreen, DarkKhaki, DarkMagenta, DarkOliveGreen, DarkOrange, DarkOrchid, DarkRed,
        DarkSalmon, DarkSeaGreen, DarkSlateBlue, DarkSlateGray, DarkTurquoise, DarkViolet, DeepPink,
        DeepSkyBlue, DimGray, DodgerBlue, Firebrick, FloralWhite, ForestGreen, Fuchsia, Gainsboro, GhostWhite,
        Gold, Goldenrod, Gray, Green, GreenYellow, Honeydew, HotPink, IndianRed, Indigo, Ivory, Khaki,
        Lavender, LavenderBlush, LawnGreen, LemonChiffon, LightBlue, LightCoral, LightCyan,
        LightGoldenrodYellow, LightGray, LightGreen, LightPink, LightSalmon, LightSeaGreen, LightSkyBlue,
        LightSlateGray, LightSteelBlue, LightYellow, Lime, LimeGreen, Linen, Magenta, Maroon,
        MediumAquamarine, MediumBlue, MediumOrchid, MediumPurple, MediumSeaGreen, MediumSlateBlue,
        MediumSpringGreen, MediumTurquoise, MediumVioletRed, MidnightBlue, MintCream, MistyRose, Moccasin,
        DeepOrange, NavajoWhite, Navy, OldLace, Olive, OliveDrab, Orange, OrangeRed, Orchid, PaleGoldenrod,
        PaleGreen, PaleTurquoise, PaleVioletRed, PapayaWhip, PeachPuff, Peru, Pink, Plum, PowderBlue, Purple,
        Red, RosyBrown, RoyalBlue, SaddleBrown, Salmon, SandyBrown, SeaGreen, SeaShell, Sienna, Silver,
        SkyBlue, SlateBlue, SlateGray, Snow, SpringGreen, SteelBlue, Tan, Teal, Thistle, Tomato, Turquoise,
        Violet, Wheat, White, WhiteSmoke, Yellow, YellowGreen;

private:
    uint32_t packed_ = 0;
};

struct CCVertex2F {
    float X = 0, Y = 0;
};
struct CCVertex3F {
    float X = 0, Y = 0, Z = 0;
    static const CCVertex3F Zero;
    std::string ToString() const;
};
struct CCTex2F {
    float U = 0, V = 0;
    std::string ToString() const;
};
struct CCQuad3 {
    CCVertex3F BottomLeft, BottomRight, TopLeft, TopRight;
};
struct CCGridSize {
    int32_t X = 0, Y = 0;
};
struct CCPointSprite {
    CCVertex2F Position;
    CCColor4B Color;
    float Size = 0;
};
struct CCQuad2 {
    CCVertex2F TopLeft, TopRight, BottomLeft, BottomRight;
};
struct CCV2F_C4B_T2F {
    CCVertex2F Vertices;
    CCColor4B Colors;
    CCTex2F TexCoords;
};
struct CCV2F_C4F_T2F {
    CCVertex2F Vertices;
    CCColor4F Colors;
    CCTex2F TexCoords;
};
struct CCV2F_C4B_T2F_Quad {
    CCV2F_C4B_T2F BottomLeft, BottomRight, TopLeft, TopRight;
};
struct CCV2F_C4F_T2F_Quad {
    CCV2F_C4F_T2F BottomLeft, BottomRight, TopLeft, TopRight;
};
struct CCTile {
    CCGridSize Delta;
    CCPoint Position;
    CCPoint StartPosition;
};

// Blend-factor codes of the graphics interface.
struct CCBlendFunc {
    int32_t Source = 0, Destination = 0;
    constexpr CCBlendFunc() = default;
    constexpr CCBlendFunc(int32_t src, int32_t dst) : Source(src), Destination(dst) {}
    static const CCBlendFunc AlphaBlend, Additive, NonPremultiplied, Opaque;
    friend constexpr bool operator==(CCBlendFunc, CCBlendFunc) = default;
};

enum class CCTextAlignment { Left = 0, Center = 1, Right = 2 };
enum class CCVerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };
enum class Blend {
    One = 0,
    Zero = 1,
    SourceColor = 2,
    InverseSourceColor = 3,
    SourceAlpha = 4,
    InverseSourceAlpha = 5,
    DestinationColor = 6,
    InverseDestinationColor = 7,
    DestinationAlpha = 8,
    InverseDestinationAlpha = 9,
    BlendFactor = 10,
    InverseBlendFactor = 11,
    SourceAlphaSaturation = 12,
};

struct CCTypes {
    static const CCColor3B CCWhite, CCYellow, CCBlue, CCGreen, CCRed, CCMagenta, CCBlack, CCOrange, CCGray;
    static CCColor3B CreateColor(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b}; }
    static CCColor4B CreateColor(uint8_t r, uint8_t g, uint8_t b, uint8_t o) { return {r, g, b, o}; }
    static CCColor4F CreateColor(const CCColor3B& c) { return c; }
    static CCColor4F CreateColor(const CCColor4B& c) {
        return {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f};
    }
    static bool ColorsAreEqual(const CCColor4F& a, const CCColor4F& b) { return a == b; }
    static CCVertex2F Vertex2(float x, float y) { return {x, y}; }
    static CCVertex3F Vertex3(float x, float y, float z) { return {x, y, z}; }
    static CCTex2F Tex2(float u, float v) { return {u, v}; }
    static CCGridSize GridSize(int32_t x, int32_t y) { return {x, y}; }
    // h in sixths of a turn (0 to 6), s and v in [0, 1].
    static CCColor4F HSVToColor(float h, float s, float v);
};

}  // namespace actions
