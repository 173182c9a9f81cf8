// Stands before every fragment shader. All colours are premultiplied.

// The pages of the picture, each on the texture unit of its number. PAGES is as many as the atlas has.
uniform mediump sampler2D pages[PAGES];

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
    return vec2(textureSize(pages[0], 0));
}

// Only a constant picks a sampler out of an array. Each triangle lies on one page, so its pixels take one way; but
// where there is no graphics card every way is paid for, so a program is made for the pages that a batch reads:
// FIRST_PAGE is the first of them and OTHER_PAGES picks among the rest.
#define PAGE(n) if (page == n) { return texture(pages[n], at, bias); }

// The bias leans to the sharper of two sizes, and further for glyphs, whose thin strokes would fade. Without glyphs
// it is a constant, which the software GL takes faster.
vec4 Picture(vec2 at) {
#if FIELDS
    float bias = -0.25 - source.y;
#else
    const float bias = -0.25;
#endif
    int page = int(source.x);
    OTHER_PAGES
    return texture(pages[FIRST_PAGE], at, bias);
}

vec4 Greyed(vec4 value, float amount) {
    return vec4(mix(value.rgb, vec3(dot(value.rgb, vec3(0.299, 0.587, 0.114))), amount), value.a);
}

// The sprite or glyph, with its vertex colour and its look. LOOKS is 1 for a batch where some vertices have one; the
// others have none, which leaves the colour as it is.
vec4 StandardColor() {
    vec4 texel = Picture(uv);

    // FIELDS is 1 for a batch that holds glyphs.
#if FIELDS
    float emsPerPixel = length(dFdx(uv * PictureSize())) / fieldTexelsPerEm;
    float emsInside = (texel.a - 0.5) * 2.0 * fieldReach + source.z;
    float cover = clamp(emsInside / max(emsPerPixel, 1e-6) + 0.5, 0.0, 1.0) * min(texel.a * 64.0, 1.0);
    texel = source.y > 0.5 ? vec4(cover) : texel;
#endif

#if LOOKS
    texel.rgb = mix(texel.rgb, vec3(texel.a), look.z);
    vec4 shown = Greyed(texel * color, look.x);
    return vec4(mix(shown.rgb, vec3(shown.a), look.y), shown.a * (1.0 - look.w));
#else
    return texel * color;
#endif
}

// A shade that a later layer lays over the whole screen, in premultiplied colour: all that is drawn before it is dimmed
// in place, as the shade would dim it, and the shade itself is not drawn (see Graphics). Zero where there is none.
uniform vec4 _ShadeAbove;

// The shader's own main is run by that of FragmentEnd.glsl, which dims its result.
#define main PaintedMain
