#pragma once
// Shrinks a premultiplied RGBA picture: each new pixel is the average of the
// old pixels' area it covers, so thin lines fade instead of breaking up, and
// see-through edges keep their colour (premultiplied pixels average without
// dark fringes). The rows go in a band at a time, top first, and come out the
// same way, so neither size of the picture is ever held whole.
//
// Each old row is added, scaled by its share, into the one or two new rows it
// covers as it comes in, a whole row at a time; a new row is shrunk across
// once its last old row is in. All in whole numbers, so the order of the sums
// never changes a pixel.

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class AreaShrink {
public:
    // Called with each band of new rows: its first row, its row count, its pixels.
    using Band = std::function<void(int firstRow, int rows, const uint8_t* pixels)>;

    // `to` must be at least 1 x 1 and no larger than `from` on either axis.
    AreaShrink(glm::ivec2 from, glm::ivec2 to, Band out);

    // The next `rows` rows of the old picture. Rows past its height are ignored.
    void Add(int rows, const uint8_t* pixels);
    // True once every old row has come in (and so every new row has gone out).
    bool done() const { return rowsIn_ == from_.y; }

private:
    // How each new pixel (or row) is made of `width` old ones in a line: the
    // first of them, and each one's share in 1/4096ths, adding up to 4096.
    struct Taps {
        int width = 0;
        std::vector<int> first;
        std::vector<uint16_t> share;  // `width` for each new pixel
    };
    static Taps TapsFor(int from, int to);
    // Adds the next old row into the new rows that take a share of it, and sends those it completes.
    void AddRow(const uint8_t* row);
    void Emit();

    glm::ivec2 from_, to_;
    Band out_;
    Taps across_, down_;
    // The old rows each new row takes a share of, [begin, end), leaving out those with none.
    std::vector<int> rowsBegin_, rowsEnd_;
    // Old rows summed down, before they are shrunk across: new row y is at y % 2, and
    // nothing is in it yet while empty_[y % 2]. No old row has a share in more than two
    // new rows, as no new row is smaller than an old one.
    std::vector<uint32_t> sums_[2];
    bool empty_[2] = {true, true};
    int rowsIn_ = 0;
    int rowsOut_ = 0;
    std::vector<uint8_t> band_;  // new rows waiting to go out
    int bandFirst_ = 0, bandRows_ = 0;
};

// The whole picture at once.
std::vector<uint8_t> ShrinkByArea(glm::ivec2 from, glm::ivec2 to, const std::vector<uint8_t>& pixels);

}  // namespace engine
