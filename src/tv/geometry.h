#pragma once
// Screen coordinates: columns and rows, counted from the top left corner (0, 0).
#include <algorithm>

struct TPoint {
    int x = 0;
    int y = 0;

    TPoint& operator+=(TPoint p) {
        x += p.x;
        y += p.y;
        return *this;
    }
    TPoint& operator-=(TPoint p) {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    friend TPoint operator+(TPoint a, TPoint b) { return a += b; }
    friend TPoint operator-(TPoint a, TPoint b) { return a -= b; }
    friend bool operator==(TPoint a, TPoint b) = default;
};

// A rectangle from corner `a` (inside) to corner `b` (just outside): (0,0)-(80,25) is a screen.
struct TRect {
    TPoint a;
    TPoint b;

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    TRect(TPoint a_, TPoint b_) : a(a_), b(b_) {}

    TRect& move(int dx, int dy) {
        a.x += dx;
        a.y += dy;
        b.x += dx;
        b.y += dy;
        return *this;
    }
    TRect& grow(int dx, int dy) {
        a.x -= dx;
        a.y -= dy;
        b.x += dx;
        b.y += dy;
        return *this;
    }
    // The common part of both rectangles (empty when they do not meet).
    TRect& intersect(const TRect& r) {
        a.x = std::max(a.x, r.a.x);
        a.y = std::max(a.y, r.a.y);
        b.x = std::min(b.x, r.b.x);
        b.y = std::min(b.y, r.b.y);
        return *this;
    }
    // The smallest rectangle holding both.
    TRect& Union(const TRect& r) {
        a.x = std::min(a.x, r.a.x);
        a.y = std::min(a.y, r.a.y);
        b.x = std::max(b.x, r.b.x);
        b.y = std::max(b.y, r.b.y);
        return *this;
    }
    bool contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
    bool empty() const { return a.x >= b.x || a.y >= b.y; }
    int breite() const { return b.x - a.x; }
    int hoehe() const { return b.y - a.y; }
    friend bool operator==(const TRect& l, const TRect& r) = default;
};
