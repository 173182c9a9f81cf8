// Stands before every fragment shader. All colours are premultiplied.

uniform mediump sampler2DArray picture;

in vec2 world;
in vec2 uv;
in vec4 color;
flat in vec4 look;
flat in vec3 source;

out vec4 result;

// As in Font.cpp.
const float fieldReach = 0.25;
const float fieldTexelsPerEm = 64.0;

vec2 PictureSize() {
    return vec2(textureSize(picture, 0).xy);
}

// The bias leans to the sharper of two sizes, and further for glyphs, whose thin strokes would fade.
vec4 Picture(vec2 at) {
    return texture(picture, vec3(at, source.x), -0.25 - source.y);
}

vec4 Greyed(vec4 value, float amount) {
    return vec4(mix(value.rgb, vec3(dot(value.rgb, vec3(0.299, 0.587, 0.114))), amount), value.a);
}

// The sprite or glyph, with its vertex colour and its look.
vec4 StandardColor() {
    vec4 texel = Picture(uv);

    float emsPerPixel = length(dFdx(uv * PictureSize())) / fieldTexelsPerEm;
    float emsInside = (texel.a - 0.5) * 2.0 * fieldReach + source.z;
    float cover = clamp(emsInside / max(emsPerPixel, 1e-6) + 0.5, 0.0, 1.0) * min(texel.a * 64.0, 1.0);
    texel = source.y > 0.5 ? vec4(cover) : texel;

    texel.rgb = mix(texel.rgb, vec3(texel.a), look.z);
    vec4 shown = Greyed(texel * color, look.x);
    return vec4(mix(shown.rgb, vec3(shown.a), look.y), shown.a * (1.0 - look.w));
}
