/*
 * Turns solids into SVG path data and elements by dropping z. All geometry is worked out with y
 * ahead; the flip to SVG's downward y happens only when text is written, in coordinates() and
 * plane(), and must not be made earlier. Markings on an egg are first laid out and clipped on the
 * unit sphere, where visibility is the sign of a dot product with front(), and only then stretched
 * into shape by surface().
 */
#include "baker/penguin/Projection.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>
#include <utility>

namespace floe::projection {
namespace {

constexpr int kRoundSteps = 40;
constexpr int kEdgeSteps = 12;
constexpr float kDecalBulge = 0.5f;

vec2 onCircle(int step) {
    const float angle = glm::two_pi<float>() * static_cast<float>(step) / kRoundSteps;
    return {std::cos(angle), std::sin(angle)};
}

// Removes the share of `direction` that runs along `normal`, which must have length 1. With normal
// (0, 0, 1), the direction (3, 4, 12) becomes (0.6, 0.8, 0). The two must not be parallel, or
// there is nothing left to normalize.
vec3 squareTo(vec3 normal, vec3 direction) {
    return glm::normalize(direction - normal * glm::dot(direction, normal));
}

// What is left of an outline on the unit sphere when its far part is replaced by the sphere's edge.
std::vector<vec3> visiblePart(const std::vector<vec3>& outline, vec3 front) {
    std::vector<vec3> part;
    const auto seen = [&](size_t i) { return glm::dot(outline[i % outline.size()], front) > 0; };
    const auto onEdge = [&](size_t i) { return squareTo(front, outline[i % outline.size()]); };
    for (size_t i = 0; i < outline.size(); ++i) {
        if (!seen(i)) continue;
        part.push_back(outline[i]);
        // Looks for the next visible point, wrapping past the end of the list. The search always
        // ends, at the latest back at point i itself. An outline with no visible point never gets
        // here and gives an empty part.
        size_t back = i + 1;
        while (!seen(back)) ++back;
        // Bridges a hidden stretch along the sphere's edge. If points 10 to 20 are hidden, i is 9
        // and back is 21, and 13 points run from the edge near 10 to the edge near 20. Without a
        // gap, back is i + 1 and nothing is added.
        for (int step = 0; back > i + 1 && step <= kEdgeSteps; ++step) {
            const float share = static_cast<float>(step) / kEdgeSteps;
            part.push_back(glm::normalize(glm::mix(onEdge(i + 1), onEdge(back - 1), share)));
        }
    }
    return part;
}

std::string arcTo(float radius, bool large, vec3 end) {
    // The last flag is always 1, which makes each arc run clockwise on the screen.
    return "A" + number(radius) + " " + number(radius) + (large ? " 0 1 1 " : " 0 0 1 ") +
           coordinates(end);
}

std::string disc(const Ball& ball) {
    const vec3 reach = kAxisX * ball.radius;
    // Takes two half circles, because SVG draws nothing for an arc that ends where it starts.
    return "M" + coordinates(ball.centre + reach) + arcTo(ball.radius, true, ball.centre - reach) +
           arcTo(ball.radius, true, ball.centre + reach) + "Z";
}

// Two discs and their common tangents. All run clockwise, so that overlapping ones leave no holes.
std::string capsule(const Ball& a, const Ball& b) {
    const vec2 span(b.centre - a.centre);
    const float length = glm::length(span);
    const float narrowing = a.radius - b.radius;
    // When one ball all but covers the other there are no tangents to draw, so the larger disc
    // stands for both. This also keeps the division below away from 0 and the root above 0. Radii
    // 10 and 6 at a distance of 4 give 4 <= 4.5, hence a disc.
    if (length <= std::abs(narrowing) + 0.5f) return disc(narrowing > 0 ? a : b);

    const vec3 along(span / length, 0);
    // The tangents touch both discs in the directions left and right, which lean towards the
    // thinner ball. Radii 10 and 6 at a distance of 20 give a lean of 0.2 and an across of length
    // 0.98.
    const float lean = narrowing / length;
    const vec3 across = glm::cross(kAxisZ, along) * std::sqrt(1 - lean * lean);
    const vec3 left = along * lean + across;
    const vec3 right = along * lean - across;
    // Each round end is drawn as two arcs that meet at its tip, so that neither exceeds a half
    // turn and the large flag can stay off.
    return "M" + coordinates(a.centre + left * a.radius) + "L" +
           coordinates(b.centre + left * b.radius) +
           arcTo(b.radius, false, b.centre + along * b.radius) +
           arcTo(b.radius, false, b.centre + right * b.radius) + "L" +
           coordinates(a.centre + right * a.radius) +
           arcTo(a.radius, false, a.centre - along * a.radius) +
           arcTo(a.radius, false, a.centre + left * a.radius) + "Z";
}

}  // namespace

mat3 rotation(vec3 axis, float degrees) {
    return mat3(glm::rotate(glm::mat4(1), glm::radians(degrees), axis));
}

vec3 place(vec2 degrees) {
    // North is applied before east. (0, 90) gives +y, and (90, 0) gives -x, because someone who
    // faces the belly sees x reversed.
    return rotation(kAxisY, degrees.x) * rotation(kAxisX, degrees.y) * -kAxisZ;
}

vec3 Egg::surface(vec3 place) const {
    // With a taper of 0.2 the girth factor is 0.8 at the +y end and 1.2 at the other.
    const float girth = 1 - taper * place.y;
    return space(place * radii * vec3(girth, 1, girth));
}

vec3 Egg::front() const {
    // Visibility depends on the surface normal, which at a place p of an untapered egg runs along
    // p / radii. Dividing by the radii here makes dot(p, front()) positive just where that normal
    // points up at the viewer.
    return glm::normalize(glm::inverse(space.axes) * kAxisZ / radii);
}

std::string Egg::outline() const {
    const vec3 normal = front();
    // Any direction that is not parallel to the normal will do as a start; y steps in when the
    // normal lies close to x.
    const vec3 first = squareTo(normal, std::abs(normal.x) < 0.9f ? kAxisX : kAxisY);
    const vec3 second = glm::cross(normal, first);
    std::vector<vec3> points;
    for (int step = 0; step < kRoundSteps; ++step) {
        points.push_back(surface(first * onCircle(step).x + second * onCircle(step).y));
    }
    return polygon(points);
}

std::string Egg::patch(vec2 middle, vec2 halfSize) const {
    const mat3 toMiddle = rotation(kAxisY, middle.x) * rotation(kAxisX, middle.y);
    std::vector<vec3> rim;
    for (int step = 0; step < kRoundSteps; ++step) {
        const vec2 offset = glm::radians(halfSize) * onCircle(step);
        const float angle = glm::length(offset);
        // Wraps the flat oval round the sphere, keeping distances from its middle: an offset of
        // 30° lands at sine 0.5 and depth -0.87. Both half sizes must be above 0, or the division
        // by the angle can fail.
        rim.push_back(toMiddle * vec3(offset / angle * std::sin(angle), -std::cos(angle)));
    }
    std::vector<vec3> points = visiblePart(rim, front());
    // Has to follow the clipping, which works on unit vectors. A patch wholly on the far side has
    // no points left and gives empty text.
    for (vec3& point : points) point = surface(point);
    return polygon(points);
}

std::string Egg::decal(vec2 at) const {
    const vec3 normal = glm::normalize(place(at) + kDecalBulge * front());
    // The place 90° further north is at right angles to this one and so shows which way is up;
    // squareTo() then fits it to the tilted normal.
    const vec3 up = squareTo(normal, place(at + vec2(0, 90)));
    return plane(surface(place(at)), space.axes * glm::cross(up, normal), space.axes * up);
}

std::string hull(const std::vector<vec3>& points) {
    std::vector<vec3> sorted = points;
    // The passes below need the points ordered by x, then by y. The first builds one side of the
    // skin and the second, over the reversed list, the other. There must be at least one point, as
    // each pass ends by popping one.
    std::ranges::sort(sorted, {}, [](vec3 point) { return std::pair(point.x, point.y); });
    std::vector<vec3> skin;
    for (int half = 0; half < 2; ++half) {
        const size_t start = skin.size();
        for (const vec3 point : sorted) {
            // Drops points that would make the skin bend inwards or run straight on. Counting from
            // `start` protects the side that is already finished.
            while (skin.size() >= start + 2 &&
                   glm::cross(skin.back() - skin.end()[-2], point - skin.back()).z <= 0) {
                skin.pop_back();
            }
            skin.push_back(point);
        }
        // The last point of each side is the first of the other, so it is left out here.
        skin.pop_back();
        std::ranges::reverse(sorted);
    }
    return polygon(skin);
}

std::string polygon(const std::vector<vec3>& points) {
    std::string data;
    for (const vec3 point : points) data += (data.empty() ? "M" : " ") + coordinates(point);
    return data.empty() ? data : data + "Z";
}

std::string limb(const std::vector<Ball>& balls) {
    std::string data;
    // Neighbouring capsules share a ball and so overlap at the joint. Fewer than two balls give
    // empty text.
    for (size_t i = 1; i < balls.size(); ++i) data += capsule(balls[i - 1], balls[i]);
    return data;
}

std::string plane(vec3 origin, vec3 right, vec3 up) {
    std::string matrix = "matrix(";
    // SVG wants the images of the x and y axes as columns. Art is drawn with y down, so its second
    // column is minus up, and flipping y turns that into (-up.x, up.y). These entries are scale
    // factors, hence three decimals instead of one.
    for (const float entry : {right.x, -right.y, -up.x, up.y}) matrix += number(entry, 3) + " ";
    return matrix + coordinates(origin) + ")";
}

std::string number(float value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    std::ostringstream text;
    text << std::round(value * unit) / unit + 0.0;  // adding 0 turns −0 into 0
    return text.str();
}

std::string coordinates(vec3 point) {
    return number(point.x) + " " + number(-point.y);
}

std::string use(const std::string& link, const std::string& transform, float opacity) {
    // Callers may pass strengths outside 0 to 1: nothing is drawn at 0 or below, and from 1 on the
    // attribute is left out.
    if (opacity <= 0) return "";
    return "<use href=\"" + link + "\"" +
           (transform.empty() ? "" : " transform=\"" + transform + "\"") +
           (opacity < 1 ? " opacity=\"" + number(opacity, 2) + "\"" : "") + "/>\n";
}

std::string art(const std::string& id, const std::string& transform, float opacity) {
    return use("parts.svg#" + id, transform, opacity);
}

std::string group(const std::string& attributes, const std::string& content) {
    return "<g " + attributes + ">\n" + content + "</g>\n";
}

}  // namespace floe::projection
