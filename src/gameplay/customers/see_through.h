#pragma once
// Walkers pass behind the customers at the counter, and the row's walking
// line runs under the cake and prop buttons at the screen's edge. While a
// walker's face is behind a seated customer's order bubble or behind a
// button, that bubble or button fades, so that the face reads through it,
// and it comes back as the face passes. Only walkers' faces fade anything:
// the faces of those seated stand clear of their neighbours' bubbles.

namespace gameplay {

class CustomerMgr;
class InUsePropUI;

// How far a bubble or button fades: its dishes and pictures still read.
inline constexpr float kSeeThroughAlpha = 1.0f / 3;

// Steps each bubble of the row and button of its panel's prop bar (none
// without one) towards its alpha for this frame, `seconds` after the last.
void FadeOverWalkers(const CustomerMgr& row, const InUsePropUI* bar, float seconds);

}  // namespace gameplay
