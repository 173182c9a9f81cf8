// The tutorial's mask over the map: its cells are shaded, but for those marked with no red, which are the holes.
uniform vec4 shade;

void main() {
    result = color.r > 0.5 ? shade : vec4(0.0);
}
