/*
 * Supplies the shader text that ScenePainter::ProgramFor assembles. The vertex stage places a
 * vertex by model or bone rows and hands on its position, normal and shadow coordinates; the
 * fragment stage settles the surface's colour, drops cut-out parts, then adds light and fog. A
 * second pair of stages fills the background with a gradient or two blended cubemaps. Block
 * layouts, sampler bindings and attribute locations are shared with the C++ side by number, so a
 * change here needs the same change there.
 */
#pragma once

#include <string_view>

/// The GLSL that draws the scene. A program is the definitions of its features, then `kCommon`, then a stage.
/// Positions have world axes and the camera at the origin. Colours are squared into linear light and rooted back,
/// which is close to sRGB and costs a software renderer next to nothing.
namespace Varkel::Gl::SceneShaders {

/// Its two blocks mirror `FrameUniforms` and `DrawUniforms`.
inline constexpr std::string_view kCommon = R"(
layout(std140, binding = 0) uniform Frame {
    mat4 viewProjection;
    mat4 clipToWorld;
    mat4 sunProjection;
    vec4 toSun;       // w: how far a surface is lifted before it looks up its shadow
    vec4 sunLight;    // w: a texel of the shadow map
    vec4 skyLight;
    vec4 groundLight;
    vec4 skyTop;      // w: where fog starts
    vec4 skyHorizon;  // w: its growth per unit
    vec4 skyBottom;   // w: the share of the second sky
    vec4 lamps[12];   // Position and 1 / range squared; light; direction and the cone's cosine.
};

uniform vec4 draw[11];
#define MODEL_ROWS mat3x4(draw[0], draw[1], draw[2])
#define COLOR draw[3]
#define EMISSION draw[4].rgb
#define CUTOFF draw[4].w
#define TILING draw[5]
#define GLOSS draw[6].x
#define RIM draw[6].y
#define TILE_COLOR draw[7].rgb
#define SIDE_COLOR draw[8].rgb
#define MAP_U draw[9]   // With MAP_V, lays tiles and decals over the world.
#define MAP_V draw[10]

vec3 Ambient(vec3 normal) { return mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5); }
)";

// Columns of `rows` hold rows of the transform, so a vector times it yields three dot products,
// with translation in the fourth components. Bone weights should sum to 1, or the position shrinks
// towards the eye. `invariant` makes programs with different features agree on depth for the same
// vertex. Shadow coordinates are not divided by w, so the sun's projection must leave w at 1.
// BASIC multiplies by a root because colours are stored rooted: colour 0.5 under light 0.25 gives
// 0.5 * 0.5 = 0.25.
inline constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;
out vec4 vColor;
out vec2 vUv;
out vec3 vPosition;
out vec3 vNormal;
out vec3 vShadow;
invariant gl_Position;

#ifdef SKINNED
uniform vec4 boneRows[3 * MOST_BONES];
mat3x4 Bone(float index) {
    int row = 3 * int(index);
    return mat3x4(boneRows[row], boneRows[row + 1], boneRows[row + 2]);
}
#endif

void main() {
#ifdef SKINNED
    mat3x4 rows = Bone(bones.x) * weights.x + Bone(bones.y) * weights.y + Bone(bones.z) * weights.z + Bone(bones.w) * weights.w;
#else
    mat3x4 rows = MODEL_ROWS;
#endif
    vPosition = vec4(position, 1.0) * rows;
#ifdef DEPTH_ONLY
    gl_Position = sunProjection * vec4(vPosition, 1.0);
#else
    gl_Position = viewProjection * vec4(vPosition, 1.0);
#endif

    // The cofactors keep normals upright under any scale.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vNormal = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y))) * sign(dot(x, cross(y, z)));
    vShadow = (sunProjection * vec4(vPosition + vNormal * toSun.w, 1.0)).xyz * 0.5 + 0.5;
    vUv = uv * TILING.xy + TILING.zw;
    vColor = color;
#ifdef BASIC
    vColor.rgb *= sqrt(Ambient(vNormal) + sunLight.rgb * max(dot(vNormal, toSun.xyz), 0.0));
#endif
}
)";

// Checks change sign at each whole coordinate: (0.5, 0.5) gives stripes -1 and -1, whose product 1
// picks COLOR, while (1.5, 0.5) gives 1 and -1 and picks TILE_COLOR; `fwidth` softens the edge to
// about a pixel. Points outside the shadow map count as lit. The highlight curve keeps 1 at 1 but
// takes 0.9 down to 0.9 / 7.3, about 0.12. DEPTH_ONLY leaves `main` empty, so cut-out parts still
// cast shadows, and casters of different materials can share a call.
inline constexpr std::string_view kFragment = R"(
layout(binding = 0) uniform sampler2D mainTexture;
layout(binding = 1) uniform sampler2DShadow shadowMap;
in vec4 vColor;
in vec2 vUv;
in vec3 vPosition;
in vec3 vNormal;
in vec3 vShadow;
out vec4 result;

vec2 Mapped() { return vec2(dot(MAP_U, vec4(vPosition, 1.0)), dot(MAP_V, vec4(vPosition, 1.0))); }

