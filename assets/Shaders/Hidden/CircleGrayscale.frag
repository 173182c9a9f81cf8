// Grey outside a circle, which reaches the corners at 0 and has closed at 1.
uniform float _Blend;

const float softEdge = 0.1;

void main() {
    float fromMiddle = length((uv - 0.5) * PictureSize()) / length(0.5 * PictureSize());
    float radius = (1.0 - _Blend) * (1.0 + softEdge);
    result = Greyed(Picture(uv), smoothstep(radius - softEdge, radius, fromMiddle));
}
