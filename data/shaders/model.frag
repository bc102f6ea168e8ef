in vec4 color;
out vec4 pixel;

#if defined(CLOSE_UP)

in vec3 worldNormal;
in vec3 toEye;
in vec4 look;
in vec4 starField;

// One star, of some size or none, in each cell of a lattice through the model.
float Stars(vec3 place) {
    vec3 chance = fract(floor(place) * vec3(0.1031, 0.1103, 0.0973) + 0.37);
    chance = fract((chance + dot(chance, chance.yzx + 33.3)) * chance.zxy * 19.0);
    return clamp((0.24 * chance.x - distance(fract(place), 0.25 + 0.5 * chance.yzx)) * 14.0, 0.0, 1.0);
}

void main() {
    vec3 lit = Shade(color.rgb, normalize(worldNormal), normalize(toEye), look) + Stars(starField.xyz) * starField.w;
    pixel = vec4(min(lit, 1.0), 1.0) * color.a;
}

#elif defined(SCENERY)

in vec4 pattern;

void main() {
    // Triangle waves give a chequerboard when squared off, and ripples when bent by one another.
    vec2 wave = abs(fract(pattern.xy) - 0.5) * 4.0 - 1.0;
    vec2 square = clamp(wave * 24.0, -1.0, 1.0);
    float ripple = abs(fract(pattern.y + wave.x * (1.5 - 0.5 * wave.x * wave.x) * 0.12) - 0.5) * 2.0;
    float marking = pattern.z < 0.0 ? -smoothstep(0.6, 0.9, ripple) : square.x * square.y;
    pixel = vec4(mix(color.rgb + marking * pattern.z * (color.rgb * 0.5 + 0.4), haze, clamp(pattern.w, 0.0, 1.0)), 1.0) * color.a;
}

#else

void main() { pixel = color; }

#endif
