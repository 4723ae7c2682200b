#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

// Solids seen from straight above (x to the right, y ahead, z towards the viewer), as SVG text.
namespace floe::projection {

using glm::mat3;
using glm::vec2;
using glm::vec3;

inline constexpr vec3 kAxisX{1, 0, 0};
inline constexpr vec3 kAxisY{0, 1, 0};
inline constexpr vec3 kAxisZ{0, 0, 1};

mat3 rotation(vec3 axis, float degrees);

// A part's own coordinates, as they lie in the picture's.
struct Space {
    vec3 origin{0};
    mat3 axes{1};

    vec3 operator()(vec3 point) const { return origin + axes * point; }
    Space child(vec3 at, const mat3& turned = mat3(1)) const {
        return {(*this)(at), axes * turned};
    }
};

struct Ball {
    vec3 centre;
    float radius;
};

// An ellipsoid that may narrow towards its +y end. Places on it are unit vectors.
struct Egg {
    Space space;
    vec3 radii;
    float taper = 0;

    vec3 surface(vec3 place) const;
    // The place that is nearest to the viewer; those within 90° of it can be seen.
    vec3 front() const;
    std::string outline() const;
    // The visible part of an oval marking, given by its middle and its half width and height.
    std::string patch(vec2 middle, vec2 halfSize) const;
    // Lays flat art on the surface, bulging a little so that it stays readable near the edge.
    std::string decal(vec2 at) const;
};

// Degrees east and north of the middle of the face or belly (−z), as someone facing it sees them.
vec3 place(vec2 degrees);

// Path data: the convex skin round some points, a polygon, and a limb through a row of balls.
std::string hull(const std::vector<vec3>& points);
std::string polygon(const std::vector<vec3>& points);
std::string limb(const std::vector<Ball>& balls);

// The transform that lays flat art on the plane with the given right and up vectors.
std::string plane(vec3 origin, vec3 right, vec3 up);
std::string number(float value, int decimals = 1);
std::string coordinates(vec3 point);
std::string use(const std::string& link, const std::string& transform, float opacity = 1);
// The same for a flat detail from parts.svg.
std::string art(const std::string& id, const std::string& transform = "", float opacity = 1);
std::string group(const std::string& attributes, const std::string& content);

}  // namespace floe::projection
