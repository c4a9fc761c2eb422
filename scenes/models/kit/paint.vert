VARYING vec4 shade;

// Qt hands colour properties over in linear light; ours are mixed as they are written.
vec3 toSrgb(vec3 linear) { return pow(linear, vec3(1.0 / 2.2)); }

void MAIN()
{
    vec3 normal = normalize(NORMAL_MATRIX * NORMAL);
    vec3 eye = normalize(CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz);

    // Level ground shows its colour as written. Some light comes from the viewer, so no side of the board is dull.
    float sunlight = max(dot(normal, sun), 0.0);
    vec3 sky = mix(vec3(0.60, 0.57, 0.64), vec3(0.72, 0.75, 0.82), normal.y * 0.5 + 0.5);
    float facing = max(dot(normal.xz, eye.xz), 0.0) * (1.0 - sunlight);
    vec3 light = sky + vec3(0.38, 0.33, 0.23) * sunlight + vec3(0.33, 0.31, 0.25) * facing;

    vec3 base = COLOR.rgb * mix(vec3(1.0), toSrgb(tint.rgb), COLOR.a);
    base = mix(base, toSrgb(wash.rgb), wash.a);
    shade = vec4(base * mix(light, vec3(1.0), UV0.x), 1.0) * alpha;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
