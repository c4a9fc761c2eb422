VARYING vec4 lit;   // The colour in full sun, and how much of its light a shadow takes.
VARYING vec3 place; // Where the shade map holds this point, and its height as the map counts it.

void MAIN()
{
    vec3 position = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vec3 normal = NORMAL_MATRIX * NORMAL;
    vec3 eye = normalize(CAMERA_POSITION - position);

    // Level ground shows its colour as written. Some light comes from the viewer, so no side of the board is dull.
    float sunlight = max(dot(normal, sun), 0.0);
    vec3 sky = mix(vec3(0.60, 0.57, 0.64), vec3(0.72, 0.75, 0.82), normal.y * 0.5 + 0.5);
    float facing = max(dot(normal.xz, eye.xz), 0.0) * (1.0 - sunlight);
    vec3 light = sky + vec3(0.38, 0.33, 0.23) * sunlight + vec3(0.33, 0.31, 0.25) * facing;
    lit = vec4(COLOR.rgb * mix(light, vec3(1.0), UV0.x), min(0.25 + sunlight, 1.0) * (1.0 - UV0.x));

    // Looking the shadow up a little outside a wall keeps the wall from shading itself.
    position.xz += normal.xz * 0.45;
    place = vec3((position.xz - sun.xz * position.y / sun.y) / shadeBounds.x + 0.5, position.y / shadeBounds.z);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
