// The light on a surface. It is put before both of the model shaders: a close-up calls it for each pixel, and
// everything else for each vertex.

uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 skyFill;
uniform vec3 groundFill;
uniform vec3 rim;
uniform float gloss;
uniform vec3 haze;

// `look` is how much the surface is metal, glowing, highlighted and flashing.
vec3 Shade(vec3 albedo, vec3 normal, vec3 toEye, vec4 look) {
    float facing = max(dot(normal, toEye), 0.0);
    float edge = (1.0 - facing) * (1.0 - facing);
    vec3 mirrored = 2.0 * facing * normal - toEye;
    float glint = max(dot(mirrored, toSun), 0.0);
    glint *= glint;
    glint *= glint;

    // The key light wraps a little way round, as it does on painted plastic.
    float key = smoothstep(-0.25, 0.9, dot(normal, toSun));
    vec3 lit = albedo * (mix(groundFill, skyFill, normal.y * 0.5 + 0.5) * 0.74 + sun * key * 0.43);
    lit += (sun * glint * glint * 0.14 + rim * (albedo * 0.6 + 0.4) * edge * edge * (normal.y * 0.25 + 0.42)) * gloss;

    // Metal mirrors a bright sky over a dark horizon.
    float skyward = smoothstep(-0.25, 0.45, mirrored.y);
    vec3 metal = albedo * mix(albedo * 0.35 + 0.38 + 0.25 * max(-mirrored.y, 0.0), vec3(0.92), skyward) *
                 (0.88 + 0.3 * key) + sun * glint * glint * 0.55 + rim * edge * edge * 0.3;

    lit = mix(mix(lit, metal, look.x), albedo, look.y);
    lit += vec3(1.0, 0.92, 0.6) * look.z * (0.16 + 0.6 * edge);
    return mix(lit, vec3(1.0), look.w);
}
