// Stands after every fragment shader. Blending is linear, so a fragment dimmed so, over a picture dimmed the same,
// gives the picture that the shade drawn over both would.
#undef main

void main() {
    PaintedMain();
    result = result * (1.0 - _ShadeAbove.a) + _ShadeAbove * result.a;
}
