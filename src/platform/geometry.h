// Plane geometry and colour. Everywhere in the game x runs right and y runs up, on the screen too.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>; }

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) * 0.5f; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Scale, rotation and translation: where a child's space lies in its parent's.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    // A space that is squashed flat has no inverse; all its points map to the origin.
    constexpr Vec2 InversePoint(Vec2 p) const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {};
        const Vec2 d = p - origin;
        return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
    }

    // What takes the unit square to where this takes the rectangle.
    constexpr Affine Frame(const Rect& local) const {
        return {xAxis * local.Size().x, yAxis * local.Size().y, Point(local.min)};
    }

    Rect Bounds(const Rect& local) const {
        const Vec2 centre = Point(local.Centre()), half = local.Size() * 0.5f;
        const Vec2 reach{std::abs(xAxis.x) * half.x + std::abs(yAxis.x) * half.y,
                         std::abs(xAxis.y) * half.x + std::abs(yAxis.y) * half.y};
        return {centre - reach, centre + reach};
    }
};

// sRGB with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// The common step of a critically damped spring, with its usual cubic stand-in for the decay. The caller keeps the
// velocity between frames. With a speed limit, a target farther than the spring would cover at that speed is pulled
// in closer for this step; a step that would pass the target stops on it.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    const float omega = 2 / smoothTime, x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x), reach = maxSpeed * smoothTime;
    const float distance = current - target, offset = std::clamp(distance, -reach, reach);
    const float push = (velocity + omega * offset) * dt;
    velocity = (velocity - omega * push) * decay;
    const float next = (offset == distance ? target : current - offset) + (offset + push) * decay;
    if ((target > current) != (next > target)) return next;
    velocity = 0;
    return target;
}
