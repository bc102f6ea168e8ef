uniform sampler2D source;
uniform vec3 grade;  // Saturation, contrast, vignette.
uniform vec4 tint;

in vec2 uv;
out vec4 pixel;

void main() {
    vec3 color = texture(source, uv).rgb;
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, grade.x);
    color = (color - 0.5) * grade.y + 0.5;
    float corner = 2.0 * dot(uv - 0.5, uv - 0.5);
    pixel = vec4(clamp(color, 0.0, 1.0) * (1.0 - grade.z * corner * corner), 1.0) * tint;
}
