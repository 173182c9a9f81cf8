// Stands before every vertex shader.

layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inLook;
layout(location = 4) in float inOutline;

// The middle of the view in the world, and one over half its size.
uniform vec4 view;

out vec2 world;
out vec2 uv;
out vec4 color;
flat out vec4 look;
flat out vec3 source; // The page, 1 for a distance field, and the outline.

void Emit(vec2 position) {
    // See SharedAtlas. The half leaves room for coordinates that stray a little outside 0..1.
    vec2 marks = floor((inUv + 0.5) / 2.0);
    uv = inUv - 2.0 * marks;
    source = vec3(marks, inOutline);
    world = position;
    color = inColor;
    look = inLook;
    gl_Position = vec4((position - view.xy) * view.zw, 0.0, 1.0);
}
