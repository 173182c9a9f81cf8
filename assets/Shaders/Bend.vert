// On an isometric map the depth runs up the screen: what lies further from the pivot that way is moved further.
uniform vec4 _G_PivotPosition;
uniform vec4 _G_BendSize;
uniform vec4 _G_BendBias;

void main() {
    vec2 depth = max(abs(inPosition.y - _G_PivotPosition.y) - _G_BendBias.xy, 0.0);
    Emit(inPosition + depth * depth * _G_BendSize.xy);
}
