#include "actions/cc_color.h"

#include "actions/cc_vector.h"
#include "actions/math_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace actions {
namespace {

uint8_t LowByte(float value) { return uint8_t(int64_t(value)); }
uint8_t LowByte(int value) { return uint8_t(value); }
int Limit(int value) { return std::clamp(value, 0, 255); }
int LimitScaled(float value) { return Limit(int(std::clamp(value * 255.0f, -1.0f, 256.0f))); }

std::vector<float> Numbers(const std::string& text, size_t needed) {
    std::vector<float> out;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) {
        size_t used = 0;
        try {
            out.push_back(std::stof(part, &used));
        } catch (const std::exception&) {
            throw std::invalid_argument("not a number: '" + part + "'");
        }
        if (part.find_first_not_of(" \t", used) != std::string::npos) {
            throw std::invalid_argument("not a number: '" + part + "'");
        }
    }
    if (out.size() < needed) throw std::invalid_argument("too few parts in '" + text + "'");
    return out;
}

}  // namespace

const CCColor3B CCColor3B::White{255, 255, 255}, CCColor3B::Yellow{255, 255, 0}, CCColor3B::Blue{0, 0, 255},
    CCColor3B::Green{0, 255, 0}, CCColor3B::Red{255, 0, 0}, CCColor3B::Magenta{255, 0, 255},
    CCColor3B::Black{0, 0, 0}, CCColor3B::Orange{255, 127, 0}, CCColor3B::Gray{166, 166, 166};
const CCColor4B CCColor4B::White{255, 255, 255, 255}, CCColor4B::Yellow{255, 255, 0, 255},
    CCColor4B::Blue{0, 0, 255, 255}, CCColor4B::Green{0, 255, 0, 255}, CCColor4B::Red{255, 0, 0, 255},
    CCColor4B::Magenta{255, 0, 255, 255}, CCColor4B::Black{0, 0, 0, 255}, CCColor4B::Orange{255, 127, 0, 255},
    CCColor4B::Gray{166, 166, 166, 255};
const CCColor3B CCTypes::CCWhite = CCColor3B::White, CCTypes::CCYellow = CCColor3B::Yellow,
                CCTypes::CCBlue = CCColor3B::Blue, CCTypes::CCGreen = CCColor3B::Green,
                CCTypes::CCRed = CCColor3B::Red, CCTypes::CCMagenta = CCColor3B::Magenta,
                CCTypes::CCBlack = CCColor3B::Black, CCTypes::CCOrange = CCColor3B::Orange,
                CCTypes::CCGray = CCColor3B::Gray;
const CCBlendFunc CCBlendFunc::AlphaBlend{1, 771}, CCBlendFunc::Additive{770, 1},
    CCBlendFunc::NonPremultiplied{770, 771}, CCBlendFunc::Opaque{1, 0};
const CCVertex3F CCVertex3F::Zero{0, 0, 0};

// ---- CCColor3B ----

CCColor3B::CCColor3B(const CCColor4B& c) : R(c.R), G(c.G), B(c.B) {}

CCColor3B::CCColor3B(const CCColor4F& c)
    : R(LowByte(c.R * c.A * 255)), G(LowByte(c.G * c.A * 255)), B(LowByte(c.B * c.A * 255)) {}

CCColor4B CCColor3B::AsColor4B() const { return {R, G, B, 255}; }
CCColor4B CCColor3B::AsColor4B(uint8_t alpha) const { return {R, G, B, alpha}; }
CCColor4F CCColor3B::AsColor4F() const { return *this; }
CCColor4F CCColor3B::AsColor4F(float alpha) const { return {R / 255.0f, G / 255.0f, B / 255.0f, alpha}; }
CCColor3B::operator CCColor() const { return CCColor(int(R), int(G), int(B), 255); }

// ---- CCColor4B ----

CCColor4B::CCColor4B(float r, float g, float b, float a)
    : R(LowByte(r)), G(LowByte(g)), B(LowByte(b)), A(LowByte(a)) {}

CCColor4B CCColor4B::Lerp(const CCColor4B& v1, const CCColor4B& v2, float amount) {
    auto channel = [amount](uint8_t x, uint8_t y) {
        return LowByte(float(x) + float(int(y) - int(x)) * amount);
    };
    return {channel(v1.R, v2.R), channel(v1.G, v2.G), channel(v1.B, v2.B), channel(v1.A, v2.A)};
}

CCColor4B::operator CCColor() const { return CCColor(int(R), int(G), int(B), int(A)); }

std::string CCColor4B::ToString() const { return fmt::format("{},{},{},{}", R, G, B, A); }