vec3 Tiles() {
    vec2 at = Mapped();
    vec2 stripes = clamp((abs(fract(at * 0.5 + 0.25) - 0.5) * 2.0 - 0.5) * 2.0 / (fwidth(at) + 1e-5), -1.0, 1.0);
    vec3 top = mix(COLOR.rgb, TILE_COLOR, 0.5 - 0.5 * stripes.x * stripes.y);
    return mix(SIDE_COLOR, top, clamp(vNormal.y * 8.0 - 4.5, 0.0, 1.0));
}

float Sunshine() {
#if defined(SOFT_SHADOWS)
    float step = sunLight.w * 0.6;
    float lit = 0.25 * (texture(shadowMap, vShadow + vec3(step, step, 0.0)) + texture(shadowMap, vShadow + vec3(-step, step, 0.0)) +
                        texture(shadowMap, vShadow + vec3(step, -step, 0.0)) + texture(shadowMap, vShadow - vec3(step, step, 0.0)));
#elif defined(HARD_SHADOWS)
    float lit = texture(shadowMap, vShadow);
#else
    return 1.0;
#endif
#if defined(SOFT_SHADOWS) || defined(HARD_SHADOWS)
    vec3 fromMiddle = abs(vShadow - 0.5);
    return max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) < 0.5 ? lit : 1.0;
#endif
}

vec3 LampLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 12; i += 3) {
        vec3 toLamp = lamps[i].xyz - vPosition;
        float reach = max(1.0 - dot(toLamp, toLamp) * lamps[i].w, 0.0);
        toLamp = normalize(toLamp);
        float cone = clamp((-dot(toLamp, lamps[i + 2].xyz) - lamps[i + 2].w) * 4.0 / (1.0 - lamps[i + 2].w), 0.0, 1.0);
        sum += lamps[i + 1].rgb * (reach * reach * cone * max(dot(normal, toLamp), 0.0));
    }
    return sum;
}

vec3 Lit(vec3 albedo) {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float distance = length(vPosition);
    vec3 toEye = vPosition / -distance;

    // A little of the sun wraps round the form and into shadows, as bounced light would.
    float facing = dot(normal, toSun.xyz);
    float direct = max(facing, 0.0) * Sunshine();
    vec3 light = Ambient(normal) + sunLight.rgb * (0.75 * direct + 0.25 * max(facing * 0.6 + 0.4, 0.0));
#ifdef LAMPS
    light += LampLight(normal);
#endif

    float highlight = max(dot(normal, normalize(toSun.xyz + toEye)), 0.0);
    highlight /= 64.0 - 63.0 * highlight;
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    vec3 shine = sunLight.rgb * (highlight * highlight * direct * GLOSS) + skyLight.rgb * (edge * edge * edge * RIM);
    vec3 color = sqrt(albedo * albedo * light + shine + EMISSION);

    float level = 1.0 - abs(toEye.y);
    vec3 sky = mix(toEye.y < 0.0 ? skyTop.rgb : skyBottom.rgb, skyHorizon.rgb, level * level * level);
    return mix(color, sky, clamp((distance - skyTop.w) * skyHorizon.w, 0.0, 1.0));
}

void main() {
#ifndef DEPTH_ONLY
#ifdef TILES
    result = vColor * vec4(Tiles(), COLOR.a);
#else
    result = vColor * COLOR;
#endif
#if defined(DECAL)
    vec2 at = Mapped();
    bool isPainted = max(abs(at.x), abs(at.y)) < 0.5 && dot(vNormal, cross(MAP_V.xyz, MAP_U.xyz)) > 0.0;
    result = COLOR * texture(mainTexture, at + 0.5) * vec4(1.0, 1.0, 1.0, float(isPainted));
#elif defined(TEXTURED)
    result *= texture(mainTexture, vUv);
#endif
#ifdef CUTOUT
    if (result.a < CUTOFF) discard;
#endif
#ifdef LIT
    result.rgb = Lit(result.rgb);
#endif
#ifdef OPAQUE
    result.a = 1.0;
#endif
#endif
}
)";

// Makes one triangle from the vertex number alone, with no buffers: numbers 0, 1 and 2 give the
// corners (-1, -1), (3, -1) and (-1, 3), which cover the whole screen. Since the camera is the
// origin, the unprojected point serves as the viewing direction. Equal z and w put the sky at
// depth 1, behind everything drawn before it.
inline constexpr std::string_view kSkyVertex = R"(
out vec3 vDirection;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vec4 point = clipToWorld * vec4(corner, 0.0, 1.0);
    vDirection = point.xyz / point.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The horizon's share is the cube of 1 - |y|: all of it at y = 0, and 0.5 cubed = 0.125 at y =
// 0.5. `Lit` uses the same curve for its fog, so distant things fade into this gradient; change
// both together. With pictures, `skyBottom.w` is the second sky's share, while the fog keeps to
// the gradient's colours.
inline constexpr std::string_view kSkyFragment = R"(
layout(binding = 2) uniform samplerCube sky;
layout(binding = 3) uniform samplerCube nextSky;
in vec3 vDirection;
out vec4 result;

void main() {
#ifdef TEXTURED
    result = vec4(mix(texture(sky, vDirection).rgb, texture(nextSky, vDirection).rgb, skyBottom.w), 1.0);
#else
    float level = 1.0 - abs(normalize(vDirection).y);
    result = vec4(mix(vDirection.y > 0.0 ? skyTop.rgb : skyBottom.rgb, skyHorizon.rgb, level * level * level), 1.0);
#endif
}
)";

}  // namespace Varkel::Gl::SceneShaders
