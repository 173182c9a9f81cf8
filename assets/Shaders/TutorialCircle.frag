// The tutorial's overlay: shade everywhere but in an ellipse. The hole is given in the overlay's own units.
uniform vec4 _CircleMask;
uniform vec4 _CircleMaskFrame;

void main() {
    vec2 local = (world - _CircleMaskFrame.xy) * _CircleMaskFrame.zw;
    vec2 halfSize = max(_CircleMask.zw * 0.5, vec2(0.001));
    float reach = length((local - _CircleMask.xy) / halfSize);
    float edge = max(fwidth(reach), 1e-4);
    result = StandardColor() * smoothstep(1.0 - edge, 1.0 + edge, reach);
}