CCColor4B CCColor4B::Parse(const std::string& text) {
    auto n = Numbers(text, 4);
    return {LowByte(int(n[0])), LowByte(int(n[1])), LowByte(int(n[2])), LowByte(int(n[3]))};
}

// ---- CCColor4F ----

CCColor4F CCColor4F::Lerp(const CCColor4F& a, const CCColor4F& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

CCColor4F::operator CCColor() const { return CCColor(R, G, B, A); }

std::string CCColor4F::ToString() const { return fmt::format("{},{},{},{}", R, G, B, A); }

CCColor4F CCColor4F::Parse(const std::string& text) {
    auto n = Numbers(text, 3);
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

// ---- CCColor ----

CCColor::CCColor(int r, int g, int b, int alpha)
    : packed_(uint32_t(Limit(r)) | uint32_t(Limit(g)) << 8 | uint32_t(Limit(b)) << 16 |
              uint32_t(Limit(alpha)) << 24) {}

CCColor::CCColor(float r, float g, float b, float alpha)
    : CCColor(LimitScaled(r), LimitScaled(g), LimitScaled(b), LimitScaled(alpha)) {}

CCColor::CCColor(const CCVector3& v) : CCColor(v.X, v.Y, v.Z) {}
CCColor::CCColor(const CCVector4& v) : CCColor(v.X, v.Y, v.Z, v.W) {}
CCColor::CCColor(const CCColor& c, int alpha) : CCColor(int(c.R()), int(c.G()), int(c.B()), alpha) {}
CCColor::CCColor(const CCColor& c, float alpha)
    : CCColor(int(c.R()), int(c.G()), int(c.B()), LimitScaled(alpha)) {}

CCColor CCColor::Lerp(const CCColor& a, const CCColor& b, float amount) {
    amount = MathHelper::Clamp(amount, 0.0f, 1.0f);
    auto c = [amount](uint8_t x, uint8_t y) { return int(MathHelper::Lerp(x, y, amount)); };
    return CCColor(c(a.R(), b.R()), c(a.G(), b.G()), c(a.B(), b.B()), c(a.A(), b.A()));
}

CCColor CCColor::LerpPrecise(const CCColor& a, const CCColor& b, float amount) {
    amount = MathHelper::Clamp(amount, 0.0f, 1.0f);
    auto c = [amount](uint8_t x, uint8_t y) { return int(MathHelper::LerpPrecise(x, y, amount)); };
    return CCColor(c(a.R(), b.R()), c(a.G(), b.G()), c(a.B(), b.B()), c(a.A(), b.A()));
}

CCColor CCColor::Multiply(const CCColor& v, float scale) {
    auto c = [scale](uint8_t x) { return int(std::clamp(float(x) * scale, -1.0f, 256.0f)); };
    return CCColor(c(v.R()), c(v.G()), c(v.B()), c(v.A()));
}

CCVector3 CCColor::ToVector3() const { return {R() / 255.0f, G() / 255.0f, B() / 255.0f}; }
CCVector4 CCColor::ToVector4() const { return {R() / 255.0f, G() / 255.0f, B() / 255.0f, A() / 255.0f}; }

CCColor CCColor::FromNonPremultiplied(const CCVector4& v) {
    return CCColor(v.X * v.W, v.Y * v.W, v.Z * v.W, v.W);
}

CCColor CCColor::FromNonPremultiplied(int r, int g, int b, int a) {
    return CCColor(r * a / 255, g * a / 255, b * a / 255, a);
}

std::string CCColor::ToString() const { return fmt::format("{{R:{} G:{} B:{} A:{}}}", R(), G(), B(), A()); }

// ---- Records and factories ----

std::string CCVertex3F::ToString() const { return fmt::format("ccVertex3F x:{}, y:{}, z:{}", X, Y, Z); }
std::string CCTex2F::ToString() const { return fmt::format("ccTex2F u:{}, v:{}", U, V); }

CCColor4F CCTypes::HSVToColor(float h, float s, float v) {
    if (h == 0 && s == 0) return {v, v, v, 1};
    float c = s * v, m = v - c;
    float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    float r, g, b;
    if (h < 1) {
        r = c, g = x, b = 0;
    } else if (h < 2) {
        r = x, g = c, b = 0;
    } else if (h < 3) {
        r = 0, g = c, b = x;
    } else if (h < 4) {
        r = 0, g = x, b = c;
    } else if (h < 5) {
        r = x, g = 0, b = c;
    } else {
        r = c, g = 0, b = x;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace actions
