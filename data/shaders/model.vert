layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 traitBytes;  // Part, finish, is team-coloured, is for enemies only.

uniform highp sampler2D instances;
uniform int firstTexel;
uniform int texelsEach;
uniform mat4 viewProjection;
uniform vec2 hazeRange;
uniform float tileSize;

invariant gl_Position;
out vec4 color;
#if defined(CLOSE_UP)
out vec3 worldNormal;
out vec3 toEye;
out vec4 look;
out vec4 starField;
#elif defined(SCENERY)
out vec4 pattern;  // Its two coordinates, its strength (negative for a soft one), and the haze.
#endif

const int metal = 1, keep = 2, glow = 3, tiles = 4, flow = 5;
const int galaxy = 4;

vec4 Texel(int index) {
    index += firstTexel + gl_InstanceID * texelsEach;
    return texelFetch(instances, ivec2(index & 1023, index >> 10), 0);
}

// Light paint stays light and dark paint dark, so that a figure keeps its features.
vec3 SkinColor(int skin, float lightness) {
    if (skin == galaxy) {
        float cloud = sin(position.x * 7.0 + position.y * 5.0) * sin(position.y * 6.0 - position.z * 8.0);
        vec3 nebula = mix(vec3(0.42, 0.2, 0.95), cloud > 0.0 ? vec3(1.0, 0.35, 0.9) : vec3(0.15, 0.75, 1.0), cloud * cloud);
        return nebula * (0.3 + 0.85 * lightness);
    }
    vec3 dark = skin == 1 ? vec3(0.42, 0.2, 0.1) : skin == 2 ? vec3(0.36, 0.42, 0.55) : vec3(0.72, 0.4, 0.04);
    vec3 light = skin == 1 ? vec3(0.96, 0.62, 0.36) : skin == 2 ? vec3(0.84, 0.88, 0.95) : vec3(1.0, 0.8, 0.24);
    return mix(dark, light, smoothstep(0.1, 0.8, lightness));
}

void main() {
    ivec2 traits = ivec2(traitBytes.xy * 255.0 + 0.5);
    int finish = traits.y;
    vec4 state = Texel(0);  // Enemy, sheen, flash, skin.
    int part = 2 + traits.x * 4;
    vec4 tint = Texel(part);
    mat3x4 pose = mat3x4(Texel(part + 1), Texel(part + 2), Texel(part + 3));

    vec3 world = vec4(position, 1.0) * pose;
    vec3 facing = normalize(vec4(normal, 0.0) * pose + 1e-9);
    gl_Position = traitBytes.w > 0.0 && state.x < 0.5 ? vec4(2.0, 2.0, 2.0, 1.0) : viewProjection * vec4(world, 1.0);

    vec3 albedo = paint.rgb;
    vec4 surface = vec4(finish == metal, finish == glow, state.yz);
    float starry = 0.0;
#if !defined(SCENERY)
    float lightness = dot(albedo, vec3(0.35, 0.5, 0.15));
    int skin = int(state.w);
    if (traitBytes.z > 0.0) {
        albedo = mix(albedo, vec3(albedo.b, albedo.r * 0.8, albedo.r * 0.75), state.x);
    } else if (finish != keep && finish != glow) {
        if (skin > 0) {
            albedo = SkinColor(skin, lightness);
            starry = float(skin == galaxy);
            surface.xy = vec2(1.0 - starry * 0.7, starry * 0.35);
        }
        vec3 red = mix(vec3(0.36, 0.02, 0.1), vec3(1.0, 0.24, 0.2), smoothstep(0.15, 0.62, lightness));
        albedo = mix(albedo, red + smoothstep(0.6, 1.0, lightness) * vec3(0.0, 0.26, 0.24), state.x * 0.74);
    }
#endif
    albedo *= tint.rgb;
    float opacity = paint.a * tint.a;
    float distant = (gl_Position.w - hazeRange.x) / (hazeRange.y - hazeRange.x);

#if defined(CLOSE_UP)
    color = vec4(albedo, opacity);
    worldNormal = facing;
    toEye = eye - world;
    look = surface;
    starField = vec4(position * 11.0, starry);
#elif defined(SCENERY)
    color = vec4(Shade(albedo, facing, normalize(eye - world), surface), opacity);
    vec4 offsets = Texel(1);
    pattern = finish == flow ? vec4(vec2(position.x, position.z + position.y) * 0.5 + offsets.xy, -0.14, distant)
                             : vec4(world.xz / (2.0 * tileSize) + offsets.zw * 3.0 + 0.25, finish == tiles ? 0.03 : 0.0, distant);
#else
    color = vec4(mix(Shade(albedo, facing, normalize(eye - world), surface), haze, clamp(distant, 0.0, 1.0)), 1.0) * opacity;
#endif
}
