uniform vec4 low;
uniform vec4 high;
uniform vec2 span;  // How far from low to high the bottom and the top of the picture are.

in vec2 uv;
out vec4 pixel;

void main() { pixel = mix(low, high, clamp(mix(span.x, span.y, uv.y), 0.0, 1.0)); }
