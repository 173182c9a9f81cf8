// The tutorial's overlay: shade everywhere but in a rectangle with round corners, in the overlay's own units.
uniform vec4 _CircleMask;
uniform vec4 _CircleMaskFrame;
uniform vec4 _CornerRadius;

void main() {
    vec2 local = (world - _CircleMaskFrame.xy) * _CircleMaskFrame.zw;
    vec2 halfSize = _CircleMask.zw * 0.5;
    float radius = clamp(_CornerRadius.x, 0.0, min(halfSize.x, halfSize.y));
    vec2 q = abs(local - _CircleMask.xy) - halfSize + radius;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float edge = max(fwidth(outside), 1e-4);
    result = StandardColor() * clamp(outside / edge + 0.5, 0.0, 1.0);
}
