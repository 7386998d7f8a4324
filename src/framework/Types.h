#pragma once

// The framework's small value types: what the window says its layout and looks in.
// Lengths are in the design's pixels (96 dpi); each backend maps them to its own
// units once, and draws them at its form's scale.

// A place, measured from the top-left corner of the form's client area (of the
// screen, for a form's own place).
struct TPoint {
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(TPoint, TPoint) = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(TSize, TSize) = default;
};

// A rectangle by its top-left corner and its size. Right and Bottom are just past
// it, so that rectangles that touch share an edge.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    constexpr TRect() = default;
    constexpr TRect(int left, int top, int width, int height)
        : Left(left), Top(top), Width(width), Height(height)
    {
    }
    constexpr TRect(TPoint topLeft, TSize size)
        : Left(topLeft.X), Top(topLeft.Y), Width(size.Width), Height(size.Height)
    {
    }

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TSize Size() const { return {Width, Height}; }
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr TRect United(TRect other) const
    {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        const int left = Left < other.Left ? Left : other.Left;
        const int top = Top < other.Top ? Top : other.Top;
        const int right = Right() > other.Right() ? Right() : other.Right();
        const int bottom = Bottom() > other.Bottom() ? Bottom() : other.Bottom();
        return {left, top, right - left, bottom - top};
    }

    friend constexpr bool operator==(TRect, TRect) = default;
};

// A colour by its red, green and blue, 0 to 255 each.
struct TColor {
    unsigned char Red = 0;
    unsigned char Green = 0;
    unsigned char Blue = 0;

    friend constexpr bool operator==(TColor, TColor) = default;
};

constexpr TColor clBlack{0, 0, 0};
constexpr TColor clNavy{0, 0, 128};

// Where a control's text stands across its width.
enum class TAlignment { Left, Center, Right };
