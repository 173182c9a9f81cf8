// Pass 0 shrinks. 1 and 2 blur upward and sideways with seven samples; 3 and 4 do so with three.
uniform int pass;
// x is the distance between two samples, in texels.
uniform vec4 _Parameter;
uniform float _threshold;

// Bright samples weigh more, so that highlights survive.
vec4 Shrunk(vec2 texel) {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec4 value = Picture(uv + (vec2(i % 2, i / 2) - 0.5) * texel);
        float weight = 1.0 + max(Greyed(value, 1.0).r - _threshold, 0.0);
        sum += value * weight;
        total += weight;
    }
    return sum / total;
}

vec4 Pair(vec2 offset) {
    return Picture(uv + offset) + Picture(uv - offset);
}

void main() {
    vec2 texel = 1.0 / PictureSize();
    vec2 stride = texel * _Parameter.x * (pass % 2 == 1 ? vec2(0.0, 1.0) : vec2(1.0, 0.0));
    if (pass == 0) {
        result = Shrunk(texel);
    } else if (pass <= 2) {
        result = Picture(uv) * 0.324 + Pair(stride) * 0.232 + Pair(stride * 2.0) * 0.0855 + Pair(stride * 3.0) * 0.0205;
    } else {
        result = Picture(uv) * 0.4 + Pair(stride * 1.5) * 0.3;
    }
}
