uniform float _Blend;

void main() {
    result = Greyed(Picture(uv), _Blend);
}
